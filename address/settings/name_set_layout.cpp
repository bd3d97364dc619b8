#include "address/settings/name_set_layout.h"

#include "address/settings/settings_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

DialogTemplate NameSetTemplate(const NameSetControls& ids, const NameSetLayout& layout) {
  DialogTemplate page{kPage, 0, 0, 300, 160, "", {}, "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};
  page.items = {
      {ids.list, WC_LISTVIEWA, "",
       LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 6, 6, 200, 100},
      {ids.targetLabel, "Static", layout.targetLabel, SS_LEFT, 6, 114, 50, 8},
      {ids.target, "ComboBox", "ﾛｰｶﾙ", kDropList, 58, 112, 148, 80},
      {layout.nameLabelId, "Static", layout.nameLabel, SS_LEFT, 6, 130, 50, 8},
      {ids.edit, "Edit", "", kEdit, 58, 128, 148, 12},
      {layout.secondLabelId, "Static", layout.secondLabel, SS_LEFT, 6, 146, 50, 8},
      {ids.second, "ComboBox", "", kDropList | layout.secondStyle, 58, 144, 80, 120},
  };
  page.items.insert(page.items.end(), layout.extras.begin(), layout.extras.end());
  page.items.insert(page.items.end(), {
                                          {ids.add, "Button", "追加(&A)", kPush, 214, 6, 76, 14},
                                          {ids.change, "Button", "変更(&C)", kPush, 214, 24, 76, 14},
                                          {ids.remove, "Button", "削除(&D)", kPush, 214, 42, 76, 14},
                                          {ids.up, "Button", "１つ上に(&U)", kPush, 214, 70, 76, 14},
                                          {ids.down, "Button", "１つ下に(&W)", kPush, 214, 88, 76, 14},
                                      });
  return page;
}

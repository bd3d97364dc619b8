// The templates of the work and shop pages of the address entry dialog, in the Japanese and the
// foreign layout, of the same size and font as the dialog's other pages.
#include <vector>

#include "address/entry/entry_ids.h"
#include "address/entry/entry_template_parts.h"
#include "address/entry/work_shop_ids.h"

namespace {

using namespace entry_templates;

// y is the top of the row, not of the text: the 8-unit text is set 2 lower, which centres it
// beside a field 12 high. Add the label directly before its field, because Windows moves the focus
// for a static's & key to the next control. The cast is needed because y + 2 is an int, which the
// braces would not narrow to short.
void AddLabel(Items& items, const char* text, short x, short y) {
  items.push_back({kStatic, "Static", text, SS_LEFT, x, short(y + 2), 50, 8});
}

// A dedicated phone field with its label and its button (0: none) in a column from x.
void AddPhoneRow(Items& items, const char* label, UINT edit, UINT button, short x, short y) {
  AddLabel(items, label, x, y);
  // A row spans 168 units: label 50, gap 2, field 100, gap 2, button 14. From x = 6 it ends at
  // 174, clear of the right column at 184.
  items.push_back({int(edit), "Edit", "", kEdit, short(x + 52), y, 100, 12});
  // The button starts disabled and stays so until code at run time enables it. With button 0 its
  // space is left empty and the field keeps its width.
  if (button != 0) items.push_back({int(button), "Button", "", kOwnerButton | WS_DISABLED, short(x + 154), y, 14, 12});
}

// The other block: slot combo, type combo and the number, from (x, y).
void AddOtherBlock(Items& items, UINT slots, UINT type, UINT value, short x, short y) {
  AddLabel(items, "その他(&O)：", x, y);
  // A combo box's height includes its dropped list, so 80 here and 120 below set how far the lists
  // open, not the room the closed boxes take.
  items.push_back({int(slots), "ComboBox", "", kDropList, x, short(y + 12), 80, 80});
  items.push_back({int(type), "ComboBox", "", kDropList, short(x + 82), short(y + 12), 60, 120});
  // The width is that of the two combos and their gap: 80 + 2 + 60 = 142. The whole block is 40
  // units high.
  items.push_back({int(value), "Edit", "", kEdit, x, short(y + 28), 142, 12});
}

// Company, reading, department, title and extension: the top of both work pages.
void AddCompanyRows(Items& items, UINT company, UINT reading, UINT department, UINT title, UINT extension) {
  AddLabel(items, "会社(&L)：", 6, 6);
  items.push_back({int(company), "ComboBox", "", kEditCombo, 58, 6, 150, 120});
  AddLabel(items, "ｶﾅ会社名(&W)：", 214, 6);
  items.push_back({int(reading), "Edit", "", kEdit, 266, 6, 84, 12});
  AddLabel(items, "所属(&E)：", 6, 22);
  // Two rows high, from 22 to 44, beside the title and the extension. The extension ends at 50, so
  // a page's own controls in the right half must start below that, as the foreign page's phones do
  // at 54.
  items.push_back({int(department), "Edit", "", kMultiLine, 58, 22, 150, 22});
  AddLabel(items, "役職(&V)：", 214, 22);
  items.push_back({int(title), "ComboBox", "", kEditCombo, 266, 22, 84, 120});
  AddLabel(items, "内線(&B)：", 214, 38);
  items.push_back({int(extension), "Edit", "", kEdit, 266, 38, 50, 12});
}

// The three classifications in one row.
void AddClassRow(Items& items, UINT first, UINT second, UINT third) {
  const char* labels[] = {"分類1(&1)：", "分類2(&2)：", "分類3(&3)："};
  const UINT ids[] = {first, second, third};
  for (int i = 0; i < 3; ++i) {
    // The columns start at 6, 122 and 238. Label 40 and combo 72 leave a gap of 4, and the last
    // combo ends at 350. AddLabel is not used because its 50-unit label would run under the combo.
    const short x = short(6 + i * 116);
    items.push_back({kStatic, "Static", labels[i], SS_LEFT, x, 8, 40, 8});
    items.push_back({int(ids[i]), "ComboBox", "", kDropList, short(x + 40), 6, 72, 120});
  }
}

// Street, city, state and country of a foreign address from row y, narrow enough to leave the
// right half to the phones.
void AddAddressParts(Items& items, UINT street, UINT city, UINT state, UINT country, short y) {
  // The four fields take 64 units from y: from 66 the street ends at 86 and the country at 130.
  // The widest field ends at 178, just short of the phone column at 184.
  AddLabel(items, "番地(&Z)：", 6, y);
  items.push_back({int(street), "Edit", "", kMultiLine, 58, y, 120, 20});
  AddLabel(items, "市(&Y)：", 6, short(y + 24));
  items.push_back({int(city), "Edit", "", kEdit, 58, short(y + 24), 120, 12});
  AddLabel(items, "州(&J)：", 6, short(y + 38));
  items.push_back({int(state), "Edit", "", kEdit, 58, short(y + 38), 100, 12});
  AddLabel(items, "国/地域(&D)：", 6, short(y + 52));
  items.push_back({int(country), "Edit", "", kEdit, 58, short(y + 52), 100, 12});
}

DialogTemplate WorkPage() {
  Items items;
  AddCompanyRows(items, IDC_WORK_COMPANY, IDC_WORK_READING, IDC_WORK_DEPARTMENT, IDC_WORK_TITLE, IDC_WORK_EXTENSION);
  AddLabel(items, "郵便番号(&X)：", 6, 48);
  items.insert(items.end(), {
      {int(IDC_WORK_POSTAL), "Edit", "", kEdit, 58, 48, 44, 12},
      {int(IDC_WORK_ZIP_LOOKUP), "Button", "▼", kPush, 104, 48, 12, 12},
  });
  AddLabel(items, "住所(&D)：", 6, 64);
  // The address field ends at 86, exactly where the candidate list begins, so the list opens
  // directly under it. Move or resize them together.
  items.insert(items.end(), {
      {int(IDC_WORK_ADDRESS), "Edit", "", kMultiLine, 58, 62, 200, 24},
      {int(IDC_WORK_ADDRESS_LOOKUP), "Button", "▼", kPush, 260, 62, 12, 12},
      {int(IDC_WORK_MAP), "Button", "MapFan", kPush, 274, 62, 36, 12, 0, true},
  });
  AddPhoneRow(items, "TEL(&T)：", IDC_WORK_TEL, IDC_WORK_TEL_DIAL, 6, 92);
  AddPhoneRow(items, "携帯(&Q)：", IDC_WORK_MOBILE, IDC_WORK_MOBILE_DIAL, 6, 106);
  AddPhoneRow(items, "FAX(&F)：", IDC_WORK_FAX, 0, 6, 120);
  AddPhoneRow(items, "E-Mail(&M)：", IDC_WORK_MAIL, IDC_WORK_MAIL_BUTTON, 6, 134);
  AddPhoneRow(items, "URL(&R)：", IDC_WORK_URL, IDC_WORK_URL_BUTTON, 6, 148);
  AddOtherBlock(items, IDC_WORK_OTHER_SLOTS, IDC_WORK_OTHER_TYPE, IDC_WORK_OTHER_VALUE, 184, 92);
  // Last, so that it lies over the fields it covers while it is shown.
  items.push_back({int(IDC_WORK_CANDIDATES), "ListBox", "", kCandidateList, 58, 86, 250, 70, 0, true});
  return Page(std::move(items));
}

// The divided address reaches down to 130, so the phones stand in the right column instead of
// below it. This layout has no lookup buttons, no map button and no candidate list.
DialogTemplate ForeignWorkPage() {
  Items items;
  AddCompanyRows(items, IDC_FWORK_COMPANY, IDC_FWORK_READING, IDC_FWORK_DEPARTMENT, IDC_FWORK_TITLE,
                 IDC_FWORK_EXTENSION);
  AddLabel(items, "郵便番号(&X)：", 6, 50);
  items.push_back({int(IDC_FWORK_POSTAL), "Edit", "", kEdit, 58, 50, 60, 12});
  AddAddressParts(items, IDC_FWORK_STREET, IDC_FWORK_CITY, IDC_FWORK_STATE, IDC_FWORK_COUNTRY, 66);
  AddPhoneRow(items, "TEL(&T)：", IDC_FWORK_TEL, IDC_FWORK_TEL_DIAL, 184, 54);
  AddPhoneRow(items, "携帯(&Q)：", IDC_FWORK_MOBILE, IDC_FWORK_MOBILE_DIAL, 184, 68);
  AddPhoneRow(items, "FAX(&F)：", IDC_FWORK_FAX, 0, 184, 82);
  AddPhoneRow(items, "E-Mail(&M)：", IDC_FWORK_MAIL, IDC_FWORK_MAIL_BUTTON, 184, 96);
  AddPhoneRow(items, "URL(&R)：", IDC_FWORK_URL, IDC_FWORK_URL_BUTTON, 184, 110);
  AddOtherBlock(items, IDC_FWORK_OTHER_SLOTS, IDC_FWORK_OTHER_TYPE, IDC_FWORK_OTHER_VALUE, 184, 124);
  return Page(std::move(items));
}

DialogTemplate ShopPage() {
  Items items;
  AddClassRow(items, IDC_SHOP_CLASS_1, IDC_SHOP_CLASS_2, IDC_SHOP_CLASS_3);
  AddLabel(items, "郵便番号(&X)：", 6, 24);
  items.insert(items.end(), {
      {int(IDC_SHOP_POSTAL), "Edit", "", kEdit, 58, 24, 44, 12},
      {int(IDC_SHOP_ZIP_LOOKUP), "Button", "▼", kPush, 104, 24, 12, 12},
  });
  AddLabel(items, "住所(&D)：", 6, 40);
  items.insert(items.end(), {
      {int(IDC_SHOP_ADDRESS), "Edit", "", kMultiLine, 58, 40, 200, 24},
      {int(IDC_SHOP_ADDRESS_LOOKUP), "Button", "▼", kPush, 260, 40, 12, 12},
      {int(IDC_SHOP_MAP), "Button", "MapFan", kPush, 274, 40, 36, 12, 0, true},
  });
  AddPhoneRow(items, "TEL(&T)：", IDC_SHOP_TEL, IDC_SHOP_TEL_DIAL, 6, 70);
  AddPhoneRow(items, "FAX(&F)：", IDC_SHOP_FAX, 0, 6, 84);
  AddPhoneRow(items, "E-Mail(&M)：", IDC_SHOP_MAIL, IDC_SHOP_MAIL_BUTTON, 6, 98);
  AddPhoneRow(items, "URL(&R)：", IDC_SHOP_URL, IDC_SHOP_URL_BUTTON, 6, 112);
  // Both shop layouts use the same three ids for this block, whereas each work page has its own
  // set.
  AddOtherBlock(items, IDC_OTHER_SLOTS, IDC_OTHER_TYPE, IDC_OTHER_VALUE, 184, 70);
  AddLabel(items, "備考(&L)：", 6, 128);
  items.push_back({int(IDC_SHOP_NOTES), "Edit", "", kMultiLine, 58, 128, 292, 34});
  // It opens where the address ends, at 64, and stops at 124, above the notes at 128. It must stay
  // the last item, as on the work page.
  items.push_back({int(IDC_SHOP_CANDIDATES), "ListBox", "", kCandidateList, 58, 64, 250, 60, 0, true});
  return Page(std::move(items));
}

DialogTemplate ForeignShopPage() {
  Items items;
  AddClassRow(items, IDC_FSHOP_CLASS_1, IDC_FSHOP_CLASS_2, IDC_FSHOP_CLASS_3);
  AddLabel(items, "郵便番号(&X)：", 6, 24);
  items.push_back({int(IDC_FSHOP_POSTAL), "Edit", "", kEdit, 58, 24, 60, 12});
  AddAddressParts(items, IDC_FSHOP_STREET, IDC_FSHOP_CITY, IDC_FSHOP_STATE, IDC_FSHOP_COUNTRY, 40);
  AddPhoneRow(items, "TEL(&T)：", IDC_FSHOP_TEL, IDC_FSHOP_TEL_DIAL, 184, 24);
  AddPhoneRow(items, "FAX(&F)：", IDC_FSHOP_FAX, 0, 184, 38);
  AddPhoneRow(items, "E-Mail(&M)：", IDC_FSHOP_MAIL, IDC_FSHOP_MAIL_BUTTON, 184, 52);
  AddPhoneRow(items, "URL(&R)：", IDC_FSHOP_URL, IDC_FSHOP_URL_BUTTON, 184, 66);
  AddOtherBlock(items, IDC_OTHER_SLOTS, IDC_OTHER_TYPE, IDC_OTHER_VALUE, 184, 80);
  AddLabel(items, "備考(&L)：", 6, 128);
  items.push_back({int(IDC_FSHOP_NOTES), "Edit", "", kMultiLine, 58, 128, 292, 34});
  return Page(std::move(items));
}

// Objects in one file are initialised from top to bottom, so the four pages must stay above the
// table that takes them.
const DialogTemplate kWorkPage = WorkPage();
const DialogTemplate kForeignWorkPage = ForeignWorkPage();
const DialogTemplate kShopPage = ShopPage();
const DialogTemplate kForeignShopPage = ForeignShopPage();

// The pages cannot be named outside this file, so this table is their only way out: a new page
// needs a line here as well as its own constant.
const ModuleResources kWorkShopResources({
    Template(IDD_WORK_PAGE, kWorkPage),
    Template(IDD_FOREIGN_WORK_PAGE, kForeignWorkPage),
    Template(IDD_SHOP_PAGE, kShopPage),
    Template(IDD_FOREIGN_SHOP_PAGE, kForeignShopPage),
});

}  // namespace

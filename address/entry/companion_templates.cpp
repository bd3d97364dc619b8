// The templates of the joint-name, history and picture pages of the address entry dialog and
// of the joint-name and log entry dialogs they open.
#include <vector>

#include "address/entry/companion_ids.h"
#include "address/entry/entry_ids.h"
#include "address/entry/entry_template_parts.h"
#include "platform/ui/list_view_messages.h"

namespace {

using namespace entry_templates;

constexpr DWORD kReportList =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP;

DialogTemplate JointNamesPage() {
  return Page({
      {int(IDC_JOINT_LIST), WC_LISTVIEWA, "", kReportList | LVS_NOSORTHEADER, 6, 6, 344, 132},
      {int(IDC_JOINT_ADD), "Button", "追加(&T)", kPush, 6, 146, 50, 14},
      {int(IDC_JOINT_CHANGE), "Button", "変更(&M)", kPush, 60, 146, 50, 14},
      {int(IDC_JOINT_DELETE), "Button", "削除(&D)", kPush, 114, 146, 50, 14},
      {int(IDC_JOINT_PRINT_ALL), "Button", "「御一同様」を印刷(&O)", kCheck, 232, 148, 118, 10},
  });
}

DialogTemplate JointNameDialog() {
  return DialogTemplate{
      kModal, 0, 0, 222, 94, "連名の設定",
      {
          {kStatic, "Static", "名前(&N)：", SS_LEFT, 6, 8, 52, 8},
          {int(IDC_JOINT_NAME), "Edit", "", kEdit, 60, 6, 100, 12},
          {kStatic, "Static", "生年月日(&B)：", SS_LEFT, 6, 24, 52, 8},
          {int(IDC_JOINT_BIRTHDAY), "Edit", "", kEdit, 60, 22, 70, 12},
          {kStatic, "Static", "（", SS_LEFT, 132, 24, 8, 8},
          {int(IDC_JOINT_AGE), "Static", "", SS_RIGHT, 140, 24, 14, 8},
          {kStatic, "Static", "歳）", SS_LEFT, 156, 24, 14, 8},
          {kStatic, "Static", "続柄(&T)：", SS_LEFT, 6, 40, 52, 8},
          {int(IDC_JOINT_RELATION), "ComboBox", "", kEditCombo, 60, 38, 70, 120},
          {kStatic, "Static", "敬称(&K)：", SS_LEFT, 6, 56, 52, 8},
          {int(IDC_JOINT_HONORIFIC), "ComboBox", "", kEditCombo, 60, 54, 70, 120},
          {int(IDC_JOINT_PRINTED), "Button", "印刷有無(&O)", kCheck, 60, 74, 70, 10},
          {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 168, 6, 48, 14},
          {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 168, 24, 48, 14},
          {int(IDC_JOINT_HELP), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 168, 42, 48, 14},
      },
      kFont, 9, 0};
}

DialogTemplate HistoryPage() {
  Items items = {
      {kStatic, "Static", "発行履歴", SS_LEFT, 4, 4, 60, 8},
      {int(IDC_YEARS_BACK), "Button", "<", kPush, 36, 14, 12, 11},
  };
  for (int y = 0; y < 3; ++y)
    items.push_back({int(kYearHeaders[y]), "Static", "", SS_CENTER, short(50 + 30 * y), 16, 29, 8});
  items.push_back({int(IDC_YEARS_ON), "Button", ">", kPush, 142, 14, 12, 11});
  for (int r = 0; r < 8; ++r) {
    const short y = short(28 + 16 * r);
    items.push_back({int(kHistoryRowLabels[r]), "Static", "", SS_LEFT, 4, short(y + 3), 44, 8});
    for (int b = 0; b < 6; ++b)
      items.push_back({int(kMarkButtons[r][b]), "Button", "　", kPush, short(50 + 30 * (b / 2) + 14 * (b % 2)), y, 14,
                       14});
  }
  items.push_back({kStatic, "Static", "慶弔記録", SS_LEFT, 158, 4, 60, 8});
  items.push_back({int(IDC_LOG_LIST), WC_LISTVIEWA, "", kReportList, 158, 14, 194, 148});
  return Page(std::move(items));
}

DialogTemplate LogEntryDialog() {
  return DialogTemplate{
      kModal, 0, 0, 206, 76, "慶弔記録の入力",
      {
          {kStatic, "Static", "項目(&N)：", SS_LEFT, 6, 8, 44, 8},
          {int(IDC_LOG_ITEM), "Edit", "", kEdit, 52, 6, 90, 12},
          {kStatic, "Static", "内容(&M)：", SS_LEFT, 6, 24, 44, 8},
          {int(IDC_LOG_CONTENT), "Edit", "", kEdit, 52, 22, 90, 12},
          {kStatic, "Static", "日付(&Y)：", SS_LEFT, 6, 40, 44, 8},
          {int(IDC_LOG_DATE), "Edit", "", kEdit, 52, 38, 90, 12},
          {int(IDC_LOG_ADD), "Button", "追加(&A)", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 6, 50, 14},
          {int(IDC_LOG_CHANGE), "Button", "変更(&C)", kPush, 150, 22, 50, 14},
          {int(IDC_LOG_DELETE), "Button", "削除(&D)", kPush, 150, 38, 50, 14},
          {int(IDC_LOG_CANCEL), "Button", "ｷｬﾝｾﾙ", kPush, 150, 56, 50, 14},
      },
      kFont, 9, 0};
}

DialogTemplate PicturePage() {
  return Page({
      {int(IDC_PICTURE_FRAME), "Button", "", BS_OWNERDRAW | WS_DISABLED, 6, 6, 264, 142},
      {int(IDC_PICTURE_DESCRIPTION), "Static", "", SS_LEFT, 6, 152, 264, 10},
      {int(IDC_PICTURE_COPY), "Button", "ｺﾋﾟｰ(&O)", kPush | WS_DISABLED, 280, 6, 70, 14},
      {int(IDC_PICTURE_PASTE), "Button", "貼り付け(&T)", kPush | WS_DISABLED, 280, 24, 70, 14},
      {int(IDC_PICTURE_LOAD), "Button", "読み込み(&E)", kPush, 280, 42, 70, 14},
      {int(IDC_PICTURE_DELETE), "Button", "削除(&D)", kPush | WS_DISABLED, 280, 60, 70, 14},
  });
}

const DialogTemplate kJointNamesPage = JointNamesPage();
const DialogTemplate kJointNameDialog = JointNameDialog();
const DialogTemplate kHistoryPage = HistoryPage();
const DialogTemplate kLogEntryDialog = LogEntryDialog();
const DialogTemplate kPicturePage = PicturePage();

const ModuleResources kCompanionResources({
    Template(IDD_JOINT_NAMES_PAGE, kJointNamesPage),
    Template(IDD_JOINT_NAME, kJointNameDialog),
    Template(IDD_HISTORY_PAGE, kHistoryPage),
    Template(IDD_LOG_ENTRY, kLogEntryDialog),
    Template(IDD_PICTURE_PAGE, kPicturePage),
});

}  // namespace

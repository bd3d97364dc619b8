// The templates of the address entry dialog and of its home and other-information pages. The
// header (kinds, group, name, reading, secret flag, form button) sits above the tabs; the
// browse buttons and the save buttons below them.
#include <vector>

#include "address/entry/entry_ids.h"
#include "address/entry/entry_template_parts.h"
#include "platform/ui/tab_control.h"

namespace {

using namespace entry_templates;

constexpr DWORD kIconButton = BS_OWNERDRAW;

// A dedicated phone field with its label and button, on row `y`.
void AddPhoneRow(Items& items, const char* label, int edit, int button, short y) {
  items.push_back({kStatic, "Static", label, SS_LEFT, 6, short(y + 2), 50, 8});
  items.push_back({edit, "Edit", "", kEdit, 58, y, 100, 12});
  items.push_back({button, "Button", "", kOwnerButton | WS_DISABLED, 160, y, 14, 12});
}

// The other block: slot combo, type combo and the number, from row `y`.
void AddOtherBlock(Items& items, int slots, int type, int value, short y) {
  items.push_back({kStatic, "Static", "その他(&O)：", SS_LEFT, 184, short(y + 2), 50, 8});
  items.push_back({slots, "ComboBox", "", kDropList, 184, short(y + 12), 80, 80});
  items.push_back({type, "ComboBox", "", kDropList, 266, short(y + 12), 60, 120});
  items.push_back({value, "Edit", "", kEdit, 184, short(y + 28), 142, 12});
}

// Blood type, sign and zodiac with their icons, from (x, y), one under the other when `column`.
void AddIcons(Items& items, int blood, int sign, int zodiac, short x, short y, bool column) {
  const short dx = column ? 0 : 70;
  const short dy = column ? 26 : 0;
  const char* labels[] = {"血液型(&L)", "星座", "干支"};
  const int ids[] = {blood, sign, zodiac};
  for (int i = 0; i < 3; ++i) {
    const short lx = short(x + i * dx);
    const short ly = short(y + i * dy);
    items.push_back({kStatic, "Static", labels[i], SS_LEFT, lx, short(ly + 8), 36, 8});
    items.push_back({ids[i], "Button", "", i == 0 ? kOwnerButton : (kIconButton | WS_DISABLED), short(lx + 38), ly,
                     24, 22});
  }
}

DialogTemplate HomePage() {
  Items items = {
      {kStatic, "Static", "郵便番号(&X)：", SS_LEFT, 6, 8, 50, 8},
      {int(IDC_HOME_POSTAL), "Edit", "", kEdit, 58, 6, 44, 12},
      {int(IDC_HOME_ZIP_LOOKUP), "Button", "▼", kPush, 104, 6, 12, 12},
      {kStatic, "Static", "住所(&D)：", SS_LEFT, 6, 24, 50, 8},
      {int(IDC_HOME_ADDRESS), "Edit", "", kMultiLine, 58, 22, 200, 24},
      {int(IDC_HOME_ADDRESS_LOOKUP), "Button", "▼", kPush, 260, 22, 12, 12},
      {int(IDC_HOME_MAP), "Button", "MapFan", kPush, 274, 22, 36, 12, 0, true},
  };
  AddPhoneRow(items, "TEL(&T)：", int(IDC_HOME_TEL), int(IDC_HOME_TEL_DIAL), 50);
  AddPhoneRow(items, "携帯(&Q)：", int(IDC_HOME_MOBILE), int(IDC_HOME_MOBILE_DIAL), 64);
  AddPhoneRow(items, "E-Mail(&M)：", int(IDC_HOME_MAIL), int(IDC_HOME_MAIL_BUTTON), 78);
  AddPhoneRow(items, "URL(&R)：", int(IDC_HOME_URL), int(IDC_HOME_URL_BUTTON), 92);
  AddOtherBlock(items, int(IDC_OTHER_SLOTS), int(IDC_OTHER_TYPE), int(IDC_OTHER_VALUE), 50);
  items.insert(items.end(), {
      {kStatic, "Static", "生年月日(&W)：", SS_LEFT, 6, 114, 50, 8},
      {int(IDC_HOME_BIRTHDAY), "Edit", "", kEdit, 58, 112, 70, 12},
      {kStatic, "Static", "年齢：", SS_LEFT, 136, 114, 24, 8},
      {int(IDC_HOME_AGE), "Static", "", SS_LEFT, 160, 114, 16, 8},
      {kStatic, "Static", "歳", SS_LEFT, 178, 114, 10, 8},
      {int(IDC_HOME_BIRTHDAY_ENTRY), "Button", "誕生日をｽｹｼﾞｭｰﾙに登録する(&V)", kCheck | WS_DISABLED, 58, 128, 150,
       10},
  });
  AddIcons(items, int(IDC_HOME_BLOOD), int(IDC_HOME_SIGN), int(IDC_HOME_ZODIAC), 6, 142, false);
  // Last, so that it lies over the fields it covers while it is shown.
  items.push_back({int(IDC_CANDIDATES), "ListBox", "", kCandidateList, 58, 46, 250, 58, 0, true});
  return Page(std::move(items));
}

DialogTemplate ForeignHomePage() {
  Items items = {
      {kStatic, "Static", "郵便番号(&X)：", SS_LEFT, 6, 8, 50, 8},
      {int(IDC_FHOME_POSTAL), "Edit", "", kEdit, 58, 6, 60, 12},
      {kStatic, "Static", "番地(&Z)：", SS_LEFT, 6, 22, 50, 8},
      {int(IDC_FHOME_STREET), "Edit", "", kEdit, 58, 20, 200, 12},
      {kStatic, "Static", "市(&Y)：", SS_LEFT, 6, 36, 50, 8},
      {int(IDC_FHOME_CITY), "Edit", "", kEdit, 58, 34, 130, 12},
      {kStatic, "Static", "州(&J)：", SS_LEFT, 6, 50, 50, 8},
      {int(IDC_FHOME_STATE), "Edit", "", kEdit, 58, 48, 110, 12},
      {kStatic, "Static", "国/地域(&D)：", SS_LEFT, 6, 64, 50, 8},
      {int(IDC_FHOME_COUNTRY), "Edit", "", kEdit, 58, 62, 110, 12},
  };
  AddPhoneRow(items, "TEL(&T)：", int(IDC_FHOME_TEL), int(IDC_FHOME_TEL_DIAL), 80);
  AddPhoneRow(items, "携帯(&Q)：", int(IDC_FHOME_MOBILE), int(IDC_FHOME_MOBILE_DIAL), 94);
  AddPhoneRow(items, "E-Mail(&M)：", int(IDC_FHOME_MAIL), int(IDC_FHOME_MAIL_BUTTON), 108);
  AddPhoneRow(items, "URL(&R)：", int(IDC_FHOME_URL), int(IDC_FHOME_URL_BUTTON), 122);
  AddOtherBlock(items, int(IDC_FHOME_OTHER_SLOTS), int(IDC_FHOME_OTHER_TYPE), int(IDC_FHOME_OTHER_VALUE), 80);
  items.insert(items.end(), {
      {kStatic, "Static", "生年月日(&W)：", SS_LEFT, 6, 142, 50, 8},
      {int(IDC_FHOME_BIRTHDAY), "Edit", "", kEdit, 58, 140, 70, 12},
      {kStatic, "Static", "年齢：", SS_LEFT, 136, 142, 24, 8},
      {int(IDC_FHOME_AGE), "Static", "", SS_LEFT, 160, 142, 16, 8},
      {kStatic, "Static", "歳", SS_LEFT, 178, 142, 10, 8},
      {int(IDC_FHOME_BIRTHDAY_ENTRY), "Button", "誕生日をｽｹｼﾞｭｰﾙに登録する(&V)", kCheck | WS_DISABLED, 192, 141,
       150, 10},
  });
  AddIcons(items, int(IDC_FHOME_BLOOD), int(IDC_FHOME_SIGN), int(IDC_FHOME_ZODIAC), 266, 4, true);
  return Page(std::move(items));
}

DialogTemplate OtherInfoPage() {
  return Page({
      {kStatic, "Button", "分類：", BS_GROUPBOX, 6, 4, 170, 66},
      {kStatic, "Static", "1(&1)：", SS_LEFT, 14, 18, 20, 8},
      {int(IDC_CLASS_1), "ComboBox", "", kDropList, 36, 16, 130, 120},
      {kStatic, "Static", "2(&2)：", SS_LEFT, 14, 34, 20, 8},
      {int(IDC_CLASS_2), "ComboBox", "", kDropList, 36, 32, 130, 120},
      {kStatic, "Static", "3(&3)：", SS_LEFT, 14, 50, 20, 8},
      {int(IDC_CLASS_3), "ComboBox", "", kDropList, 36, 48, 130, 120},
      {kStatic, "Button", "宛先：", BS_GROUPBOX, 186, 4, 120, 30},
      {int(IDC_ADDRESSEE_HOME), "Button", "自宅(&D)", BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, 194, 16, 44, 10},
      {int(IDC_ADDRESSEE_WORK), "Button", "勤務先(&E)", BS_RADIOBUTTON, 244, 16, 54, 10},
      {kStatic, "Static", "敬称(&J)：", SS_LEFT, 186, 44, 40, 8},
      {int(IDC_HONORIFIC), "ComboBox", "", kEditCombo | WS_GROUP, 228, 42, 70, 140},
      {kStatic, "Static", "旧姓(&Q)：", SS_LEFT, 6, 78, 40, 8},
      {int(IDC_MAIDEN_NAME), "Edit", "", kEdit, 50, 76, 110, 12},
      {kStatic, "Static", "備考(&L)：", SS_LEFT, 6, 94, 40, 8},
      {int(IDC_NOTES), "Edit", "", kMultiLine, 50, 92, 296, 70},
  });
}

const DialogTemplate kEntryDialog = {
    kModal, 0, 0, 372, 268, "住所録",
    {
        {int(IDC_PERSON_KIND), "Button", "個人(&P)", kRadio | WS_GROUP | WS_TABSTOP, 6, 6, 40, 10},
        {int(IDC_COMPANY_KIND), "Button", "会社(&U)", kRadio, 48, 6, 40, 10},
        {int(IDC_GROUP_KIND), "Button", "ｸﾞﾙｰﾌﾟ(&G)", kRadio, 90, 6, 46, 10},
        {int(IDC_GROUP_COMBO), "ComboBox", "", kDropList | WS_GROUP, 138, 4, 100, 120},
        {int(IDC_SHOP_KIND), "Button", "社名・店名(&I)", kRadio | WS_GROUP | WS_TABSTOP, 246, 6, 70, 10},
        {int(IDC_NAME_LABEL), "Static", "氏名(&N)：", SS_LEFT, 6, 24, 56, 8},
        {int(IDC_NAME_EDIT), "Edit", "", kEdit | WS_GROUP, 64, 22, 140, 12},
        // The reading follows the name in the Tab order: without an input method it is typed next.
        {int(IDC_READING_LABEL), "Static", "ﾌﾘｶﾞﾅ(&K)：", SS_LEFT, 6, 40, 56, 8},
        {int(IDC_READING_EDIT), "Edit", "", kEdit, 64, 38, 140, 12},
        {int(IDC_SECRET_CHECK), "Button", "ｼｰｸﾚｯﾄ(&S)", kCheck, 214, 23, 56, 10},
        {int(IDC_FORM_TOGGLE), "Button", "ﾌｫｰﾑB(&9)", kPush, 300, 21, 62, 14},
        {int(IDC_PAGE_TABS), WC_TABCONTROLA, "", WS_TABSTOP, 4, 56, 364, 186},
        {int(IDC_FIRST_RECORD), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 6, 248, 16, 14},
        {int(IDC_PREVIOUS_RECORD), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 24, 248, 16, 14},
        {int(IDC_START_RECORD), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 42, 248, 16, 14},
        {int(IDC_NEXT_RECORD), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 60, 248, 16, 14},
        {int(IDC_LAST_RECORD), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 78, 248, 16, 14},
        {int(IDC_ENTRY_HELP), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 98, 248, 42, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 144, 248, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 198, 248, 50, 14},
        {int(IDC_SAVE_AND_STAY), "Button", "追加登録(&A)", kPush, 252, 248, 56, 14},
        {int(IDC_SAVE_AND_COPY), "Button", "登録後複写(&C)", kPush, 312, 248, 56, 14},
    },
    kFont, 9, WS_EX_CONTROLPARENT};

const DialogTemplate kHomePage = HomePage();
const DialogTemplate kForeignHomePage = ForeignHomePage();
const DialogTemplate kOtherInfoPage = OtherInfoPage();

const ModuleResources kEntryResources({
    Template(IDD_ADDRESS_ENTRY, kEntryDialog),
    Template(IDD_HOME_PAGE, kHomePage),
    Template(IDD_FOREIGN_HOME_PAGE, kForeignHomePage),
    Template(IDD_OTHER_INFO_PAGE, kOtherInfoPage),
});

}  // namespace

// The program's own resources: the icon of its windows and of the notification area (128), the
// start-up progress dialog (190), the notification menu (131), the clock settings (133) and the
// clock's pictures (180 to 186, 201, 202), drawn at build time.
#include <memory>

#include "alarm/clock/clock_set_dlg.h"
#include "alarm/tools/digital_clock_face.h"
#include "generated/clock_picture_dibs.h"
#include "platform/ui/dialog_item_styles.h"

#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/alarm_target_dlg.h"
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resource_menus.h"
#include "platform/ui/ui.h"

// The icon's bytes are defined in another unit. The size comes as a separate variable because
// sizeof cannot be applied to an array declared without its length.
extern const unsigned char kAlarmIcon[];
extern const unsigned int kAlarmIcon_size;

namespace {

using Items = std::vector<MenuTemplateItem>;

// In the texts an ampersand marks the access key, a doubled one shows a single ampersand, and what
// follows a tab is set apart as the shortcut's name.
MenuTemplateItem Item(UINT id, const char* text) { return {MF_STRING, id, text}; }
// A separator carries neither text nor command, so its identifier stays 0.
MenuTemplateItem Separator() { return {MF_SEPARATOR, 0, nullptr}; }
// Choosing a popup only opens it, so it has no command of its own either; the items are moved in,
// not copied.
MenuTemplateItem Popup(const char* text, Items items) { return {MF_POPUP, 0, text, std::move(items)}; }

// Each call builds a new list of seven entries, separator included. The menus 0, 3 and 4 start
// from it and append their own entries without touching one another's.
Items DeskMemoItems() {
  return {Item(32778, "作成(&N)..."), Item(32779, "修正(&U)..."), Item(32780, "ﾌｫﾝﾄ(&F)..."), Separator(),
          Item(32782, "ｺﾋﾟｰ(&C)"),   Item(32783, "貼り付け(&V)"), Item(32781, "削除(&D)")};
}

// Only the send command differs between the two menus that use this list: 32792 in menu 0 and
// 32804 in menu 1. A handler can thus tell where it was chosen, while the other commands share one
// identifier in both places.
Items DeskMailItems(UINT send) {
  return {Item(32790, "ﾃﾞｽｸﾒｰﾙﾎﾞｯｸｽとの接続(&G)..."),
          Item(32791, "ﾃﾞｽｸﾒｰﾙﾎﾞｯｸｽの解除(&W)..."),
          Item(send, "送信(&S)..."),
          Item(32793, "送信ﾛｸﾞの表示(&J)..."),
          Item(32794, "受信(&R)"),
          Item(32795, "受信ﾛｸﾞの表示(&B)..."),
          Item(32796, "ｸﾞﾙｰﾌﾟ宛先の登録(&Q)..."),
          Item(32801, "ﾕｰｻﾞｰ登録(&Y)..."),
          Item(32797, "環境設定(&O)...")};
}

// Builds five popups under one menu, named "0" to "4" after their positions. A shortcut menu has
// to be a popup and not a menu bar, hence the extra level. Putting a new popup anywhere but at the
// end would shift the positions of those after it.
MenuTemplate TrayMenu() {
  Items all = DeskMemoItems();
  all.push_back(Separator());
  all.push_back(Popup("ﾃﾞｽｸﾒｰﾙ(&M)", DeskMailItems(32792)));
  // Menu 0 ends up with 14 entries: the seven of the desk memo, a separator, the mail popup and
  // these five.
  all.insert(all.end(), {Separator(), Item(ID_APP_ABOUT_ALARM, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                         Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"), Separator(), Item(ID_APP_EXIT_ALARM, "閉じる(&X)")});
  // ID_ALARM_SETTINGS and ID_DESK_MEMO_NEW are also what the clock window's two buttons post to
  // the main frame, so a change of either identifier concerns the buttons too.
  Items tool = {Item(ID_CLOCK_SHOW, "時計の消去(&H)"),
                Item(ID_CLOCK_SETTINGS, "時計の設定(&T)..."),
                Separator(),
                Item(ID_ALARM_SETTINGS, "ｱﾗｰﾑの設定(&L)..."),
                Item(ID_ALARM_INFORMATION, "ｱﾗｰﾑ情報の表示(&I)..."),
                Item(ID_ALARM_TARGET_FILE, "ｱﾗｰﾑ対象ﾌｧｲﾙの設定(&K)..."),
                Separator(),
                Item(ID_STOPWATCH, "ｽﾄｯﾌﾟｳｫｯﾁ／ﾀｲﾏｰ(&S)..."),
                Item(ID_DESK_MEMO_NEW, "ﾃﾞｽｸﾒﾓの作成(&N)..."),
                Separator(),
                Popup("ﾃﾞｽｸﾒｰﾙ(&M)", DeskMailItems(32804)),
                Separator(),
                Item(ID_APP_ABOUT_ALARM, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"),
                Separator(),
                Item(ID_APP_EXIT_ALARM, "閉じる(&X)")};
  // The smallest of the five menus: it has only the two attachment commands and, unlike the
  // others, neither help nor exit.
  Items attachment = {Item(32798, "添付書類の起動(&V)..."), Item(32799, "添付書類の保存(&C)...")};
  Items deskMemo = DeskMemoItems();
  // "Alt+F4" after the tab is only displayed; the text by itself makes no key work. The exit
  // command is the one used in menus 0 and 1, under a longer caption.
  deskMemo.insert(deskMemo.end(), {Separator(), Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"), Separator(),
                                   Item(ID_APP_EXIT_ALARM, "ｱﾗｰﾑ&&ﾃﾞｽｸﾒﾓの終了(&X)\tAlt+F4")});
  // The same as menu 3 but with sending and receiving added at the top level. They use 32792 and
  // 32794, the identifiers they have in menu 0's mail popup, so the same handlers serve both.
  Items withMail = DeskMemoItems();
  withMail.insert(withMail.end(), {Separator(), Item(32792, "ﾃﾞｽｸﾒｰﾙ送信(&S)..."), Item(32794, "ﾃﾞｽｸﾒｰﾙ受信(&R)"),
                                   Separator(), Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"), Separator(),
                                   Item(ID_APP_EXIT_ALARM, "ｱﾗｰﾑ&&ﾃﾞｽｸﾒﾓの終了(&X)\tAlt+F4")});
  return {{Popup("0", all), Popup("1", tool), Popup("2", attachment), Popup("3", deskMemo), Popup("4", withMail)}};
}

// The start-up progress: a caption, the waiting text and the bar.
const DialogTemplate kStartupProgress = {
    WS_POPUP | WS_CAPTION | WS_BORDER | DS_CENTER | DS_SETFONT,
    0,
    0,
    200,
    62,
    "dazi&zododuの起動",
    {
        {IDC_STARTUP_TEXT, "Static", "", SS_LEFT, 10, 8, 180, 22},
        {IDC_STARTUP_PROGRESS, "msctls_progress32", "", WS_BORDER, 10, 36, 180, 12},
    },
    "ＭＳ Ｐゴシック",
    9};

// The target file: the path, a browse button, OK, Cancel and Help.
const DialogTemplate kAlarmTarget = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    262,
    86,
    "ｱﾗｰﾑ対象ﾌｧｲﾙの設定",
    {
        {-1, "Static", "ｱﾗｰﾑの対象となるTessavornaliumのﾃﾞｰﾀﾌｧｲﾙのﾊﾟｽ名を設定してください。", SS_LEFT, 7, 7, 248, 18},
        {-1, "Static", "ｱﾗｰﾑ対象のVRNﾌｧｲﾙ(&C):", SS_LEFT, 7, 29, 190, 9},
        {IDC_TARGET_PATH, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 40, 190, 13},
        {IDC_TARGET_BROWSE, "Button", "参照(&B)...", BS_PUSHBUTTON | WS_TABSTOP, 203, 39, 52, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 91, 65, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 147, 65, 50, 14},
        {IDC_TARGET_HELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 205, 65, 50, 14},
    },
    "ＭＳ Ｐゴシック",
    9};

// The clock settings: the kind, the format and always on top; the cities shown at the left,
// chosen by country and city at the right.
const DialogTemplate kClockSettings = {
    kModal,
    0,
    0,
    250,
    204,
    "時計の設定",
    {
        {kStatic, "Button", "時計の種類(&W)", BS_GROUPBOX, 7, 5, 112, 54},
        {IDC_CLOCK_DIGITAL, "Button", "ﾃﾞｼﾞﾀﾙ", kRadio | WS_GROUP | WS_TABSTOP, 15, 17, 96, 10},
        {IDC_CLOCK_ANALOG, "Button", "ｱﾅﾛｸﾞ", kRadio, 15, 30, 96, 10},
        {IDC_CLOCK_NONE, "Button", "表示なし", kRadio, 15, 43, 96, 10},
        {kStatic, "Button", "時刻の形式(&T)", BS_GROUPBOX, 125, 5, 118, 41},
        {IDC_CLOCK_24HOUR, "Button", "24時間", kRadio | WS_GROUP | WS_TABSTOP, 133, 17, 100, 10},
        {IDC_CLOCK_12HOUR, "Button", "12時間", kRadio, 133, 30, 100, 10},
        {IDC_CLOCK_TOPMOST, "Button", "常に最前面に時計を表示する(&M)", kCheck | WS_GROUP, 10, 64, 230, 10},
        {kStatic, "Button", "表示する都市(&C)", BS_GROUPBOX, 7, 80, 236, 98},
        {IDC_CLOCK_CITY_LIST, "ListBox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 14, 92, 104, 80},
        {kStatic, "Static", "国(&L):", SS_LEFT, 124, 94, 30, 9},
        {IDC_CLOCK_COUNTRY, "ComboBox", "", kDropList, 156, 92, 80, 120},
        {kStatic, "Static", "都市(&P):", SS_LEFT, 124, 110, 30, 9},
        {IDC_CLOCK_CITY, "ComboBox", "", kDropList, 156, 108, 80, 120},
        {IDC_CLOCK_SUMMER, "Button", "ｻﾏｰﾀｲﾑ(&S)", kCheck, 124, 126, 110, 10},
        {IDC_CLOCK_SHOW_CITY, "Button", "表示(&G)", kPush, 124, 144, 54, 14},
        {IDC_CLOCK_HIDE_CITY, "Button", "非表示(&N)", kPush, 182, 144, 54, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 85, 184, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 139, 184, 50, 14},
        {IDC_CLOCK_HELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 193, 184, 50, 14},
    },
    "ＭＳ Ｐゴシック",
    9};

// The length has to be passed along with the bytes, since a pointer does not carry it. The picture
// data is static, so the entry needs no owner for it.
ResourceEntry Picture(int id, const unsigned char* dib, unsigned int size) {
  return {RT_BITMAP, MAKEINTRESOURCEA(id), dib, DWORD(size)};
}

// Lists what this module offers by type and identifier. The dialog templates are constants that
// last as long as the program, so their plain addresses are enough; the menu is built at run time
// and needs an owner.
std::vector<ResourceEntry> Entries() {
  // The entry gets the raw pointer as its data and the shared pointer as its last member. The
  // second keeps the menu alive after this function returns; without it the first would point at
  // freed memory.
  auto menu = std::make_shared<MenuTemplate>(TrayMenu());
  // For the menu and the dialogs the size is that of the template object itself and does not count
  // the controls or items held in its vectors. These entries are therefore C++ objects, not the
  // binary templates of a Windows resource section.
  return {
      {RT_MENU, MAKEINTRESOURCEA(int(IDR_ALARM_MENU)), menu.get(), DWORD(sizeof(MenuTemplate)), LANG_NEUTRAL, menu},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_STARTUP_PROGRESS)), &kStartupProgress, DWORD(sizeof kStartupProgress)},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_ALARM_TARGET)), &kAlarmTarget, DWORD(sizeof kAlarmTarget)},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_CLOCK_SETTINGS)), &kClockSettings, DWORD(sizeof kClockSettings)},
      Picture(IDB_FACE_BACKGROUND, kFaceBackgroundDib, kFaceBackgroundDib_size),
      Picture(IDB_CLOCK_BAND, kBandDib, kBandDib_size),
      Picture(IDB_FACE_AMPM, kAmPmDib, kAmPmDib_size),
      Picture(IDB_FACE_DIGITS, kDigitStripDib, kDigitStripDib_size),
      Picture(IDB_FACE_COLON, kColonDib, kColonDib_size),
      Picture(IDB_ALARM_BUTTON, kAlarmButtonDib, kAlarmButtonDib_size),
      Picture(IDB_DESK_MEMO_BUTTON, kDeskMemoButtonDib, kDeskMemoButtonDib_size),
      {RT_GROUP_ICON, MAKEINTRESOURCEA(int(IDI_ALARM)), kAlarmIcon, DWORD(kAlarmIcon_size)},
  };
}

// Constructed during static initialisation, before main runs. Within one source file that follows
// the order of definition, so this object has to stay below the dialog templates it refers to.
const ModuleResources kResources(Entries(), {});

}  // namespace

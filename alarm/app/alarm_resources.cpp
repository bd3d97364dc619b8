// The program's own resources: the icon of its windows and of the notification area (128), the
// start-up progress dialog (190) and the notification menu (131).
#include <memory>

#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/alarm_target_dlg.h"
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resource_menus.h"
#include "platform/ui/ui.h"

extern const unsigned char kAlarmIcon[];
extern const unsigned int kAlarmIcon_size;

namespace {

using Items = std::vector<MenuTemplateItem>;

MenuTemplateItem Item(UINT id, const char* text) { return {MF_STRING, id, text}; }
MenuTemplateItem Separator() { return {MF_SEPARATOR, 0, nullptr}; }
MenuTemplateItem Popup(const char* text, Items items) { return {MF_POPUP, 0, text, std::move(items)}; }

Items DeskMemoItems() {
  return {Item(32778, "作成(&N)..."), Item(32779, "修正(&U)..."), Item(32780, "ﾌｫﾝﾄ(&F)..."), Separator(),
          Item(32782, "ｺﾋﾟｰ(&C)"),   Item(32783, "貼り付け(&V)"), Item(32781, "削除(&D)")};
}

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

MenuTemplate TrayMenu() {
  Items all = DeskMemoItems();
  all.push_back(Separator());
  all.push_back(Popup("ﾃﾞｽｸﾒｰﾙ(&M)", DeskMailItems(32792)));
  all.insert(all.end(), {Separator(), Item(ID_APP_ABOUT_ALARM, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                         Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"), Separator(), Item(ID_APP_EXIT_ALARM, "閉じる(&X)")});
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
  Items attachment = {Item(32798, "添付書類の起動(&V)..."), Item(32799, "添付書類の保存(&C)...")};
  Items deskMemo = DeskMemoItems();
  deskMemo.insert(deskMemo.end(), {Separator(), Item(ID_HELP_ALARM, "ﾍﾙﾌﾟ(&P)"), Separator(),
                                   Item(ID_APP_EXIT_ALARM, "ｱﾗｰﾑ&&ﾃﾞｽｸﾒﾓの終了(&X)\tAlt+F4")});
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

std::vector<ResourceEntry> Entries() {
  auto menu = std::make_shared<MenuTemplate>(TrayMenu());
  return {
      {RT_MENU, MAKEINTRESOURCEA(int(IDR_ALARM_MENU)), menu.get(), DWORD(sizeof(MenuTemplate)), LANG_NEUTRAL, menu},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_STARTUP_PROGRESS)), &kStartupProgress, DWORD(sizeof kStartupProgress)},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_ALARM_TARGET)), &kAlarmTarget, DWORD(sizeof kAlarmTarget)},
      {RT_GROUP_ICON, MAKEINTRESOURCEA(int(IDI_ALARM)), kAlarmIcon, DWORD(kAlarmIcon_size)},
  };
}

const ModuleResources kResources(Entries(), {});

}  // namespace

// The menu bars of the main frame's screens and its accelerator table. The frame fits each bar
// to the installed modules when it installs it, relying on the positions of the File, View,
// Tools and function menus and of the link pop-ups inside the function menus.
#include "main/resources/vornaprc_tables.h"

#include "main/command_ids.h"
#include "main/resource_ids.h"

namespace {

using Items = std::vector<MenuTemplateItem>;

MenuTemplateItem Item(UINT id, const char* text) { return {MF_STRING, id, text}; }
MenuTemplateItem Separator() { return {MF_SEPARATOR, 0, nullptr}; }
MenuTemplateItem Popup(const char* text, Items items) { return {MF_POPUP, 0, text, std::move(items)}; }

MenuTemplateItem FileMenu() {
  return Popup("ﾌｧｲﾙ(&F)",
               {
                   Item(ID_FILE_NEW_DATA, "新規作成(&N)\tCtrl+N"),           // 0
                   Item(ID_FILE_OPEN_DATA, "開く(&O)...\tCtrl+O"),           // 1
                   Item(ID_FILE_SAVE_DATA, "上書き保存(&S)\tCtrl+S"),        // 2
                   Item(ID_FILE_SAVE_DATA_AS, "名前を付けて保存(&A)..."),    // 3
                   Separator(),                                               // 4
                   Item(32772, "他形式ﾌｧｲﾙの読み込み(&I)..."),              // 5
                   Item(32773, "他形式ﾌｧｲﾙへ書き出し(&E)..."),              // 6
                   Popup("PCｶｰﾄﾞより入力(&J)", {Item(ID_FILE_CARD_READ, "Kartixより入力(&C)")}),  // 7
                   Popup("PCｶｰﾄﾞへ出力(&K)", {Item(ID_FILE_CARD_WRITE, "Kartixへ出力(&C)")}),      // 8
                   Item(ID_FILE_DUPLICATE_CHECK, "ﾃﾞｰﾀ重複ﾁｪｯｸ(&D)..."),     // 9
                   Separator(),
                   Item(32851, "設定情報の読み込み(&G)..."),
                   Item(32852, "設定情報の書き出し(&H)..."),
                   Separator(),
                   Item(ID_PAPER_SETUP, "印刷用紙の設定(&F)..."),
                   Item(ID_PRINTER_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."),
                   Item(ID_TOOL_PRINT, "印刷(&P)...\tCtrl+P"),
                   Separator(),
                   Item(32774, "ﾊﾟｽﾜｰﾄﾞの設定(&W)..."),
                   Item(32775, "環境設定(&M)..."),
                   Item(32980, "利用者の情報(&U)..."),
                   Separator(),
                   Item(ID_FILE_RECENT_FIRST, "最新のﾌｧｲﾙ"),
                   Separator(),
                   Item(ID_APP_EXIT_FRAME, "終了(&X)"),
               });
}

MenuTemplateItem EditMenu() {
  return Popup("編集(&E)", {
                              Item(ID_EDIT_UNDO_RECORD, "元に戻す(&U)\tCtrl+Z"),
                              Separator(),
                              Item(32815, "切り取り(&T)\tCtrl+X"),
                              Item(32816, "ｺﾋﾟｰ(&C)\tCtrl+C"),
                              Item(ID_EDIT_PASTE_RECORD, "貼り付け(&P)\tCtrl+V"),
                              Item(ID_EDIT_DATE_PASTE, "日付と時刻の貼り付け(&E)"),
                              Item(ID_EDIT_PASTE_DESK_MEMO, "ﾃﾞｽｸﾒﾓへ貼り付け(&W)"),
                              Item(32819, "ｸﾘｱ(&A)"),
                              Item(32820, "削除(&D)\tDel"),
                              Separator(),
                              Item(ID_TOOL_SEARCH, "検索(&F)...\tCtrl+F"),
                              Item(32934, "次を検索(&N)\tF3"),
                              Item(ID_TOOL_REPLACE, "置換(&R).."),
                          });
}

MenuTemplateItem SchedulePopup() {
  return Popup("ｽｹｼﾞｭｰﾙ(&S)", {
                                  Item(ID_VIEW_SCHEDULE, "ｽｹｼﾞｭｰﾙ(&S)\tCtrl+1"),
                                  Separator(),
                                  Item(ID_VIEW_DAY, "1日のｽｹｼﾞｭｰﾙ(&D)"),
                                  Item(ID_VIEW_DAY_PLAN, "1日の計画表(&P)"),
                                  Item(ID_VIEW_WEEK, "週のｽｹｼﾞｭｰﾙ(&W)"),
                                  Item(ID_VIEW_WEEK_PLAN, "週の計画表(&K)"),
                                  Item(ID_VIEW_MONTH, "月のｽｹｼﾞｭｰﾙ(&M)"),
                                  Item(ID_VIEW_YEAR_PLAN, "年間計画表(&Y)"),
                                  Item(ID_VIEW_YEAR_CALENDAR, "年間ｶﾚﾝﾀﾞｰ(&C)"),
                              });
}

MenuTemplateItem ToDoPopup() {
  return Popup("To-Do(&T)", {
                                Item(ID_VIEW_TODO, "To-Do(&T)\tCtrl+2"),
                                Separator(),
                                Item(ID_VIEW_TODO_CURRENT, "今日現在のTo-Do(&C)"),
                                Item(ID_VIEW_TODO_UNFINISHED, "未終了のTo-Do(&U)"),
                                Item(ID_VIEW_TODO_FINISHED, "終了済みのTo-Do(&F)"),
                                Item(ID_VIEW_TODO_OVERDUE, "期限切れのTo-Do(&O)"),
                                Item(ID_VIEW_TODO_ALL, "全てのTo-Do(&A)"),
                            });
}

// The schedule's own menu leaves out the shop-name item.
MenuTemplateItem ViewMenu(bool withShopNames) {
  Items items = {
      Item(ID_VIEW_INITIAL, "初期画面(&I)\tCtrl+0"),  // 0
      SchedulePopup(),                                 // 1
      ToDoPopup(),                                     // 2
      Item(ID_VIEW_ADDRESS, "住所録(&A)\tCtrl+3"),     // 3
      Item(ID_VIEW_MEMO, "ﾒﾓ帳(&M)\tCtrl+4"),          // 4
      Separator(),                                     // 5
      Popup("画面分割(&D)",                            // 6
            {
                Item(ID_VIEW_SPLIT_NONE, "なし(&N)"),
                Item(ID_VIEW_SPLIT_DAY, "1日のｽｹｼﾞｭｰﾙ(&S)"),
                Item(ID_VIEW_SPLIT_DAY_PLAN, "1日の計画表(&P)"),
                Item(ID_VIEW_SPLIT_TODO, "To-Do(&T)"),
                Item(ID_VIEW_SPLIT_ADDRESS, "住所録(&A)"),
                Item(ID_VIEW_SPLIT_MEMO, "ﾒﾓ帳(&M)"),
            }),
      Separator(),                                       // 7
      Item(ID_VIEW_FRAMELESS, "ﾌﾚｰﾑ消去(&C)"),          // 8
      Separator(),                                       // 9
      Item(ID_VIEW_PERSONAL, "個人ﾃﾞｰﾀ(&P)\tCtrl+Shift+X"),
      Item(ID_VIEW_COMPANY, "会社ﾃﾞｰﾀ(&U)\tCtrl+Shift+Y"),
      Item(ID_VIEW_GROUP, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀ(&G)\tCtrl+Shift+Z"),
  };
  if (withShopNames) items.push_back(Item(ID_VIEW_SHOP, "社名･店名ﾃﾞｰﾀ(&I)\tCtrl+Shift+W"));
  items.push_back(Separator());
  items.push_back(Item(ID_VIEW_SECRET, "ｼｰｸﾚｯﾄ(&E)..."));
  items.push_back(Item(ID_VIEW_JUMP, "ｼﾞｬﾝﾌﾟ(&J)...\tCtrl+J"));
  return Popup("表示(&V)", std::move(items));
}

// Link pop-ups list their targets in this order: schedule, to-do, address book, memo pad,
// document.
Items LinkTargets(UINT first, const char* ellipsis) {
  std::string suffix = ellipsis;
  static const char* const names[] = {"ｽｹｼﾞｭｰﾙ(&S)", "To-Do(&T)", "住所録(&A)", "ﾒﾓ帳(&M)", "ﾄﾞｷｭﾒﾝﾄ(&D)"};
  Items items;
  for (UINT i = 0; i < 5; ++i) items.push_back(Item(first + i, InternedText(std::string(names[i]) + suffix)));
  return items;
}

MenuTemplateItem ScheduleMenu() {
  return Popup("ｽｹｼﾞｭｰﾙ(&S)",
               {
                   Item(ID_SCHEDULE_NEW, "ｽｹｼﾞｭｰﾙの新規入力(&A)...\tCtrl+I"),  // 0
                   Item(ID_SCHEDULE_CHANGE, "ｽｹｼﾞｭｰﾙの変更(&U)...\tCtrl+U"),   // 1
                   Item(32825, "ｱﾗｰﾑの設定(&S)..."),                            // 2
                   Separator(),                                                 // 3
                   Popup("前へ(&B)", {Item(32826, "前日(&D)"), Item(32827, "前週(&W)"), Item(32828, "前月(&M)"),
                                      Item(32829, "前年(&Y)")}),                // 4
                   Popup("次へ(&N)", {Item(32830, "翌日(&D)"), Item(32831, "翌週(&W)"), Item(32832, "翌月(&M)"),
                                      Item(32833, "翌年(&Y)")}),                // 5
                   Item(32943, "今日(&T)"),                                     // 6
                   Separator(),                                                 // 7
                   Popup("表示するﾃﾞｰﾀ(&V)", {Item(32834, "ｽｹｼﾞｭｰﾙ(&S)"), Item(32835, "期間ｽｹｼﾞｭｰﾙ(&E)"),
                                               Item(32836, "To-Do(&T)")}),      // 8
                   Popup("表示順(&R)", {Item(33004, "開始日･分類順(&1)"), Item(33005, "開始日･要件順(&2)"),
                                         Item(33006, "分類･開始日順(&3)"), Item(33007, "分類･要件順(&4)"),
                                         Item(33008, "要件･分類順(&5)"), Item(33009, "要件･開始日順(&6)")}),  // 9
                   Popup("年間計画表の形式(&Y)", {Item(33001, "詳細(&D)"), Item(33002, "概要(&S)")}),  // 10
                   Item(32965, "非表示ﾃﾞｰﾀの表示(&H)"),                        // 11
                   Separator(),                                                 // 12
                   Item(32837, "表示ｵﾌﾟｼｮﾝの設定(&O)..."),                      // 13
                   Item(32838, "分類の設定(&G)..."),                            // 14
                   Item(32839, "休日と祝日･記念日の設定(&H)..."),              // 15
                   Separator(),                                                 // 16
                   Item(ID_SCHEDULE_STAMPS, "ｽﾀﾝﾌﾟｱｲｺﾝの表示(&P)"),            // 17
                   Item(32842, "繰り返しｽｹｼﾞｭｰﾙの表示(&T)..."),               // 18
                   Item(32840, "ｽｹｼﾞｭｰﾙの削除(&D)..."),                        // 19
                   Separator(),                                                 // 20
                   Item(32970, "選択ﾃﾞｰﾀのﾏｰｸを設定/解除(&K)"),               // 21
                   Item(32971, "画面上のﾏｰｸを解除(&Z)"),                       // 22
                   Separator(),                                                 // 23
                   Item(32849, "ﾘﾝｸ先へ移動(&M)..."),                          // 24
                   Popup("ﾘﾝｸの設定(&L)", LinkTargets(32844, "...")),          // 25
                   Item(32850, "ﾘﾝｸの解除(&R)..."),                            // 26
               });
}

MenuTemplateItem ToDoMenu() {
  return Popup("To-Do(&T)",
               {
                   Item(ID_TODO_NEW, "To-Doの新規入力(&A)...\tCtrl+I"),      // 0
                   Item(ID_TODO_CHANGE, "To-Doの変更(&U)...\tCtrl+U"),       // 1
                   Item(32895, "ｱﾗｰﾑの設定(&S)..."),                          // 2
                   Separator(),                                               // 3
                   Popup("表示するTo-Do(&K)", {Item(32896, "1回のTo-Do(&O)"), Item(32897, "繰り返しのTo-Do(&R)"),
                                                Item(32898, "全てのTo-Do(&A)")}),  // 4
                   Popup("表示形式(&F)", {Item(33014, "一覧形式(&L)"), Item(33015, "表形式(&T)")}),  // 5
                   Popup("表の表示月(&M)", {Item(33020, "前月へ(&P)"), Item(33021, "当月へ(&C)"),
                                             Item(33022, "翌月へ(&N)")}),   // 6
                   Separator(),                                               // 7
                   Item(32899, "表示ｵﾌﾟｼｮﾝの設定(&O)..."),                    // 8
                   Item(32900, "分類･担当者の設定(&G)..."),                   // 9
                   Separator(),                                               // 10
                   Item(32901, "To-Doの削除(&D)..."),                         // 11
                   Separator(),                                               // 12
                   Item(32972, "選択ﾃﾞｰﾀのﾏｰｸを設定/解除(&K)"),             // 13
                   Item(32973, "画面上のﾏｰｸを解除(&Z)"),                     // 14
                   Separator(),                                               // 15
                   Item(ID_EDIT_PASTE_DESK_MEMO, "ﾃﾞｽｸﾒﾓへ貼り付け(&W)"),    // 16
                   Separator(),                                               // 17
                   Item(32902, "ﾘﾝｸ先へ移動(&M)..."),                        // 18
                   Item(32909, "ﾘﾝｸの解除(&R)..."),                          // 19
                   Separator(),                                               // 20
                   Popup("ﾘﾝｸの設定(&L)", LinkTargets(32904, "...")),        // 21
               });
}

MenuTemplateItem AddressMenu() {
  Items index;
  static const std::pair<UINT, const char*> tabs[] = {
      {32855, "ｱ(&A)"}, {32865, "ｶ(&K)"}, {32857, "ｻ(&S)"}, {32858, "ﾀ(&T)"}, {32859, "ﾅ(&N)"},
      {32862, "ﾊ(&H)"}, {32867, "ﾏ(&M)"}, {32944, "ﾔ(&Y)"}, {32863, "ﾗ(&R)"}, {32864, "ﾜ(&W)"},
      {32945, "ab(&B)"}, {32866, "他(&E)"}, {32946, "全(&L)"}};
  for (const auto& [id, text] : tabs) index.push_back(Item(id, text));
  Items linkShow = LinkTargets(32877, "");
  linkShow.push_back(Item(32882, "表示なし(&N)"));
  return Popup("住所録(&A)",
               {
                   Item(ID_ADDRESS_NEW, "住所録の新規入力(&A)...\tCtrl+I"),    // 0
                   Item(ID_ADDRESS_CHANGE, "住所録の変更(&U)...\tCtrl+U"),     // 1
                   Separator(),                                                 // 2
                   Popup("ｲﾝﾃﾞｯｸｽ(&I)", std::move(index)),                     // 3
                   Item(32868, "前へ(&P)"),                                     // 4
                   Item(32869, "先頭へ(&F)"),                                   // 5
                   Item(32870, "次へ(&N)"),                                     // 6
                   Item(32871, "最後へ(&B)"),                                   // 7
                   Separator(),                                                 // 8
                   Popup("表示形式(&V)", {Item(32938, "住所録明細(&D)"), Item(33018, "名刺(&M)"),
                                           Item(33019, "宛名(&A)"), Item(32940, "画像(&P)")}),  // 9
                   Item(32966, "一覧編集ﾓｰﾄﾞ(&J)"),                           // 10
                   Item(ID_ADDRESS_CLEAR_EXTRACT, "抽出表示の解除(&R)"),      // 11
                   Separator(),                                                 // 12
                   Item(32872, "表示ｵﾌﾟｼｮﾝの設定(&O)..."),                      // 13
                   Item(32873, "役職･項目名称の設定(&G)..."),                   // 14
                   Item(32874, "差出人の設定(&S)..."),                          // 15
                   Separator(),                                                 // 16
                   Item(32875, "選択ﾃﾞｰﾀのﾏｰｸを設定/解除(&K)"),               // 17
                   Item(32876, "全てのﾏｰｸを解除(&C)"),                         // 18
                   Item(32964, "宛名ｲﾒｰｼﾞの表示(&V)..."),                      // 19
                   Item(ID_ADDRESS_POSTCARD, "はがき印刷(&W)...\tCtrl+Shift+P"),  // 20
                   Popup("地図の表示(&Z)", {Item(33024, "自宅(&H)"), Item(33025, "勤務先(&O)"),
                                             Item(33026, "社名・店名(&S)"), Separator(),
                                             Item(33028, "ﾛｰｶﾙ(&L)"), Item(33029, "MapFan Web(&W)")}),  // 21
                   Popup("ﾘﾝｸﾃﾞｰﾀの表示(&D)", std::move(linkShow)),          // 22
                   Item(32883, "ﾘﾝｸ先へ移動(&M)"),                             // 23
                   Popup("ﾘﾝｸの設定(&L)", LinkTargets(32884, "...")),         // 24
                   Separator(),                                                 // 25
                   Item(ID_ADDRESS_SEND_MAIL, "ﾒｰﾙ送信(&Y)..\tCtrl+L"),       // 26
                   Item(ID_TOOL_DIAL, "ﾀﾞｲｱﾙ(&Q)..\tCtrl+D"),                 // 27
               });
}

MenuTemplateItem MemoMenu() {
  Items linkShow = LinkTargets(32921, "");
  linkShow.push_back(Item(32926, "表示なし(&N)"));
  return Popup("ﾒﾓ帳(&M)",
               {
                   Item(ID_MEMO_NEW, "ﾒﾓの新規入力(&A)...\tCtrl+I"),          // 0
                   Item(ID_MEMO_CHANGE, "ﾀｲﾄﾙの変更(&U)...\tCtrl+U"),         // 1
                   Separator(),                                                 // 2
                   Item(32912, "前へ(&P)"),                                     // 3
                   Item(32913, "先頭へ(&F)"),                                   // 4
                   Item(32914, "次へ(&N)"),                                     // 5
                   Item(32915, "最後へ(&B)"),                                   // 6
                   Separator(),                                                 // 7
                   Item(32916, "ﾌｫﾝﾄの設定(&S)..."),                           // 8
                   Item(32917, "段落の設定(&I)..."),                            // 9
                   Item(32918, "ﾀﾌﾞの設定(&T)..."),                            // 10
                   Item(32919, "ﾋﾟｸﾁｭｱの拡大･縮小(&Z)..."),                    // 11
                   Separator(),                                                 // 12
                   Item(32920, "ﾃｷｽﾄの読み込み(&R)..."),                       // 13
                   Item(32967, "ﾃｷｽﾄの書き出し(&W)..."),                       // 14
                   Item(37003, "表示ｵﾌﾟｼｮﾝの設定(&O)..."),                     // 15
                   Separator(),                                                 // 16
                   Item(32927, "ﾘﾝｸ先へ移動(&M)"),                             // 17
                   Popup("ﾘﾝｸﾃﾞｰﾀの表示(&D)", std::move(linkShow)),          // 18
                   Separator(),                                                 // 19
                   Popup("ﾘﾝｸの設定(&L)", LinkTargets(32928, "...")),         // 20
                   Separator(),                                                 // 21
                   Item(ID_MEMO_SEND_MAIL, "ﾒｰﾙ送信(&Y)..\tCtrl+K"),          // 22
               });
}

MenuTemplateItem GroupMenu() {
  return Popup("ｸﾞﾙｰﾌﾟ(&G)", {
                                 Item(32961, "ｸﾞﾙｰﾌﾟの登録(&G)..."),
                                 Item(32960, "ｸﾞﾙｰﾌﾟの選択(&H)..."),
                                 Item(32962, "ｸﾞﾙｰﾌﾟﾊﾟｽﾜｰﾄﾞの解除(&P)..."),
                             });
}

MenuTemplateItem NetworkMenu() {
  return Popup("ﾈｯﾄﾜｰｸ(&N)", {
                                Item(32974, "VRNｻｰﾊﾞとの接続(&C)..."),
                                Item(32975, "VRNｻｰﾊﾞの切断(&D)..."),
                                Separator(),
                                Item(32976, "ｼﾝｸﾛﾅｲｽﾞ(&S)\tCtrl+Y"),
                                Item(32978, "公開ﾌｧｲﾙの全取り込み(&R)..."),
                                Item(33000, "休日ﾃﾞｰﾀの取り込み(&H)..."),
                                Separator(),
                                Item(32979, "ﾃﾞｽｸﾒｰﾙ送信(&M)..."),
                                Separator(),
                                Item(32977, "ﾈｯﾄﾜｰｸ環境設定(&T)..."),
                            });
}

MenuTemplateItem ToolsMenu() {
  return Popup("ﾂｰﾙ(&T)", {
                              Item(ID_TOOL_QUICK_MEMO, "簡易ﾒﾓ(&M)...\tCtrl+M"),          // 0
                              Separator(),                                                   // 1
                              Item(ID_TOOL_CONVERT, "度量衡・日付の変換(&U)...\tCtrl+Q"),   // 2
                              Separator(),                                                   // 3
                              Item(ID_TOOL_COMMUNICATION, "通信機能(&C)\tCtrl+7"),          // 4
                              Separator(),                                                   // 5
                              Popup("PDA接続管理(&T)", {Item(32991, "ｼﾝｸﾛﾅｲｽﾞ情報のｸﾘｱ(&C)..."),
                                                         Item(32996, "ｼﾝｸﾛﾅｲｽﾞ情報の削除(&D)..."),
                                                         Item(32993, "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ(&L)...")}),  // 6
                              Separator(),                                                   // 7
                              Item(ID_TOOL_BUTTON_ORDER, "機能ﾎﾞﾀﾝの並び順設定(&R)..."),   // 8
                          });
}

MenuTemplateItem HelpMenu() {
  return Popup("ﾍﾙﾌﾟ(&H)", {
                               Item(32803, "目次(&C)"),
                               Item(32804, "ﾄﾋﾟｯｸの検索(&S)..."),
                               Separator(),
                               Item(ID_VISIT_WEB_SITE, "ﾎｰﾑﾍﾟｰｼﾞへ(&W)"),
                               Separator(),
                               Item(32805, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                           });
}

MenuTemplateItem FunctionMenu(int screen) {
  switch (screen) {
    case 1: return ScheduleMenu();
    case 2: return ToDoMenu();
    case 3: return AddressMenu();
    default: return MemoMenu();
  }
}

// The bar of the initial screen.
MenuTemplate InitialBar() { return {{FileMenu(), ViewMenu(true), GroupMenu(), NetworkMenu(), ToolsMenu(), HelpMenu()}}; }

// The bar of one function, or of a function with its split partner below it.
MenuTemplate FunctionBar(int screen, int partner) {
  Items bar = {FileMenu(), EditMenu(), ViewMenu(screen != 1), FunctionMenu(screen)};
  if (partner != 0) bar.push_back(FunctionMenu(partner));
  for (MenuTemplateItem item : {GroupMenu(), NetworkMenu(), ToolsMenu(), HelpMenu()}) bar.push_back(std::move(item));
  return {std::move(bar)};
}

struct BarOfScreen {
  unsigned id;
  int screen;
  int partner;
};

const BarOfScreen kBars[] = {
    {IDM_SCHEDULE, 1, 0},          {IDM_ADDRESS, 3, 0},         {IDM_TODO, 2, 0},
    {IDM_MEMO, 4, 0},              {IDM_SCHEDULE_TODO, 1, 2},   {IDM_SCHEDULE_ADDRESS, 1, 3},
    {IDM_SCHEDULE_MEMO, 1, 4},     {IDM_TODO_SCHEDULE, 2, 1},   {IDM_TODO_ADDRESS, 2, 3},
    {IDM_TODO_MEMO, 2, 4},         {IDM_ADDRESS_SCHEDULE, 3, 1}, {IDM_ADDRESS_TODO, 3, 2},
    {IDM_ADDRESS_MEMO, 3, 4},      {IDM_MEMO_SCHEDULE, 4, 1},   {IDM_MEMO_TODO, 4, 2},
    {IDM_MEMO_ADDRESS, 4, 3},
};

// Ctrl+I and Ctrl+U are the toolbar's new-data and update-data commands, which post the
// current function's own.
const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW_DATA},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN_DATA},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_DATA},
    {FVIRTKEY | FCONTROL, 'P', ID_TOOL_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO_RECORD},
    {FVIRTKEY | FCONTROL, 'X', 32815},
    {FVIRTKEY | FCONTROL, 'C', 32816},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE_RECORD},
    {FVIRTKEY | FCONTROL, 'F', ID_TOOL_SEARCH},
    {FVIRTKEY, VK_F3, 32934},
    {FVIRTKEY | FCONTROL, 'J', ID_VIEW_JUMP},
    {FVIRTKEY | FCONTROL, 'I', ID_TOOL_NEW_DATA},
    {FVIRTKEY | FCONTROL, 'U', ID_TOOL_UPDATE_DATA},
    {FVIRTKEY | FCONTROL, 'M', ID_TOOL_QUICK_MEMO},
    {FVIRTKEY | FCONTROL, 'Q', ID_TOOL_CONVERT},
    {FVIRTKEY | FCONTROL, 'Y', 32976},
    {FVIRTKEY | FCONTROL, 'L', ID_ADDRESS_SEND_MAIL},
    {FVIRTKEY | FCONTROL, 'K', ID_MEMO_SEND_MAIL},
    {FVIRTKEY | FCONTROL, 'D', ID_TOOL_DIAL},
    {FVIRTKEY | FCONTROL, '0', ID_VIEW_INITIAL},
    {FVIRTKEY | FCONTROL, '1', ID_VIEW_SCHEDULE},
    {FVIRTKEY | FCONTROL, '2', ID_VIEW_TODO},
    {FVIRTKEY | FCONTROL, '3', ID_VIEW_ADDRESS},
    {FVIRTKEY | FCONTROL, '4', ID_VIEW_MEMO},
    {FVIRTKEY | FCONTROL, '7', ID_TOOL_COMMUNICATION},
    {FVIRTKEY | FCONTROL | FSHIFT, 'X', ID_VIEW_PERSONAL},
    {FVIRTKEY | FCONTROL | FSHIFT, 'Y', ID_VIEW_COMPANY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', ID_VIEW_GROUP},
    {FVIRTKEY | FCONTROL | FSHIFT, 'W', ID_VIEW_SHOP},
    {FVIRTKEY | FCONTROL | FSHIFT, 'I', ID_PARTNER_NEW_ENTRY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'U', ID_PARTNER_CHANGE_ENTRY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'P', ID_ADDRESS_POSTCARD},
    {FVIRTKEY, VK_F1, 57670},
};

}  // namespace

std::vector<ResourceEntry> MenuResources() {
  std::vector<ResourceEntry> entries;
  auto add = [&](unsigned id, MenuTemplate menu) {
    auto owned = std::make_shared<MenuTemplate>(std::move(menu));
    entries.push_back({RT_MENU, MAKEINTRESOURCEA(int(id)), owned.get(), DWORD(sizeof(MenuTemplate)), LANG_NEUTRAL, owned});
  };
  add(IDM_INITIAL, InitialBar());
  for (const BarOfScreen& bar : kBars) add(bar.id, FunctionBar(bar.screen, bar.partner));
  entries.push_back({RT_ACCELERATOR, MAKEINTRESOURCEA(int(IDR_FRAME)), kAccelerators, DWORD(sizeof kAccelerators)});
  return entries;
}

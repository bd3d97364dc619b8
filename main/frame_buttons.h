// The fixed buttons of the main frame and the side-bar items of its functions: their commands,
// tips, pictures and places.
#pragma once

#include <cstdint>

#include "main/command_ids.h"

// The toolbar and navigation buttons in the order they are made.
struct ToolButtonSpec {
  UINT command;
  const char* tip;  // code page 932
};

inline constexpr int kToolButtonCount = 22;
inline constexpr ToolButtonSpec kToolButtons[kToolButtonCount] = {
    {ID_FILE_NEW_DATA, "新規作成"},
    {ID_FILE_OPEN_DATA, "開く"},
    {ID_FILE_SAVE_DATA, "上書き保存"},
    {ID_TOOL_PRINT, "印刷"},
    {ID_TOOL_SEARCH, "検索"},
    {ID_TOOL_REPLACE, "置換"},
    {ID_TOOL_QUICK_MEMO, "簡易ﾒﾓ"},
    {ID_TOOL_MAIL, "ﾒｰﾙ送信"},
    {ID_TOOL_DIAL, "ﾀﾞｲｱﾙ"},
    {ID_TOOL_CONVERT, "度量衡･日付変換"},
    {ID_TOOL_NEW_DATA, "ﾃﾞｰﾀの新規入力"},
    {ID_TOOL_UPDATE_DATA, "ﾃﾞｰﾀの更新"},
    {ID_VIEW_PERSONAL, "個人"},
    {ID_VIEW_COMPANY, "会社"},
    {ID_VIEW_GROUP, "ｸﾞﾙｰﾌﾟ"},
    {ID_VIEW_SHOP, "社名･店名"},
    {ID_PAGE_PREVIOUS, "前の機能を表示"},
    {ID_PAGE_NEXT, "次の機能を表示"},
    {37603, "前の週へ"},
    {37604, "次の週へ"},
    {37605, "前の日へ"},
    {37606, "次の日へ"},
};

// Toolbar geometry.
inline constexpr int kToolbarLeft = 42;
inline constexpr int kToolbarTop = 6;
inline constexpr int kToolbarButtonSize = 29;
inline constexpr int kToolbarStep = 33;

// The column of a toolbar button's symbol in the symbol strips, and its data-kind bit
// (0 for the buttons that are no data-kind switch); -1 for a command with no toolbar cell.
struct ToolbarCell {
  UINT command;
  int column;
  uint16_t kindBit;
};

inline constexpr ToolbarCell kToolbarCells[] = {
    {ID_FILE_NEW_DATA, 0, 0},     {ID_FILE_OPEN_DATA, 20, 0},    {ID_FILE_SAVE_DATA, 40, 0},
    {ID_TOOL_PRINT, 60, 0},       {ID_TOOL_SEARCH, 80, 0},       {ID_TOOL_REPLACE, 100, 0},
    {ID_TOOL_QUICK_MEMO, 120, 0}, {ID_TOOL_CONVERT, 140, 0},     {ID_TOOL_MAIL, 160, 0},
    {ID_TOOL_DIAL, 180, 0},       {ID_TOOL_NEW_DATA, 200, 0},    {ID_TOOL_UPDATE_DATA, 220, 0},
    {ID_VIEW_PERSONAL, 240, 0x0001}, {ID_VIEW_COMPANY, 260, 0x0010}, {ID_VIEW_GROUP, 280, 0x0100},
    {ID_VIEW_SHOP, 300, 0x1000},
};

// Rows of the toolbar button face bitmap.
inline constexpr int kFaceNormalRow = 0;
inline constexpr int kFaceDisabledRow = 58;
inline constexpr int kFacePressedRow = 87;
inline constexpr int kFaceOnRow = 116;

// The sub-items of the current function, shown in the side bar right after its own button.
struct SideBarSubItem {
  int function;  // the module type whose button they follow
  UINT command;
  const char* caption;
  const char* tip;
};

inline constexpr SideBarSubItem kSideBarSubItems[] = {
    {1, ID_VIEW_DAY, "日", "1日のｽｹｼﾞｭｰﾙ"},
    {1, ID_VIEW_DAY_PLAN, "日計画", "1日の計画表"},
    {1, ID_VIEW_WEEK, "週", "週のｽｹｼﾞｭｰﾙ"},
    {1, ID_VIEW_WEEK_PLAN, "週計画", "週の計画表"},
    {1, ID_VIEW_MONTH, "月", "月のｽｹｼﾞｭｰﾙ"},
    {1, ID_VIEW_YEAR_PLAN, "年計画", "年間計画表"},
    {1, ID_VIEW_YEAR_CALENDAR, "年ｶﾚﾝﾀﾞ", "年間ｶﾚﾝﾀﾞｰ"},
    {2, ID_VIEW_TODO_CURRENT, "現在", "今日現在、着手/着手予定のTo-Do"},
    {2, ID_VIEW_TODO_UNFINISHED, "未終了", "未終了のTo-Do"},
    {2, ID_VIEW_TODO_FINISHED, "終了済み", "終了済みのTo-Do"},
    {2, ID_VIEW_TODO_OVERDUE, "期限切れ", "期限切れのTo-Do"},
    {2, ID_VIEW_TODO_ALL, "全て", "全てのTo-Do"},
    {3, ID_ADDRESS_CARD_EDIT, "ｶｰﾄﾞ編集", "ｶｰﾄﾞ編集ﾓｰﾄﾞ"},
    {3, ID_ADDRESS_LIST_EDIT, "一覧編集", "一覧編集ﾓｰﾄﾞ"},
    {3, ID_ADDRESS_POSTCARD, "はがき印刷", "はがき印刷"},
    {3, ID_PAPER_SETUP, "用紙設定", "印刷用紙の設定"},
};

// The icons of the function and side-bar buttons.
struct ButtonIcon {
  UINT command;
  unsigned icon;
};

inline constexpr ButtonIcon kButtonIcons[] = {
    {ID_VIEW_INITIAL, 350},        {ID_VIEW_DAY, 343},           {ID_VIEW_DAY_PLAN, 338},
    {ID_VIEW_WEEK, 339},           {ID_VIEW_WEEK_PLAN, 340},     {ID_VIEW_MONTH, 341},
    {ID_VIEW_YEAR_PLAN, 342},      {ID_VIEW_YEAR_CALENDAR, 337}, {ID_VIEW_TODO_ALL, 329},
    {ID_VIEW_TODO_UNFINISHED, 331}, {ID_VIEW_TODO_FINISHED, 332}, {ID_VIEW_TODO_OVERDUE, 333},
    {ID_VIEW_ADDRESS, 349},        {ID_VIEW_MEMO, 344},          {ID_TOOL_PROGRAM, 336},
    {ID_TOOL_ON_DEMAND, 551},      {ID_TOOL_COMMUNICATION, 552}, {ID_PAPER_SETUP, 345},
    {ID_VIEW_TODO, 334},           {ID_VIEW_TODO_CURRENT, 330},  {ID_VIEW_SCHEDULE, 335},
    {ID_ADDRESS_POSTCARD, 348},    {ID_ADDRESS_CARD_EDIT, 346},  {ID_ADDRESS_LIST_EDIT, 347},
};

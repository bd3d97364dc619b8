// Where every child of the address view goes for a client size, the measured texts and the
// display settings: the table and its bars, the detail area, the index tabs, the detail-format
// and navigation buttons, the split bars and the status line.
#pragma once

#include "platform/ui/ui_types.h"

// What the view measures before it lays out.
struct ViewMetrics {
  int icon = 32;          // SM_CYICON
  int vscroll = 16;       // SM_CXVSCROLL
  int hscroll = 16;       // SM_CXHSCROLL
  SIZE tab{};             // "ab" in measuring font 1, plus 3 each way
  SIZE link{};            // "ｽｹｼﾞｭｰﾙ" in font 0, plus 2 each way
  SIZE mark{};            // "あ" in font 2, plus 1 each way
  int editCaption = 0;    // "一覧編集ﾓｰﾄﾞ" in font 3
  int formatCaption[4]{}; // "明細", "名刺", "宛名", "画像" in font 3
  int filterCaption = 0;  // "抽出表示" in font 0
};

// The display settings the layout follows.
struct ViewSettings {
  int splitMode = 0;      // non-zero: one half of a split screen, the table alone
  int tablePercent = 50;  // of the mode in force (normal or list-edit)
  int detailPercent = 60;
  bool detailList = true;
  bool picture = false;
  int cardOrLabel = 0;    // 1 business card, 2 address label
  bool printing = false;  // a usable printer: "宛名" is offered
};

// The detail-format buttons in screen order.
enum FormatButton { kDetailButton, kCardButton, kLabelButton, kPictureButton };

struct ViewLayout {
  int splitX = 0;
  int splitY = 0;
  int minimumTableWidth = 0;
  bool detailArea = false;
  // Limits handed to the split bars; kept from the last layout with no detail format chosen.
  int limits[4]{};
  bool limitsSet = false;
  RECT verticalSplit{};  // empty in split-screen mode
  RECT horizontalSplit{};
  RECT table{}, tableVScroll{}, tableHScroll{}, captionStrip{};
  RECT homeTab{}, workTab{}, shopTab{};
  RECT detailList{}, detailScroll{}, detailHeader{};
  RECT linkPane{}, linkScroll{};
  RECT rightPlace{}, leftPicture{}, leftCard{};
  RECT status{}, filterLabel{};
  int tabWidth = 0;
  RECT indexTabs[13]{};
  RECT captionButton{}, editButton{};
  bool formatButtonsShown = false;
  RECT formatButtons[4]{};  // by FormatButton; the label button is empty without printing
  bool navigationShown = false;
  RECT navigation[4]{};  // previous tab, previous row, next row, next tab
};

// Lays the view out for a W x H client area. `previous` gives the split-bar limits to keep.
ViewLayout LayOutView(int width, int height, const ViewMetrics& metrics, const ViewSettings& settings,
                      const ViewLayout* previous = nullptr);

#include "memo/view/pane_placeholders.h"

#include "memo/view/memo_view_ids.h"
#include "platform/afx/control_classes.h"
#include "platform/ui/ui.h"

namespace {

constexpr RECT kFirstPlace{0, 0, 32, 32};

// A white bordered pane: a static control fills itself, so the stand-in shows its place.
CWnd* PlainPane(CWnd* view, UINT id, DWORD style) {
  auto* pane = new CWnd;
  if (!pane->Create("Static", "", WS_CHILD | SS_WHITERECT | style, kFirstPlace, view, id)) {
    delete pane;
    return nullptr;
  }
  return pane;
}

}  // namespace

CWnd* CreatePictPane(CWnd* view, UINT id, BOOL visible) {
  return PlainPane(view, id, (visible ? WS_VISIBLE : 0) | WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP);
}

CWnd* CreateLinkPane(CWnd* view) { return PlainPane(view, kLinkPaneId, WS_VISIBLE | WS_BORDER); }

CWnd* CreateFormatBarPane(CWnd* view) {
  auto* bar = new CWnd;
  if (!bar->Create("Static", "", WS_CHILD | WS_VISIBLE | SS_GRAYRECT, kFirstPlace, view, kFormatBarId)) {
    delete bar;
    return nullptr;
  }
  return bar;
}

RECT FormatBarButtonRow(const RECT& bar) {
  constexpr int kBorder = 2;
  constexpr int kButtonHeight = 11;
  if (bar.left == -1) return bar;
  return RECT{bar.left, bar.top + kBorder, bar.right, bar.top + kBorder + kButtonHeight};
}

CWnd* CreateRulerPane(CWnd* view) { return PlainPane(view, kRulerId, WS_VISIBLE | WS_BORDER); }

CButton* CreateLinkTypeButton(CWnd* view, UINT id, const char* text) {
  auto* button = new CButton;
  if (!button->Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, kFirstPlace, view, id)) {
    delete button;
    return nullptr;
  }
  return button;
}

// The owner-drawn buttons of the address view: the mode buttons (a lamp and a caption on navy:
// the detail formats and list-edit mode), the tabs (raised or sunken captions: the index tabs,
// the address tabs, the column captions) and the navigation arrows. The view keeps their
// pressed states and redraws them.
#pragma once

#include "platform/afx/control_classes.h"
#include "platform/afx/cstring.h"

class CViewButton : public CButton {
 public:
  // Creates the button in the view with its caption and font style (view_fonts.h kinds).
  BOOL CreateButton(CWnd* view, UINT id, const char* caption, int fontStyle);
  void SetPressed() { m_pressed = 1; }
  void ClearPressed() { m_pressed = 0; }
  bool IsPressed() const { return m_pressed != 0; }
  void SetCaption(const char* caption) { m_caption = caption; }
  const CString& Caption() const { return m_caption; }

 protected:
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()

  CString m_caption;
  int m_pressed = 0;
  int m_fontStyle = 0;
};

class CModeButton : public CViewButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
};

// An index tab that is pressed asks its view for its sub-index pop-up on a right click.
inline constexpr UINT WM_SUBINDEX_MENU = 0x041E;

class CTabButton : public CViewButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnRButtonDown(UINT flags, CPoint point);
  // A double click tells the view (BN_DOUBLECLICKED) instead of clicking twice.
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// A button that steps the row of link-kind tabs: grey, a black triangle to the left or right.
class CStepButton : public CViewButton {
 public:
  explicit CStepButton(bool right) : m_right(right) {}
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 private:
  bool m_right;
};

// An arrow of the navigation: left for the previous ones, right for the next ones.
class CArrowButton : public CViewButton {
 public:
  explicit CArrowButton(bool right) : m_right(right) {}
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 private:
  bool m_right;
};

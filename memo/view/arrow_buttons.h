// The owner-drawn arrow buttons of the memo window: the previous and next buttons of the title
// band (1010, 1011) and the scroll arrows of the link-type strip (1018, 1019). Each sends its
// id as a command to the window when clicked, or on Enter or Space while it has the focus.
#pragma once

#include "platform/afx/control_classes.h"

class CArrowButton : public CButton {
 public:
  // A visible tab-stop child of `parent` with `id` as its control id and command.
  BOOL Create(CWnd* parent, UINT id);
  // Shows the button at the rectangle; a left of -1 hides it.
  void PlaceButton(const RECT& rect);

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

  UINT m_nCommandId = 0;
};

class CStripScrollButton : public CArrowButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()
};

// The base of the schedule module's screen panels: a modeless dialog whose title rectangle
// opens the jump command when clicked, and whose background opens the background menu of its
// kind on a right click. A panel that handles these messages itself calls the base handler and
// takes its result (1: handled).
#pragma once

#include "util/dialogs/base_dialog.h"

class CPanelDialog : public CBaseDialog {
 public:
  CPanelDialog() = default;

  // The kind the background menu is built for (3: the to-do panel's).
  void SetMenuKind(int kind) { m_menuKind = kind; }
  int GetMenuKind() const { return m_menuKind; }
  // The client rectangle of the title text, set by the panel where it paints its title.
  void SetCaptionRect(const RECT& rect) { m_captionRect = rect; }
  const RECT& GetCaptionRect() const { return m_captionRect; }

  // A press in the title rectangle captures the mouse: 1; elsewhere 0.
  int OnLButtonDown(UINT flags, CPoint point);
  // The release of such a press inside the title sends the jump command (32821) to the parent
  // window: 1; any other release 0.
  int OnLButtonUp(UINT flags, CPoint point);
  // The background menu of the panel's kind, without a source window.
  void OnRButtonDown(UINT flags, CPoint point);

 protected:
  void OnLButtonDownMessage(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
  void OnLButtonUpMessage(UINT flags, CPoint point) { OnLButtonUp(flags, point); }
  DECLARE_MESSAGE_MAP()

 private:
  int m_menuKind = 1;
  RECT m_captionRect{};
  int m_captionPressed = 0;
};

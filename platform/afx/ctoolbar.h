// CToolBar: a control bar that is a toolbar control. SetButtons lays out the commands (0 for a
// separator), numbering their pictures in order from the toolbar's bitmap; the buttons' states
// follow their commands' update handlers in idle time, and a click reaches the owner as the
// command (through a frame, its active view and document). Button styles and states travel as
// TBBS_ values: the button style in the low word and the state in the high word.
#pragma once

#include "platform/afx/ccontrolbar.h"
#include "platform/afx/ctoolbarctrl.h"
#include "platform/afx/framework_messages.h"

inline constexpr UINT ID_SEPARATOR = 0;

inline constexpr UINT TBBS_BUTTON = TBSTYLE_BUTTON;
inline constexpr UINT TBBS_SEPARATOR = TBSTYLE_SEP;
inline constexpr UINT TBBS_CHECKBOX = TBSTYLE_CHECK;
inline constexpr UINT TBBS_GROUP = TBSTYLE_GROUP;
inline constexpr UINT TBBS_CHECKGROUP = TBSTYLE_CHECKGROUP;
inline constexpr UINT TBBS_CHECKED = UINT(TBSTATE_CHECKED) << 16;
inline constexpr UINT TBBS_PRESSED = UINT(TBSTATE_PRESSED) << 16;
inline constexpr UINT TBBS_DISABLED = UINT(TBSTATE_ENABLED) << 16;  // the enabled bit, inverted
inline constexpr UINT TBBS_HIDDEN = UINT(TBSTATE_HIDDEN) << 16;
inline constexpr UINT TBBS_INDETERMINATE = UINT(TBSTATE_INDETERMINATE) << 16;

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

 public:
  CToolBar() = default;
  ~CToolBar() override;
  // Makes the bar: the low word of `style` is the bar style (CBRS_...), the rest the window
  // style; the toolbar has tips with CBRS_TOOLTIPS.
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  // The size of every button and of the pictures in it; call before SetBitmap.
  void SetSizes(SIZE button, SIZE image);
  // The bitmap the pictures are cut from (the toolbar keeps a copy; the caller keeps this one).
  BOOL SetBitmap(HBITMAP bitmap);
  // The bitmap resource of the id, from the current resource module or the program's.
  BOOL LoadBitmap(UINT id);
  // Replaces the buttons: a command id for each, ID_SEPARATOR for a gap (null: `count` gaps).
  BOOL SetButtons(const UINT* ids, int count);

  int GetCount() const { return m_toolBar.GetButtonCount(); }
  // The index of a command's button, -1 for none.
  int CommandToIndex(UINT id) const { return int(m_toolBar.CommandToIndex(id)); }
  UINT GetItemID(int index) const;
  void GetItemRect(int index, LPRECT rect) const { m_toolBar.GetItemRect(index, rect); }
  UINT GetButtonStyle(int index) const;
  void SetButtonStyle(int index, UINT style);
  void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
  void SetButtonInfo(int index, UINT id, UINT style, int image);
  CToolBarCtrl& GetToolBarCtrl() { return m_toolBar; }

  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

 private:
  bool GetButton(int index, TBBUTTON& button) const;
  // The bar's own window seen as a toolbar control (GetToolBarCtrl); not its object.
  CToolBarCtrl m_toolBar;
  SIZE m_sizeImage{16, 15};
  bool m_hasBitmap = false;
};

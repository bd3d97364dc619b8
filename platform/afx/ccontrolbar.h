// CControlBar: a bar along an edge of its parent (a toolbar): RepositionBars (a frame's
// RecalcLayout) gives it a strip of the parent's client area by its alignment, in idle time it
// asks its owner's update handlers for the states of its commands, and its tips are the
// strings of the commands.
#pragma once

#include "platform/afx/cmdui.h"
#include "platform/afx/cstring.h"
#include "platform/afx/cwnd.h"

// Bar styles: kept by the bar (GetBarStyle), apart from the window style.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;  // the buttons have tips
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_ALL = 0xFFFF;  // every bit of the low word is the bar's
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

 public:
  DWORD GetBarStyle() const { return m_dwStyle; }
  void SetBarStyle(DWORD style) { m_dwStyle = style & CBRS_ALL; }
  // The size the bar wants: across the whole strip when `stretch`; `horizontal` for a bar
  // along the top or bottom.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) = 0;
  // Asks `target`'s routing for the state of every command of the bar.
  virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) = 0;
  void PostNcDestroy() override {
    if (m_bAutoDelete) delete this;
  }

  BOOL m_bAutoDelete = FALSE;  // delete the object with its window

 protected:
  CControlBar() = default;
  // The borders the bar style asks for, each two pixels wide.
  CSize BorderSize(BOOL horizontal) const;
  LRESULT OnSizeParent(WPARAM, LPARAM lParam);
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM);
  void OnPaint();
  // A button's tip: the string of its command (the part after "\n" when it has one); the
  // owner is asked for a command without a string.
  void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

  DWORD m_dwStyle = 0;
  CString m_tipText;  // the text the last tip points at

 private:
  DECLARE_MESSAGE_MAP()
};

// CWnd: a C++ object attached to a window. Messages reach its WindowProc, which routes them
// through the message map to member handlers and passes the rest to the window's previous
// procedure (or DefWindowProcA).
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/geometry.h"
#include "platform/afx/message_map.h"
#include "platform/base/dispatch.h"
#include "platform/ui/min_max_info.h"
#include "platform/ui/non_client.h"
#include "platform/ui/ui.h"

class CDC;
class CFrameWnd;
class CMenu;
class CRgn;
struct AFX_MODULE_STATE;

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = 0;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  // The object of a window: its attached object, or a temporary one that lives until
  // DeleteTempMap (the application's idle time). Null for 0.
  static CWnd* FromHandle(HWND hwnd);
  // The attached object of a window, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);
  static void DeleteTempMap();
  // Attaches the object to a window without changing its procedure. The object belongs to the
  // module whose state is current (ModuleState).
  BOOL Attach(HWND hwnd);
  // Attaches the object to a window that an object of another module (the program hosting a
  // library) holds: this object acts on the window, while the window's messages and handle
  // lookups stay with the holder. Detach and destruction leave the holder in place.
  BOOL AttachToHostWindow(HWND hwnd);
  HWND Detach();
  // Attaches and routes the window's messages through this object.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // Makes a window attached to this object from its first message. PreCreateWindow may
  // change what is made first; a null class name there means the library's plain window class.
  // FALSE (and PostNcDestroy) when PreCreateWindow refuses or the window cannot be made.
  virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                        int width, int height, HWND parent, HMENU menuOrId, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, LPVOID param = nullptr);
  // A child window (WS_CHILD is added) with a control id.
  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();
  // Called before the window is made, with what it will be made of; FALSE stops the making.
  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
  virtual BOOL IsFrameWnd() const { return FALSE; }

  // Routing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Calls the map's handler; false when the map has none.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default handling of the message being handled (DefWindowProc with its parameters).
  LRESULT Default();
  // The message this thread's windows are handling now, or null outside one.
  static const MSG* GetCurrentMessage();
  // A message the parent passes on to its child control's object (WM_NOTIFY before its own
  // handlers; WM_DRAWITEM and WM_MEASUREITEM its map does not handle); TRUE when the control
  // handled it. By default the reflected handlers of the control's map answer WM_NOTIFY.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Calls the ON_NOTIFY_REFLECT(_EX) handler of a notification; TRUE when the parent is not
  // to see it.
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Dialog data exchange (data_exchange.h): the members to the controls (FALSE) or the
  // controls to the members, checked (TRUE); FALSE when a value was refused.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(class CDataExchange*) {}

  // Lets a window see a message before it is dispatched; TRUE when it handled it.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // The module state that was current when the object was attached: the module whose
  // message loop, or whose pre-translation its host asks for, offers it messages.
  AFX_MODULE_STATE* ModuleState() const { return m_pModuleState; }
  // Called after the window's last message; the object may delete itself here.
  virtual void PostNcDestroy() {}
  virtual void PreSubclassWindow() {}

  // Thin forms of the window functions.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::SendMessageA(m_hWnd, message, wParam, lParam); }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::PostMessageA(m_hWnd, message, wParam, lParam); }
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
  void SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
  int GetDlgItemText(int id, CString& text) const;
  UINT GetDlgItemInt(int id, BOOL* ok = nullptr, BOOL isSigned = TRUE) const { return ::GetDlgItemInt(m_hWnd, id, ok, isSigned); }
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
  void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam); }
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }
  void MoveWindow(const RECT& r, BOOL repaint = TRUE) { MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, repaint); }
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) { return ::SetWindowPos(m_hWnd, after != nullptr ? after->m_hWnd : 0, x, y, cx, cy, flags); }
  void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
  void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
  void ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
  void ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
  void ScreenToClient(LPRECT r) const;
  void ClientToScreen(LPRECT r) const;
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback = nullptr) { return ::SetTimer(m_hWnd, id, elapse, callback); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  DWORD GetStyle() const { return DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return DWORD(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, WPARAM(font), redraw); }
  HFONT GetFont() const { return HFONT(SendMessage(WM_GETFONT)); }
  int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK) { return ::MessageBoxA(m_hWnd, text, caption, type); }
  CWnd* GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
  // The nearest frame window among the parents (not the window itself), or null.
  CFrameWnd* GetParentFrame() const;
  // Who hears the window's commands and notifications: the owner when one is set, else the
  // parent.
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner) { m_hWndOwner = owner != nullptr ? owner->m_hWnd : 0; }
  CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
  CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return FromHandle(::GetNextWindow(m_hWnd, relation)); }
  BOOL IsChild(const CWnd* window) const { return window != nullptr && ::IsChild(m_hWnd, window->m_hWnd); }
  BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const { return ::GetWindowPlacement(m_hWnd, placement); }
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement) { return ::SetWindowPlacement(m_hWnd, placement); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  BOOL BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  CWnd* SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, parent != nullptr ? parent->m_hWnd : 0)); }
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : 0, points, count);
  }
  void MapWindowPoints(CWnd* to, LPRECT rect) const { MapWindowPoints(to, reinterpret_cast<LPPOINT>(rect), 2); }
  BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE) { return ::GetUpdateRect(m_hWnd, rect, erase); }
  void ValidateRect(const RECT* rect) { ::ValidateRect(m_hWnd, rect); }
  void InvalidateRgn(CRgn* region, BOOL erase = TRUE);
  BOOL RedrawWindow(const RECT* rect = nullptr, CRgn* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  // Switches painting of the window and its children off and on (WM_SETREDRAW).
  void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, WPARAM(redraw)); }
  // Centres the window on its owner (a top-level window) or parent (a child), or on
  // `alternate`; on the screen when there is none or the owner is hidden or minimised.
  void CenterWindow(CWnd* alternate = nullptr);
  // Sends a message to every child (every descendant when `deep`), each child before its own
  // children; `permanentOnly` skips windows with no object of their own.
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                BOOL permanentOnly = FALSE) const;

  // Device contexts: release what GetDC and GetWindowDC give with ReleaseDC.
  CDC* GetDC();
  CDC* GetWindowDC();
  int ReleaseDC(CDC* dc);

  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* GetCapture() { return FromHandle(::GetCapture()); }

  // The window's own scroll bars (SB_HORZ, SB_VERT).
  int SetScrollPos(int bar, int position, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, bar, position, redraw); }
  int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
  void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE) {
    ::SetScrollRange(m_hWnd, bar, minimum, maximum, redraw);
  }
  void GetScrollRange(int bar, LPINT minimum, LPINT maximum) const { ::GetScrollRange(m_hWnd, bar, minimum, maximum); }
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  // The largest position the bar can take: its maximum less its page (less one).
  int GetScrollLimit(int bar) const;
  void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, int(bar), show); }
  BOOL EnableScrollBar(int bar, UINT arrows = ESB_DISABLE_BOTH) { return ::EnableScrollBar(m_hWnd, UINT(bar), arrows); }
  void ScrollWindow(int dx, int dy, const RECT* scroll = nullptr, const RECT* clip = nullptr) {
    ::ScrollWindow(m_hWnd, dx, dy, scroll, clip);
  }

  // A top-level window's menu bar.
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* menu);
  void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

  // Lays out the control bars among the children with ids first..last (WM_SIZEPARENT: each
  // takes its strip of what is left) and gives the rest to the child `leftOver`. With
  // reposQuery nothing moves and `rectParam` gets what would be left for `leftOver`;
  // `clientRect` stands for the client area when given.
  enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2 };
  void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault, LPRECT rectParam = nullptr,
                      LPCRECT clientRect = nullptr, BOOL stretch = TRUE);

  // ActiveX controls (ole_control.cpp): makes an object of the control's class (by class id
  // or program id) and its window, a child of `parent` with `style` (WS_VISIBLE to show it)
  // and control id `id`, attached to this object. FALSE when the control container is not
  // enabled (AfxEnableControlContainer), the class cannot be made or answers no IDispatch, or
  // the window cannot be made. The control is released when its window is destroyed.
  BOOL CreateControl(REFCLSID clsid, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL CreateControl(LPCSTR progId, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Calls the control as COleDispatchDriver::InvokeHelper does (ole_dispatch_driver.h);
  // failures, and calls on a window that holds no control, are thrown.
  void InvokeHelper(DISPID id, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo, ...);
  void GetProperty(DISPID id, VARTYPE type, void* value) const;
  void SetProperty(DISPID id, VARTYPE type, ...);

 protected:
  // Default handling of messages that derived classes pass on.
  BOOL OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
  void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
  BOOL OnQueryEndSession() { return BOOL(Default()); }
  void OnEndSession(BOOL) { Default(); }
  BOOL OnQueryNewPalette() { return BOOL(Default()); }
  void OnPaletteChanged(CWnd*) { Default(); }
  LRESULT OnNcHitTest(CPoint) { return Default(); }
  void OnNcPaint() { Default(); }
  BOOL OnNcActivate(BOOL) { return BOOL(Default()); }
  void OnNcMouseMove(UINT, CPoint) { Default(); }
  void OnNcLButtonDown(UINT, CPoint) { Default(); }
  void OnNcLButtonDblClk(UINT, CPoint) { Default(); }
  void OnNcRButtonDown(UINT, CPoint) { Default(); }

  HWND m_hWndOwner = 0;  // set by SetOwner
  // The procedure the window had before this object subclassed it.
  WNDPROC m_pfnSuper = nullptr;
  // Set while a dialog's procedure asks: an unhandled message then goes back to the dialog
  // manager instead of DefWindowProcA.
  bool m_inDialogProc = false;
  // Detaches the object after the window's last message and calls PostNcDestroy.
  void OnNcDestroyed();
  // Releases the ActiveX control the window holds, if any.
  void ReleaseControl();

  IDispatch* m_controlDispatch = nullptr;  // the ActiveX control of the window, or null

 private:
  AFX_MODULE_STATE* m_pModuleState = nullptr;
  friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The procedure of every subclassed window: finds the object and calls its WindowProc.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

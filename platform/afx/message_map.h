// Message maps: tables that route window messages, command ids and control notifications to
// member functions. A class declares DECLARE_MESSAGE_MAP() and defines its table with
// BEGIN_MESSAGE_MAP(Class, Base) ... END_MESSAGE_MAP(); lookups walk from the class to its bases.
#pragma once

#include "platform/afx/cobject.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_registry.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
struct COPYDATASTRUCT;
class CPoint;
struct NMHDR;
struct MINMAXINFO;

// How a handler is called: its parameters and how its result becomes the message's.
enum class HandlerKind {
  None,
  Void,            // void()
  VoidId,          // void(UINT id): command and notification ranges
  Message,         // LRESULT(WPARAM, LPARAM)
  Create,          // int(LPCREATESTRUCTA)
  Size,            // void(UINT kind, int cx, int cy)
  Move,            // void(int x, int y)
  Timer,           // void(UINT_PTR id)
  Mouse,           // void(UINT flags, CPoint point)
  Key,             // void(UINT key, UINT repeat, UINT flags)
  Focus,           // void(CWnd* other)
  ContextMenu,     // void(CWnd* window, CPoint screenPoint)
  DrawItem,        // void(int id, LPDRAWITEMSTRUCT)
  MeasureItem,     // void(int id, LPMEASUREITEMSTRUCT)
  HelpInfo,        // BOOL(HELPINFO*)
  Notify,          // void(NMHDR*, LRESULT*)
  NotifyEx,        // BOOL(NMHDR*, LRESULT*): FALSE lets the parent see the notification too
  NotifyRange,     // void(UINT id, NMHDR*, LRESULT*)
  EraseBackground, // BOOL(CDC*)
  CtlColor,        // HBRUSH(CDC*, CWnd* control, UINT kind)
  Scroll,          // void(UINT code, UINT position, CWnd* scrollBar)
  CopyData,        // BOOL(CWnd* sender, COPYDATASTRUCT*)
  ShowWindow,      // void(BOOL show, UINT status)
  Activate,        // void(UINT state, CWnd* other, BOOL minimized)
  InitMenuPopup,   // void(HMENU menu, UINT index, BOOL systemMenu)
  GetDlgCode,      // UINT()
  UpdateCommandUi, // void(CCmdUI*): the state of a command's menu item
  Bool,            // BOOL()
  SetCursor,       // BOOL(CWnd* window, UINT hitTest, UINT mouseMessage)
  MinMaxInfo,      // void(MINMAXINFO*)
  EndSession,      // void(BOOL ending)
  NcHitTest,       // LRESULT(CPoint screenPoint)
  NcActivate,      // BOOL(BOOL active)
  NcMouse,         // void(UINT hitTest, CPoint screenPoint)
};

// The handler of an entry, one member per kind, so that no cast is ever needed.
union AfxHandler {
  void (CCmdTarget::*none)();
  void (CCmdTarget::*plain)();
  void (CCmdTarget::*id)(UINT);
  LRESULT (CCmdTarget::*general)(WPARAM, LPARAM);
  int (CCmdTarget::*create)(LPCREATESTRUCTA);
  void (CCmdTarget::*size)(UINT, int, int);
  void (CCmdTarget::*move)(int, int);
  void (CCmdTarget::*timer)(UINT_PTR);
  void (CCmdTarget::*mouse)(UINT, CPoint);
  void (CCmdTarget::*key)(UINT, UINT, UINT);
  void (CCmdTarget::*focus)(CWnd*);
  void (CCmdTarget::*contextMenu)(CWnd*, CPoint);
  void (CCmdTarget::*drawItem)(int, LPDRAWITEMSTRUCT);
  void (CCmdTarget::*measureItem)(int, LPMEASUREITEMSTRUCT);
  BOOL (CCmdTarget::*helpInfo)(struct HELPINFO*);
  void (CCmdTarget::*notify)(NMHDR*, LRESULT*);
  BOOL (CCmdTarget::*notifyEx)(NMHDR*, LRESULT*);
  void (CCmdTarget::*notifyRange)(UINT, NMHDR*, LRESULT*);
  BOOL (CCmdTarget::*eraseBackground)(CDC*);
  HBRUSH (CCmdTarget::*ctlColor)(CDC*, CWnd*, UINT);
  void (CCmdTarget::*scroll)(UINT, UINT, CWnd*);
  BOOL (CCmdTarget::*copyData)(CWnd*, COPYDATASTRUCT*);
  void (CCmdTarget::*showWindow)(BOOL, UINT);
  void (CCmdTarget::*activate)(UINT, CWnd*, BOOL);
  void (CCmdTarget::*initMenuPopup)(HMENU, UINT, BOOL);
  UINT (CCmdTarget::*getDlgCode)();
  void (CCmdTarget::*updateUi)(CCmdUI*);
  BOOL (CCmdTarget::*boolean)();
  BOOL (CCmdTarget::*setCursor)(CWnd*, UINT, UINT);
  void (CCmdTarget::*minMaxInfo)(MINMAXINFO*);
  void (CCmdTarget::*endSession)(BOOL);
  LRESULT (CCmdTarget::*ncHitTest)(CPoint);
  BOOL (CCmdTarget::*ncActivate)(BOOL);
  void (CCmdTarget::*ncMouse)(UINT, CPoint);
};

struct AFX_MSGMAP_ENTRY {
  UINT message;  // WM_COMMAND and WM_NOTIFY for commands and notifications
  UINT code;     // the notification code
  UINT id;       // first control or command id
  UINT lastId;   // last id of a range
  HandlerKind kind;
  AfxHandler handler;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*base)();
  const AFX_MSGMAP_ENTRY* entries;
};

// The code of a command from a menu, a shortcut or a toolbar button (no control notification).
inline constexpr UINT CN_COMMAND = 0;

// The root of everything that has a message map.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The first entry for a message (and for WM_COMMAND / WM_NOTIFY, a code and id; for a
  // reflected notification, a code) in this class's map or its bases', or null.
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
  // Routes a command (`code` CN_COMMAND or a control notification) or, with
  // CN_UPDATE_COMMAND_UI and a CCmdUI* in `extra`, its update request to a handler; TRUE when
  // one took it. This object's own map answers; frames, views and documents pass what they do
  // not answer along (frame: active view, then itself, then the application; view: itself,
  // then its document; document: itself, then its template).
  virtual BOOL OnCmdMsg(UINT id, UINT code, void* extra);

  // The hourglass over the program's windows while a long operation runs (see CWaitCursor).
  void BeginWaitCursor();
  void EndWaitCursor();
  // Shows the hourglass again after something (a message box) changed the cursor.
  void RestoreWaitCursor();
};

#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                  \
 public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                              \
    using ThisClass = theClass;                                                  \
    using TheBaseClass = baseClass;                                              \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                           \
  {0, 0, 0, 0, HandlerKind::None, {.none = nullptr}}                          \
  }                                                                 \
  ;                                                                 \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                      \
  }

// A handler of the expected type: a member of the class, seen as one of CCmdTarget's.
#define VRN_AFX_HANDLER(member, type, fn) {.member = static_cast<type>(fn)}

#define ON_MESSAGE(message, fn) \
  {message, 0, 0, 0, HandlerKind::Message, VRN_AFX_HANDLER(general, LRESULT (CCmdTarget::*)(WPARAM, LPARAM), &ThisClass::fn)},
#define ON_COMMAND(id, fn) \
  {WM_COMMAND, 0, UINT(id), UINT(id), HandlerKind::Void, VRN_AFX_HANDLER(plain, void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_COMMAND_RANGE(first, last, fn) \
  {WM_COMMAND, 0, UINT(first), UINT(last), HandlerKind::VoidId, VRN_AFX_HANDLER(id, void (CCmdTarget::*)(UINT), &ThisClass::fn)},
// The code under which the update handlers of commands are entered: no real notification has it.
inline constexpr UINT CN_UPDATE_COMMAND_UI = UINT(-1);
#define ON_UPDATE_COMMAND_UI(id, fn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), HandlerKind::UpdateCommandUi, VRN_AFX_HANDLER(updateUi, void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(first), UINT(last), HandlerKind::UpdateCommandUi, VRN_AFX_HANDLER(updateUi, void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)},
#define ON_CONTROL(code, id, fn) \
  {WM_COMMAND, UINT(code), UINT(id), UINT(id), HandlerKind::Void, VRN_AFX_HANDLER(plain, void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_CONTROL_RANGE(code, first, last, fn) \
  {WM_COMMAND, UINT(code), UINT(first), UINT(last), HandlerKind::VoidId, VRN_AFX_HANDLER(id, void (CCmdTarget::*)(UINT), &ThisClass::fn)},
#define ON_NOTIFY(code, id, fn) \
  {WM_NOTIFY, UINT(code), UINT(id), UINT(id), HandlerKind::Notify, VRN_AFX_HANDLER(notify, void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::fn)},
#define ON_NOTIFY_RANGE(code, first, last, fn) \
  {WM_NOTIFY, UINT(code), UINT(first), UINT(last), HandlerKind::NotifyRange, VRN_AFX_HANDLER(notifyRange, void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), &ThisClass::fn)},
// A control's own notifications, offered to its object before its parent (reflection): the
// entries are found under the message WM_REFLECT_BASE + WM_NOTIFY and the code alone.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;
#define ON_NOTIFY_REFLECT(code, fn) \
  {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0, HandlerKind::Notify, VRN_AFX_HANDLER(notify, void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::fn)},
// A control's own WM_COMMAND notification (code), heard by the control's object before its
// parent.
#define ON_CONTROL_REFLECT(code, fn) \
  {WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, HandlerKind::Void, VRN_AFX_HANDLER(plain, void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_NOTIFY_REFLECT_EX(code, fn) \
  {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0, HandlerKind::NotifyEx, VRN_AFX_HANDLER(notifyEx, BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::fn)},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)

#define VRN_ON_WM(message, kind, member, type, fn) \
  {message, 0, 0, 0, HandlerKind::kind, VRN_AFX_HANDLER(member, type, &ThisClass::fn)},
#define ON_WM_CREATE() VRN_ON_WM(WM_CREATE, Create, create, int (CCmdTarget::*)(LPCREATESTRUCTA), OnCreate)
#define ON_WM_DESTROY() VRN_ON_WM(WM_DESTROY, Void, plain, void (CCmdTarget::*)(), OnDestroy)
#define ON_WM_CLOSE() VRN_ON_WM(WM_CLOSE, Void, plain, void (CCmdTarget::*)(), OnClose)
#define ON_WM_PAINT() VRN_ON_WM(WM_PAINT, Void, plain, void (CCmdTarget::*)(), OnPaint)
#define ON_WM_SIZE() VRN_ON_WM(WM_SIZE, Size, size, void (CCmdTarget::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() VRN_ON_WM(WM_MOVE, Move, move, void (CCmdTarget::*)(int, int), OnMove)
#define ON_WM_TIMER() VRN_ON_WM(WM_TIMER, Timer, timer, void (CCmdTarget::*)(UINT_PTR), OnTimer)
#define ON_WM_LBUTTONDOWN() VRN_ON_WM(WM_LBUTTONDOWN, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() VRN_ON_WM(WM_LBUTTONUP, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VRN_ON_WM(WM_LBUTTONDBLCLK, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VRN_ON_WM(WM_RBUTTONDOWN, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() VRN_ON_WM(WM_RBUTTONUP, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEMOVE() VRN_ON_WM(WM_MOUSEMOVE, Mouse, mouse, void (CCmdTarget::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_KEYDOWN() VRN_ON_WM(WM_KEYDOWN, Key, key, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() VRN_ON_WM(WM_KEYUP, Key, key, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() VRN_ON_WM(WM_CHAR, Key, key, void (CCmdTarget::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SETFOCUS() VRN_ON_WM(WM_SETFOCUS, Focus, focus, void (CCmdTarget::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() VRN_ON_WM(WM_KILLFOCUS, Focus, focus, void (CCmdTarget::*)(CWnd*), OnKillFocus)
#define ON_WM_CONTEXTMENU() VRN_ON_WM(WM_CONTEXTMENU, ContextMenu, contextMenu, void (CCmdTarget::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_DRAWITEM() VRN_ON_WM(WM_DRAWITEM, DrawItem, drawItem, void (CCmdTarget::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() VRN_ON_WM(WM_MEASUREITEM, MeasureItem, measureItem, void (CCmdTarget::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_ERASEBKGND() VRN_ON_WM(WM_ERASEBKGND, EraseBackground, eraseBackground, BOOL (CCmdTarget::*)(CDC*), OnEraseBkgnd)
#define ON_WM_VSCROLL() VRN_ON_WM(WM_VSCROLL, Scroll, scroll, void (CCmdTarget::*)(UINT, UINT, CWnd*), OnVScroll)
#define ON_WM_HSCROLL() VRN_ON_WM(WM_HSCROLL, Scroll, scroll, void (CCmdTarget::*)(UINT, UINT, CWnd*), OnHScroll)
#define ON_WM_COPYDATA() VRN_ON_WM(WM_COPYDATA, CopyData, copyData, BOOL (CCmdTarget::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
#define ON_WM_SHOWWINDOW() VRN_ON_WM(WM_SHOWWINDOW, ShowWindow, showWindow, void (CCmdTarget::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ACTIVATE() VRN_ON_WM(WM_ACTIVATE, Activate, activate, void (CCmdTarget::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_INITMENUPOPUP() VRN_ON_WM(WM_INITMENUPOPUP, InitMenuPopup, initMenuPopup, void (CCmdTarget::*)(HMENU, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_GETDLGCODE() VRN_ON_WM(WM_GETDLGCODE, GetDlgCode, getDlgCode, UINT (CCmdTarget::*)(), OnGetDlgCode)
// OnCtlColor answers every WM_CTLCOLORxxx; `kind` is CTLCOLOR_EDIT... (the message less
// WM_CTLCOLORMSGBOX).
#define ON_WM_CTLCOLOR()                                                                            \
  VRN_ON_WM(WM_CTLCOLORMSGBOX, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor) \
  VRN_ON_WM(WM_CTLCOLOREDIT, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)   \
  VRN_ON_WM(WM_CTLCOLORLISTBOX, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor) \
  VRN_ON_WM(WM_CTLCOLORBTN, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)    \
  VRN_ON_WM(WM_CTLCOLORDLG, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)    \
  VRN_ON_WM(WM_CTLCOLORSCROLLBAR, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor) \
  VRN_ON_WM(WM_CTLCOLORSTATIC, CtlColor, ctlColor, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)
inline constexpr UINT CTLCOLOR_MSGBOX = 0;
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2;
inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_DLG = 4;
inline constexpr UINT CTLCOLOR_SCROLLBAR = 5;
inline constexpr UINT CTLCOLOR_STATIC = 6;
#define ON_WM_SETCURSOR() VRN_ON_WM(WM_SETCURSOR, SetCursor, setCursor, BOOL (CCmdTarget::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_GETMINMAXINFO() VRN_ON_WM(WM_GETMINMAXINFO, MinMaxInfo, minMaxInfo, void (CCmdTarget::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_QUERYENDSESSION() VRN_ON_WM(WM_QUERYENDSESSION, Bool, boolean, BOOL (CCmdTarget::*)(), OnQueryEndSession)
#define ON_WM_ENDSESSION() VRN_ON_WM(WM_ENDSESSION, EndSession, endSession, void (CCmdTarget::*)(BOOL), OnEndSession)
#define ON_WM_QUERYNEWPALETTE() VRN_ON_WM(WM_QUERYNEWPALETTE, Bool, boolean, BOOL (CCmdTarget::*)(), OnQueryNewPalette)
// OnPaletteChanged gets the window that realised its palette.
#define ON_WM_PALETTECHANGED() VRN_ON_WM(WM_PALETTECHANGED, Focus, focus, void (CCmdTarget::*)(CWnd*), OnPaletteChanged)
#define ON_WM_NCHITTEST() VRN_ON_WM(WM_NCHITTEST, NcHitTest, ncHitTest, LRESULT (CCmdTarget::*)(CPoint), OnNcHitTest)
#define ON_WM_NCPAINT() VRN_ON_WM(WM_NCPAINT, Void, plain, void (CCmdTarget::*)(), OnNcPaint)
#define ON_WM_NCACTIVATE() VRN_ON_WM(WM_NCACTIVATE, NcActivate, ncActivate, BOOL (CCmdTarget::*)(BOOL), OnNcActivate)
#define ON_WM_NCMOUSEMOVE() VRN_ON_WM(WM_NCMOUSEMOVE, NcMouse, ncMouse, void (CCmdTarget::*)(UINT, CPoint), OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() VRN_ON_WM(WM_NCLBUTTONDOWN, NcMouse, ncMouse, void (CCmdTarget::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONDBLCLK() VRN_ON_WM(WM_NCLBUTTONDBLCLK, NcMouse, ncMouse, void (CCmdTarget::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() VRN_ON_WM(WM_NCRBUTTONDOWN, NcMouse, ncMouse, void (CCmdTarget::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_HELPINFO() VRN_ON_WM(WM_HELP, HelpInfo, helpInfo, BOOL (CCmdTarget::*)(struct HELPINFO*), OnHelpInfo)

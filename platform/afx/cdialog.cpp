#include "platform/afx/cdialog.h"

#include <utility>

#include "platform/afx/cwinapp.h"
#include "platform/afx/module_state.h"

namespace {

// Messages a dialog procedure answers directly rather than through DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

}  // namespace

void AfxInstallModalFilter() {
  static thread_local bool installed = false;
  if (installed) return;
  installed = true;
  SetModalMessageFilter([](HWND dialog, MSG& msg) {
    return msg.hwnd != 0 && AfxPreTranslateWindows(msg.hwnd, dialog, &msg) != FALSE;
  });
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(const DialogTemplate* dialog, CWnd* parent) : m_lpDialogTemplate(dialog), m_pParentWnd(parent) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

BOOL CDialog::InitModalIndirect(const void* dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = static_cast<const DialogTemplate*>(dialogTemplate);
  m_pParentWnd = parent;
  return m_lpDialogTemplate != nullptr ? TRUE : FALSE;
}

HWND CDialog::OwnerWindow() const {
  if (m_pParentWnd != nullptr) return m_pParentWnd->m_hWnd;
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->m_hWnd : 0;
}

INT_PTR CDialog::DoModal() {
  AfxInstallModalFilter();
  struct ModalScope {
    bool& modal;
    bool before;
    explicit ModalScope(bool& flag) : modal(flag), before(std::exchange(flag, true)) {}
    ~ModalScope() { modal = before; }
  } scope(m_modal);
  if (m_lpDialogTemplate != nullptr) {
    return DialogBoxIndirectParamA(0, m_lpDialogTemplate, OwnerWindow(), AfxDialogProc, LPARAM(this));
  }
  LPCSTR name = MAKEINTRESOURCEA(int(m_nIDTemplate));
  return DialogBoxParamA(AfxFindResourceHandle(name, RT_DIALOG), name, OwnerWindow(), AfxDialogProc, LPARAM(this));
}

void CDialog::CentreAfterInit(const RECT& before, DWORD styleBefore) {
  // A dialog that placed or showed itself, a child and one shown from the start keep their
  // places.
  if ((styleBefore & WS_VISIBLE) || (GetStyle() & (WS_VISIBLE | WS_CHILD))) return;
  RECT now;
  ::GetWindowRect(m_hWnd, &now);
  if (now.left != before.left || now.top != before.top) return;
  // A modeless dialog beside a working owner stays where its template puts it.
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  if (!m_modal && owner != 0 && ::IsWindowEnabled(owner)) return;
  CenterWindow();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  LPCSTR name = MAKEINTRESOURCEA(int(templateId));
  HWND hwnd = CreateDialogParamA(AfxFindResourceHandle(name, RT_DIALOG), name, OwnerWindow(), AfxDialogProc, LPARAM(this));
  return hwnd != 0 ? TRUE : FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // A modeless dialog's keys: the modal loop handles its own dialog already.
  if (m_hWnd == 0 || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  return IsDialogMessageA(m_hWnd, msg);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    OnOK();
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_inDialogProc) {
    m_unhandled = true;  // the dialog manager does the default
    return 0;
  }
  return DefDlgProcA(m_hWnd, message, wParam, lParam);
}

INT_PTR AfxDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    if (dialog == nullptr || !dialog->Attach(hwnd)) return FALSE;
    RECT before;
    ::GetWindowRect(hwnd, &before);
    auto styleBefore = DWORD(::GetWindowLongA(hwnd, GWL_STYLE));
    BOOL focus = dialog->OnInitDialog();
    if (CWnd::FromHandlePermanent(hwnd) == dialog) dialog->CentreAfterInit(before, styleBefore);
    return focus;
  }
  auto* dialog = static_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
  if (dialog == nullptr) return FALSE;
  AFX_MANAGE_STATE(dialog->ModuleState() != nullptr ? dialog->ModuleState() : AfxGetModuleState());  // as AfxWndProc
  bool outer = !dialog->m_inDialogProc;
  // A handler may send the dialog further messages before it answers (a control taking the
  // focus reports it): each message keeps its own unhandled mark.
  bool enclosing = dialog->m_unhandled;
  dialog->m_inDialogProc = true;
  dialog->m_unhandled = false;
  LRESULT result = dialog->WindowProc(message, wParam, lParam);
  // A modeless dialog destroyed by its own handler may have deleted itself in PostNcDestroy:
  // its object is then no longer there to look at.
  if (message != WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) != dialog) return TRUE;
  bool unhandled = dialog->m_unhandled;
  dialog->m_unhandled = enclosing;
  if (outer) dialog->m_inDialogProc = false;
  if (message == WM_NCDESTROY) {
    dialog->OnNcDestroyed();
    return FALSE;
  }
  if (unhandled) return FALSE;
  if (AnswersDirectly(message)) return result;
  SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}

UINT_PTR CDialog::CommonDialogHook(CDialog* starting, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    if (!starting->Attach(dialog)) return 0;
    return starting->OnInitDialog();
  }
  auto* self = static_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
  if (self == nullptr) return 0;
  if (message == WM_NCDESTROY) {
    self->Detach();
    return 0;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) return 0;
  LRESULT result = 0;
  return self->OnWndMsg(message, wParam, lParam, &result) ? TRUE : FALSE;
}

// CWnd's ActiveX control members.
#include "platform/afx/control_window.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/ole_dispatch_driver.h"

// Creates the control first and its window second. A control that answers IControlWindow makes its
// own window, which this object then subclasses; otherwise CreateEx makes the window.
// m_controlDispatch is set only once both steps have succeeded.
BOOL CWnd::CreateControl(REFCLSID clsid, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!AfxControlContainerEnabled() || m_hWnd != 0 || parent == nullptr || !::IsWindow(parent->m_hWnd)) return FALSE;
  IUnknown* control = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&control)))) {
    return FALSE;
  }
  IDispatch* dispatch = nullptr;
  HRESULT answered = control->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  IControlWindow* own = nullptr;
  if (SUCCEEDED(answered) && FAILED(control->QueryInterface(IID_IControlWindow, reinterpret_cast<void**>(&own)))) {
    own = nullptr;
  }
  // The interfaces obtained above hold references of their own, so this one can go before any of
  // the returns below.
  control->Release();
  if (FAILED(answered)) return FALSE;

  bool made = false;
  if (own != nullptr) {
    HWND window = 0;
    made = SUCCEEDED(own->CreateControlWindow(parent->m_hWnd, rect, style | WS_CHILD, id, &window)) && ::IsWindow(window);
    own->Release();
    // A window that cannot be tied to this object is destroyed, so that a failed call leaves none
    // behind under the parent.
    if (made && !SubclassWindow(window)) {
      ::DestroyWindow(window);
      made = false;
    }
    if (made && windowName != nullptr) ::SetWindowTextA(window, windowName);
  } else {
    made = CreateEx(0, nullptr, windowName, style | WS_CHILD, rect, parent, id) != FALSE;
  }
  if (!made) {
    // The other interfaces are already released, so this gives up the last reference held here.
    dispatch->Release();
    return FALSE;
  }
  m_controlDispatch = dispatch;
  return TRUE;
}

BOOL CWnd::CreateControl(LPCSTR progId, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  BSTR name = SysAllocStringFromCp932(progId != nullptr ? progId : "");
  CLSID clsid;
  HRESULT found = CLSIDFromProgID(name, &clsid);
  SysFreeString(name);
  // clsid is read only when the lookup succeeded; && skips the call otherwise.
  return SUCCEEDED(found) && CreateControl(clsid, windowName, style, rect, parent, id);
}

void CWnd::ReleaseControl() {
  if (m_controlDispatch == nullptr) return;
  IDispatch* control = m_controlDispatch;
  // Cleared before Release, so code that runs while the control goes away finds no pointer, and a
  // nested call returns at once.
  m_controlDispatch = nullptr;
  control->Release();
}

void CWnd::InvokeHelper(DISPID id, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo, ...) {
  va_list arguments;
  va_start(arguments, paramInfo);
  try {
    // Throws when there is no control or the call fails; the catch is there because va_end must
    // run on that way out too.
    AfxInvokeDispatch(m_controlDispatch, id, flags, resultType, result, paramInfo, arguments);
  } catch (...) {
    va_end(arguments);
    throw;
  }
  va_end(arguments);
}

void CWnd::GetProperty(DISPID id, VARTYPE type, void* value) const {
  // Reading passes no arguments, hence the null paramInfo.
  const_cast<CWnd*>(this)->InvokeHelper(id, DISPATCH_PROPERTYGET, type, value, nullptr);
}

void CWnd::SetProperty(DISPID id, VARTYPE type, ...) {
  va_list value;
  va_start(value, type);
  try {
    AfxSetDispatchProperty(m_controlDispatch, id, type, value);
  } catch (...) {
    va_end(value);
    throw;
  }
  va_end(value);
}

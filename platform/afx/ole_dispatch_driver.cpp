/*
 * Calls methods and properties of automation objects with C++ variable arguments. A
 * zero-terminated list of one-byte type codes tells AfxInvokeDispatch how to read each argument
 * into a VARIANT; it then reverses the list, calls Invoke, and either stores the answer in the
 * caller's variable or throws. Property writes take the same path with a list of one code.
 * COleDispatchDriver holds the interface pointer such calls are made on and remembers whether it
 * has to release it.
 */
#include "platform/afx/ole_dispatch_driver.h"

#include <cstring>
#include <vector>

namespace {

// A parameter code marks a by-reference argument with this bit (VT_BYREF does not fit a byte).
constexpr BYTE kByReference = 0x40;

// CWnd::CreateControl refuses to work until AfxEnableControlContainer has set this.
bool containerEnabled = false;

struct ArgumentList {
  std::vector<VARIANT> values;  // in the order of the parameter list
  ~ArgumentList() {
    // Only the texts made from the caller's LPCSTR arguments are owned here.
    for (VARIANT& value : values) {
      // A by-reference text has VT_BYREF in its vt as well, so it does not match here and stays
      // the caller's.
      if (value.vt == VT_BSTR) SysFreeString(value.bstrVal);
    }
  }
};

// Takes the next argument off the list, which moves on for the caller since it is passed by
// reference. The code must match what was really passed, because nothing here can check it.
VARIANT ReadArgument(BYTE code, va_list& arguments) {
  VARIANT value;
  VariantInit(&value);
  VARTYPE vt = VARTYPE(code & ~kByReference);
  if ((code & kByReference) != 0) {
    value.vt = VARTYPE(vt | VT_BYREF);
    value.byref = va_arg(arguments, void*);
    return value;
  }
  value.vt = vt;
  switch (vt) {
    // Variable arguments arrive promoted: a short as an int and, below, a float as a double.
    // Reading the narrower type would be undefined.
    case VT_I2: value.iVal = SHORT(va_arg(arguments, int)); break;
    case VT_I4: value.lVal = va_arg(arguments, LONG); break;
    case VT_R4: value.fltVal = float(va_arg(arguments, double)); break;
    case VT_R8: value.dblVal = va_arg(arguments, double); break;
    // BOOL's 1 has to become VARIANT_TRUE, which is -1.
    case VT_BOOL: value.boolVal = va_arg(arguments, BOOL) != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_ERROR: value.scode = va_arg(arguments, SCODE); break;
    case VT_BSTR: {
      const char* text = va_arg(arguments, const char*);
      value.bstrVal = SysAllocStringFromCp932(text != nullptr ? text : "");
      if (value.bstrVal == nullptr) throw COleException(E_OUTOFMEMORY);
      break;
    }
    case VT_DISPATCH: value.pdispVal = va_arg(arguments, IDispatch*); break;
    case VT_UNKNOWN: value.punkVal = va_arg(arguments, IUnknown*); break;
    case VT_VARIANT: {
      // Passed as it stands; the caller keeps what it owns.
      const VARIANT* given = va_arg(arguments, const VARIANT*);
      value = *given;
      if (value.vt == VT_BSTR) {
        // Copied, so that freeing the list's texts leaves the caller's alone.
        value.bstrVal = SysAllocStringLen(given->bstrVal, SysStringLen(given->bstrVal));
      }
      break;
    }
    default: throw COleException(DISP_E_BADVARTYPE);
  }
  return value;
}

[[noreturn]] void ThrowDispatchError(EXCEPINFO& exception) {
  // A server may put off filling in the texts; this call has it do so before they are read.
  if (exception.pfnDeferredFillIn != nullptr) exception.pfnDeferredFillIn(&exception);
  COleDispatchException error;
  error.m_wCode = exception.wCode;
  error.m_scError = exception.scode;
  error.m_strDescription = Cp932FromBstr(exception.bstrDescription);
  error.m_strSource = Cp932FromBstr(exception.bstrSource);
  error.m_strHelpFile = Cp932FromBstr(exception.bstrHelpFile);
  error.m_dwHelpContext = exception.dwHelpContext;
  // The texts belong to the caller of Invoke. They are freed once copied into the error, and a
  // null one is ignored.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  throw error;
}

// Stores the result in the caller's variable of the type asked for; takes over `result`.
void StoreResult(VARIANT& result, VARTYPE type, void* out) {
  // The caller receives the VARIANT whole and must clear it.
  if (type == VT_VARIANT) {
    *static_cast<VARIANT*>(out) = result;
    return;
  }
  // Converts in place, so a server that answers VT_I2 can serve a caller who asked for VT_I4.
  HRESULT converted = VariantChangeType(&result, &result, 0, type);
  if (FAILED(converted)) {
    VariantClear(&result);
    throw COleException(converted);
  }
  switch (type) {
    case VT_I2: *static_cast<SHORT*>(out) = result.iVal; break;
    case VT_I4: *static_cast<LONG*>(out) = result.lVal; break;
    case VT_R4: *static_cast<float*>(out) = result.fltVal; break;
    case VT_R8: *static_cast<double*>(out) = result.dblVal; break;
    case VT_BOOL: *static_cast<BOOL*>(out) = result.boolVal != 0 ? TRUE : FALSE; break;
    case VT_ERROR: *static_cast<SCODE*>(out) = result.scode; break;
    // The text is copied into the CString, so the BSTR is freed here. The numeric cases own
    // nothing that needs clearing.
    case VT_BSTR:
      *static_cast<CString*>(out) = CString(Cp932FromBstr(result.bstrVal));
      VariantClear(&result);
      break;
    // The reference that came with the answer passes to the caller, who must release it.
    case VT_DISPATCH: *static_cast<IDispatch**>(out) = result.pdispVal; break;
    case VT_UNKNOWN: *static_cast<IUnknown**>(out) = result.punkVal; break;
    default: break;
  }
}

}  // namespace

// An S_FALSE answer, given when OLE is already initialised on the thread, counts as success.
BOOL AfxOleInit() { return SUCCEEDED(OleInitialize(nullptr)) ? TRUE : FALSE; }

void AfxEnableControlContainer() { containerEnabled = true; }

bool AfxControlContainerEnabled() { return containerEnabled; }

void AfxInvokeDispatch(IDispatch* dispatch, DISPID id, WORD flags, VARTYPE resultType, void* result,
                       const BYTE* paramInfo, va_list arguments) {
  if (dispatch == nullptr) throw COleException(E_UNEXPECTED);
  ArgumentList list;
  va_list copy;
  // Where va_list is an array type, the parameter is only a pointer and could not bind to
  // ReadArgument's va_list&; the local copy can.
  va_copy(copy, arguments);
  try {
    // If a later argument throws, the list's destructor frees the texts already made.
    for (const BYTE* code = paramInfo; code != nullptr && *code != 0; ++code) list.values.push_back(ReadArgument(*code, copy));
  } catch (...) {
    va_end(copy);
    throw;
  }
  va_end(copy);

  // Invoke wants the last argument first: (a, b, c) is passed as c, b, a. These are shallow
  // copies, so the texts are still freed once, by list.
  std::vector<VARIANT> reversed(list.values.rbegin(), list.values.rend());
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params = {reversed.data(), nullptr, UINT(reversed.size()), 0};
  // A property write must name its value DISPID_PROPERTYPUT. Named arguments come first in the
  // array, which is where reversing puts the value, the last in the parameter list.
  if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
    params.rgdispidNamedArgs = &named;
    params.cNamedArgs = 1;
  }
  VARIANT answer;
  VariantInit(&answer);
  EXCEPINFO exception;
  // Zeroed so that fields the server leaves alone read as null in ThrowDispatchError.
  std::memset(&exception, 0, sizeof exception);
  UINT argumentError = 0;
  HRESULT status = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    resultType != VT_EMPTY ? &answer : nullptr, &exception, &argumentError);
  // Tested before the general failure, since only this status comes with a filled EXCEPINFO.
  if (status == DISP_E_EXCEPTION) ThrowDispatchError(exception);
  if (FAILED(status)) {
    VariantClear(&answer);
    throw COleException(status);
  }
  if (resultType != VT_EMPTY && result != nullptr) {
    StoreResult(answer, resultType, result);
  } else {
    VariantClear(&answer);
  }
}

void AfxSetDispatchProperty(IDispatch* dispatch, DISPID id, VARTYPE type, va_list value) {
  // Packs the type into one code: VT_BYREF | VT_I4, 0x4003, becomes 0x43, which ReadArgument turns
  // back into 0x4003.
  BYTE paramInfo[2] = {BYTE((type & VT_TYPEMASK) | ((type & VT_BYREF) != 0 ? kByReference : 0)), 0};
  // An object is assigned by reference; other types, a by-reference VT_DISPATCH among them, are
  // put by value.
  WORD flags = type == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  AfxInvokeDispatch(dispatch, id, flags, VT_EMPTY, nullptr, paramInfo, value);
}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease)
    : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE) {
  if (m_lpDispatch != nullptr) m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
  if (this != &other) {
    // AddRef comes before the release: if both drivers hold the same object and this one has its
    // sole reference, the count goes 1, 2, 1 instead of reaching 0.
    if (other.m_lpDispatch != nullptr) other.m_lpDispatch->AddRef();
    ReleaseDispatch();
    m_lpDispatch = other.m_lpDispatch;
    m_bAutoRelease = TRUE;
  }
  return *this;
}

COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* error) {
  IUnknown* unknown = nullptr;
  HRESULT status = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown));
  IDispatch* dispatch = nullptr;
  if (SUCCEEDED(status)) {
    status = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    // Released whether or not the object supports IDispatch.
    unknown->Release();
  }
  if (FAILED(status)) {
    // On failure the driver keeps what it held, since AttachDispatch is not reached.
    if (error != nullptr) error->m_sc = status;
    return FALSE;
  }
  AttachDispatch(dispatch, TRUE);
  return TRUE;
}

BOOL COleDispatchDriver::CreateDispatch(LPCSTR progId, COleException* error) {
  CLSID clsid;
  BSTR name = SysAllocStringFromCp932(progId != nullptr ? progId : "");
  HRESULT status = CLSIDFromProgID(name, &clsid);
  SysFreeString(name);
  if (FAILED(status)) {
    if (error != nullptr) error->m_sc = status;
    return FALSE;
  }
  return CreateDispatch(clsid, error);
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) {
  // Gives up the earlier object first. The new pointer gets no AddRef, so with autoRelease the
  // caller's reference becomes the driver's.
  ReleaseDispatch();
  m_lpDispatch = dispatch;
  m_bAutoRelease = autoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch() {
  // Hands the pointer over without a Release; the caller takes on whatever reference the driver
  // had.
  LPDISPATCH dispatch = m_lpDispatch;
  m_lpDispatch = nullptr;
  return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
  if (m_lpDispatch != nullptr && m_bAutoRelease) m_lpDispatch->Release();
  // Cleared even when nothing was released, so a second call does nothing.
  m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID id, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo,
                                      ...) {
  va_list arguments;
  va_start(arguments, paramInfo);
  try {
    AfxInvokeDispatch(m_lpDispatch, id, flags, resultType, result, paramInfo, arguments);
  } catch (...) {
    va_end(arguments);
    throw;
  }
  va_end(arguments);
}

void COleDispatchDriver::GetProperty(DISPID id, VARTYPE type, void* value) const {
  // The cast is needed because InvokeHelper is not const; the driver's own fields stay unchanged.
  const_cast<COleDispatchDriver*>(this)->InvokeHelper(id, DISPATCH_PROPERTYGET, type, value, nullptr);
}

void COleDispatchDriver::SetProperty(DISPID id, VARTYPE type, ...) {
  va_list value;
  va_start(value, type);
  try {
    // va_end has to run whether the write returns or throws.
    AfxSetDispatchProperty(m_lpDispatch, id, type, value);
  } catch (...) {
    va_end(value);
    throw;
  }
  va_end(value);
}

// Calling automation objects from C++ (COleDispatchDriver and CWnd::InvokeHelper): a call
// names the member by dispatch id, its kind (DISPATCH_METHOD, DISPATCH_PROPERTYGET, ...), the
// type of its result and a parameter list made of VTS_ strings, and passes the arguments as
// C++ values. Failures are thrown (ole_exceptions.h).
//
// Arguments by VTS_ code: VTS_I2 a SHORT, VTS_I4 a LONG, VTS_R4 a float, VTS_R8 a double,
// VTS_BOOL a BOOL, VTS_SCODE an SCODE, VTS_BSTR a code page 932 text (LPCSTR), VTS_DISPATCH an
// IDispatch*, VTS_UNKNOWN an IUnknown*, VTS_VARIANT a const VARIANT*; the VTS_P forms pass a
// pointer to the variable (VTS_PBSTR a BSTR*, which the object may replace). Results by type:
// VT_EMPTY none, VT_I2 SHORT*, VT_I4 LONG*, VT_R4 float*, VT_R8 double*, VT_BOOL BOOL*,
// VT_ERROR SCODE*, VT_BSTR CString*, VT_DISPATCH IDispatch** and VT_UNKNOWN IUnknown** (the
// caller gets the reference), VT_VARIANT VARIANT* (the caller clears it).
#pragma once

#include <cstdarg>

#include "platform/afx/cstring.h"
#include "platform/afx/ole_exceptions.h"
#include "platform/base/com_library.h"
#include "platform/base/dispatch.h"

// Parameter codes, written one after the other: VTS_I4 VTS_PBSTR is "a LONG, then a BSTR*".
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_UNKNOWN "\x0D"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_PSCODE "\x4A"
#define VTS_PBOOL "\x4B"  // a VARIANT_BOOL*
#define VTS_PVARIANT "\x4C"
#define VTS_PUNKNOWN "\x4D"

// Starts the object model for the program's thread; FALSE when it cannot be started.
BOOL AfxOleInit();
// Lets windows hold ActiveX controls (CWnd::CreateControl); call once at start-up.
void AfxEnableControlContainer();
bool AfxControlContainerEnabled();

// Calls `dispatch` as the class comment says; `paramInfo` may be null for no arguments.
void AfxInvokeDispatch(IDispatch* dispatch, DISPID id, WORD flags, VARTYPE resultType, void* result,
                       const BYTE* paramInfo, va_list arguments);
// Puts a property of `dispatch` to the one value of type `type` in `value` (a put by
// reference for an object).
void AfxSetDispatchProperty(IDispatch* dispatch, DISPID id, VARTYPE type, va_list value);

class COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  // Holds `dispatch` (taking over the caller's reference when `autoRelease`).
  explicit COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
  // Holds a reference of its own to the other's object.
  COleDispatchDriver(const COleDispatchDriver& other);
  COleDispatchDriver& operator=(const COleDispatchDriver& other);
  ~COleDispatchDriver();

  // Makes an object of the class (by class id or program id) and holds it; FALSE, with the
  // reason in `error` when given, when it cannot be made or answers no IDispatch.
  BOOL CreateDispatch(REFCLSID clsid, COleException* error = nullptr);
  BOOL CreateDispatch(LPCSTR progId, COleException* error = nullptr);
  // Holds another object, releasing the one held before.
  void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
  // Gives the object and its reference to the caller.
  LPDISPATCH DetachDispatch();
  // Lets the object go (releasing it when it was held with autoRelease).
  void ReleaseDispatch();

  void InvokeHelper(DISPID id, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo, ...);
  void GetProperty(DISPID id, VARTYPE type, void* value) const;
  // The value is one argument of the type `type`, as InvokeHelper takes it.
  void SetProperty(DISPID id, VARTYPE type, ...);

  LPDISPATCH m_lpDispatch = nullptr;
  BOOL m_bAutoRelease = TRUE;
};

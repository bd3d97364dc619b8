// IDispatch: calls on an object by member number (dispatch id) with VARIANT arguments, and the
// look-up of member numbers by name, as automation clients make them. Arguments travel in
// reverse order (the last first); a property put passes its value as the one named argument
// DISPID_PROPERTYPUT.
#pragma once

#include "platform/base/variant.h"

using DISPID = LONG;
using LCID = DWORD;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = HRESULT(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = HRESULT(0x80020004);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = HRESULT(0x80020007);
inline constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000E);

inline constexpr IID IID_NULL = GUID_NULL;
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct DISPPARAMS {
  VARIANTARG* rgvarg;         // the arguments, last first
  DISPID* rgdispidNamedArgs;  // the ids of the first cNamedArgs of them
  UINT cArgs;
  UINT cNamedArgs;
};

// What an object reports when a call fails with DISP_E_EXCEPTION; the caller frees the texts.
struct EXCEPINFO {
  WORD wCode;  // the object's own error number, or 0 when scode says it
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
  SCODE scode;
};

class IDispatch : public IUnknown {
 public:
  // The dispatch ids of `count` names (a member's name; for a method, the names of its
  // arguments after it) into `ids`. DISP_E_UNKNOWNNAME, with DISPID_UNKNOWN for each unknown
  // name, when any is not known. `iid` must be IID_NULL.
  virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  // Calls member `id` as a method or property get, put or put by reference (`flags`, a
  // DISPATCH_ value; a get and a method may be asked at once). `result` (may be null) gets
  // the return value; on DISP_E_EXCEPTION `exception` (may be null) says why; on
  // DISP_E_TYPEMISMATCH and DISP_E_PARAMNOTFOUND `argumentError` (may be null) gets the
  // position of the argument in `params->rgvarg`. `iid` must be IID_NULL.
  virtual HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) = 0;

 protected:
  ~IDispatch() = default;
};
using LPDISPATCH = IDispatch*;

// Automation values (VARIANT): a type code and a value of that type, or a pointer to one
// (VT_BYREF), as dispatch calls pass their arguments and results. A VARIANT owns its BSTR and
// holds a reference to its object; one passed by reference owns nothing.
#pragma once

#include "platform/base/bstr.h"
#include "platform/base/com_base.h"

class IDispatch;

using VARTYPE = WORD;
using VARIANT_BOOL = SHORT;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;  // only by reference: a pointer to another VARIANT
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_BYREF = 0x4000;
inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF;

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    SHORT iVal;
    LONG lVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SHORT* piVal;
    LONG* plVal;
    float* pfltVal;
    double* pdblVal;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    VARIANT* pvarVal;
    void* byref;
  };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;

// Flags of VariantChangeType.
inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;  // Booleans become "True" and "False"

inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
inline constexpr HRESULT DISP_E_BADVARTYPE = HRESULT(0x80020008);
inline constexpr HRESULT DISP_E_OVERFLOW = HRESULT(0x8002000A);

// An empty VARIANT (VT_EMPTY), owning nothing.
VRN_API void VariantInit(VARIANT* value);
// Frees what the VARIANT owns (its BSTR, its reference) and leaves it empty; DISP_E_BADVARTYPE
// for a type code this layer does not know, leaving it as it was.
VRN_API HRESULT VariantClear(VARIANT* value);
// Clears `dest` and makes it a copy of `source` with a BSTR of its own and a reference of its
// own; a by-reference VARIANT is copied as the same reference.
VRN_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* source);
// `source` (read through a reference) converted to the type `vt` into `dest`, which may be
// `source` itself; what `dest` held before is freed once the conversion has succeeded. Numbers round half to even; texts are read as decimal
// numbers (blanks around them allowed, and "True" or "False" for VT_BOOL) and written in the
// C locale, Booleans as "-1" and "0" or, with VARIANT_ALPHABOOL, "True" and "False".
// DISP_E_OVERFLOW when the number does not fit the type, DISP_E_TYPEMISMATCH when the value has
// no form of that type (VT_NULL, an object to a number, a text that is no number), and
// DISP_E_BADVARTYPE for a target this layer does not convert to; `dest` is left as it was on
// failure.
VRN_API HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, USHORT flags, VARTYPE vt);

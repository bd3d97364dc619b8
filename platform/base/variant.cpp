#include "platform/base/variant.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/dispatch.h"

namespace {

bool IsKnownType(VARTYPE vt) {
  VARTYPE base = vt & VT_TYPEMASK;
  if ((vt & ~(VT_TYPEMASK | VT_BYREF)) != 0) return false;
  switch (base) {
    case VT_EMPTY:
    case VT_NULL:
      return (vt & VT_BYREF) == 0;
    case VT_VARIANT:
      return (vt & VT_BYREF) != 0;
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
      return true;
    default:
      return false;
  }
}

// The value a by-reference VARIANT points to, as a VARIANT that owns nothing.
bool Dereference(const VARIANT& source, VARIANT* value) {
  if ((source.vt & VT_BYREF) == 0) {
    *value = source;
    return true;
  }
  if (source.byref == nullptr) return false;
  VariantInit(value);
  value->vt = source.vt & VT_TYPEMASK;
  switch (value->vt) {
    case VT_I2: value->iVal = *source.piVal; break;
    case VT_I4: value->lVal = *source.plVal; break;
    case VT_R4: value->fltVal = *source.pfltVal; break;
    case VT_R8: value->dblVal = *source.pdblVal; break;
    case VT_BOOL: value->boolVal = *source.pboolVal; break;
    case VT_ERROR: value->scode = *source.pscode; break;
    case VT_BSTR: value->bstrVal = *source.pbstrVal; break;
    case VT_UNKNOWN: value->punkVal = *source.ppunkVal; break;
    case VT_DISPATCH: value->pdispVal = *source.ppdispVal; break;
    case VT_VARIANT:
      if ((source.pvarVal->vt & VT_BYREF) != 0) return false;  // one step only, as COM allows
      *value = *source.pvarVal;
      break;
    default: return false;
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool EqualsNoCase(const std::string& text, const char* word) {
  if (text.size() != std::strlen(word)) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char a = text[i];
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (a != word[i]) return false;
  }
  return true;
}

// A decimal number: sign, digits with an optional fraction, an optional exponent. Only ASCII,
// so that the C library's locale cannot change what is read.
bool ParseNumber(const std::string& text, double* number) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return false;
  }
  if (i != text.size()) return false;
  // strtod reads "." as the decimal point in the C locale, which the layer never changes.
  *number = std::strtod(text.c_str(), nullptr);
  return std::isfinite(*number);
}

// The number a value stands for; Booleans are -1 and 0.
HRESULT NumberOf(const VARIANT& value, VARTYPE target, double* number) {
  switch (value.vt) {
    case VT_EMPTY: *number = 0; return S_OK;
    case VT_I2: *number = value.iVal; return S_OK;
    case VT_I4: *number = value.lVal; return S_OK;
    case VT_R4: *number = value.fltVal; return S_OK;
    case VT_R8: *number = value.dblVal; return S_OK;
    case VT_BOOL: *number = value.boolVal != 0 ? -1 : 0; return S_OK;
    case VT_BSTR: {
      std::string text = Trimmed(Cp932FromBstr(value.bstrVal));
      if (target == VT_BOOL && EqualsNoCase(text, "true")) {
        *number = -1;
        return S_OK;
      }
      if (target == VT_BOOL && EqualsNoCase(text, "false")) {
        *number = 0;
        return S_OK;
      }
      return ParseNumber(text, number) ? S_OK : DISP_E_TYPEMISMATCH;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

// Rounds half to even, as automation rounds to integers.
double RoundHalfEven(double number) {
  int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double rounded = std::nearbyint(number);
  std::fesetround(mode);
  return rounded;
}

HRESULT ToNumber(const VARIANT& value, VARTYPE vt, VARIANT* out) {
  double number;
  HRESULT result = NumberOf(value, vt, &number);
  if (FAILED(result)) return result;
  VariantInit(out);
  out->vt = vt;
  switch (vt) {
    case VT_I2: {
      double rounded = RoundHalfEven(number);
      if (rounded < -32768.0 || rounded > 32767.0) return DISP_E_OVERFLOW;
      out->iVal = SHORT(rounded);
      return S_OK;
    }
    case VT_I4: {
      double rounded = RoundHalfEven(number);
      if (rounded < -2147483648.0 || rounded > 2147483647.0) return DISP_E_OVERFLOW;
      out->lVal = LONG(rounded);
      return S_OK;
    }
    case VT_R4:
      if (std::fabs(number) > FLT_MAX) return DISP_E_OVERFLOW;
      out->fltVal = float(number);
      return S_OK;
    case VT_R8: out->dblVal = number; return S_OK;
    case VT_BOOL: out->boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE; return S_OK;
    default: return DISP_E_BADVARTYPE;
  }
}

HRESULT ToText(const VARIANT& value, USHORT flags, VARIANT* out) {
  char text[64];
  switch (value.vt) {
    case VT_EMPTY: text[0] = '\0'; break;
    case VT_I2: std::snprintf(text, sizeof text, "%d", int(value.iVal)); break;
    case VT_I4: std::snprintf(text, sizeof text, "%d", int(value.lVal)); break;
    case VT_R4: std::snprintf(text, sizeof text, "%.7G", double(value.fltVal)); break;
    case VT_R8: std::snprintf(text, sizeof text, "%.15G", value.dblVal); break;
    case VT_BOOL:
      if ((flags & VARIANT_ALPHABOOL) != 0) {
        std::snprintf(text, sizeof text, "%s", value.boolVal != 0 ? "True" : "False");
      } else {
        std::snprintf(text, sizeof text, "%s", value.boolVal != 0 ? "-1" : "0");
      }
      break;
    case VT_BSTR: {
      VariantInit(out);
      out->vt = VT_BSTR;
      out->bstrVal = SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal));
      return out->bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
  VariantInit(out);
  out->vt = VT_BSTR;
  out->bstrVal = SysAllocStringFromCp932(text);
  return out->bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT ToObject(const VARIANT& value, VARTYPE vt, VARIANT* out) {
  if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  VariantInit(out);
  out->vt = vt;
  IUnknown* object = value.vt == VT_DISPATCH ? static_cast<IUnknown*>(value.pdispVal) : value.punkVal;
  if (object == nullptr) {
    out->punkVal = nullptr;
    return S_OK;
  }
  if (vt == VT_UNKNOWN) {
    object->AddRef();
    out->punkVal = object;
    return S_OK;
  }
  void* dispatch = nullptr;
  if (FAILED(object->QueryInterface(IID_IDispatch, &dispatch))) return DISP_E_TYPEMISMATCH;
  out->pdispVal = static_cast<IDispatch*>(dispatch);
  return S_OK;
}

}  // namespace

void VariantInit(VARIANT* value) { std::memset(value, 0, sizeof *value); }

HRESULT VariantClear(VARIANT* value) {
  if (value == nullptr) return E_INVALIDARG;
  if (!IsKnownType(value->vt)) return DISP_E_BADVARTYPE;
  switch (value->vt) {
    case VT_BSTR: SysFreeString(value->bstrVal); break;
    case VT_UNKNOWN:
      if (value->punkVal != nullptr) value->punkVal->Release();
      break;
    case VT_DISPATCH:
      if (value->pdispVal != nullptr) value->pdispVal->Release();
      break;
    default: break;
  }
  VariantInit(value);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* source) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (!IsKnownType(source->vt)) return DISP_E_BADVARTYPE;
  if (dest == source) return S_OK;
  VARIANT copy = *source;
  if (source->vt == VT_BSTR) {
    copy.bstrVal = nullptr;
    if (source->bstrVal != nullptr) {
      copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
      if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    }
  } else if (source->vt == VT_UNKNOWN && source->punkVal != nullptr) {
    source->punkVal->AddRef();
  } else if (source->vt == VT_DISPATCH && source->pdispVal != nullptr) {
    source->pdispVal->AddRef();
  }
  HRESULT cleared = VariantClear(dest);
  if (FAILED(cleared)) {
    VariantClear(&copy);
    return cleared;
  }
  *dest = copy;
  return S_OK;
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, USHORT flags, VARTYPE vt) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (!IsKnownType(source->vt)) return DISP_E_BADVARTYPE;
  VARIANT value;
  if (!Dereference(*source, &value)) return E_INVALIDARG;
  VARIANT out;
  VariantInit(&out);
  HRESULT result;
  switch (vt) {
    case VT_EMPTY: result = S_OK; break;
    case VT_NULL: result = value.vt == VT_NULL ? (out.vt = VT_NULL, S_OK) : DISP_E_TYPEMISMATCH; break;
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BOOL: result = ToNumber(value, vt, &out); break;
    case VT_BSTR: result = ToText(value, flags, &out); break;
    case VT_DISPATCH:
    case VT_UNKNOWN: result = ToObject(value, vt, &out); break;
    case VT_ERROR:
      if (value.vt == VT_ERROR) {
        out = value;
        result = S_OK;
      } else {
        result = DISP_E_TYPEMISMATCH;
      }
      break;
    default: result = DISP_E_BADVARTYPE; break;
  }
  if (FAILED(result)) {
    VariantClear(&out);
    return result;
  }
  // The source's value has been copied out, so `dest` may be `source`.
  HRESULT cleared = VariantClear(dest);
  if (FAILED(cleared)) {
    VariantClear(&out);
    return cleared;
  }
  *dest = out;
  return S_OK;
}

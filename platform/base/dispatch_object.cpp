#include "platform/base/dispatch_object.h"

#include <cstring>

namespace {

char FoldAscii(char16_t c) {
  if (c >= u'A' && c <= u'Z') return char(c - u'A' + 'a');
  return c < 0x80 ? char(c) : '\0';
}

bool SameName(const std::string& name, const OLECHAR* candidate) {
  if (candidate == nullptr) return false;
  size_t i = 0;
  for (; candidate[i] != 0; ++i) {
    if (i >= name.size()) return false;
    char folded = FoldAscii(candidate[i]);
    char own = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
    if (folded == '\0' || folded != own) return false;
  }
  return i == name.size();
}

}  // namespace

DispatchCall::DispatchCall(WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                           UINT* argumentError)
    : flags_(flags), params_(params), result_(result), exception_(exception), argumentError_(argumentError) {
  VariantInit(&scratch_);
}

DispatchCall::~DispatchCall() { VariantClear(&scratch_); }

VARIANT& DispatchCall::Argument(UINT index) { return params_->rgvarg[params_->cArgs - 1 - index]; }

HRESULT DispatchCall::ArgumentFailed(UINT index, HRESULT error) {
  error_ = error;
  if (argumentError_ != nullptr) *argumentError_ = params_->cArgs - 1 - index;
  return error;
}

HRESULT DispatchCall::Get(UINT index, VARTYPE vt, VARIANT* value) {
  VariantInit(value);
  if (index >= count()) return ArgumentFailed(index, DISP_E_PARAMNOTFOUND);
  VARIANT& argument = Argument(index);
  // A missing optional argument comes as this error value.
  if (argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND) {
    return ArgumentFailed(index, DISP_E_PARAMNOTFOUND);
  }
  HRESULT result = VariantChangeType(value, &argument, 0, vt);
  if (FAILED(result)) return ArgumentFailed(index, result == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH);
  return S_OK;
}

HRESULT DispatchCall::GetLong(UINT index, LONG* value) {
  VARIANT converted;
  HRESULT result = Get(index, VT_I4, &converted);
  if (SUCCEEDED(result)) *value = converted.lVal;
  return result;
}

HRESULT DispatchCall::GetFloat(UINT index, float* value) {
  VARIANT converted;
  HRESULT result = Get(index, VT_R4, &converted);
  if (SUCCEEDED(result)) *value = converted.fltVal;
  return result;
}

HRESULT DispatchCall::GetText(UINT index, std::string* value) {
  VARIANT converted;
  HRESULT result = Get(index, VT_BSTR, &converted);
  if (SUCCEEDED(result)) *value = Cp932FromBstr(converted.bstrVal);
  VariantClear(&converted);
  return result;
}

void* DispatchCall::Reference(UINT index, VARTYPE vt) {
  if (index >= count()) {
    ArgumentFailed(index, DISP_E_PARAMNOTFOUND);
    return nullptr;
  }
  VARIANT& argument = Argument(index);
  if (argument.vt != (vt | VT_BYREF) || argument.byref == nullptr) {
    ArgumentFailed(index, DISP_E_TYPEMISMATCH);
    return nullptr;
  }
  return argument.byref;
}

VARIANT& DispatchCall::Result() { return result_ != nullptr ? *result_ : scratch_; }

HRESULT DispatchCall::Fail(WORD code, const char* description) {
  if (exception_ != nullptr) {
    std::memset(exception_, 0, sizeof *exception_);
    exception_->wCode = code;
    exception_->bstrDescription = SysAllocStringFromCp932(description);
  }
  return DISP_E_EXCEPTION;
}

DispatchObject::~DispatchObject() = default;

HRESULT DispatchObject::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  void* found = nullptr;
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    found = static_cast<IDispatch*>(this);
  } else {
    found = FindInterface(iid);
  }
  *object = found;
  if (found == nullptr) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG DispatchObject::AddRef() { return ++references_; }

ULONG DispatchObject::Release() {
  ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

void* DispatchObject::FindInterface(REFIID) { return nullptr; }

void DispatchObject::AddMethod(DISPID id, const char* name, UINT arguments, Handler method) {
  members_.push_back(Member{id, name, arguments, std::move(method), nullptr, nullptr});
}

void DispatchObject::AddProperty(DISPID id, const char* name, Handler get, Handler put, UINT indexes) {
  members_.push_back(Member{id, name, indexes, nullptr, std::move(get), std::move(put)});
}

const DispatchObject::Member* DispatchObject::FindMember(DISPID id) const {
  for (const Member& member : members_) {
    if (member.id == id) return &member;
  }
  return nullptr;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!(iid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (count == 0) return S_OK;
  if (names == nullptr || ids == nullptr) return E_INVALIDARG;
  HRESULT result = S_OK;
  ids[0] = DISPID_UNKNOWN;
  for (const Member& member : members_) {
    if (SameName(member.name, names[0])) {
      ids[0] = member.id;
      break;
    }
  }
  if (ids[0] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  // No member takes named arguments.
  for (UINT i = 1; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO* exception, UINT* argumentError) {
  if (!(iid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  if (params == nullptr) params = &none;
  if (params->cArgs > 0 && params->rgvarg == nullptr) return E_INVALIDARG;
  if (params->cNamedArgs > params->cArgs || (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr)) {
    return E_INVALIDARG;
  }
  const Member* member = FindMember(id);
  if (member == nullptr) return DISP_E_MEMBERNOTFOUND;

  const Handler* handler = nullptr;
  UINT arguments = member->arguments;
  bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  if (put) {
    if (!member->put) return DISP_E_MEMBERNOTFOUND;
    if (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) return DISP_E_PARAMNOTFOUND;
    handler = &member->put;
    arguments += 1;
  } else {
    if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    if ((flags & DISPATCH_PROPERTYGET) != 0 && member->get) {
      handler = &member->get;
    } else if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) != 0 && member->method) {
      handler = &member->method;
    } else {
      return DISP_E_MEMBERNOTFOUND;
    }
  }
  if (params->cArgs != arguments) return DISP_E_BADPARAMCOUNT;
  if (result != nullptr) VariantInit(result);
  DispatchCall call(flags, params, result, exception, argumentError);
  return (*handler)(call);
}

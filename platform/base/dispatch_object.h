// A base for objects that answer IDispatch calls from a table of members (the stand-ins for
// other vendors' automation objects and controls): each member has a dispatch id, a name and
// handlers for its method call or its property get and put. The table answers name look-ups,
// checks the call kind and the argument count, and hands the handler the arguments in their
// natural order.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/dispatch.h"

// One call as its member's handler sees it.
class DispatchCall {
 public:
  DispatchCall(WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argumentError);
  ~DispatchCall();
  DispatchCall(const DispatchCall&) = delete;
  DispatchCall& operator=(const DispatchCall&) = delete;

  // The DISPATCH_ kind the member is called as.
  WORD flags() const { return flags_; }
  // The number of arguments; a property put's value is the last of them.
  UINT count() const { return params_->cArgs; }
  // Argument `index` (0 is the first) as the caller passed it.
  VARIANT& Argument(UINT index);
  // Argument `index` read through a reference and converted to `vt` into `value` (which the
  // handler clears); on failure the argument's position goes to the caller.
  HRESULT Get(UINT index, VARTYPE vt, VARIANT* value);
  HRESULT GetLong(UINT index, LONG* value);
  HRESULT GetFloat(UINT index, float* value);
  // A text argument in code page 932.
  HRESULT GetText(UINT index, std::string* value);
  // The variable a by-reference argument of type `vt` points to (VT_I4: a LONG*, VT_BSTR: a
  // BSTR*, VT_VARIANT: a VARIANT*), or null, with DISP_E_TYPEMISMATCH for the caller, when the
  // argument is not passed so.
  void* Reference(UINT index, VARTYPE vt);
  // Where the return value goes; the caller's, or a scratch one when it wants none.
  VARIANT& Result();
  // Fails the call with an error of the object's own: its number and description (code page
  // 932) go to the caller's EXCEPINFO. Returns DISP_E_EXCEPTION for the handler to return.
  HRESULT Fail(WORD code, const char* description);
  // The error to return after a failed Get or Reference.
  HRESULT error() const { return error_; }

 private:
  HRESULT ArgumentFailed(UINT index, HRESULT error);

  WORD flags_;
  DISPPARAMS* params_;
  VARIANT* result_;
  VARIANT scratch_;
  EXCEPINFO* exception_;
  UINT* argumentError_;
  HRESULT error_ = S_OK;
};

class DispatchObject : public IDispatch {
 public:
  using Handler = std::function<HRESULT(DispatchCall&)>;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  // Names are compared without regard to ASCII case.
  HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

 protected:
  // A new object holds one reference, its maker's.
  DispatchObject() = default;
  virtual ~DispatchObject();

  // A method of `arguments` arguments (also answering a property get of the same name, as
  // Basic clients call methods that return a value).
  void AddMethod(DISPID id, const char* name, UINT arguments, Handler method);
  // A property with `indexes` index arguments; `put` (may be empty for a read-only property)
  // answers DISPATCH_PROPERTYPUT and DISPATCH_PROPERTYPUTREF and gets the value last.
  void AddProperty(DISPID id, const char* name, Handler get, Handler put, UINT indexes = 0);
  // Interfaces besides IUnknown and IDispatch: the object's pointer for `iid`, or null.
  virtual void* FindInterface(REFIID iid);

 private:
  struct Member {
    DISPID id;
    std::string name;
    UINT arguments;
    Handler method;
    Handler get;
    Handler put;
  };
  const Member* FindMember(DISPID id) const;

  std::atomic<ULONG> references_{1};
  std::vector<Member> members_;
};

// Makes an object of class T and gives the interface `iid` of it to `*object`, as a class's
// creation function does.
template <class T>
HRESULT CreateDispatchObject(REFIID iid, void** object) {
  T* made = new T();
  HRESULT result = made->QueryInterface(iid, object);
  made->Release();
  return result;
}

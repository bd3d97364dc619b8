// A library that makes objects of one class the way an in-process server does: through the
// class factory that its DllGetClassObject gives.
#include "platform/base/com_base.h"
#include "platform/base/dispatch_object.h"

namespace {

constexpr CLSID kSampleClass = {0x5A3E0C11, 0x2B7D, 0x4C1A, {0x9E, 0x40, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}};

class Answer : public DispatchObject {
 public:
  Answer() {
    AddProperty(
        1, "Value",
        [](DispatchCall& call) {
          call.Result().vt = VT_I4;
          call.Result().lVal = 42;
          return S_OK;
        },
        nullptr);
  }
};

class Factory : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!(iid == IID_IUnknown) && !(iid == IID_IClassFactory)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // The factory is static and never goes away.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return CreateDispatchObject<Answer>(iid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

VRN_API HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object) {
  if (!(clsid == kSampleClass)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, object);
}

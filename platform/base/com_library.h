// Starting the component object model on a thread, and making objects by class id or program
// id (ProgID). A class is found among the classes registered in this process (the stand-ins
// the layer's users build for other vendors' objects), then in the registry as a library
// would register itself: HKEY_CLASSES_ROOT\<ProgID>\CLSID names the class id, and
// HKEY_CLASSES_ROOT\CLSID\{class id}\InprocServer32 the library whose DllGetClassObject makes
// its objects. Only objects of this process are made (in-process servers).
#pragma once

#include "platform/base/bstr.h"
#include "platform/base/com_base.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;

// Starts the object model on the calling thread: S_OK the first time, S_FALSE when it runs
// already. Each successful call is matched by one CoUninitialize.
VRN_API HRESULT CoInitialize(LPVOID reserved);
VRN_API HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
VRN_API void CoUninitialize();
// CoInitialize for programs that also use the clipboard and drag and drop of objects.
VRN_API HRESULT OleInitialize(LPVOID reserved);
VRN_API void OleUninitialize();

// The class id of a program id ("Outlook.Application"); CO_E_CLASSSTRING when no class has
// that name.
VRN_API HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);
// A new object of the class, as interface `iid` in `*object`. CO_E_NOTINITIALIZED on a thread
// that has not started the object model; CLASS_E_NOAGGREGATION for an `outer` object;
// REGDB_E_CLASSNOTREG when no class of this process has the id (or `context` asks for none);
// CO_E_DLLNOTFOUND or CO_E_ERRORINDLL when the registered library cannot be loaded or has
// no DllGetClassObject; else what the class's creation answers.
VRN_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);

// How a class registered in this process makes an object: a new one, as interface `iid`.
using ComClassCreator = HRESULT (*)(REFIID iid, void** object);

// Registers a class of this process under its class id and, when `progId` is not null, its
// program id (compared without regard to ASCII case), for as long as the object lives: define
// one at namespace scope in the library that holds the class. A later registration of the
// same id wins until it ends.
class ComClassRegistration {
 public:
  ComClassRegistration(REFCLSID clsid, const char* progId, ComClassCreator create);
  ~ComClassRegistration();
  ComClassRegistration(const ComClassRegistration&) = delete;
  ComClassRegistration& operator=(const ComClassRegistration&) = delete;
};

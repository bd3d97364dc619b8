/*
 * Creates COM objects by class id from two sources: a table of classes registered in this process,
 * and libraries named in the registry. ComClassRegistration objects add and remove the table's
 * entries. Lookups search the table under its lock and turn to the registry only when nothing
 * there matches.
 */
#include "platform/base/com_library.h"

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/modules.h"
#include "platform/base/registry.h"

namespace {

// Counted per thread: a CoInitialize on one thread does not let another create objects.
thread_local int initializations = 0;

struct RegisteredClass {
  const ComClassRegistration* owner;
  CLSID clsid;
  std::string progId;  // folded to lower case; empty when the class has none
  ComClassCreator create;
};

struct ClassTable {
  std::mutex lock;
  std::vector<RegisteredClass> classes;  // later registrations last
};

// Allocated once and never deleted, so registrations with static lifetime can still use the table
// and its lock in their destructors at exit, whatever order those run in.
ClassTable& Classes() {
  static auto* table = new ClassTable;
  return *table;
}

std::string FoldAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

// The default text value of a key of the classes root, or empty.
std::string ClassesRootText(const std::string& path) {
  HKEY key = 0;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  char text[1024];
  DWORD type = 0;
  DWORD size = sizeof text;
  LONG status = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(text), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ || size == 0) return {};
  // The last byte counted in size is dropped as the closing NUL: a size of 4 leaves 3 characters.
  return std::string(text, size - 1);
}

using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, LPVOID*);

HRESULT CreateFromLibrary(REFCLSID clsid, REFIID iid, LPVOID* object) {
  std::string library = ClassesRootText("CLSID\\" + FormatGuid(clsid) + "\\InprocServer32");
  if (library.empty()) return REGDB_E_CLASSNOTREG;
  HMODULE module = LoadLibraryA(library.c_str());
  if (module == 0) return CO_E_DLLNOTFOUND;
  auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(module, "DllGetClassObject"));
  if (getClassObject == nullptr) {
    FreeLibrary(module);
    return CO_E_ERRORINDLL;
  }
  IClassFactory* factory = nullptr;
  HRESULT result = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  // A success code without a factory becomes E_UNEXPECTED, so the call below never goes through a
  // null pointer.
  if (FAILED(result) || factory == nullptr) {
    FreeLibrary(module);
    return FAILED(result) ? result : E_UNEXPECTED;
  }
  // The library stays loaded: its objects may outlive this call.
  result = factory->CreateInstance(nullptr, iid, object);
  factory->Release();
  return result;
}

}  // namespace

ComClassRegistration::ComClassRegistration(REFCLSID clsid, const char* progId, ComClassCreator create) {
  ClassTable& table = Classes();
  std::lock_guard guard(table.lock);
  table.classes.push_back(RegisteredClass{this, clsid, progId != nullptr ? FoldAscii(progId) : std::string(), create});
}

ComClassRegistration::~ComClassRegistration() {
  ClassTable& table = Classes();
  std::lock_guard guard(table.lock);
  std::erase_if(table.classes, [this](const RegisteredClass& entry) { return entry.owner == this; });
}

// The first call on a thread gives S_OK and nested ones S_FALSE, which also passes SUCCEEDED. Each
// adds one to the count, so each needs its own CoUninitialize.
HRESULT CoInitialize(LPVOID) { return ++initializations == 1 ? S_OK : S_FALSE; }

HRESULT CoInitializeEx(LPVOID reserved, DWORD) { return CoInitialize(reserved); }

void CoUninitialize() {
  // Surplus calls are ignored; a count below zero would make a later CoInitialize leave the thread
  // uninitialized.
  if (initializations > 0) --initializations;
}

HRESULT OleInitialize(LPVOID reserved) { return CoInitialize(reserved); }

void OleUninitialize() { CoUninitialize(); }

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  std::string name;
  for (const OLECHAR* c = progId; *c != 0; ++c) {
    // Program ids are ASCII; a separator would reach other keys of the registry.
    if (*c >= 0x80 || *c == u'\\' || *c < 0x20) return CO_E_CLASSSTRING;
    name += char(*c);
  }
  if (name.empty()) return CO_E_CLASSSTRING;
  {
    ClassTable& table = Classes();
    std::lock_guard guard(table.lock);
    std::string folded = FoldAscii(name);
    // Searched from the back, so the latest registration of a name wins, and an earlier one is
    // found again once the later is destroyed.
    for (auto entry = table.classes.rbegin(); entry != table.classes.rend(); ++entry) {
      if (entry->progId == folded) {
        *clsid = entry->clsid;
        return S_OK;
      }
    }
  }
  CLSID found;
  // Parsed into a local first, so the caller's value is unchanged when the text is no class id.
  if (!ParseGuid(ClassesRootText(name + "\\CLSID").c_str(), &found)) return CO_E_CLASSSTRING;
  *clsid = found;
  return S_OK;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (initializations == 0) return CO_E_NOTINITIALIZED;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  // A context with neither in-process bit is refused even for a class in the table; further bits
  // beside one of them are ignored.
  if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)) == 0) return REGDB_E_CLASSNOTREG;
  ComClassCreator create = nullptr;
  {
    ClassTable& table = Classes();
    std::lock_guard guard(table.lock);
    for (auto entry = table.classes.rbegin(); entry != table.classes.rend(); ++entry) {
      if (entry->clsid == clsid) {
        // Copied out, since the entry may be moved or erased once the lock is released.
        create = entry->create;
        break;
      }
    }
  }
  // Made outside the lock: a creation may make further objects.
  if (create != nullptr) return create(iid, object);
  return CreateFromLibrary(clsid, iid, object);
}

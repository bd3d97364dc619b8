// Objects are made by class id or program id from the classes registered in the process and
// from libraries the registry names, only on threads that started the object model, and every
// way of not finding a class is told apart.
#include "platform/base/com_library.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/base/dispatch_object.h"
#include "platform/base/registry.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr CLSID kPictureClass = {0x11112222, 0x3333, 0x4444, {0x55, 0x55, 0x66, 0x66, 0x77, 0x77, 0x88, 0x88}};
// Must equal kSampleClass in com_sample_module.cpp, since that module's DllGetClassObject refuses
// other ids.
constexpr CLSID kLibraryClass = {0x5A3E0C11, 0x2B7D, 0x4C1A, {0x9E, 0x40, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}};

// A stand-in whose one property tells which class made it.
template <LONG kWhich>
class Numbered : public DispatchObject {
 public:
  Numbered() {
    AddProperty(
        1, "Value",
        [](DispatchCall& call) {
          call.Result().vt = VT_I4;
          call.Result().lVal = kWhich;
          return S_OK;
        },
        nullptr);
  }
};

// Reads property 1 through IDispatch and answers -1 when the interface or the call fails, so a
// test value must not be -1. The reference gained by QueryInterface is given back here; the caller
// keeps its own. The result is a VT_I4 and needs no VariantClear.
LONG ValueOf(IUnknown* object) {
  IDispatch* dispatch = nullptr;
  if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) return -1;
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  HRESULT answer = dispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
  dispatch->Release();
  return SUCCEEDED(answer) ? result.lVal : -1;
}

// Writes the default value of a key under HKEY_CLASSES_ROOT, which a null value name selects, and
// creates the key if needed. The length counts the closing NUL, as REG_SZ data should. A failed
// ASSERT leaves only this helper, not the test that called it.
void SetClassesRootText(const std::string& path, const std::string& text) {
  HKEY key = 0;
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, path.c_str(), &key), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

// Starts the object model on the test's thread for the length of one test. The scratch folder is a
// member, so it exists before SetUp and outlasts TearDown.
class ComLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
  void TearDown() override { CoUninitialize(); }

  ScratchFolder scratch_;  // the registry of these tests
};

TEST_F(ComLibrary, StartingTwiceIsToldAndAThreadThatDidNotStartMakesNothing) {
  // SetUp already started this thread, so a second start answers S_FALSE. It still counts as a
  // start and needs its own OleUninitialize, or the one in TearDown would not be the last.
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  OleUninitialize();
  ComClassRegistration picture(kPictureClass, "LEAD.Picture", CreateDispatchObject<Numbered<1>>);
  HRESULT elsewhere = S_OK;
  // A non-null start value shows that the refused call itself clears the pointer.
  void* object = reinterpret_cast<void*>(1);
  // The class is registered for the whole process, but the new thread never called CoInitialize,
  // so the creation fails there with CO_E_NOTINITIALIZED rather than with a missing class.
  std::thread([&] { elsewhere = CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object); })
      .join();
  EXPECT_EQ(elsewhere, CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ComLibrary, ARegisteredClassIsFoundByItsIdAndItsProgramIdWhileItIsRegistered) {
  CLSID found = GUID_NULL;
  {
    ComClassRegistration picture(kPictureClass, "LEAD.Picture", CreateDispatchObject<Numbered<1>>);
    // The case differs from the registered "LEAD.Picture" on purpose: program ids match without
    // regard to case.
    ASSERT_EQ(CLSIDFromProgID(u"lead.PICTURE", &found), S_OK);
    EXPECT_TRUE(found == kPictureClass);
    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(found, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
    EXPECT_EQ(ValueOf(object), 1);
    object->Release();
    {
      // A later registration of the same id wins until it ends.
      ComClassRegistration newer(kPictureClass, nullptr, CreateDispatchObject<Numbered<2>>);
      ASSERT_EQ(CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
                S_OK);
      EXPECT_EQ(ValueOf(object), 2);
      object->Release();
    }
    // With the newer registration ended by its scope, the earlier one serves again: the value goes
    // from 2 back to 1.
    ASSERT_EQ(CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(ValueOf(object), 1);
    object->Release();
  }
  // Both registrations have ended here, so neither the class id nor the program id may find
  // anything. The two lookups fail with different codes.
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CLSIDFromProgID(u"LEAD.Picture", &found), CO_E_CLASSSTRING);
}

TEST_F(ComLibrary, CreationsThatCannotBeMadeAreRefusedEachWithItsError) {
  ComClassRegistration picture(kPictureClass, "LEAD.Picture", CreateDispatchObject<Numbered<1>>);
  IUnknown* outer = nullptr;
  ASSERT_EQ(CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&outer)),
            S_OK);
  // One registered class is asked for in three ways that must fail. The first case needs a real
  // object as its outer one, which is why an object is made before the table and released after
  // the loop.
  struct Case {
    const char* what;
    IUnknown* outer;
    DWORD context;
    IID iid;
    HRESULT result;
  };
  const Case cases[] = {
      {"aggregated", outer, CLSCTX_INPROC_SERVER, IID_IUnknown, CLASS_E_NOAGGREGATION},
      {"another process's server", nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"an interface the object lacks", nullptr, CLSCTX_INPROC_SERVER, IID_IClassFactory, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kPictureClass, c.outer, c.context, c.iid, &object), c.result) << c.what;
    EXPECT_EQ(object, nullptr) << c.what;
  }
  outer->Release();
  // Without a place for the result there is nothing to clear, so this case stands outside the loop
  // that checks the pointer.
  EXPECT_EQ(CoCreateInstance(kPictureClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(ComLibrary, ALibraryTheRegistryNamesMakesTheObjectsOfItsClass) {
  // The lookup takes two steps: the program id's CLSID key gives the class id as text, and that
  // id's InprocServer32 key names the library to load. No ComClassRegistration exists here, so the
  // object has to come from the library.
  SetClassesRootText("Sample.Answer\\CLSID", FormatGuid(kLibraryClass));
  SetClassesRootText("CLSID\\" + FormatGuid(kLibraryClass) + "\\InprocServer32", "comsample.dll");
  CLSID found = GUID_NULL;
  ASSERT_EQ(CLSIDFromProgID(u"Sample.Answer", &found), S_OK);
  EXPECT_TRUE(found == kLibraryClass);
  IUnknown* object = nullptr;
  ASSERT_EQ(CoCreateInstance(found, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
  // 42 is the Value that the sample module's Answer object gives, which tells it from the Numbered
  // classes above.
  EXPECT_EQ(ValueOf(object), 42);
  object->Release();
}

TEST_F(ComLibrary, ARegisteredLibraryThatCannotServeIsToldApartFromAMissingClass) {
  const CLSID missingLibrary = {1, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1}};
  const CLSID notAServer = {2, 2, 2, {2, 2, 2, 2, 2, 2, 2, 2}};
  // The library named for this id does load, but its DllGetClassObject compares the id with its
  // single class and answers CLASS_E_CLASSNOTAVAILABLE.
  const CLSID wrongClass = {3, 3, 3, {3, 3, 3, 3, 3, 3, 3, 3}};
  const CLSID unregistered = {4, 4, 4, {4, 4, 4, 4, 4, 4, 4, 4}};
  SetClassesRootText("CLSID\\" + FormatGuid(missingLibrary) + "\\InprocServer32", "nosuchserver.dll");
  SetClassesRootText("CLSID\\" + FormatGuid(notAServer) + "\\InprocServer32", "samplemod.dll");
  SetClassesRootText("CLSID\\" + FormatGuid(wrongClass) + "\\InprocServer32", "comsample.dll");
  struct Case {
    const char* what;
    CLSID clsid;
    HRESULT result;
  };
  const Case cases[] = {
      {"the library is missing", missingLibrary, CO_E_DLLNOTFOUND},
      {"the library makes no objects", notAServer, CO_E_ERRORINDLL},
      {"the library does not know the class", wrongClass, CLASS_E_CLASSNOTAVAILABLE},
      {"nothing is registered", unregistered, REGDB_E_CLASSNOTREG},
  };
  for (const Case& c : cases) {
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), c.result) << c.what;
  }
}

TEST_F(ComLibrary, AProgramIdIsAName) {
  SetClassesRootText("Sample.Answer\\CLSID", FormatGuid(kLibraryClass));
  SetClassesRootText("Broken\\CLSID", "not a class id");
  CLSID found = GUID_NULL;
  // Taken as a registry path, this text would lead through keys that exist. A backslash must not
  // let a program id walk the registry.
  EXPECT_EQ(CLSIDFromProgID(u"Sample.Answer\\CLSID\\..", &found), CO_E_CLASSSTRING);
  // The key exists, but its text does not parse as a class id, and that counts as an unknown
  // program id.
  EXPECT_EQ(CLSIDFromProgID(u"Broken", &found), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(u"", &found), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(u"Outlook.Application", &found), CO_E_CLASSSTRING);
  // None of the four failures may leave a class id behind.
  EXPECT_TRUE(found == GUID_NULL);
}

TEST(Guid, TextFormsReadAndWrite) {
  GUID read;
  ASSERT_TRUE(ParseGuid("{fc284b71-491f-11d4-9951-0000f46204f1}", &read));
  EXPECT_EQ(FormatGuid(read), "{FC284B71-491F-11D4-9951-0000F46204F1}");
  // The first group fills Data1 as a number. Data4 takes the last two groups byte by byte, from
  // 0x99 of "9951" to 0xF1 at the end.
  EXPECT_EQ(read.Data1, 0xFC284B71u);
  EXPECT_EQ(read.Data4[0], 0x99);
  EXPECT_EQ(read.Data4[7], 0xF1);
  // In turn: no braces, one digit short, a wrong separator, a digit that is not hexadecimal, and
  // no text at all.
  for (const char* bad : {"FC284B71-491F-11D4-9951-0000F46204F1", "{FC284B71-491F-11D4-9951-0000F46204F}",
                          "{FC284B71+491F-11D4-9951-0000F46204F1}", "{FC284B71-491F-11D4-9951-0000F46204G1}", ""}) {
    EXPECT_FALSE(ParseGuid(bad, &read)) << bad;
  }
}

}  // namespace

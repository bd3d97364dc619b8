// Calls through COleDispatchDriver reach an automation object with the arguments the VTS_
// list names (texts converted to UTF-16, variables passed by reference written back, floats
// kept), bring its results back in the type asked for, and throw what the object or the call
// got wrong.
#include "platform/afx/ole_dispatch_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/dispatch_object.h"

namespace {

constexpr CLSID kStoreClass = {0x2D5F7A10, 0x6C3B, 0x4E21, {0x8A, 0x90, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}};
constexpr DISPID kCount = 0x60030002;
constexpr DISPID kReadText = 0x60030009;
constexpr DISPID kWriteText = 0x6003000b;
constexpr DISPID kRender = 192;
constexpr DISPID kWidth = 10;
constexpr DISPID kName = 20;
constexpr DISPID kChild = 21;
constexpr DISPID kBreak = 30;

bool storeAlive = false;

// A store of texts by folder and field, with a picture size, as the tests' automation object.
class Store : public DispatchObject {
 public:
  static inline std::u16string written;
  static inline float rendered[4] = {0, 0, 0, 0};

  Store() {
    storeAlive = true;
    AddMethod(kCount, "Count", 2, [](DispatchCall& call) {
      LONG folder;
      auto* count = static_cast<LONG*>(call.Reference(1, VT_I4));
      if (FAILED(call.GetLong(0, &folder)) || count == nullptr) return call.error();
      bool known = folder == 100;
      if (known) *count = 7;
      call.Result().vt = VT_BOOL;
      call.Result().boolVal = known ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
    AddMethod(kReadText, "ReadText", 3, [](DispatchCall& call) {
      auto* text = static_cast<BSTR*>(call.Reference(2, VT_BSTR));
      if (text == nullptr) return call.error();
      SysFreeString(*text);
      *text = SysAllocString(u"山田 太郎");
      call.Result().vt = VT_BOOL;
      call.Result().boolVal = VARIANT_TRUE;
      return S_OK;
    });
    AddMethod(kWriteText, "WriteText", 3, [](DispatchCall& call) {
      auto* text = static_cast<BSTR*>(call.Reference(2, VT_BSTR));
      if (text == nullptr) return call.error();
      written.assign(*text, SysStringLen(*text));
      call.Result().vt = VT_BOOL;
      call.Result().boolVal = VARIANT_TRUE;
      return S_OK;
    });
    AddMethod(kRender, "Render", 4, [](DispatchCall& call) {
      for (UINT i = 0; i < 4; ++i) {
        if (FAILED(call.GetFloat(i, &rendered[i]))) return call.error();
      }
      return S_OK;
    });
    AddProperty(
        kWidth, "Width",
        [this](DispatchCall& call) {
          call.Result().vt = VT_R4;
          call.Result().fltVal = width_;
          return S_OK;
        },
        [this](DispatchCall& call) { return call.GetFloat(0, &width_); });
    AddProperty(
        kName, "Name",
        [this](DispatchCall& call) {
          call.Result().vt = VT_BSTR;
          call.Result().bstrVal = SysAllocStringFromCp932(name_.c_str());
          return S_OK;
        },
        [this](DispatchCall& call) { return call.GetText(0, &name_); });
    AddProperty(
        kChild, "Child",
        [](DispatchCall& call) {
          call.Result().vt = VT_DISPATCH;
          return CreateDispatchObject<Store>(IID_IDispatch, reinterpret_cast<void**>(&call.Result().pdispVal));
        },
        nullptr);
    AddMethod(kBreak, "Break", 0, [](DispatchCall& call) { return call.Fail(11, "ﾃﾞｰﾀがありません"); });
  }
  ~Store() override { storeAlive = false; }

 private:
  float width_ = 0;
  std::string name_ = "既定";
};

class DispatchDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AfxOleInit());
    ASSERT_TRUE(store_.CreateDispatch("Vrn.TestStore"));
  }
  void TearDown() override {
    store_.ReleaseDispatch();
    CoUninitialize();
  }

  ComClassRegistration registration_{kStoreClass, "Vrn.TestStore", CreateDispatchObject<Store>};
  COleDispatchDriver store_;
};

TEST_F(DispatchDriver, VariablesPassedByReferenceComeBackFilled) {
  static BYTE parameters[] = VTS_I4 VTS_PI4;
  LONG count = -1;
  BOOL found = FALSE;
  store_.InvokeHelper(kCount, DISPATCH_METHOD, VT_BOOL, &found, parameters, LONG(100), &count);
  EXPECT_TRUE(found);
  EXPECT_EQ(count, 7);

  count = -1;
  store_.InvokeHelper(kCount, DISPATCH_METHOD, VT_BOOL, &found, parameters, LONG(500), &count);
  EXPECT_FALSE(found);
  EXPECT_EQ(count, -1);
}

TEST_F(DispatchDriver, TextsCrossAsUtf16BothWays) {
  static BYTE parameters[] = VTS_I4 VTS_I4 VTS_PBSTR;
  BSTR text = CString("ｱﾗｰﾑ 住所").AllocSysString();
  BOOL done = FALSE;
  store_.InvokeHelper(kWriteText, DISPATCH_METHOD, VT_BOOL, &done, parameters, LONG(100), LONG(101), &text);
  EXPECT_TRUE(done);
  EXPECT_EQ(Store::written, u"ｱﾗｰﾑ 住所");

  store_.InvokeHelper(kReadText, DISPATCH_METHOD, VT_BOOL, &done, parameters, LONG(100), LONG(101), &text);
  EXPECT_EQ(Cp932FromBstr(text), "山田 太郎");  // the old text was freed by the object
  SysFreeString(text);

  store_.SetProperty(kName, VT_BSTR, "ﾋﾟｸｽﾙｯｸ");
  CString name;
  store_.GetProperty(kName, VT_BSTR, &name);
  EXPECT_EQ(name, CString("ﾋﾟｸｽﾙｯｸ"));
}

TEST_F(DispatchDriver, FloatsAndPropertiesKeepTheirValues) {
  static BYTE parameters[] = VTS_I4 VTS_R4 VTS_R4 VTS_R4;
  store_.InvokeHelper(kRender, DISPATCH_METHOD, VT_EMPTY, nullptr, parameters, LONG(17), 0.5f, 100.0f, 75.25f);
  EXPECT_EQ(Store::rendered[0], 17.0f);
  EXPECT_EQ(Store::rendered[1], 0.5f);
  EXPECT_EQ(Store::rendered[3], 75.25f);

  store_.SetProperty(kWidth, VT_R4, 640.0f);
  float width = 0;
  store_.GetProperty(kWidth, VT_R4, &width);
  EXPECT_EQ(width, 640.0f);
  LONG asLong = 0;
  store_.GetProperty(kWidth, VT_I4, &asLong);  // converted to the type asked for
  EXPECT_EQ(asLong, 640);
}

TEST_F(DispatchDriver, AnObjectResultIsTheCallersReference) {
  IDispatch* child = nullptr;
  store_.GetProperty(kChild, VT_DISPATCH, &child);
  ASSERT_NE(child, nullptr);
  COleDispatchDriver held(child);  // takes the reference over
  float width = -1;
  held.GetProperty(kWidth, VT_R4, &width);
  EXPECT_EQ(width, 0.0f);
}

TEST_F(DispatchDriver, FailuresAreThrownWithWhatTheObjectSaid) {
  try {
    store_.InvokeHelper(kBreak, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const COleDispatchException& error) {
    EXPECT_EQ(error.m_wCode, 11);
    EXPECT_EQ(error.m_strDescription, CString("ﾃﾞｰﾀがありません"));
  }
  struct Case {
    const char* what;
    std::function<void()> call;
    SCODE sc;
  };
  static BYTE twoLongs[] = VTS_I4 VTS_I4;
  const Case cases[] = {
      {"no such member", [&] { store_.InvokeHelper(99, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr); },
       DISP_E_MEMBERNOTFOUND},
      {"a result that has no form of the type",
       [&] {
         LONG number;
         store_.GetProperty(kName, VT_I4, &number);
       },
       DISP_E_TYPEMISMATCH},
      {"a value where a variable was wanted",
       [&] {
         BOOL found;
         store_.InvokeHelper(kCount, DISPATCH_METHOD, VT_BOOL, &found, twoLongs, LONG(100), LONG(0));
       },
       DISP_E_TYPEMISMATCH},
      {"no object held",
       [&] {
         COleDispatchDriver empty;
         empty.InvokeHelper(kBreak, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
       },
       E_UNEXPECTED},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const COleDispatchException&) {
      ADD_FAILURE() << c.what << ": blamed on the object";
    } catch (const COleException& error) {
      EXPECT_EQ(error.m_sc, c.sc) << c.what;
    }
  }
}

TEST_F(DispatchDriver, HoldingFollowsTheReferenceCount) {
  {
    COleDispatchDriver copy(store_);
    store_.ReleaseDispatch();
    EXPECT_TRUE(storeAlive);  // the copy holds its own reference
    IDispatch* detached = copy.DetachDispatch();
    COleDispatchDriver borrowed(detached, FALSE);
    borrowed.ReleaseDispatch();
    EXPECT_TRUE(storeAlive);  // a borrowed object is not released
    detached->Release();
  }
  EXPECT_FALSE(storeAlive);
}

TEST_F(DispatchDriver, AClassThatCannotBeMadeIsReported) {
  COleDispatchDriver other;
  COleException error;
  EXPECT_FALSE(other.CreateDispatch("Outlook.Application", &error));
  EXPECT_EQ(error.m_sc, CO_E_CLASSSTRING);
  const CLSID unknown = {9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}};
  EXPECT_FALSE(other.CreateDispatch(unknown, &error));
  EXPECT_EQ(error.m_sc, REGDB_E_CLASSNOTREG);
  EXPECT_EQ(other.m_lpDispatch, nullptr);
}

}  // namespace

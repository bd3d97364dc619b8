// An object built on the dispatch table answers calls as an automation client makes them:
// names to ids without regard to case, arguments in their natural order, values by reference
// written back, property puts through the named argument, and every malformed call refused
// with its own error.
#include "platform/base/dispatch_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lives outside the object so that a test can still ask after the object is deleted.
bool sampleAlive = false;

// Offers one member for each kind of call under test: converted arguments, references, a writable
// and a read-only property, an own error, and a property with an index. The tests call by the ids
// given here, so an id cannot change alone.
class Sample : public DispatchObject {
 public:
  Sample() {
    sampleAlive = true;
    AddMethod(1, "Describe", 2, [](DispatchCall& call) {
      LONG number;
      std::string text;
      // The first conversion that fails ends the method, and call.error() hands its code on to the
      // caller.
      if (FAILED(call.GetLong(0, &number)) || FAILED(call.GetText(1, &text))) return call.error();
      call.Result().vt = VT_BSTR;
      call.Result().bstrVal = SysAllocStringFromCp932((std::to_string(number) + ":" + text).c_str());
      return S_OK;
    });
    AddMethod(2, "Fill", 2, [](DispatchCall& call) {
      // Reference asks for an argument passed by reference with exactly this type. An argument
      // passed by value gives null, which leads to DISP_E_TYPEMISMATCH.
      auto* count = static_cast<LONG*>(call.Reference(0, VT_I4));
      auto* text = static_cast<BSTR*>(call.Reference(1, VT_BSTR));
      if (count == nullptr || text == nullptr) return call.error();
      *count = 3;
      // The old text is read before it is freed, and the caller's pointer then takes the new
      // string. The caller owns that string afterwards and has to free it.
      std::string filled = "filled " + Cp932FromBstr(*text);
      SysFreeString(*text);
      *text = SysAllocStringFromCp932(filled.c_str());
      return S_OK;
    });
    // Width is the one property here with a setter. Both functions capture this, so they work on
    // the width_ of the object that owns them.
    AddProperty(
        3, "Width",
        [this](DispatchCall& call) {
          call.Result().vt = VT_R4;
          call.Result().fltVal = width_;
          return S_OK;
        },
        [this](DispatchCall& call) { return call.GetFloat(0, &width_); });
    // The null setter makes Title read-only: a put is answered with DISP_E_MEMBERNOTFOUND, as if
    // the member did not exist for that call.
    AddProperty(
        4, "Title",
        [](DispatchCall& call) {
          call.Result().vt = VT_BSTR;
          call.Result().bstrVal = SysAllocStringFromCp932("ﾋﾟﾝﾄﾗ");
          return S_OK;
        },
        nullptr);
    AddMethod(5, "Explode", 0, [](DispatchCall& call) { return call.Fail(7, "壊れました"); });
    // The closing 1 is the number of arguments the getter takes, so Item is read with an index.
    AddProperty(
        6, "Item",
        [](DispatchCall& call) {
          LONG index;
          if (FAILED(call.GetLong(0, &index))) return call.error();
          call.Result().vt = VT_I4;
          call.Result().lVal = index * 10;
          return S_OK;
        },
        nullptr, 1);
  }
  ~Sample() override { sampleAlive = false; }

 private:
  float width_ = 0;
};

VARIANT Long(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

// Allocates a string that the VARIANT then owns. Passed to Call, it is freed there.
VARIANT Text(const char* cp932) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocStringFromCp932(cp932);
  return v;
}

class DispatchObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The new object starts with one reference, held by object_ and given up in TearDown.
    ASSERT_EQ(CreateDispatchObject<Sample>(IID_IDispatch, reinterpret_cast<void**>(&object_)), S_OK);
  }
  void TearDown() override {
    if (object_ != nullptr) object_->Release();
  }

  // Calls with the arguments given first first, as a client writes them.
  HRESULT Call(DISPID id, WORD flags, std::vector<VARIANT> arguments, VARIANT* result, UINT* argumentError = nullptr,
               EXCEPINFO* exception = nullptr, bool named = false) {
    // DISPPARAMS carries arguments last first, so they are turned round here and the method sees
    // them in natural order again.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPID put = DISPID_PROPERTYPUT;
    // For a put, the new value is marked with the name DISPID_PROPERTYPUT. Names belong to the
    // front of the array, so the last argument given becomes the named one.
    DISPPARAMS params = {reversed.data(), named ? &put : nullptr, UINT(reversed.size()), named ? 1u : 0u};
    if (result != nullptr) VariantInit(result);
    HRESULT answer = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception, argumentError);
    // Call uses up its arguments: owned strings are freed here, so a VARIANT holding one must not
    // be used after the call. For a by-reference VARIANT, VariantClear leaves the caller's
    // variable alone.
    for (VARIANT& v : reversed) VariantClear(&v);
    return answer;
  }

  IDispatch* object_ = nullptr;
};

TEST_F(DispatchObjectTest, NamesFindTheirIdsWithoutRegardToCase) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"wIDTH")};
  DISPID id = 0;
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
  EXPECT_EQ(id, 3);

  LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Height")};
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, unknown, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);

  // The first name is the member and the others are its arguments. Argument names are not known,
  // so the call as a whole fails, yet the member's id is still filled in.
  LPOLESTR withArgument[] = {const_cast<LPOLESTR>(u"Describe"), const_cast<LPOLESTR>(u"number")};
  DISPID ids[2] = {0, 0};
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, withArgument, 2, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);

  // A name has to match in full; the beginning of "Width" is not enough.
  LPOLESTR prefix[] = {const_cast<LPOLESTR>(u"Wid")};
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, prefix, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
}

TEST_F(DispatchObjectTest, AMethodSeesItsArgumentsInTheirOrderConvertedToItsTypes) {
  VARIANT result;
  ASSERT_EQ(Call(1, DISPATCH_METHOD, {Text("12"), Long(5)}, &result), S_OK);
  EXPECT_EQ(Cp932FromBstr(result.bstrVal), "12:5");  // "12" became a number, 5 a text
  VariantClear(&result);
  // A Basic client asks for a method's value as a get.
  ASSERT_EQ(Call(1, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {Long(1), Text("ｱ")}, &result), S_OK);
  EXPECT_EQ(Cp932FromBstr(result.bstrVal), "1:ｱ");
  VariantClear(&result);
}

TEST_F(DispatchObjectTest, ValuesPassedByReferenceAreWrittenBack) {
  LONG count = 0;
  BSTR text = SysAllocStringFromCp932("old");
  VARIANT byCount;
  VariantInit(&byCount);
  byCount.vt = VT_I4 | VT_BYREF;
  byCount.plVal = &count;
  VARIANT byText;
  VariantInit(&byText);
  byText.vt = VT_BSTR | VT_BYREF;
  byText.pbstrVal = &text;
  // Both VARIANTs only point at count and text, so those variables show the result after Call has
  // cleared its copies. The string put into text is freed at the end of the test.
  EXPECT_EQ(Call(2, DISPATCH_METHOD, {byCount, byText}, nullptr), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Cp932FromBstr(text), "filled old");
  SysFreeString(text);
}

TEST_F(DispatchObjectTest, PropertiesAreReadAndWrittenThroughTheNamedValue) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  // The value goes in as a double and comes back as a float. 320 is exact in both, so the
  // comparison below can ask for equality.
  value.dblVal = 320;
  EXPECT_EQ(Call(3, DISPATCH_PROPERTYPUT, {value}, nullptr, nullptr, nullptr, true), S_OK);
  VARIANT result;
  ASSERT_EQ(Call(3, DISPATCH_PROPERTYGET, {}, &result), S_OK);
  EXPECT_EQ(result.vt, VT_R4);
  EXPECT_EQ(result.fltVal, 320.0f);

  ASSERT_EQ(Call(6, DISPATCH_PROPERTYGET, {Long(4)}, &result), S_OK);
  // Item multiplies its index by ten, so 4 gives 40 and shows that the index arrived.
  EXPECT_EQ(result.lVal, 40);
}

TEST_F(DispatchObjectTest, MalformedCallsAreRefusedEachWithItsError) {
  struct Case {
    const char* what;
    DISPID id;
    WORD flags;
    std::vector<VARIANT> arguments;
    bool named;
    HRESULT result;
  };
  std::vector<Case> cases;
  cases.push_back({"no such member", 99, DISPATCH_METHOD, {}, false, DISP_E_MEMBERNOTFOUND});
  cases.push_back({"too few arguments", 1, DISPATCH_METHOD, {Long(1)}, false, DISP_E_BADPARAMCOUNT});
  cases.push_back({"too many arguments", 5, DISPATCH_METHOD, {Long(1)}, false, DISP_E_BADPARAMCOUNT});
  cases.push_back({"a put without its named value", 3, DISPATCH_PROPERTYPUT, {Long(1)}, false, DISP_E_PARAMNOTFOUND});
  cases.push_back({"a put of a read-only property", 4, DISPATCH_PROPERTYPUT, {Long(1)}, true, DISP_E_MEMBERNOTFOUND});
  cases.push_back({"a property called as a method", 3, DISPATCH_METHOD, {}, false, DISP_E_MEMBERNOTFOUND});
  cases.push_back({"a named argument to a method", 1, DISPATCH_METHOD, {Long(1), Long(2)}, true, DISP_E_NONAMEDARGS});
  cases.push_back({"a by-reference argument passed by value", 2, DISPATCH_METHOD, {Long(1), Text("x")}, false,
                   DISP_E_TYPEMISMATCH});
  // Every case runs once, because Call frees the strings in its arguments. The result can start
  // out unset here, as Call initialises it before the invoke.
  for (Case& c : cases) {
    VARIANT result;
    EXPECT_EQ(Call(c.id, c.flags, c.arguments, &result, nullptr, nullptr, c.named), c.result) << c.what;
    VariantClear(&result);
  }

  // The error position counts in the array as sent, not as written. "twelve" is argument 0 of 2
  // and so travels at index 1; the 99 shows that the position was really set.
  VARIANT result;
  UINT position = 99;
  EXPECT_EQ(Call(1, DISPATCH_METHOD, {Text("twelve"), Long(5)}, &result, &position), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(position, 1u);  // the first argument, which travels second in the reversed array

  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  const IID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(object_->Invoke(5, other, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), DISP_E_UNKNOWNINTERFACE);
  // Claims two arguments but gives no array. The count fits Describe, so the missing array itself
  // must be what is refused.
  DISPPARAMS missing = {nullptr, nullptr, 2, 0};
  EXPECT_EQ(object_->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &missing, nullptr, nullptr, nullptr), E_INVALIDARG);
}

TEST_F(DispatchObjectTest, TheObjectsOwnErrorReachesTheCaller) {
  EXCEPINFO exception;
  // The code and text given to Fail travel in EXCEPINFO, while the call itself answers
  // DISP_E_EXCEPTION. The description belongs to the caller, who frees it below.
  EXPECT_EQ(Call(5, DISPATCH_METHOD, {}, nullptr, nullptr, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.wCode, 7);
  EXPECT_EQ(Cp932FromBstr(exception.bstrDescription), "壊れました");
  SysFreeString(exception.bstrDescription);
}

TEST_F(DispatchObjectTest, TheLastReleaseDeletesTheObjectAndOnlyKnownInterfacesAreGiven) {
  void* unknown = nullptr;
  ASSERT_EQ(object_->QueryInterface(IID_IUnknown, &unknown), S_OK);
  void* factory = reinterpret_cast<void*>(1);
  EXPECT_EQ(object_->QueryInterface(IID_IClassFactory, &factory), E_NOINTERFACE);
  EXPECT_EQ(factory, nullptr);
  // Creation and QueryInterface made two references, so this release leaves one and the object
  // must live on.
  EXPECT_EQ(object_->Release(), 1u);
  // The fixture's reference is gone; without this, TearDown would release the deleted object
  // again.
  object_ = nullptr;
  EXPECT_TRUE(sampleAlive);
  EXPECT_EQ(static_cast<IUnknown*>(unknown)->Release(), 0u);
  EXPECT_FALSE(sampleAlive);
}

}  // namespace

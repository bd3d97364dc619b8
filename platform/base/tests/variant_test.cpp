// Automation values convert between numbers, Booleans and texts as clients expect (rounding
// half to even, overflow and type errors reported, the old value freed only on success), and
// own their texts and object references.
#include "platform/base/variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/dispatch_object.h"

namespace {

VARIANT OfType(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}

VARIANT Long(LONG value) {
  VARIANT v = OfType(VT_I4);
  v.lVal = value;
  return v;
}

VARIANT Double(double value) {
  VARIANT v = OfType(VT_R8);
  v.dblVal = value;
  return v;
}

VARIANT Float(float value) {
  VARIANT v = OfType(VT_R4);
  v.fltVal = value;
  return v;
}

VARIANT Bool(bool value) {
  VARIANT v = OfType(VT_BOOL);
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

VARIANT Text(const char* cp932) {
  VARIANT v = OfType(VT_BSTR);
  v.bstrVal = SysAllocStringFromCp932(cp932);
  return v;
}

// A value as text, to compare results of any type.
std::string Show(const VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY: return "empty";
    case VT_I2: return "i2:" + std::to_string(v.iVal);
    case VT_I4: return "i4:" + std::to_string(v.lVal);
    case VT_R4: return "r4:" + std::to_string(v.fltVal);
    case VT_R8: return "r8:" + std::to_string(v.dblVal);
    case VT_BOOL: return "bool:" + std::to_string(v.boolVal);
    case VT_BSTR: return "text:" + Cp932FromBstr(v.bstrVal);
    default: return "vt:" + std::to_string(v.vt);
  }
}

TEST(Variant, ConversionsFollowTheAutomationRules) {
  struct Case {
    const char* what;
    std::function<VARIANT()> source;
    VARTYPE target;
    USHORT flags;
    HRESULT result;
    std::string value;
  };
  const Case cases[] = {
      {"a number as text", [] { return Long(-7); }, VT_BSTR, 0, S_OK, "text:-7"},
      {"half rounds to even (down)", [] { return Double(2.5); }, VT_I4, 0, S_OK, "i4:2"},
      {"half rounds to even (up)", [] { return Double(3.5); }, VT_I4, 0, S_OK, "i4:4"},
      {"negative half", [] { return Double(-2.5); }, VT_I2, 0, S_OK, "i2:-2"},
      {"16 bits overflow", [] { return Long(40000); }, VT_I2, 0, DISP_E_OVERFLOW, ""},
      {"16 bits at the limit", [] { return Long(-32768); }, VT_I2, 0, S_OK, "i2:-32768"},
      {"32 bits overflow from text", [] { return Text("3000000000"); }, VT_I4, 0, DISP_E_OVERFLOW, ""},
      {"text with blanks", [] { return Text(" 12 "); }, VT_I4, 0, S_OK, "i4:12"},
      {"text with an exponent", [] { return Text("1e3"); }, VT_I4, 0, S_OK, "i4:1000"},
      {"text that is no number", [] { return Text("12abc"); }, VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
      {"full-width digits are no number", [] { return Text("１２"); }, VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
      {"the word True to a Boolean", [] { return Text("true"); }, VT_BOOL, 0, S_OK, "bool:-1"},
      {"the word True is no number", [] { return Text("True"); }, VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
      {"a Boolean as a number", [] { return Bool(true); }, VT_I4, 0, S_OK, "i4:-1"},
      {"a Boolean as text", [] { return Bool(true); }, VT_BSTR, 0, S_OK, "text:-1"},
      {"a Boolean as a word", [] { return Bool(false); }, VT_BSTR, VARIANT_ALPHABOOL, S_OK, "text:False"},
      {"a number to a Boolean", [] { return Long(5); }, VT_BOOL, 0, S_OK, "bool:-1"},
      {"a float as text", [] { return Float(0.1f); }, VT_BSTR, 0, S_OK, "text:0.1"},
      {"a double as text", [] { return Double(1234.5); }, VT_BSTR, 0, S_OK, "text:1234.5"},
      {"a long to a float", [] { return Long(320); }, VT_R4, 0, S_OK, "r4:320.000000"},
      {"empty to a number", [] { return OfType(VT_EMPTY); }, VT_I4, 0, S_OK, "i4:0"},
      {"empty to text", [] { return OfType(VT_EMPTY); }, VT_BSTR, 0, S_OK, "text:"},
      {"null to a number", [] { return OfType(VT_NULL); }, VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
      {"a target this layer lacks", [] { return Long(1); }, 7 /* VT_DATE */, 0, DISP_E_BADVARTYPE, ""},
      {"a text to itself", [] { return Text("ｱﾗｰﾑ"); }, VT_BSTR, 0, S_OK, "text:ｱﾗｰﾑ"},
  };
  for (const Case& c : cases) {
    VARIANT source = c.source();
    VARIANT dest;
    VariantInit(&dest);
    EXPECT_EQ(VariantChangeType(&dest, &source, c.flags, c.target), c.result) << c.what;
    if (c.result == S_OK) {
      EXPECT_EQ(Show(dest), c.value) << c.what;
    } else {
      EXPECT_EQ(dest.vt, VT_EMPTY) << c.what;
    }
    VariantClear(&source);
    VariantClear(&dest);
  }
}

TEST(Variant, AValuePassedByReferenceIsReadThroughIt) {
  LONG count = 42;
  VARIANT byReference = OfType(VT_I4 | VT_BYREF);
  byReference.plVal = &count;
  VARIANT text;
  VariantInit(&text);
  ASSERT_EQ(VariantChangeType(&text, &byReference, 0, VT_BSTR), S_OK);
  EXPECT_EQ(Show(text), "text:42");
  VariantClear(&text);

  VARIANT inner = Text("7");
  VARIANT toVariant = OfType(VT_VARIANT | VT_BYREF);
  toVariant.pvarVal = &inner;
  VARIANT number;
  VariantInit(&number);
  ASSERT_EQ(VariantChangeType(&number, &toVariant, 0, VT_I2), S_OK);
  EXPECT_EQ(Show(number), "i2:7");
  VariantClear(&inner);

  VARIANT dangling = OfType(VT_I4 | VT_BYREF);
  EXPECT_EQ(VariantChangeType(&number, &dangling, 0, VT_I4), E_INVALIDARG);
}

TEST(Variant, ConvertingInPlaceFreesTheOldTextAndAFailureKeepsIt) {
  VARIANT value = Text("15");
  ASSERT_EQ(VariantChangeType(&value, &value, 0, VT_I4), S_OK);  // the text is freed (no leak)
  EXPECT_EQ(Show(value), "i4:15");

  VARIANT kept = Text("keep");
  VARIANT bad = Text("abc");
  EXPECT_EQ(VariantChangeType(&kept, &bad, 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Show(kept), "text:keep");
  VariantClear(&kept);
  VariantClear(&bad);
}

class Probe : public DispatchObject {};

ULONG References(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

TEST(Variant, CopiesOwnTheirTextAndHoldTheirOwnReference) {
  VARIANT text = Text("住所");
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  VariantClear(&text);
  EXPECT_EQ(Show(copy), "text:住所");  // still readable after the original is freed
  VariantClear(&copy);

  IDispatch* object = nullptr;
  ASSERT_EQ(CreateDispatchObject<Probe>(IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
  VARIANT held = OfType(VT_DISPATCH);
  held.pdispVal = object;  // takes the maker's reference
  VARIANT second;
  VariantInit(&second);
  ASSERT_EQ(VariantCopy(&second, &held), S_OK);
  EXPECT_EQ(References(object), 2u);
  VARIANT asUnknown;
  VariantInit(&asUnknown);
  ASSERT_EQ(VariantChangeType(&asUnknown, &held, 0, VT_UNKNOWN), S_OK);
  EXPECT_EQ(References(object), 3u);
  VARIANT asNumber;
  VariantInit(&asNumber);
  EXPECT_EQ(VariantChangeType(&asNumber, &held, 0, VT_I4), DISP_E_TYPEMISMATCH);
  VariantClear(&asUnknown);
  VariantClear(&second);
  EXPECT_EQ(References(object), 1u);
  VariantClear(&held);  // the last reference: the object is gone (ASan would see it leak)
}

TEST(Variant, AnUnknownTypeIsNotTouched) {
  VARIANT odd = OfType(0x77);
  EXPECT_EQ(VariantClear(&odd), DISP_E_BADVARTYPE);
  EXPECT_EQ(odd.vt, 0x77);
  VARIANT dest;
  VariantInit(&dest);
  EXPECT_EQ(VariantCopy(&dest, &odd), DISP_E_BADVARTYPE);
}

}  // namespace

// The field services of the address pages: telephone types and the delimiter, which mail and
// web texts reach the desktop's opener, and the communication library that dials taken from the
// program's folder alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "address/entry/adrs_field_helper.h"
#include "platform/base/folders.h"
#include "platform/base/modules.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stand_in_opener.h"
#include "util/tests/comm_library/comm_library.h"

namespace {

class FieldHelperTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    SetPhoneTypes({PhoneType(1, "TEL", 0), PhoneType(2, "携帯", 1), PhoneType(0x01000003, "携帯", 1),
                   PhoneType(0x01000004, "携帯電話", 1), PhoneType(0x02000005, "自宅", 0)});
  }
  CAdrsFieldHelper helper_;
  ScriptedResponder boxes_;
};

}  // namespace

TEST_F(FieldHelperTest, TypesAreFoundAndMappedBetweenSets) {
  const int32_t slots[8] = {0, 0x01000003, 2, 1, 0, 0, 0, 0};
  EXPECT_EQ(helper_.FindPhoneSlotOfType(1, slots), 1);
  EXPECT_EQ(helper_.FindPhoneSlotOfType(0, slots), 3);
  EXPECT_EQ(helper_.FindPhoneSlotOfType(5, slots), -1);
  EXPECT_EQ(helper_.IndexOfPhoneType(0x01000004), 3);
  EXPECT_EQ(helper_.IndexOfPhoneType(77), -1);
  EXPECT_EQ(helper_.FindPhoneTypeInGroup(1, 1), 0x01000003u);
  EXPECT_EQ(helper_.FindPhoneTypeInGroup(0, 1), 0u);
  EXPECT_EQ(helper_.MapPhoneType(0x01000004, 1), 0x01000004u) << "already of the set";
  EXPECT_EQ(helper_.MapPhoneType(2, 1), 0x01000003u) << "same kind and name";
  EXPECT_EQ(helper_.MapPhoneType(1, 2), 0x02000005u) << "same kind, another name";
  EXPECT_EQ(helper_.MapPhoneType(99, 1), 0u);
}

TEST_F(FieldHelperTest, TheDelimiterIsRefusedWithItsMessage) {
  EXPECT_TRUE(helper_.CheckPhoneDelimiter("03-1234-5678", 0, 0, 0, nullptr, 0));
  EXPECT_FALSE(helper_.CheckPhoneDelimiter("03|1234", 0, 0, 0, nullptr, 0));
  ASSERT_EQ(boxes_.asked().size(), 1u);
  EXPECT_EQ(boxes_.asked()[0].text, "電話番号に区切り文字(|)は使用できません。");
  EXPECT_EQ(boxes_.asked()[0].caption, "エラー");
  const TelTypeItem table[] = {PhoneType(1, "TEL", 0)};
  EXPECT_TRUE(helper_.CheckPhoneDelimiter("1", 0, 1, 1, table, 1));
  EXPECT_FALSE(helper_.CheckPhoneDelimiter("1", 0, 1, 2, table, 1));
  EXPECT_EQ(boxes_.asked().size(), 1u) << "an unknown type is refused without a message";
}

TEST_F(FieldHelperTest, OnlyWebLinksAndOnePlainAddressReachTheOpenerAsOneArgument) {
  StandInOpener opener(scratch_.path());
  helper_.OpenUrl("  https://www.example.jp/a?b=1&c=(2)  ");
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://www.example.jp/a?b=1&c=(2)"}));
  helper_.SendMail(" taro.yamada@example.co.jp ");
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"mailto:taro.yamada@example.co.jp"}));
  EXPECT_TRUE(boxes_.asked().empty());

  const struct {
    bool mail;
    const char* text;
  } refused[] = {
      {false, "file:///etc/passwd"}, {false, "/etc/passwd"},          {false, "https://a.example/$(id)"},
      {false, "https://a.example/;reboot"}, {false, "http://a.example/`id`"}, {false, "javascript:alert(1)"},
      {false, "https://a.example/x y"},     {true, "a@b?attach=x"},           {true, "a@example.jp,b@example.jp"},
      {true, "-oProxyCommand=x@example.jp"},
  };
  for (const auto& c : refused) {
    const size_t before = boxes_.asked().size();
    if (c.mail)
      helper_.SendMail(c.text);
    else
      helper_.OpenUrl(c.text);
    EXPECT_EQ(boxes_.asked().size(), before + 1) << c.text;
    EXPECT_FALSE(opener.HasRun()) << c.text;
  }
  // Nothing at all for an empty text.
  const size_t before = boxes_.asked().size();
  helper_.OpenUrl("   ");
  helper_.SendMail("");
  helper_.Dial("  ", 0);
  EXPECT_EQ(boxes_.asked().size(), before);
  EXPECT_FALSE(opener.HasRun());
}

TEST_F(FieldHelperTest, TheDialGoesToTheCommunicationLibraryInTheProgramsFolderOnly) {
  namespace fs = std::filesystem;
  const fs::path built = ProgramFolder();
  // The program's folder ends in "bin"; copies of the library also lie beside it, under the
  // name a path joined without a separator reaches, and one folder up.
  const fs::path program = scratch_.Path("bin");
  fs::create_directory(program);
  const std::string copies[] = {(program / "vrncomm.so").string(), scratch_.Path("binvrncomm.so"),
                                scratch_.Path("vrncomm.so")};
  for (const std::string& copy : copies) fs::copy_file(built / "testcomm.so", copy);
  ScopedVariables variables;
  variables.Set("VRN_PROGRAM_DIR", program.c_str());
  // Each copy held by the test, so that what it keeps lasts past the helper's letting go of it.
  HMODULE held[3] = {};
  GetCommLibraryCallsProc calls[3] = {};
  for (int i = 0; i < 3; ++i) {
    held[i] = LoadLibraryA(copies[i].c_str());
    ASSERT_NE(held[i], 0u) << copies[i];
    calls[i] = reinterpret_cast<GetCommLibraryCallsProc>(GetProcAddress(held[i], "GetCommLibraryCalls"));
    ASSERT_NE(calls[i], nullptr);
  }

  helper_.Dial(" 03-1234-5678 ", HWND(7));
  EXPECT_EQ(calls[0]().dials, 1);
  EXPECT_STREQ(calls[0]().lastNumber, "03-1234-5678");
  EXPECT_EQ(calls[0]().lastOwner, HWND(7));

  // Without it in the program's folder the copies outside are not taken: nothing is dialled.
  FreeLibrary(held[0]);
  fs::remove(copies[0]);
  helper_.Dial("03-1234-5678", 0);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(calls[i]().dials, 0) << copies[i];
    FreeLibrary(held[i]);
  }
  EXPECT_TRUE(boxes_.asked().empty());
}

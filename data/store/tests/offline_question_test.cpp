/*
 * Checks when a change to server data needs the user's consent because its server is not the
 * connected one, and how that server is named in the question. The fixture publishes hand-built
 * preferences that map divisions to servers, and the current server ID decides which of them
 * counts as connected. The answers pinned here are 2 for no question needed, 1 for No, 0 for Yes
 * and 3 for a refused move between servers.
 */
#include "data/store/offline_question.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/server/server_display_name.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "testsupport/scripted_responder.h"

namespace {

// Data-file preferences with divisions 10 (local), 13 (server 3) and 15 (server 5), and the
// servers 3 and 5.
class OfflineQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* data = reinterpret_cast<DataPrefs*>(prefs.data());
    data->divisionCount = 3;
    // GHND gives a movable, zero-filled block, so the preferences hold a handle that must be
    // locked to reach the entries.
    data->divisions = GlobalAlloc(GHND, 3 * sizeof(DivisionInf));
    auto* divisions = static_cast<DivisionInf*>(GlobalLock(data->divisions));
    DWORD keys[3] = {10, 13, 15};
    DWORD servers[3] = {0, 3, 5};
    for (int i = 0; i < 3; ++i) {
      divisions[i].key = keys[i];
      divisions[i].serverNumber = servers[i];
    }
    GlobalUnlock(data->divisions);
    data->serverCount = 2;
    data->servers = GlobalAlloc(GHND, 2 * sizeof(ServerInf));
    auto* list = static_cast<ServerInf*>(GlobalLock(data->servers));
    list[0].number = 3;
    // This name carries a login suffix and the other does not, so both forms reach the question's
    // text.
    std::strcpy(list[0].name, "本社~1A2B3C4D");
    list[1].number = 5;
    std::strcpy(list[1].name, "支店");
    GlobalUnlock(data->servers);
    SetDataPrefsPtr(data);
    ResetServerAccessState();
    SetCurrentServerID(3);
  }
  // The blocks are freed through the preferences, and the global pointer is cleared before the
  // vector it points into goes away with the fixture.
  void TearDown() override {
    auto* data = reinterpret_cast<DataPrefs*>(prefs.data());
    GlobalFree(data->divisions);
    GlobalFree(data->servers);
    SetDataPrefsPtr(nullptr);
    SetCurrentServerID(0);
    ResetServerAccessState();
  }
  std::vector<uint8_t> prefs = std::vector<uint8_t>(sizeof(DataPrefs), 0);
  ScriptedResponder responder;
};

TEST_F(OfflineQuestionTest, OnlyDataOfAServerNotConnectedNeedsTheQuestion) {
  struct Case {
    int division;
    int newDivision;
    // Server 3 is connected, so each division here is either local or on the connected server.
    int expected;
  } cases[] = {{13, 0, 2}, {10, 0, 2}, {10, 10, 2}, {13, 10, 2}, {10, 13, 2}, {13, 13, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(UpdateNoConnectServerDataOnLocalDB(c.division, c.newDivision), c.expected) << c.division << " " << c.newDivision;
  EXPECT_TRUE(responder.asked().empty());
}

TEST_F(OfflineQuestionTest, TheQuestionNamesTheServerWithoutItsLoginSuffix) {
  responder.Script({IDNO, IDYES});
  // Division 15 is on server 5 while server 3 is connected. In the next call the old division is
  // local and the target, 13, is on server 3 while 5 is connected, so either side can raise the
  // question.
  EXPECT_EQ(UpdateNoConnectServerDataOnLocalDB(15, 0), 1);
  SetCurrentServerID(5);
  EXPECT_EQ(UpdateNoConnectServerDataOnLocalDB(10, 13), 0);
  ASSERT_EQ(responder.asked().size(), 2u);
  EXPECT_EQ(responder.asked()[0].text, "支店ｻｰﾊﾞｰに接続されていないため、ﾃﾞｰﾀの更新はできません。\nﾛｰｶﾙﾃﾞｰﾀのみ更新しますか？");
  EXPECT_EQ(responder.asked()[1].text.rfind("本社ｻｰﾊﾞｰ", 0), 0u);
  EXPECT_EQ(responder.asked()[0].caption, "ﾈｯﾄﾜｰｸ");

  // Silenced, the question answers Yes without a box.
  SetMessageEnable(kMessageSilent);
  EXPECT_EQ(UpdateNoConnectServerDataOnLocalDB(13, 0), 0);
  EXPECT_EQ(responder.asked().size(), 2u);
}

TEST_F(OfflineQuestionTest, DataOfOneServerCannotMoveToAnother) {
  SetMessageEnable(kMessageSilent);
  // Silent mode does not hold back this notice: it is still recorded once, although the question
  // above is skipped.
  EXPECT_EQ(UpdateNoConnectServerDataOnLocalDB(13, 15), 3);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "ｻｰﾊﾞｰﾃﾞｰﾀは、別のｻｰﾊﾞｰﾃﾞｰﾀへの更新はできません。");
}

// The cut is at the last tilde, and only when exactly eight characters follow: "a~b~12345678"
// keeps "a~b", while seven characters stay. The kana case shows that characters are counted, not
// bytes, and that they need not be hex digits.
TEST(StripUserSuffix, CutsOnlyAnEightCharacterSuffix) {
  struct Case {
    const char* name;
    const char* stripped;
  } cases[] = {{"suzuki~0123ABCD", "suzuki"}, {"suzuki~0123ABC", "suzuki~0123ABC"},
               {"a~b~12345678", "a~b"},      {"plain", "plain"},
               {"佐藤~あいうえおかきく", "佐藤"}};
  for (const Case& c : cases) {
    // The suffix is cut in place, so the literal is copied to a writable buffer first.
    char name[80];
    std::strcpy(name, c.name);
    StripUserSuffix(name);
    EXPECT_STREQ(name, c.stripped);
  }
}

TEST(ServerDisplayName, AnEmptyListGivesNoName) {
  std::vector<uint8_t> prefs(sizeof(DataPrefs), 0);
  SetDataPrefsPtr(prefs.data());
  EXPECT_EQ(GetServerDisplayName(3), nullptr);
  SetDataPrefsPtr(nullptr);
}

}  // namespace

// A program killed (SIGKILL) at random moments while it edits memos, moves one and saves the
// data file, round after round: the next opening finds every memo, all of one round (the last
// saved, or the one that was being saved), never a memo lost, mixed or of two rounds, and the
// folder's chain in that round's order, whole both ways.
#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/store/data_file_ops.h"
#include "data/library_frame.h"
#include "memo/records/memo_chain_load.h"
#include "memo/tests/records/killed/memo_rounds.h"
#include "memo/tests/records/memo_file.h"
#include "testsupport/child_process.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kMemos = 6;
constexpr int kKills = 200;

int64_t NowUs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

class MemoKilledSaveTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    folder_ = NewMemo(1, RecKey{}, "箱", true);
    for (int i = 0; i < kMemos; ++i) {
      std::string title = "m" + std::to_string(i);
      RecKey key = NewMemo(1, folder_, title.c_str());
      MemoRecord memo = MemoRecord::Read(key);
      memo.SetText(MemoRoundText(0, title.c_str()));
      ASSERT_EQ(memo.Rewrite(), kRecordDone);
    }
    Save();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
    // One main program at a time: the saving program is the one while it runs.
    ASSERT_TRUE(TerminateDBFile());
    started_ = false;
  }
  void TearDown() override {
    if (!started_) InitDBFile(0);
    MemoFileTest::TearDown();
  }

  // The round the saved file holds, after checking that every memo is there, of that round,
  // and in its place; -1 when it is not so.
  int CheckedRound(const std::string& at) {
    ScriptedResponder responder;
    responder.Script({IDYES, IDYES, IDYES, IDYES});
    if (!InitDBFile(0)) {
      ADD_FAILURE() << at << ": the library does not start: " << GetFileError();
      return -1;
    }
    struct Ended {
      ~Ended() { TerminateDBFile(); }
    } ended;
    if (OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100) != 1) {
      ADD_FAILURE() << at << ": the file does not open: " << GetFileError();
      return -1;
    }
    int round = -1;
    std::vector<std::string> titles;
    RecKey previous{};
    bool whole = true;
    for (RecKey key = MemoRecord::ReadHead(folder_).Link(offsetof(MemoChain, firstChild));
         HasKey(key) && titles.size() <= kMemos;) {
      MemoRecord memo = MemoRecord::Read(key);
      if (memo.empty()) {
        ADD_FAILURE() << at << ": a memo of the chain is gone";
        whole = false;
        break;
      }
      const char* title = memo.chain().title;
      int its = MemoRoundOf(std::string(memo.Text()), title);
      EXPECT_GE(its, 0) << at << ": " << title << " holds a text of no round";
      if (round < 0) round = its;
      EXPECT_EQ(its, round) << at << ": " << title << " is of another round";
      whole = whole && its == round && SameKey(memo.Link(offsetof(MemoChain, previous)), previous) &&
              SameKey(memo.Link(offsetof(MemoChain, owner)), folder_);
      titles.push_back(title);
      previous = key;
      key = memo.Link(offsetof(MemoChain, next));
    }
    whole = whole && SameKey(MemoRecord::ReadHead(folder_).Link(offsetof(MemoChain, lastChild)), previous);
    EXPECT_TRUE(whole) << at << ": the chain is not whole both ways";
    EXPECT_EQ(int(titles.size()), kMemos) << at;
    // Each round moved the first memo to the end.
    for (size_t i = 0; whole && i < titles.size() && round >= 0; ++i)
      EXPECT_EQ(titles[i], "m" + std::to_string((size_t(round) + i) % kMemos)) << at << " place " << i;
    // Nothing beside the chain either: the full load finds the same memos, no other.
    MemoLoadTree tree;
    VisitedKeys visited;
    EXPECT_TRUE(LoadMemoChain({}, tree, visited)) << at;
    int found = tree.Find(folder_) != MemoLoadTree::kNone ? int(tree.item(tree.Find(folder_)).children.size()) : -1;
    EXPECT_EQ(found, kMemos) << at;
    EXPECT_EQ(int(AllMemos().size()), 4 + kMemos) << at << ": the top, two roots, the folder and its memos";
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << at;
    return whole && int(titles.size()) == kMemos ? round : -1;
  }

  // Starts the saving program on the rounds after `base`, lets it run `delay`, kills it; how
  // many rounds it said it saved, and whether it was killed inside a save.
  int KillAfter(int base, int64_t delayUs, const std::string& at, bool* inSave = nullptr) {
    ChildProcess saver("memo_killed_save_helper", {"memo_saves", path_, std::to_string(folder_.word[0]),
                                                   std::to_string(folder_.word[1]), std::to_string(base + 1)});
    std::string opened = saver.ReadLine(30000);
    EXPECT_EQ(opened, "opened") << at;
    usleep(useconds_t(delayUs));
    saver.SendKill();
    saver.Wait();
    int saved = 0;
    bool ok = true, saving = false;
    for (std::string line = saver.ReadLine(200, &ok); ok; line = saver.ReadLine(200, &ok)) {
      saving = line.rfind("saving ", 0) == 0;
      EXPECT_TRUE(saving || line.rfind("saved ", 0) == 0) << at << ": " << line;
      if (line.rfind("saved ", 0) == 0) saved = std::stoi(line.substr(6)) - base;
    }
    if (inSave != nullptr) *inSave = saving;
    return saved;
  }

  RecKey folder_;
  bool started_ = true;
};

TEST_F(MemoKilledSaveTest, EveryMemoIsOfOneRoundAfterAnyKill) {
  // How long the first round of a program takes here, its edits and its save, to spread the
  // kills over it and the next.
  int64_t firstRound = 0;
  {
    ChildProcess saver("memo_killed_save_helper", {"memo_saves", path_, std::to_string(folder_.word[0]),
                                                   std::to_string(folder_.word[1]), "1"});
    ASSERT_EQ(saver.ReadLine(30000), "opened");
    const int64_t opened = NowUs();
    std::string line;
    while ((line = saver.ReadLine(30000)) != "saved 1") ASSERT_EQ(line.rfind("saving ", 0), 0u) << line;
    firstRound = NowUs() - opened;
    saver.Kill();
  }
  int base = CheckedRound("measuring");
  ASSERT_GE(base, 1);
  const int64_t perRound = std::min<int64_t>(firstRound, 2000000);
  std::printf("the first round takes %lld us\n", static_cast<long long>(perRound));

  std::random_device device;
  const unsigned seed = device();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> moment(0, perRound * 2);
  int saves = 0, inSaves = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    std::string at = "kill " + std::to_string(kill) + " seed " + std::to_string(seed);
    bool inSave = false;
    int saved = KillAfter(base, moment(random), at, &inSave);
    inSaves += inSave ? 1 : 0;
    int round = CheckedRound(at);
    ASSERT_GE(round, 0) << at;
    // The file is the last one saved, or the one the kill interrupted after it put it in place.
    EXPECT_TRUE(round == base + saved || round == base + saved + 1) << at << ": round " << round << " base " << base
                                                                     << " saved " << saved;
    saves += saved;
    base = round;
  }
  // The kills fell inside saves, and after saves, not all before the first.
  EXPECT_GT(inSaves, 0);
  EXPECT_GT(saves, 0);
  std::printf("%d kills, %d inside a save, %d saves done\n", kKills, inSaves, saves);
}

}  // namespace

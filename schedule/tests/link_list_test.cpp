// Link records: a link is written as a pair and read from both of its ends, a document link is
// written once, links of a record are deleted with their reverse records, and a write or a
// delete that fails at any point, or that the user refuses for a server's link, leaves no half
// pair and the links as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "data/store/record_delete.h"
#include "schedule/records/link_list.h"
#include "testsupport/library_with_server.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"

namespace {

LinkRecord LinkTo(int16_t type, RecKey key) {
  LinkRecord link{};
  link.targetType = static_cast<uint16_t>(type);
  link.targetKey = key;
  return link;
}

LinkRecord DocumentLink(const char* path) {
  LinkRecord link{};
  link.targetType = kDocumentLink;
  std::strcpy(link.path, path);
  return link;
}

class LinkListTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    owner_ = WriteNewEntry(kScheduleType, {2024, 5, 1}, "会議");
    todo_ = WriteNewEntry(kTodoType, {2024, 5, 2}, "資料作成");
    period_ = WriteNewEntry(kPeriodScheduleType, {2024, 5, 3}, "出張");
    ASSERT_FALSE(owner_.empty() || todo_.empty() || period_.empty());
  }

  StoredEntry owner_, todo_, period_;
};

TEST_F(LinkListTest, APairIsReadFromBothEnds) {
  CLinkList links;
  links.Add(LinkTo(kTodoType, todo_.key()));
  ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
  EXPECT_EQ(AllRecords(kLinkType).size(), 2u);

  CLinkList fromOwner;
  EXPECT_EQ(fromOwner.Read(kScheduleType, owner_.key()), 1);
  ASSERT_EQ(fromOwner.GetCount(), 1);
  EXPECT_EQ(fromOwner.GetAt(0)->targetType, kTodoType);
  EXPECT_TRUE(SameKey(fromOwner.GetAt(0)->targetKey, todo_.key()));

  CLinkList fromTarget;
  EXPECT_EQ(fromTarget.Read(kTodoType, todo_.key()), 1);
  ASSERT_EQ(fromTarget.GetCount(), 1);
  const LinkRecord* reverse = fromTarget.GetAt(0);
  EXPECT_EQ(reverse->targetType, kScheduleType);
  EXPECT_TRUE(SameKey(reverse->targetKey, owner_.key()));
  // The reverse record is blanks where the owner and target leave off.
  EXPECT_EQ(std::string(reverse->path, sizeof reverse->path), std::string(260, ' '));
  EXPECT_NE(reverse->key.word[1], fromOwner.GetAt(0)->key.word[1]);
  ExpectRepeatsAndLinksAgree("after the write");
}

TEST_F(LinkListTest, WrittenBackUnchangedEveryLinkGetsANewKey) {
  CLinkList first;
  first.Add(LinkTo(kTodoType, todo_.key()));
  first.Add(LinkTo(kPeriodScheduleType, period_.key()));
  ASSERT_TRUE(first.Write(kScheduleType, owner_.key(), FALSE));
  std::vector<std::vector<char>> before = AllRecords(kLinkType);
  ASSERT_EQ(before.size(), 4u);

  CLinkList again;
  ASSERT_EQ(again.Read(kScheduleType, owner_.key()), 2);
  ASSERT_TRUE(again.Write(kScheduleType, owner_.key(), FALSE));
  std::vector<std::vector<char>> after = AllRecords(kLinkType);
  ASSERT_EQ(after.size(), 4u);
  for (const auto& record : after)
    for (const auto& old : before) EXPECT_NE(std::memcmp(record.data(), old.data(), sizeof(RecKey)), 0);
  ExpectRepeatsAndLinksAgree("after writing back");
}

TEST_F(LinkListTest, DocumentLinksAreWrittenOnce) {
  CLinkList links;
  links.Add(DocumentLink("/home/user/見積書.pdf"));
  links.Add(DocumentLink("/home/user/地図.png"));
  ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
  std::vector<std::vector<char>> stored = AllRecords(kLinkType);
  ASSERT_EQ(stored.size(), 2u);
  LinkRecord a, b;
  std::memcpy(&a, stored[0].data(), sizeof a);
  std::memcpy(&b, stored[1].data(), sizeof b);
  EXPECT_EQ(a.targetKey.word[0], 0u);
  EXPECT_EQ(a.targetKey.word[1], a.key.word[1]);
  EXPECT_NE(a.targetKey.word[1], b.targetKey.word[1]);
  CLinkList read;
  EXPECT_EQ(read.Read(kScheduleType, owner_.key()), 2);
}

TEST_F(LinkListTest, ALinkWhoseTargetIsGoneIsNotCounted) {
  CLinkList links;
  links.Add(LinkTo(kTodoType, todo_.key()));
  links.Add(LinkTo(kPeriodScheduleType, RecKey{{0, 0x7777}}));
  ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
  CLinkList read;
  EXPECT_EQ(read.Read(kScheduleType, owner_.key()), 1);
  EXPECT_EQ(read.GetCount(), 2);
}

TEST_F(LinkListTest, RemovedAndRestoredInTheList) {
  CLinkList links(2);
  EXPECT_EQ(links.GetMode(), 2);
  links.Add(LinkTo(kTodoType, todo_.key()));
  ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
  CLinkList edited;
  ASSERT_EQ(edited.Read(kScheduleType, owner_.key()), 1);
  edited.RemoveAt(5);
  EXPECT_EQ(edited.GetCount(), 1);
  edited.RemoveAt(0);
  EXPECT_EQ(edited.GetCount(), 0);
  EXPECT_EQ(edited.GetAt(0), nullptr);
  EXPECT_EQ(edited.RestoreCurrent(), 1);
  edited.RemoveAt(0);
  // Written without the link: the pair is gone from both ends.
  ASSERT_TRUE(edited.Write(kScheduleType, owner_.key(), FALSE));
  EXPECT_TRUE(AllRecords(kLinkType).empty());
}

TEST_F(LinkListTest, DeletedWithTheReverseRecords) {
  CLinkList links;
  links.Add(LinkTo(kTodoType, todo_.key()));
  links.Add(LinkTo(kPeriodScheduleType, period_.key()));
  links.Add(DocumentLink("/tmp/a.txt"));
  ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
  CLinkList other;
  other.Add(LinkTo(kPeriodScheduleType, period_.key()));
  ASSERT_TRUE(other.Write(kTodoType, todo_.key(), FALSE));
  ASSERT_EQ(AllRecords(kLinkType).size(), 7u);
  ASSERT_TRUE(DeleteRecordLinks(kScheduleType, owner_.key()));
  // The to-do's own pair with the period stays.
  EXPECT_EQ(AllRecords(kLinkType).size(), 2u);
  ExpectRepeatsAndLinksAgree("after the delete");
}

// A write of the link records that fails anywhere, also in the reverse record after its link
// was written, leaves the links as they were; so does a delete.
TEST_F(LinkListTest, AFailedWriteAnywhereLeavesNoHalfPair) {
  // The links before each try: the schedule's pair with the period schedule.
  auto start = [&] {
    ASSERT_TRUE(DeleteRecordLinks(kScheduleType, owner_.key()));
    CLinkList first;
    first.Add(LinkTo(kPeriodScheduleType, period_.key()));
    ASSERT_TRUE(first.Write(kScheduleType, owner_.key(), FALSE));
  };
  start();
  const std::vector<std::string> before = Snapshot();
  int failures = 0;
  for (int failing = 1;; ++failing) {
    CLinkList edited;
    edited.Read(kScheduleType, owner_.key());
    edited.Add(LinkTo(kTodoType, todo_.key()));
    bool faulted;
    BOOL written;
    {
      FailingWrite fault({"link4"}, failing);
      written = edited.Write(kScheduleType, owner_.key(), FALSE);
      faulted = fault.Fired();
    }
    ExpectRepeatsAndLinksAgree("write " + std::to_string(failing));
    if (!written) {
      ++failures;
      ASSERT_EQ(Snapshot(), before) << "write " << failing;
      continue;
    }
    EXPECT_EQ(AllRecords(kLinkType).size(), 4u) << "write " << failing;
    if (!faulted) break;
    start();
  }
  EXPECT_GT(failures, 4);

  const std::vector<std::string> linked = Snapshot();
  for (int failing = 1;; ++failing) {
    bool faulted;
    BOOL deleted;
    {
      FailingWrite fault({"link4"}, failing);
      deleted = DeleteRecordLinks(kScheduleType, owner_.key());
      faulted = fault.Fired();
    }
    ExpectRepeatsAndLinksAgree("delete, write " + std::to_string(failing));
    if (!deleted) {
      ASSERT_EQ(Snapshot(), linked) << "delete, write " << failing;
      continue;
    }
    EXPECT_TRUE(AllRecords(kLinkType).empty()) << "delete, write " << failing;
    if (!faulted) break;
    CLinkList again;
    again.Add(LinkTo(kPeriodScheduleType, period_.key()));
    again.Add(LinkTo(kTodoType, todo_.key()));
    ASSERT_TRUE(again.Write(kScheduleType, owner_.key(), FALSE));
    ASSERT_EQ(AllRecords(kLinkType).size(), 4u);
  }
}

// Links between two entries of a group server's division, logged in to it.
class ServerLinkTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
    owner_ = WriteNewEntry(kScheduleType, {2024, 5, 1}, "営業会議", uint32_t(GroupDivision()));
    todo_ = WriteNewEntry(kTodoType, {2024, 5, 2}, "見積作成", uint32_t(GroupDivision()));
    ASSERT_FALSE(owner_.empty() || todo_.empty());
    CLinkList links;
    links.Add(LinkTo(kTodoType, todo_.key()));
    ASSERT_TRUE(links.Write(kScheduleType, owner_.key(), FALSE));
    ASSERT_EQ(AllRecords(kLinkType).size(), 2u);
  }
  StoredEntry owner_, todo_;
  ScriptedResponder boxes_;
};

// "Yes" to the link's deletion, "cancel" to its reverse's: both stay, the pair whole.
TEST_F(ServerLinkTest, ARefusedDeleteOfTheReverseKeepsBothRecords) {
  boxes_.Script({IDYES, IDCANCEL});
  EXPECT_FALSE(DeleteRecordLinks(kScheduleType, owner_.key()));
  EXPECT_EQ(boxes_.asked().size(), 2u);
  EXPECT_EQ(AllRecords(kLinkType).size(), 2u);
  CLinkList fromOwner, fromTarget;
  EXPECT_EQ(fromOwner.Read(kScheduleType, owner_.key()), 1);
  EXPECT_EQ(fromTarget.Read(kTodoType, todo_.key()), 1);
  ExpectRepeatsAndLinksAgree("after the refused delete");
}

// Written back with the user's own questions, "cancel" to the first delete ends the update:
// every link stays as it was, none written twice.
TEST_F(ServerLinkTest, ARefusedFirstDeleteLeavesTheLinksAsTheyWere) {
  const std::vector<std::string> before = Snapshot();
  CLinkList edited;
  ASSERT_EQ(edited.Read(kScheduleType, owner_.key()), 1);
  boxes_.Script({IDCANCEL});
  EXPECT_TRUE(edited.Write(kScheduleType, owner_.key(), TRUE));
  EXPECT_EQ(boxes_.asked().size(), 1u);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace

// The form index of a paper: new forms numbered past the highest and never reusing a number,
// free file names, names cut to what an entry keeps, and deletion that removes only a
// non-built-in form's own file in the user's forms folder.
#include "addressprint/papers/form_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/forms/form_folders.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/atomic_file.h"
#include "platform/base/files.h"

namespace {

// Both are indexes from 0. UserFormFolder counts from 1, so UserFile's (1, 1) is the folder of
// this same category and paper.
constexpr int kPostcards = 0, kPaper1 = 0;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string UserFile(const std::string& name) { return UserFormFolder(1, 1) + "/" + name; }

using FormIndexTest = PrintHostTest;

TEST_F(FormIndexTest, NewFormsTakeTheNextNumberAndNumbersAreNeverReused) {
  // Despite its name the function gives the last number handed out: it answers 8 and the form
  // added next becomes 9.
  ASSERT_EQ(GetNextFormNumber(kPostcards, kPaper1), 8);
  FormIndexEntry added{};
  ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, "年賀　縦", &added));
  EXPECT_EQ(added.id, 9);
  EXPECT_STREQ(added.name, "年賀　縦");
  EXPECT_STREQ(added.fileName, "pst01009.frm");
  ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, "二つ目", &added));
  EXPECT_EQ(added.id, 10);
  // Deleting 9 leaves a gap below 10, and the next form takes 11 rather than filling it.
  ASSERT_TRUE(DeleteFormIndexEntry(kPostcards, kPaper1, 9));
  ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, "三つ目", &added));
  EXPECT_EQ(added.id, 11);
  const std::vector<FormIndexEntry> entries = ReadFormIndex(kPostcards, kPaper1);
  // Paper 1 comes with six of its eight built-in numbers in its index.
  ASSERT_EQ(entries.size(), 8u);
  // Six entries, three added and one deleted make eight; new forms go to the end, so 10 and 11
  // stand at indexes 6 and 7.
  EXPECT_EQ(entries[6].id, 10);
  EXPECT_EQ(entries[7].id, 11);
}

TEST_F(FormIndexTest, ANameIsCutToWhatTheEntryKeeps) {
  const std::string longName(200, 'x');
  FormIndexEntry added{};
  ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, longName.c_str(), &added));
  // 63 characters remain of 200. The entry handed back and the one read from the index must be cut
  // alike, or a caller would show a name that was not stored.
  EXPECT_EQ(std::string(added.name), std::string(63, 'x'));
  EXPECT_EQ(std::string(ReadFormIndex(kPostcards, kPaper1).back().name), std::string(63, 'x'));
}

TEST_F(FormIndexTest, AFileNameTakenOnDiskGetsTheFirstFreeCounter) {
  ASSERT_EQ(ReplaceFileAtomically(UserFile("pst01009.frm"), "old"), 0);
  // The plain name and the one with counter 00 are both taken, so form 9 gets counter 01:
  // "pst01009" followed by "01".
  ASSERT_EQ(ReplaceFileAtomically(UserFile("pst0100900.frm"), "old"), 0);
  FormIndexEntry added{};
  ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, "新", &added));
  EXPECT_STREQ(added.fileName, "pst0100901.frm");
}

TEST_F(FormIndexTest, BuiltInFormsCannotBeDeleted) {
  const std::vector<FormIndexEntry> before = ReadFormIndex(kPostcards, kPaper1);
  // Form 1 is listed in this paper's index; 8 is the highest built-in number but is not listed.
  // Both are refused.
  for (int number : {1, 8}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(DeleteFormIndexEntry(kPostcards, kPaper1, number));
  }
  EXPECT_EQ(ReadFormIndex(kPostcards, kPaper1).size(), before.size());
  EXPECT_FALSE(DeleteFormIndexEntry(kPostcards, kPaper1, 42));  // no such form
}

// Whatever the index names, deleting removes at most the form's own file in its paper's folder.
TEST_F(FormIndexTest, DeletingRemovesOnlyTheFormsOwnFile) {
  const std::string outside = scratch_.Path("keep.frm");
  // A file in the same folder as the deleted form's, to show that deletion does not reach its
  // neighbours.
  const std::string neighbour = UserFile("pst01001.frm");
  ASSERT_EQ(ReplaceFileAtomically(outside, "mine"), 0);
  ASSERT_EQ(ReplaceFileAtomically(neighbour, "builtin copy"), 0);
  // A name with or without its extension leads to the file in the paper's folder. A relative path,
  // an absolute path and a name with another category's prefix remove nothing.
  struct Case {
    const char* stored;
    const char* removed;  // in the user's folder, or null
  } cases[] = {
      {"pst01009.frm", "pst01009.frm"},
      {"pst01009", "pst01009.frm"},
      {"../../../keep.frm", nullptr},
      {"/tmp/keep.frm", nullptr},
      {"fto01009.frm", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    FormIndexEntry added{};
    ASSERT_TRUE(AddFormIndexEntry(kPostcards, kPaper1, "消す", &added));
    // Replaces the name the index chose with the one under test, so that deletion has to cope with
    // whatever the entry holds.
    ASSERT_TRUE(StoreFormFileName(kPostcards, kPaper1, added.id, c.stored));
    ASSERT_EQ(ReplaceFileAtomically(UserFile("pst01009.frm"), "form"), 0);
    ASSERT_TRUE(DeleteFormIndexEntry(kPostcards, kPaper1, added.id));
    // The entry leaves the index even when its stored name is refused and no file is removed.
    EXPECT_EQ(ReadFormIndex(kPostcards, kPaper1).size(), 6u);
    EXPECT_EQ(Exists(UserFile("pst01009.frm")), c.removed == nullptr);
    EXPECT_TRUE(Exists(outside));
    EXPECT_TRUE(Exists(neighbour));
    // Clears away the file that a refused name leaves behind, so each case starts from the same
    // folder.
    DeleteFileA(UserFile("pst01009.frm").c_str());
  }
}

TEST_F(FormIndexTest, FindingAFormNumber) {
  const std::vector<FormIndexEntry> entries = ReadFormIndex(kPostcards, kPaper1);
  // The argument is the form number less 1, and the result is a position in the list: 4 asks for
  // form 5, which follows 1, 2 and 3 and so stands at position 3.
  EXPECT_EQ(FindFormIndexEntry(entries, 4), 3);  // form 5 follows forms 1 to 3
  // A number that is not listed falls back to the last entry; an empty list gives -1.
  EXPECT_EQ(FindFormIndexEntry(entries, 40), int(entries.size()) - 1);
  EXPECT_EQ(FindFormIndexEntry({}, 0), -1);
  EXPECT_EQ(BuildFormFileName(kPostcards, kPaper1, 1), std::string(entries[1].fileName));
  EXPECT_EQ(BuildFormFileName(kPostcards, 99, 1), "");
}

TEST_F(FormIndexTest, PaperOffsetsAreWrittenIntoThePapersRecord) {
  ASSERT_TRUE(SetPaperOffsets(kPostcards, 2, -4, 7));
  PaperRecord paper{};
  ASSERT_EQ(GetPaperInfo(kPostcards, 2, &paper), 0);
  // One offset is negative to show that the sign survives being stored; a paper that does not
  // exist is refused below.
  EXPECT_EQ(int(paper.value1), -4);
  EXPECT_EQ(int(paper.value2), 7);
  EXPECT_FALSE(SetPaperOffsets(kPostcards, 99, 1, 1));
}

}  // namespace

#include "data/store/save_name_note.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/folders.h"
#include "platform/base/types.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string NoteFile() { return RuntimeFolder() + "/save-d004"; }

TEST(SaveNameNote, ANoteComesBackUntilItIsForgotten) {
  ScratchFolder scratch;
  ASSERT_TRUE(NoteNewSaveName("d004", "/home/u/新しい名前"));
  char path[MAX_PATH] = "x";
  ASSERT_TRUE(ReadNewSaveName("d004", path));
  EXPECT_STREQ(path, "/home/u/新しい名前");
  EXPECT_FALSE(ReadNewSaveName("d005", path)) << "another prefix's";
  ForgetNewSaveName("d004");
  EXPECT_FALSE(ReadNewSaveName("d004", path));
  EXPECT_TRUE(ReadWholeFile(NoteFile()).empty());
}

// What another program left there is taken only as a whole name.
TEST(SaveNameNote, WhatIsNotAWholeNameIsNone) {
  ScratchFolder scratch;
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c : {Case{"empty", ""}, Case{"longer than a path", std::string(MAX_PATH, 'a')},
                        Case{"with a zero byte", std::string("/a\0/b", 5)}}) {
    ASSERT_TRUE(WriteWholeFile(NoteFile(), c.bytes)) << c.what;
    char path[MAX_PATH] = "kept";
    EXPECT_FALSE(ReadNewSaveName("d004", path)) << c.what;
    EXPECT_STREQ(path, "kept") << c.what;
  }
  char path[MAX_PATH];
  EXPECT_FALSE(NoteNewSaveName("../x", "/a")) << "only a prefix this system issues names a note";
  EXPECT_FALSE(NoteNewSaveName("d004", std::string(MAX_PATH, 'a').c_str()));
  EXPECT_FALSE(ReadNewSaveName("d04", path));
}

// A note whose writing was cut short leaves its temporary file; forgetting takes it along.
TEST(SaveNameNote, ForgettingTakesACutShortWritingAlong) {
  ScratchFolder scratch;
  std::string cutShort = NoteFile() + ".tmp-4242-1";
  ASSERT_TRUE(WriteWholeFile(cutShort, "/a"));
  ForgetNewSaveName("d004");
  EXPECT_TRUE(ReadWholeFile(cutShort).empty());
}

}  // namespace

// Two programs saving large-object stores: each with its own data file at the same moment, each
// keeps its own pictures, however the two compactions interleave; two on one data file share
// its store, and neither's save drops the other's pictures, nor compacts it under the other's.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/large_object_format.h"
#include "data/store/record_read.h"
#include "data/store/tests/data_file_test.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"

namespace {

class TwoProgramsCompacting : public DataFileTest {
 protected:
  // A saved data file without records.
  std::string NewFile(const std::string& name) {
    std::string path = scratch_.Path(name);
    EXPECT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    EXPECT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    EXPECT_TRUE(SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100)) << GetFileError();
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    return path;
  }

  // What the picture of the key holds after its fixed part, read from the saved file.
  static std::string StoredPicture(const std::string& path, const RecKey& key) {
    EXPECT_EQ(OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100), 1) << GetFileError();
    std::string bytes;
    if (HGLOBAL record = ReadDBRecord(kPictureType, &key)) {
      const char* start = static_cast<const char*>(GlobalLock(record));
      SIZE_T size = GlobalSize(record);
      if (size > kPictureStubOffset) bytes.assign(start + kPictureStubOffset, size - kPictureStubOffset);
      GlobalUnlock(record);
      GlobalFree(record);
    }
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    return bytes;
  }

  // A saved picture of the fill reads back whole, past its fixed part.
  static void ExpectWholePicture(const std::string& path, const RecKey& key, char fill) {
    std::string picture = StoredPicture(path, key);
    EXPECT_EQ(picture.size(), kPictureStoreThreshold + 4000 - kPictureStubOffset) << fill;
    EXPECT_EQ(picture.find_first_not_of(fill), std::string::npos) << fill << " holds " << picture.substr(0, 16);
  }

  // A helper program stores a picture of the fill and names its key.
  static RecKey WritePicture(ChildProcess& program, char fill) {
    program.WriteLine(std::string("write ") + fill);
    std::string line = program.ReadLine();
    unsigned long one = 0, two = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "written %lu %lu", &one, &two), 2) << line;
    return RecKey{{static_cast<DWORD>(one), static_cast<DWORD>(two)}};
  }

  static void CloseProgram(ChildProcess& program) {
    program.WriteLine("close");
    EXPECT_EQ(program.ReadLine(), "closed");
    EXPECT_EQ(program.Wait(), 0);
  }
};

struct Program {
  std::string path;
  char fill;
  const char* kind;
  std::unique_ptr<ChildProcess> process;
  RecKey kept = {};
};

// Both compactions have written and closed their new files before either puts its file in place:
// the moment at which one fixed name for every program's new file let the first program take
// the second one's file for its own.
TEST_F(TwoProgramsCompacting, EachKeepsItsOwnBitmapFile) {
  // The main program and the file maintenance tool, which may run beside it.
  Program programs[2] = {{NewFile("first"), 'a', "0", nullptr}, {NewFile("second"), 'b', "5", nullptr}};
  for (Program& program : programs) {
    program.process = std::make_unique<ChildProcess>(
        "vrnfile_helper", std::vector<std::string>{"save_compaction_held", program.path, std::string(1, program.fill), program.kind});
    std::string written = program.process->ReadLine();
    unsigned long first = 0, second = 0;
    ASSERT_EQ(std::sscanf(written.c_str(), "written %lu %lu", &first, &second), 2) << written;
    program.kept = RecKey{{static_cast<DWORD>(first), static_cast<DWORD>(second)}};
    ASSERT_EQ(program.process->ReadLine(), "held") << program.fill;
  }
  for (Program& program : programs) {
    program.process->WriteLine("go on");
    EXPECT_EQ(program.process->ReadLine(), "saved 1") << program.fill;
  }
  for (Program& program : programs) {
    program.process->WriteLine("close");
    EXPECT_EQ(program.process->ReadLine(), "closed") << program.fill;
    EXPECT_EQ(program.process->Wait(), 0) << program.fill;
  }
  for (const Program& program : programs) ExpectWholePicture(program.path, program.kept, program.fill);
}

struct SharedCase {
  const char* name;
  bool compacting;  // the second program deletes a picture that was saved before, then saves
};

// The main program and the alarm program on one data file, which holds a picture: the first
// stores another picture and saves; the second, opened before that save, then saves. A fresh
// program reads the first program's picture from the file, and the older one unless deleted.
TEST_F(TwoProgramsCompacting, SharingOneFileNeitherDropsTheOthersPictures) {
  const SharedCase cases[] = {{"saving", false}, {"compacting", true}};
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = NewFile(c.name);
    RecKey olderKey;
    {
      ChildProcess earlier("vrnfile_helper", {"large_object_session", path, "0"});
      ASSERT_EQ(earlier.ReadLine(), "opened");
      olderKey = WritePicture(earlier, 'p');
      earlier.WriteLine("save");
      EXPECT_EQ(earlier.ReadLine(), "saved 1");
      CloseProgram(earlier);
    }
    ChildProcess first("vrnfile_helper", {"large_object_session", path, "0"});
    ASSERT_EQ(first.ReadLine(), "opened");
    ChildProcess second("vrnfile_helper", {"large_object_session", path, "1"});
    ASSERT_EQ(second.ReadLine(), "opened");
    RecKey firstKey = WritePicture(first, 'a');
    first.WriteLine("save");
    EXPECT_EQ(first.ReadLine(), "saved 1");
    if (c.compacting) {
      second.WriteLine("delete " + std::to_string(olderKey.word[0]) + " " + std::to_string(olderKey.word[1]));
      EXPECT_EQ(second.ReadLine(), "deleted");
    }
    second.WriteLine("save");
    EXPECT_EQ(second.ReadLine(), "saved 1");
    CloseProgram(second);
    CloseProgram(first);
    std::vector<std::pair<RecKey, char>> kept = {{firstKey, 'a'}};
    if (!c.compacting) kept.push_back({olderKey, 'p'});
    for (const auto& [key, fill] : kept) ExpectWholePicture(path, key, fill);
  }
}

// The main program saves under a new name and stops between copying the bitmap index and the
// bitmap file into its container; meanwhile the alarm program deletes the older picture and
// saves, which compacts the bitmap file. The new file holds the two pictures as they were at
// its save, whichever comes first.
TEST_F(TwoProgramsCompacting, ACompactionWaitsForASaveBetweenItsTwoSections) {
  std::string path = NewFile("family");
  std::string copy = scratch_.Path("copy");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  RecKey olderKey = WritePicture(main, 'p');
  RecKey newerKey = WritePicture(main, 'a');
  main.WriteLine("save");
  ASSERT_EQ(main.ReadLine(), "saved 1");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  main.WriteLine("save as " + copy);
  ASSERT_EQ(main.ReadLine(), "held");
  alarm.WriteLine("delete " + std::to_string(olderKey.word[0]) + " " + std::to_string(olderKey.word[1]));
  alarm.WriteLine("save");
  // A compaction that does not wait answers at once; one that waits answers after the save.
  bool answered = false;
  std::string deleted = alarm.ReadLine(3000, &answered);
  std::string saved = answered ? alarm.ReadLine() : "";
  main.WriteLine("go on");
  EXPECT_EQ(main.ReadLine(), "saved 1");
  if (!answered) {
    deleted = alarm.ReadLine();
    saved = alarm.ReadLine();
  }
  EXPECT_EQ(deleted, "deleted");
  EXPECT_EQ(saved, "saved 1");
  for (ChildProcess* program : {&alarm, &main}) CloseProgram(*program);
  for (const auto& [key, fill] : {std::pair{olderKey, 'p'}, std::pair{newerKey, 'a'}}) ExpectWholePicture(copy, key, fill);
  std::string kept = StoredPicture(path, newerKey);
  EXPECT_EQ(kept.find_first_not_of('a'), std::string::npos) << kept.substr(0, 16);
  EXPECT_TRUE(StoredPicture(path, olderKey).empty());
}

// The main program saves under a new name and stops after writing its types into the new
// container, before it writes the store; meanwhile the alarm program deletes a picture. The
// delete waits for the save (or gives up), so the new file never holds a picture record whose
// part is gone.
TEST_F(TwoProgramsCompacting, APictureIsNotDeletedBetweenASavesTypesAndItsStore) {
  std::string path = NewFile("between");
  std::string copy = scratch_.Path("between-copy");
  ChildProcess main("vrnfile_helper", {"large_object_session", path, "0"});
  ASSERT_EQ(main.ReadLine(), "opened");
  RecKey olderKey = WritePicture(main, 'p');
  RecKey newerKey = WritePicture(main, 'a');
  main.WriteLine("save");
  ASSERT_EQ(main.ReadLine(), "saved 1");
  ChildProcess alarm("vrnfile_helper", {"large_object_session", path, "1"});
  ASSERT_EQ(alarm.ReadLine(), "opened");
  main.WriteLine("save before the store as " + copy);
  ASSERT_EQ(main.ReadLine(), "held");
  alarm.WriteLine("delete " + std::to_string(olderKey.word[0]) + " " + std::to_string(olderKey.word[1]));
  // Waiting for the type's lock, the delete cannot answer before its first 1.5 s of tries end.
  bool answered = false;
  std::string deleted = alarm.ReadLine(1200, &answered);
  EXPECT_FALSE(answered) << "the delete did not wait for the save: " << deleted;
  main.WriteLine("go on");
  EXPECT_EQ(main.ReadLine(), "saved 1");
  if (!answered) deleted = alarm.ReadLine();
  EXPECT_TRUE(deleted == "deleted" || deleted.rfind("failed delete", 0) == 0) << deleted;
  for (ChildProcess* program : {&alarm, &main}) CloseProgram(*program);
  for (const auto& [key, fill] : {std::pair{olderKey, 'p'}, std::pair{newerKey, 'a'}}) ExpectWholePicture(copy, key, fill);
}

}  // namespace

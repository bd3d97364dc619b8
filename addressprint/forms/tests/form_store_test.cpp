#include "addressprint/forms/form_store.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <set>

#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/item_kinds.h"
#include "platform/base/folders.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

// Every file below a folder, by its path under it.
std::set<std::string> FilesBelow(const std::string& folder, const std::string& prefix = "") {
  std::set<std::string> files;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return files;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    const std::string path = folder + "/" + name;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      for (const std::string& inner : FilesBelow(path, prefix + name + "/")) files.insert(inner);
    } else {
      files.insert(prefix + name);
    }
  }
  closedir(dir);
  return files;
}

class FormStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    variables_.Set("VRN_DATA_DIR", scratch_.Path("user").c_str());
    variables_.Set("VRN_PROGRAM_DIR", scratch_.Path("program").c_str());
    MakeFolders(scratch_.Path("program"), 0755);
  }
  std::string UserFile(int category, int paper, const std::string& name) {
    return UserFormFolder(category, paper) + "/" + name;
  }

  ScratchFolder scratch_;
  ScopedVariables variables_;
};

ItemForm AddressItem(int size) {
  ItemForm form;
  FormItem item{};
  item.kind = kRecipientAddressItem;
  std::strcpy(item.font.faceName, "ＭＳ 明朝");
  item.font.pointSize = int16_t(size);
  form.items.push_back(item);
  form.pictures.push_back({});
  return form;
}

TEST_F(FormStoreTest, AFormIsSavedInTheUsersFolderAndReadBackWithItsKindsSize) {
  const FormFileStatus saved = SaveItemFormFile(1, 1, "pst01001.frm", AddressItem(12));
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(UserFile(1, 1, "pst01001.frm"), scratch_.Path("user") + "/FORM/pst/NENGA/pst01001.frm");
  ItemForm read;
  const FormFileStatus loaded = LoadItemFormFile(1, 1, 1, "pst01001.frm", &read);
  ASSERT_TRUE(loaded.ok);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.storedName, "");
  ASSERT_EQ(read.items.size(), 1u);
  EXPECT_EQ(read.items[0].font.pointSize, 20);
  // Written by rename: nothing else is left in the folder, and no shared temporary file.
  EXPECT_EQ(FilesBelow(scratch_.path()), (std::set<std::string>{"user/FORM/pst/NENGA/pst01001.frm"}));

  // Each kind of form in the folders of its category and paper.
  LabelForm label = DefaultLabelForm();
  label.header.columns = 3;
  ASSERT_TRUE(SaveLabelFormFile(2, "tck02001.frm", label).ok);
  ListForm list = DefaultListForm(297);
  ASSERT_TRUE(SaveListFormFile(13, "lst13001.frm", list).ok);
  ASSERT_TRUE(SaveBookFormFile(7, 5, "adr05001.frm", DefaultBookForm()).ok);
  LabelForm readLabel;
  ListForm readList;
  BookForm readBook{};
  ASSERT_TRUE(LoadLabelFormFile(2, 1, "tck02001.frm", &readLabel).ok);
  ASSERT_TRUE(LoadListFormFile(13, 1, "lst13001.frm", 297, &readList).ok);
  ASSERT_TRUE(LoadBookFormFile(7, 5, 1, "adr05001.frm", &readBook).ok);
  EXPECT_EQ(readLabel.header.columns, 3);
  EXPECT_EQ(readList.columns[0].width, 990);
  EXPECT_STREQ(readBook.title, "ﾁｪｯｸﾘｽﾄ");
  EXPECT_TRUE(FilesBelow(scratch_.Path("user")).count("FORM/tck/A28382/tck02001.frm"));
  EXPECT_TRUE(FilesBelow(scratch_.Path("user")).count("FORM/lst/L7902/lst13001.frm"));
  EXPECT_TRUE(FilesBelow(scratch_.Path("user")).count("FORM/adr/L7902/adr05001.frm"));
}

TEST_F(FormStoreTest, AMissingFormIsMadeAfreshUnderItsOwnNameAndTheUserIsTold) {
  ItemForm read = AddressItem(12);
  const FormFileStatus status = LoadItemFormFile(1, 1, 2, "pst01002.frm", &read);
  ASSERT_TRUE(status.ok);
  EXPECT_EQ(status.message, kFormMissingMessage);
  EXPECT_EQ(status.storedName, "pst01002.frm");
  EXPECT_TRUE(read.items.empty());
  EXPECT_EQ(FilesBelow(scratch_.Path("user")), (std::set<std::string>{"FORM/pst/NENGA/pst01002.frm"}));

  // A list form made afresh holds the default columns for its paper's width.
  ListForm list;
  ASSERT_TRUE(LoadListFormFile(1, 3, "lst01003.frm", 210, &list).ok);
  ASSERT_EQ(list.columns.size(), 3u);
  EXPECT_STREQ(list.columns[2].caption, "会社名");
  EXPECT_EQ(list.columns[2].width, 700);
}

TEST_F(FormStoreTest, ANameWithoutItsEndingGetsItAndTheIndexIsToHoldIt) {
  ASSERT_TRUE(SaveItemFormFile(2, 4, "fto04001.frm", AddressItem(9)).ok);
  ItemForm read;
  const FormFileStatus status = LoadItemFormFile(2, 4, 1, "fto04001", &read);
  ASSERT_TRUE(status.ok);
  EXPECT_EQ(status.storedName, "fto04001.frm");
  EXPECT_EQ(read.items.size(), 1u);
}

TEST_F(FormStoreTest, TheBuiltInFormsSeedTheUsersFolderAndStayAsInstalled) {
  const std::string builtIn = BuiltInFormFolder(4, 2) + "/tky02003.frm";
  ASSERT_TRUE(MakeFolders(BuiltInFormFolder(4, 2), 0755));
  const std::string bytes = ItemFormBytes(AddressItem(30));
  ASSERT_TRUE(WriteWholeFile(builtIn, bytes));
  ItemForm read;
  const FormFileStatus status = LoadItemFormFile(4, 2, 3, "tky02003.frm", &read);
  ASSERT_TRUE(status.ok);
  EXPECT_EQ(status.message, "");
  EXPECT_EQ(read.items.size(), 1u);
  EXPECT_EQ(ReadWholeFile(UserFile(4, 2, "tky02003.frm")), bytes);
  // The user's changes stay theirs.
  ASSERT_TRUE(SaveItemFormFile(4, 2, "tky02003.frm", ItemForm{}).ok);
  EXPECT_EQ(ReadWholeFile(builtIn), bytes);
  ASSERT_TRUE(LoadItemFormFile(4, 2, 3, "tky02003.frm", &read).ok);
  EXPECT_TRUE(read.items.empty());
}

TEST_F(FormStoreTest, ADamagedFileIsRefusedWithTheReadMessageAndLeftAsItIs) {
  std::string bytes = ItemFormBytes(AddressItem(12));
  bytes.resize(bytes.size() - 10);
  ASSERT_TRUE(SaveItemFormFile(1, 2, "pst02001.frm", AddressItem(12)).ok);
  ASSERT_TRUE(WriteWholeFile(UserFile(1, 2, "pst02001.frm"), bytes));
  ItemForm read = AddressItem(7);
  const FormFileStatus status = LoadItemFormFile(1, 2, 1, "pst02001.frm", &read);
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.message, kFormReadMessage);
  EXPECT_EQ(read.items[0].font.pointSize, 7);  // the caller's form is untouched
  EXPECT_EQ(ReadWholeFile(UserFile(1, 2, "pst02001.frm")), bytes);
  EXPECT_EQ(FilesBelow(scratch_.Path("user")), (std::set<std::string>{"FORM/pst/KANSEI/pst02001.frm"}));
}

TEST_F(FormStoreTest, OnlyPlainNamesOfTheCategorysPatternAreTaken) {
  // A file outside the forms folder that a name could reach.
  const std::string outside = scratch_.Path("user") + "/FORM/pst/pst01001.frm";
  ASSERT_TRUE(SaveItemFormFile(1, 99, "pst01001.frm", AddressItem(12)).ok);  // the category folder
  const std::string before = ReadWholeFile(outside);
  ASSERT_FALSE(before.empty());
  const char* const names[] = {
      "../pst01001.frm", "..\\pst01001.frm", "pst01001.frm/../../x", "/etc/passwd",  "fto01001.frm",
      "pst0100.frm",     "pst010011.frm",    "pst01001.frm.frm",     "pst01a01.frm", "",
      "PST01001.frm",    "pst01001.frmx",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsFormFileName(1, name));
    ItemForm read;
    FormFileStatus loaded = LoadItemFormFile(1, 1, 1, name, &read);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.message, kFormOpenMessage);
    EXPECT_FALSE(SaveItemFormFile(1, 1, name, ItemForm{}).ok);
  }
  EXPECT_EQ(ReadWholeFile(outside), before);
  for (const char* good : {"pst01001.frm", "pst01001", "pst0100100.frm", "pst1299905"}) {
    EXPECT_TRUE(IsFormFileName(1, good)) << good;
  }
  EXPECT_EQ(FormFileName(1, 1, 2), "pst01002.frm");
  EXPECT_EQ(FormFileName(3, 12, 105, 0), "tck1210500.frm");
}

TEST_F(FormStoreTest, AStaleSharedTemporaryFileNoLongerBlocksLoading) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("program") + "/tmpForm.frm", "left by a crash"));
  ASSERT_TRUE(SaveBookFormFile(6, 1, "chk01001.frm", DefaultBookForm()).ok);
  BookForm read{};
  EXPECT_TRUE(LoadBookFormFile(6, 1, 1, "chk01001.frm", &read).ok);
}

}  // namespace

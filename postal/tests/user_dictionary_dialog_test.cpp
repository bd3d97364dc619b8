// The user dictionary dialog driven as a person uses it: typing, clicking the list and the
// buttons, answering its questions, and the file it leaves when it closes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "platform/base/folders.h"
#include "platform/ui/input_method.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "postal/postdic7.h"
#include "postal/user_dictionary.h"
#include "postal/user_dictionary_ids.h"
#include "postal/zip_dictionary.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr char kCaption[] = "郵便番号ユーザー辞書登録";

UserZipRecord Record(uint32_t code, const char* address) {
  UserZipRecord record{code, {}};
  std::strcpy(record.address, address);
  return record;
}

std::string FileOf(const std::vector<UserZipRecord>& records) {
  uint32_t count = uint32_t(records.size());
  std::string bytes(reinterpret_cast<const char*>(&count), 4);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(UserZipRecord));
  return bytes;
}


void ClickListItem(HWND dialog, int index) {
  HWND list = GetDlgItem(dialog, IDC_ZIPUSER_LIST);
  RECT row;
  SendMessageA(list, LB_GETITEMRECT, WPARAM(index), LPARAM(&row));
  ClickWindow(list, (row.left + row.right) / 2, (row.top + row.bottom) / 2);
}

class UserDictionaryDialogTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeFolders(ConfigFolder(), 0700)); }
  void TearDown() override {
    while (ZipDictionaryLoaded()) FreeZipDictionary();
    FreeUserDictionary();
    ResetFileFaults();
  }
  // Stores the records as the user's file and loads the dictionary, which reads them.
  void Start(const std::vector<UserZipRecord>& records) {
    ASSERT_TRUE(WriteWholeFile(UserDictionaryPath(), FileOf(records)));
    ASSERT_EQ(InitZipDictionary(ProgramFolder(), 0), 1);
  }
  ScratchFolder scratch_;
  ScriptedResponder responder_;
};

TEST_F(UserDictionaryDialogTest, AddShowDeleteAndCloseLeaveTheFileAsShown) {
  Start({Record(12345, "本社\r\n二階"), Record(10000, "大手町の支店")});
  responder_.Script({IDYES});
  std::vector<std::string> opened, added, afterDelete;
  bool deleteAtFirst = true, deleteAllAtFirst = false, hiddenShown = true, deleteOnSelect = false;
  std::string narrowed, keptCode, keptAddress, shownCode, shownAddress, clearedCode = "x";
  ModalScript script({
      [&] {
        HWND d = FindDialog(kCaption);
        opened = ListBoxLines(d, IDC_ZIPUSER_LIST);
        deleteAtFirst = Enabled(d, IDC_ZIPUSER_DELETE);
        deleteAllAtFirst = Enabled(d, IDC_ZIPUSER_DELETE_ALL);
        hiddenShown = IsWindowVisible(GetDlgItem(d, IDC_ZIPUSER_HIDDEN_LIST)) != 0;
        TypeInto(d, IDC_ZIPUSER_CODE, "５４３ー２１");
        SetFocus(GetDlgItem(d, IDC_ZIPUSER_ADDRESS));
      },
      [&] {
        HWND d = FindDialog(kCaption);
        narrowed = ControlText(d, IDC_ZIPUSER_CODE);
        TypeInto(d, IDC_ZIPUSER_ADDRESS, "新宿の倉庫");
        ClickControl(d, IDC_ZIPUSER_ADD);
        added = ListBoxLines(d, IDC_ZIPUSER_LIST);
        keptCode = ControlText(d, IDC_ZIPUSER_CODE);
        keptAddress = ControlText(d, IDC_ZIPUSER_ADDRESS);
        ClickListItem(d, 0);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        shownCode = ControlText(d, IDC_ZIPUSER_CODE);
        shownAddress = ControlText(d, IDC_ZIPUSER_ADDRESS);
        deleteOnSelect = Enabled(d, IDC_ZIPUSER_DELETE);
        SnapshotWindow(d, "zip_user_dictionary");
        ClickControl(d, IDC_ZIPUSER_DELETE);
        afterDelete = ListBoxLines(d, IDC_ZIPUSER_LIST);
        clearedCode = ControlText(d, IDC_ZIPUSER_CODE);
        ClickControl(d, IDOK);
      },
  });
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(opened, (std::vector<std::string>{"100     :大手町の支店", "123-45:本社  二階"}));
  EXPECT_FALSE(deleteAtFirst);
  EXPECT_TRUE(deleteAllAtFirst);
  EXPECT_FALSE(hiddenShown);
  EXPECT_EQ(narrowed, "543-21");
  EXPECT_EQ(added, (std::vector<std::string>{"100     :大手町の支店", "123-45:本社  二階", "543-21:新宿の倉庫"}));
  EXPECT_EQ(keptCode, "543-21");
  EXPECT_EQ(keptAddress, "新宿の倉庫");
  EXPECT_EQ(shownCode, "100");
  EXPECT_EQ(shownAddress, "大手町の支店");
  EXPECT_TRUE(deleteOnSelect);
  EXPECT_EQ(afterDelete, (std::vector<std::string>{"123-45:本社  二階", "543-21:新宿の倉庫"}));
  EXPECT_EQ(clearedCode, "");
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "データを削除してもよろしいですか？");
  EXPECT_EQ(responder_.asked()[0].caption, "ユーザー辞書編集");
  // The file holds the records left, in the order they were added, and reads back equal.
  const std::vector<UserZipRecord> left = {Record(12345, "本社\r\n二階"), Record(54321, "新宿の倉庫")};
  EXPECT_TRUE(ReadWholeFile(UserDictionaryPath()) == FileOf(left));
  LoadUserDictionary();
  EXPECT_TRUE(FileOf(UserRecords()) == FileOf(left));
}

TEST_F(UserDictionaryDialogTest, DeleteAllAsksAndEmptiesTheDictionary) {
  Start({Record(12345, "本社")});
  responder_.Script({IDNO, IDYES});
  std::vector<std::string> afterNo, afterYes;
  bool deleteAllAfter = true;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    ClickControl(d, IDC_ZIPUSER_DELETE_ALL);
    afterNo = ListBoxLines(d, IDC_ZIPUSER_LIST);
    ClickControl(d, IDC_ZIPUSER_DELETE_ALL);
    afterYes = ListBoxLines(d, IDC_ZIPUSER_LIST);
    deleteAllAfter = Enabled(d, IDC_ZIPUSER_DELETE_ALL);
    ClickControl(d, IDC_ZIPUSER_DELETE_ALL);  // nothing left: no question
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_EQ(afterNo.size(), 1u);
  EXPECT_TRUE(afterYes.empty());
  EXPECT_FALSE(deleteAllAfter);
  ASSERT_EQ(responder_.asked().size(), 2u);
  EXPECT_EQ(responder_.asked()[0].text, "全てのデータを削除してもよろしいですか？");
  EXPECT_EQ(responder_.asked()[0].caption, "全データ削除");
  EXPECT_TRUE(ReadWholeFile(UserDictionaryPath()) == FileOf({}));
}

TEST_F(UserDictionaryDialogTest, ACodeOfAnotherShapeIsRefusedAndEscapeDoesNotClose) {
  Start({});
  std::vector<std::string> items = {"x"};
  std::string code, address;
  bool openAfterEscape = false;
  ModalScript script({
      [&] {
        HWND d = FindDialog(kCaption);
        ClickControl(d, IDC_ZIPUSER_ADD);  // an empty code: nothing
        TypeInto(d, IDC_ZIPUSER_ADDRESS, "どこか");
        TypeInto(d, IDC_ZIPUSER_CODE, "1234");
        ClickControl(d, IDC_ZIPUSER_ADD);
        items = ListBoxLines(d, IDC_ZIPUSER_LIST);
        code = ControlText(d, IDC_ZIPUSER_CODE);
        address = ControlText(d, IDC_ZIPUSER_ADDRESS);
        PressKey(GetDlgItem(d, IDC_ZIPUSER_CODE), VK_ESCAPE);
      },
      [&] {
        HWND d = FindDialog(kCaption);
        openAfterEscape = d != 0 && IsWindowVisible(d);
        ClickControl(d, IDOK);
      },
  });
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(code, "1234");
  EXPECT_EQ(address, "どこか");
  EXPECT_TRUE(openAfterEscape);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "郵便番号は「123」「123-45」「12345」のように入力してください。");
  EXPECT_EQ(responder_.asked()[0].caption, "エラー");
}

bool InputMethodOpen(HWND window) {
  HIMC context = ImmGetContext(window);
  const bool open = ImmGetOpenStatus(context) != FALSE;
  ImmReleaseContext(window, context);
  return open;
}

TEST_F(UserDictionaryDialogTest, TheCodeClosesTheInputMethodAndTheAddressOpensIt) {
  Start({});
  std::vector<bool> open;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    for (int field : {IDC_ZIPUSER_ADDRESS, IDC_ZIPUSER_CODE, IDC_ZIPUSER_ADDRESS}) {
      SetFocus(GetDlgItem(d, field));
      ProcessQtEvents();
      open.push_back(InputMethodOpen(d));
    }
    // Only the two fields set it: leaving the address for the list leaves it open.
    SetFocus(GetDlgItem(d, IDC_ZIPUSER_LIST));
    open.push_back(InputMethodOpen(d));
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(open, (std::vector<bool>{true, false, true, true}));
}

TEST_F(UserDictionaryDialogTest, AFullDictionaryTakesNoMoreRecords) {
  Start(std::vector<UserZipRecord>(kMostUserRecords, Record(12345, "本社")));
  size_t listed = 0;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    TypeInto(d, IDC_ZIPUSER_CODE, "999");
    ClickControl(d, IDC_ZIPUSER_ADD);
    listed = ListBoxLines(d, IDC_ZIPUSER_LIST).size();
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_EQ(listed, size_t(kMostUserRecords));
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ユーザー辞書にはこれ以上登録できません。");
  EXPECT_EQ(UserRecords().size(), size_t(kMostUserRecords));
}

TEST_F(UserDictionaryDialogTest, AFailedSaveKeepsTheOldFile) {
  Start({Record(12345, "本社")});
  const std::string before = ReadWholeFile(UserDictionaryPath());
  FailNthFileCall(FileOperation::Write, "ZIPUSER.DIC", 1, ERROR_DISK_FULL);
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    TypeInto(d, IDC_ZIPUSER_CODE, "999");
    TypeInto(d, IDC_ZIPUSER_ADDRESS, "新しい");
    ClickControl(d, IDC_ZIPUSER_ADD);
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_TRUE(ReadWholeFile(UserDictionaryPath()) == before);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text, "ユーザー辞書の書き込みに失敗しました。");
  EXPECT_EQ(UserRecords().size(), 2u);
}

TEST_F(UserDictionaryDialogTest, WithoutTheDictionaryTheDialogEditsTheFilesRecords) {
  ASSERT_TRUE(WriteWholeFile(UserDictionaryPath(), FileOf({Record(12345, "本社")})));
  std::vector<std::string> opened;
  ModalScript script({[&] {
    HWND d = FindDialog(kCaption);
    opened = ListBoxLines(d, IDC_ZIPUSER_LIST);
    ClickControl(d, IDOK);
  }});
  EXPECT_EQ(ZipAdrUserDicDialog7(0), 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"123-45:本社"}));
  EXPECT_TRUE(ReadWholeFile(UserDictionaryPath()) == FileOf({Record(12345, "本社")}));
  EXPECT_TRUE(UserRecords().empty());
}

}  // namespace

// The sender dialog: which sender it opens on, what its pages show of the stored records and
// write back on OK only, the postal-code rules of leaving the field and of OK, the dictionary
// lookups with their list, and the frame command that runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "address/data/address_book.h"
#include "address/entry/entry_ids.h"
#include "address/frame/address_commands.h"
#include "address/frame/postal_dictionary.h"
#include "address/settings/sender_dlg.h"
#include "address/settings/sender_ids.h"
#include "address/tests/module/address_screen_fixture.h"
#include "data/store/record_bookkeeping.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/records/field_text.h"
#include "util/records/sender_records.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

namespace {

constexpr const char* kCaption = "差出人";
// The refusal tests compare these two texts with the shown message byte for byte, so the
// full-width ７ and the half-width ｴﾗｰ are part of the expectation. A wrong digit count or a
// misplaced hyphen gives the first, as "123" and "1234-567" do; a character that is neither digit
// nor hyphen gives the second, as "123-45a7" does.
constexpr const char* kShapeError = "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）";
constexpr const char* kInvalidError = "７桁郵便番号が誤っています。(無効文字)";

bool Checked(HWND window, int id) { return IsDlgButtonChecked(window, id) == BST_CHECKED; }

// Builds a record with its text fields filled and isDefault left at 0. The record starts zeroed
// and strcpy leaves the bytes behind each terminator alone, so those stay zero; the tests that
// compare whole records with memcmp depend on that. strcpy checks no length, so a name or code
// passed in must fit its field together with its terminator.
SenderRecord Filled(const char* name, const char* code) {
  SenderRecord sender{};
  std::strcpy(sender.name, name);
  std::strcpy(sender.postalCode, code);
  std::strcpy(sender.address, "東京都千代田区丸の内1-1\r\n丸の内ビル5F");
  std::strcpy(sender.company, "株式会社ヴォルナ");
  std::strcpy(sender.department, "営業部\r\n第一課");
  sender.printCompany = 1;
  std::strcpy(sender.tel, "03-1234-5678");
  std::strcpy(sender.fax, "03-1234-5679");
  for (int n = 0; n < 6; ++n) std::snprintf(sender.jointNames[n], sizeof sender.jointNames[n], "連名者%d", n + 1);
  return sender;
}

// The second sender counts when its flag is exactly 1 and the first one's is exactly 0. So {0, 2}
// falls back to the first sender because 2 is not 1, and {2, 1} does so because the first flag is
// not 0, although 2 is not a proper mark either.
TEST(SenderChoiceTest, TheSecondIsUsedOnlyWhenItAloneIsMarkedAsUsed) {
  const struct {
    int32_t first, second;
    int used;
  } cases[] = {{1, 0, 0}, {0, 1, 1}, {0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {2, 1, 0}, {0, -1, 0}};
  DataPrefs prefs{};
  for (const auto& c : cases) {
    prefs.senders[0].isDefault = c.first;
    prefs.senders[1].isDefault = c.second;
    EXPECT_EQ(DefaultSenderIndex(prefs), c.used) << c.first << "," << c.second;
  }
  // Both flags start at 7, a value the setter does not produce, so a setter that wrote just the
  // chosen flag would leave a 7 in the other and fail here.
  for (int index : {0, 1}) {
    prefs.senders[0].isDefault = 7;
    prefs.senders[1].isDefault = 7;
    SetDefaultSender(prefs, index);
    EXPECT_EQ(int32_t(prefs.senders[0].isDefault), index == 0 ? 1 : 0);
    EXPECT_EQ(int32_t(prefs.senders[1].isDefault), index == 1 ? 1 : 0);
    EXPECT_EQ(DefaultSenderIndex(prefs), index);
  }
}

// Fixture for tests that run the dialog directly on the preferences of a new data file. The
// dictionary outlives a single dialog, so TearDown gives it back before the base class takes its
// own state down. This happens after tests without a lookup too, so the release has to cope with a
// dictionary that was not loaded.
class SenderDlgTest : public NewDataFileTest {
 protected:
  void TearDown() override {
    ReleasePostalDictionary();
    NewDataFileTest::TearDown();
  }
  // Runs the dialog; `steps` act in it; returns its result.
  INT_PTR Run(const std::function<void(CSenderDlg&, HWND)>& steps) {
    CSenderDlg dialog(nullptr, &EnsurePostalDictionary);
    // DoModal blocks until the dialog closes, so the script has to be set up first and its step
    // runs inside the modal loop. The steps must therefore end by closing the dialog, normally
    // with IDOK or IDCANCEL. A failed ASSERT inside a step leaves just that lambda, not the test.
    ModalScript script({[&] {
      HWND window = FindDialog(kCaption);
      ASSERT_NE(window, 0);
      steps(dialog, window);
    }});
    const INT_PTR result = dialog.DoModal();
    // Catches a step that was not reached; without this check, a test whose expectations sit in
    // the step could pass without having tested anything.
    EXPECT_TRUE(script.Done());
    return result;
  }
  // The page handles are valid while the dialog is up, so this is called from within the steps.
  // Both pages exist from the start, whichever is shown, which lets tests read and fill the hidden
  // one.
  static HWND PageOf(CSenderDlg& dialog, int tab) { return dialog.Page(tab).m_hWnd; }
  // Both tabs are served by the same page class and differ in their control ids, so a test that
  // covers either page takes the ids from here instead of naming one table.
  static const SenderPageIds& IdsOf(int tab) { return tab == 0 ? kSenderPage1Ids : kSenderPage2Ids; }

  ScriptedResponder answers_;
};

TEST_F(SenderDlgTest, ItOpensOnTheSenderPrintingUsesAndOkLeavesExactlyOneChosen) {
  // The flags come from the file; the dialog shows the sender that printing takes for them.
  const struct {
    int32_t first, second;
    int shown;
  } cases[] = {{1, 0, 0}, {0, 1, 1}, {0, 0, 0}, {1, 1, 0}, {0, 7, 0}, {-1, 1, 0}};
  for (const auto& c : cases) {
    Prefs().senders[0].isDefault = c.first;
    Prefs().senders[1].isDefault = c.second;
    // The dialog's own idea of the shown tab, the tab control's selection, the two radio buttons
    // and the visibility of the pages are checked separately, because each is a state of its own
    // that could drift from the others.
    EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
                EXPECT_EQ(dialog.ShownTab(), c.shown);
                EXPECT_EQ(int(SendMessageA(GetDlgItem(window, kSenderTabs), TCM_GETCURSEL, 0, 0)), c.shown);
                EXPECT_EQ(Checked(window, kSenderUseFirst), c.shown == 0);
                EXPECT_EQ(Checked(window, kSenderUseSecond), c.shown == 1);
                EXPECT_EQ(IsWindowVisible(PageOf(dialog, 0)) != FALSE, c.shown == 0);
                EXPECT_EQ(IsWindowVisible(PageOf(dialog, 1)) != FALSE, c.shown == 1);
                EXPECT_EQ(GetFocus(), GetDlgItem(PageOf(dialog, c.shown), int(IdsOf(c.shown).name)));
                ClickControl(window, IDOK);
              }),
              IDOK)
        << c.first << "," << c.second;
    // OK tidies the flags even though nothing was changed in the dialog: {0, 0}, {1, 1} and {-1,
    // 1} come back as {1, 0}, and {0, 1} stays as it is.
    EXPECT_EQ(int32_t(Prefs().senders[0].isDefault), c.shown == 0 ? 1 : 0);
    EXPECT_EQ(int32_t(Prefs().senders[1].isDefault), c.shown == 1 ? 1 : 0);
  }
}

// Here the test sets no flags, so the outcome rests on what a newly created data file holds.
TEST_F(SenderDlgTest, ANewFileOpensOnTheFirstSender) {
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              EXPECT_EQ(dialog.ShownTab(), 0);
              EXPECT_TRUE(Checked(window, kSenderUseFirst));
              EXPECT_EQ(ControlText(PageOf(dialog, 0), int(kSenderPage1Ids.name)), "");
              SnapshotWindow(window, "address_sender_new_file");
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
}

TEST_F(SenderDlgTest, TheInputMethodOpensInTheTextFieldsAndClosesInTheNumbers) {
  Run([&](CSenderDlg& dialog, HWND window) {
    for (int tab = 0; tab < 2; ++tab) {
      const SenderPageIds& ids = IdsOf(tab);
      const struct {
        UINT id;
        int imeOnFocus;
      } cases[] = {{ids.name, 1},        {ids.company, 1},       {ids.affiliation, 1},   {ids.address, 1},
                   {ids.jointNames[0], 1}, {ids.jointNames[5], 1}, {ids.postalCode, 0}, {ids.tel, 0},
                   {ids.fax, 0}};
      for (const auto& c : cases) {
        // FromHandlePermanent returns an object already attached to the handle and makes no
        // temporary wrapper. A null result after the cast thus means that the control was not
        // subclassed as a CReadingEdit, and the settings below could not be in force for it.
        auto* edit = dynamic_cast<CReadingEdit*>(CWnd::FromHandlePermanent(GetDlgItem(PageOf(dialog, tab), int(c.id))));
        ASSERT_NE(edit, nullptr) << c.id;
        EXPECT_EQ(edit->ImeOnFocus(), c.imeOnFocus) << c.id;
        // Conversion kind, full shape and the missing reading target are the same for text and
        // number fields; what sets the number fields apart is that the input method is not opened
        // on focus.
        EXPECT_EQ(edit->ConversionKind(), kHiraganaConversion) << c.id;
        EXPECT_EQ(edit->FullShape(), 1) << c.id;
        EXPECT_EQ(edit->ReadingTarget(), nullptr) << c.id;
      }
    }
    ClickControl(window, IDCANCEL);
  });
}

TEST_F(SenderDlgTest, ChoosingTheSecondSenderShowsItsPageAndOkStoresTheChoice) {
  Prefs().senders[1] = Filled("山田 花子", "100-0005");
  // The flag is cleared after the record has been put in place, so a dirty file at the end can be
  // put down to OK.
  SetFileDirty(99, FALSE);
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              ClickControl(window, kSenderUseSecond);
              EXPECT_FALSE(Checked(window, kSenderUseFirst));
              EXPECT_EQ(dialog.ShownTab(), 1);
              EXPECT_TRUE(IsWindowVisible(PageOf(dialog, 1)));
              EXPECT_FALSE(IsWindowVisible(PageOf(dialog, 0)));
              EXPECT_EQ(ControlText(PageOf(dialog, 1), int(kSenderPage2Ids.name)), "山田 花子");
              SnapshotWindow(window, "address_sender_second");
              // Another tab shows its page but leaves the choice.
              SendMessageA(GetDlgItem(window, kSenderTabs), TCM_SETCURSEL, 0, 0);
              // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, unlike a click of
              // the user. The test sends the notification itself; without it the dialog would not
              // learn of the change and would keep the old page.
              NMHDR change{GetDlgItem(window, kSenderTabs), UINT_PTR(kSenderTabs), UINT(TCN_SELCHANGE)};
              SendMessageA(window, WM_NOTIFY, kSenderTabs, LPARAM(&change));
              EXPECT_EQ(dialog.ShownTab(), 0);
              EXPECT_TRUE(Checked(window, kSenderUseSecond));
              ClickControl(window, IDOK);
            }),
            IDOK);
  // The first page was showing when OK was pressed, yet the second sender is stored as chosen: the
  // radio buttons decide, not the tab.
  EXPECT_EQ(int32_t(Prefs().senders[0].isDefault), 0);
  EXPECT_EQ(int32_t(Prefs().senders[1].isDefault), 1);
  EXPECT_TRUE(GetFileDirty(99));
}

TEST_F(SenderDlgTest, EveryFieldGoesBackAsShownAndCancelWritesNothing) {
  const SenderRecord stored[2] = {Filled("佐藤 一郎", "231-0001"), Filled("山田 花子", "100-0005")};
  // Each round starts from freshly stored records, with both isDefault flags at 0, and the answer
  // serves both as the button to click and as the result DoModal must return.
  for (int answer : {IDCANCEL, IDOK}) {
    Prefs().senders[0] = stored[0];
    Prefs().senders[1] = stored[1];
    SetFileDirty(99, FALSE);
    EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
                // Both pages are read in one go, the second while it is hidden, so the dialog must
                // have filled both on opening and not on the first change of tab.
                for (int tab = 0; tab < 2; ++tab) {
                  HWND page = PageOf(dialog, tab);
                  const SenderPageIds& ids = IdsOf(tab);
                  const SenderRecord& s = stored[tab];
                  EXPECT_EQ(ControlText(page, int(ids.name)), FieldText(s.name));
                  EXPECT_EQ(ControlText(page, int(ids.postalCode)), FieldText(s.postalCode));
                  EXPECT_EQ(ControlText(page, int(ids.address)), FieldText(s.address));
                  EXPECT_EQ(ControlText(page, int(ids.company)), FieldText(s.company));
                  EXPECT_EQ(ControlText(page, int(ids.affiliation)), FieldText(s.department));
                  EXPECT_EQ(ControlText(page, int(ids.tel)), FieldText(s.tel));
                  EXPECT_EQ(ControlText(page, int(ids.fax)), FieldText(s.fax));
                  for (int n = 0; n < 6; ++n) EXPECT_EQ(ControlText(page, int(ids.jointNames[n])), FieldText(s.jointNames[n]));
                  EXPECT_TRUE(Checked(page, int(ids.printCompany)));
                }
                HWND page = PageOf(dialog, 0);
                TypeInto(page, int(kSenderPage1Ids.name), "佐藤 次郎");
                TypeInto(page, int(kSenderPage1Ids.jointNames[5]), "");
                ClickControl(page, int(kSenderPage1Ids.printCompany));
                ClickControl(window, answer);
              }),
              answer);
    // The expected record is built by hand and compared as raw bytes. Clearing a field before
    // copying the new name in demands that OK leaves zeros behind the text, so no remains of an
    // older, longer text may reach the file.
    SenderRecord expected = stored[0];
    // Filled leaves both flags at 0, which the dialog takes as the first sender, so OK writes 1
    // here. The cancelled round puts the stored value back in the expectation.
    expected.isDefault = 1;
    if (answer == IDOK) {
      std::memset(expected.name, 0, sizeof expected.name);
      std::strcpy(expected.name, "佐藤 次郎");
      std::memset(expected.jointNames[5], 0, sizeof expected.jointNames[5]);
      expected.printCompany = 0;
    } else {
      expected.isDefault = stored[0].isDefault;
    }
    EXPECT_EQ(std::memcmp(&Prefs().senders[0], &expected, sizeof expected), 0) << answer;
    // Nothing was edited on the second page, so its record must come through OK unchanged to the
    // last byte, line breaks in the address and department included.
    SenderRecord second = stored[1];
    second.isDefault = 0;
    EXPECT_EQ(std::memcmp(&Prefs().senders[1], &second, sizeof second), 0) << answer;
    EXPECT_EQ(GetFileDirty(99) != FALSE, answer == IDOK);
  }
}

TEST_F(SenderDlgTest, ConfirmedSendersAreInTheFileSavedAndOpenedAgain) {
  Prefs().senders[0] = Filled("佐藤 一郎", "231-0001");
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              // The dialog opens on the first page, so this fills the second page while it is
              // hidden; the sender is chosen after that and must not reload the page over what was
              // typed.
              HWND page = PageOf(dialog, 1);
              TypeInto(page, int(kSenderPage2Ids.name), "山田 花子");
              TypeInto(page, int(kSenderPage2Ids.address), "大阪府大阪市北区梅田3-2-1\r\n梅田ビル");
              TypeInto(page, int(kSenderPage2Ids.jointNames[5]), "連名六");
              ClickControl(window, kSenderUseSecond);
              ClickControl(window, IDOK);
            }),
            IDOK);
  SenderRecord confirmed[2];
  // The copy is needed because reopening the file replaces the contents of the preferences, and
  // the comparison would otherwise have nothing independent to hold against them.
  std::memcpy(confirmed, Prefs().senders, sizeof confirmed);
  SaveAndReopen();
  EXPECT_EQ(std::memcmp(Prefs().senders, confirmed, sizeof confirmed), 0);
  EXPECT_EQ(FieldText(Prefs().senders[1].address), "大阪府大阪市北区梅田3-2-1\r\n梅田ビル");
  EXPECT_EQ(DefaultSenderIndex(Prefs()), 1);
}

TEST_F(SenderDlgTest, StoredTextsAreShownWithinTheirFieldsAndTheLimitsHold) {
  // From the file: a name filling its field with no terminator, an address of 191 bytes
  // with line breaks.
  SenderRecord& sender = Prefs().senders[0];
  // The reference points into the stored preferences, so the same variable shows what OK has
  // written at the end of the test. The reset zeroes the record, which gives the address its
  // terminator, since the memcpy below copies none.
  sender = SenderRecord{};
  // Sixteen characters of two bytes fill all 32 bytes of the name. Shown text may have 31 bytes at
  // most, and byte 31 would be the first half of a character, so the cut falls after fifteen
  // characters, at 30 bytes.
  for (int i = 0; i < 16; ++i) std::memcpy(sender.name + 2 * i, "あ", 2);
  std::string address;
  while (address.size() + 2 <= 185) address += "住";
  address += "\r\n1-2-3";
  // The loop stops at 92 characters, which is 184 bytes, because 186 would exceed 185. The line
  // break and "1-2-3" add 7 bytes, giving 191, so the resize pins the length without adding a
  // digit.
  address.resize(191, '4');
  std::memcpy(sender.address, address.data(), address.size());
  sender.isDefault = 1;
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              HWND page = PageOf(dialog, 0);
              std::string fifteen;
              for (int i = 0; i < 15; ++i) fifteen += "あ";
              EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.name)), fifteen) << "cut at a character to 31 bytes";
              EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.address)), address);
              // The address takes no 192nd byte, the name no 32nd.
              HWND edit = GetDlgItem(page, int(kSenderPage1Ids.address));
              // A start of -1 drops the selection, so EM_REPLACESEL inserts instead of replacing
              // what is there. The address already has its 191 bytes, and the "5" must be turned
              // away.
              SendMessageA(edit, EM_SETSEL, WPARAM(-1), -1);
              SendMessageA(edit, EM_REPLACESEL, TRUE, LPARAM("5"));
              EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.address)), address);
              HWND name = GetDlgItem(page, int(kSenderPage1Ids.name));
              SendMessageA(name, EM_SETSEL, WPARAM(-1), -1);
              SendMessageA(name, EM_REPLACESEL, TRUE, LPARAM("x"));
              // The cut name has 30 bytes, so "x" still fits as the 31st and "y" would be the
              // 32nd. That last byte is kept for the terminator, which is checked in the stored
              // record after OK.
              SendMessageA(name, EM_REPLACESEL, TRUE, LPARAM("y"));
              EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.name)), fifteen + "x");
              ClickControl(window, IDOK);
            }),
            IDOK);
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "あ";
  EXPECT_EQ(FieldText(sender.name), fifteen + "x");
  EXPECT_EQ(sender.name[31], '\0');
  EXPECT_EQ(FieldText(sender.address), address);
}

TEST_F(SenderDlgTest, ATypedPostalCodeIsRewrittenOnLeavingTheField) {
  // Hyphens and outer blanks are dropped, and if exactly seven digits remain they are regrouped as
  // three and four: "12-3-4567" becomes "123-4567". Anything else stays as typed, so that the user
  // can still correct it.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"1234567", "123-4567"}, {"12-3-4567", "123-4567"}, {" 100-0005 ", "100-0005"},
               {"123", "123"},          {"123-45a7", "123-45a7"},  {"12a", "12a"}};
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              HWND page = PageOf(dialog, 0);
              for (const auto& c : cases) {
                TypeInto(page, int(kSenderPage1Ids.postalCode), c.typed);
                // Moving the focus to the telephone number is what sets off the rewriting; reading
                // the field before this would give the typed text.
                SetFocus(GetDlgItem(page, int(kSenderPage1Ids.tel)));
                EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.postalCode)), c.shown) << c.typed;
              }
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
}

TEST_F(SenderDlgTest, OkRefusesAWrongCodeOnEitherPageShowingThatPageAndStoresNothing) {
  // Each code is put on one page while the other page holds a valid or an empty code, so a refusal
  // can come from this code alone. An empty code is accepted.
  const struct {
    int page;
    const char* code;
    const char* message;  // null: accepted
  } cases[] = {
      {0, "123", kShapeError},           {0, "123-45a7", kInvalidError}, {1, "12345678", kShapeError},
      {1, "1234-567", kShapeError},      {1, "123-4567", nullptr},       {0, "", nullptr},
  };
  for (const auto& c : cases) {
    Prefs().senders[0] = Filled("佐藤 一郎", "231-0001");
    Prefs().senders[0].isDefault = 1;
    Prefs().senders[1] = SenderRecord{};
    const SenderRecord before[2] = {Prefs().senders[0], Prefs().senders[1]};
    // A responder of its own for each case lets asked() start empty, so exactly one message can be
    // demanded.
    ScriptedResponder responder;
    const INT_PTR result = Run([&](CSenderDlg& dialog, HWND window) {
      HWND page = PageOf(dialog, c.page);
      // The text is set directly, without taking the focus into the field, so the rewriting on
      // leaving it does not step in and OK meets the code as given. "1234-567" has seven digits
      // and is refused for the place of its hyphen.
      SetDlgItemTextA(page, int(IdsOf(c.page).postalCode), c.code);
      // This edit on the first page is valid in itself. If the code on the second page is refused,
      // the new telephone number must still not be stored, which means that both pages have to be
      // checked before either is written.
      TypeInto(PageOf(dialog, 0), int(kSenderPage1Ids.tel), "045-000-0000");
      // The other page is the one shown when OK is pressed.
      ClickControl(window, c.page == 0 ? kSenderUseSecond : kSenderUseFirst);
      // The first sender ends up as the choice in every case. For a wrong code on the first page
      // the tab alone is then switched to the second, so that OK has to bring the hidden page
      // forward.
      ClickControl(window, kSenderUseFirst);
      if (c.page == 0) {
        SendMessageA(GetDlgItem(window, kSenderTabs), TCM_SETCURSEL, 1, 0);
        NMHDR change{GetDlgItem(window, kSenderTabs), UINT_PTR(kSenderTabs), UINT(TCN_SELCHANGE)};
        SendMessageA(window, WM_NOTIFY, kSenderTabs, LPARAM(&change));
      }
      ClickControl(window, IDOK);
      // An accepted OK has already closed the dialog, so its windows can no longer be examined.
      // After a refusal the dialog is still open and the step has to cancel it, or DoModal would
      // not return.
      if (c.message == nullptr) return;
      EXPECT_TRUE(IsWindow(window)) << c.code;
      EXPECT_EQ(dialog.ShownTab(), c.page) << c.code;
      EXPECT_TRUE(IsWindowVisible(page)) << c.code;
      // After a refusal the focus is on the tab control, not in the faulty field.
      EXPECT_EQ(GetFocus(), GetDlgItem(window, kSenderTabs)) << c.code;
      if (c.page == 1 && std::strcmp(c.code, "12345678") == 0) SnapshotWindow(window, "address_sender_refused");
      ClickControl(window, IDCANCEL);
    });
    if (c.message != nullptr) {
      EXPECT_EQ(result, IDCANCEL);
      ASSERT_EQ(responder.asked().size(), 1u) << c.code;
      EXPECT_EQ(responder.asked()[0].text, c.message);
      EXPECT_EQ(responder.asked()[0].caption, "警告");
      EXPECT_EQ(std::memcmp(&Prefs().senders[0], &before[0], sizeof before[0]), 0) << c.code;
      EXPECT_EQ(std::memcmp(&Prefs().senders[1], &before[1], sizeof before[1]), 0) << c.code;
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(responder.asked().empty()) << c.code;
      EXPECT_EQ(FieldText(Prefs().senders[c.page].postalCode), c.code);
      EXPECT_EQ(FieldText(Prefs().senders[0].tel), "045-000-0000");
    }
  }
}

TEST_F(SenderDlgTest, TheCodeLookupFillsTheCodeAndTheAddressFromTheChosenLine) {
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              CSenderPage1& page = dialog.Page(0);
              HWND list = page.LookupList();
              TypeInto(page.m_hWnd, int(kSenderPage1Ids.postalCode), "1000005");
              ClickControl(page.m_hWnd, int(kSenderPage1Ids.zipLookup));
              ASSERT_TRUE(IsWindowVisible(list));
              EXPECT_TRUE(page.ListServesAddress());
              EXPECT_EQ(GetFocus(), list);
              ASSERT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
              // Directly below the address, as wide, down to the fourth joint name.
              auto rectOf = [&](HWND control) {
                // GetWindowRect gives screen coordinates; they are mapped as two points to the
                // page, so that the list and the fields are compared in the same system.
                RECT r;
                GetWindowRect(control, &r);
                MapWindowPoints(0, page.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
                return r;
              };
              const RECT address = rectOf(GetDlgItem(page.m_hWnd, int(kSenderPage1Ids.address)));
              const RECT fourth = rectOf(GetDlgItem(page.m_hWnd, int(kSenderPage1Ids.jointNames[3])));
              const RECT placed = rectOf(list);
              EXPECT_EQ(placed.top, address.bottom);
              EXPECT_EQ(placed.left, address.left);
              EXPECT_EQ(placed.right, address.right);
              EXPECT_EQ(placed.bottom, fourth.bottom);
              SnapshotWindow(window, "address_sender_code_lookup");
              char line[300] = {};
              // Selecting a line this way sends no notification, so nothing is taken until the
              // take command follows.
              SendMessageA(list, LB_SETCURSEL, 0, 0);
              SendMessageA(list, LB_GETTEXT, 0, LPARAM(line));
              const std::string text = line;
              // A line starts with eight bytes for the code, followed by three bytes of separation
              // and then the address from byte 11 on. More than 11 bytes guarantees that there is
              // an address to compare; for "100-0005" the first eight bytes are the whole code.
              ASSERT_GT(text.size(), 11u);
              SendMessageA(page.m_hWnd, WM_COMMAND, kLookupTakeCommand, 0);
              EXPECT_FALSE(IsWindowVisible(list));
              EXPECT_EQ(ControlText(page.m_hWnd, int(kSenderPage1Ids.postalCode)), text.substr(0, 8));
              EXPECT_EQ(ControlText(page.m_hWnd, int(kSenderPage1Ids.address)), text.substr(11));
              HWND addressEdit = GetDlgItem(page.m_hWnd, int(kSenderPage1Ids.address));
              EXPECT_EQ(GetFocus(), addressEdit);
              DWORD start = 0, end = 0;
              // The address just filled in is selected from start to end, so that typing would
              // replace it at once.
              SendMessageA(addressEdit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
              EXPECT_EQ(start, 0u);
              EXPECT_EQ(end, DWORD(text.size() - 11));

              // The button toggles the list; the surface of the dialog closes it too.
              ClickControl(page.m_hWnd, int(kSenderPage1Ids.zipLookup));
              ASSERT_TRUE(IsWindowVisible(list));
              ClickControl(page.m_hWnd, int(kSenderPage1Ids.zipLookup));
              EXPECT_FALSE(IsWindowVisible(list));
              ClickControl(page.m_hWnd, int(kSenderPage1Ids.zipLookup));
              ASSERT_TRUE(IsWindowVisible(list));
              SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
              EXPECT_FALSE(IsWindowVisible(list));
              // A whole area's code is looked up too, though OK would refuse it.
              TypeInto(page.m_hWnd, int(kSenderPage1Ids.postalCode), "100");
              ClickControl(page.m_hWnd, int(kSenderPage1Ids.zipLookup));
              EXPECT_TRUE(IsWindowVisible(list));
              SendMessageA(page.m_hWnd, WM_COMMAND, kLookupEscapeCommand, 0);
              // This list was opened to fill the address, so giving it up leads to the address
              // field and not back to the code.
              EXPECT_EQ(GetFocus(), addressEdit);
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
}

// Given back, the dictionary is no longer reported loaded: the next lookup loads it again
// instead of searching one that is gone.
TEST_F(SenderDlgTest, AGivenBackDictionaryIsLoadedAgainForTheNextLookup) {
  // The second round is the one that shows a load after a release. TearDown then releases once
  // more, so giving back a dictionary that is already gone must do no harm.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(EnsurePostalDictionary(), 1) << round;
    EXPECT_EQ(IsZipDictionaryLoaded(), 1) << round;
    ReleasePostalDictionary();
    EXPECT_EQ(IsZipDictionaryLoaded(), 0) << round;
  }
}

TEST_F(SenderDlgTest, DownAndEnterInTheListTakeALineAndTheDialogStaysOpen) {
  // This test drives the dialog itself instead of using Run because it needs three steps: the
  // posted key of one step must have gone through the dialog's loop before the next step looks at
  // its effect.
  CSenderDlg dialog(nullptr, &EnsurePostalDictionary);
  HWND list = 0;
  ModalScript script({
      [&] {
        HWND page = dialog.Page(0).m_hWnd;
        list = dialog.Page(0).LookupList();
        TypeInto(page, int(kSenderPage1Ids.postalCode), "100-0005");
        ClickControl(page, int(kSenderPage1Ids.zipLookup));
        ASSERT_EQ(GetFocus(), list);
        ASSERT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
        // Through the dialog's loop, as typed keys come.
        PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
      },
      [&] {
        EXPECT_TRUE(IsWindowVisible(list)) << "Down stays in the list";
        EXPECT_EQ(GetFocus(), list);
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
        PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
      },
      [&] {
        HWND page = dialog.Page(0).m_hWnd;
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.postalCode)), "100-0005");
        // rfind with position 0 tests for a prefix, so the rest of the address may be whatever the
        // dictionary holds.
        EXPECT_EQ(ControlText(page, int(kSenderPage1Ids.address)).rfind("東京都千代田区", 0), 0u);
        EXPECT_EQ(GetFocus(), GetDlgItem(page, int(kSenderPage1Ids.address)));
        ClickControl(dialog.m_hWnd, IDCANCEL);
      },
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Enter took the line, not the dialog's OK";
  EXPECT_TRUE(script.Done());
}

TEST_F(SenderDlgTest, TheAddressLookupFillsTheCodeOnTheSecondPage) {
  EXPECT_EQ(Run([&](CSenderDlg& dialog, HWND window) {
              ClickControl(window, kSenderUseSecond);
              CSenderPage1& page = dialog.Page(1);
              HWND list = page.LookupList();
              TypeInto(page.m_hWnd, int(kSenderPage2Ids.address), "東京都千代田区丸の内");
              ClickControl(page.m_hWnd, int(kSenderPage2Ids.addressLookup));
              ASSERT_TRUE(IsWindowVisible(list));
              // The list now serves the code instead of the address. It therefore opens below the
              // code field, and taking a line writes the code and leaves the typed address alone.
              EXPECT_FALSE(page.ListServesAddress());
              RECT placed, postal;
              GetWindowRect(list, &placed);
              GetWindowRect(GetDlgItem(page.m_hWnd, int(kSenderPage2Ids.postalCode)), &postal);
              EXPECT_EQ(placed.top, postal.bottom) << "over the address";
              SnapshotWindow(window, "address_sender_address_lookup");
              char line[300] = {};
              SendMessageA(list, LB_SETCURSEL, 0, 0);
              SendMessageA(list, LB_GETTEXT, 0, LPARAM(line));
              SendMessageA(page.m_hWnd, WM_COMMAND, kLookupTakeCommand, 0);
              // The code takes up eight bytes of the line and may be padded with blanks, which do
              // not belong in the field: "100     " would be expected as "100".
              std::string code(line, 8);
              code.erase(code.find_last_not_of(' ') + 1);
              EXPECT_EQ(ControlText(page.m_hWnd, int(kSenderPage2Ids.postalCode)), code);
              EXPECT_EQ(ControlText(page.m_hWnd, int(kSenderPage2Ids.address)), "東京都千代田区丸の内") << "kept";
              EXPECT_EQ(GetFocus(), GetDlgItem(page.m_hWnd, int(kSenderPage2Ids.postalCode)));
              ClickControl(window, IDCANCEL);
            }),
            IDCANCEL);
}

TEST_F(SenderDlgTest, TheLookupsRefuseWhatTheyCannotLookUp) {
  // A lookup words its complaints differently from OK: a code that is too long gets the message
  // without the note on the shape. A well-formed code or an address that matches nothing is
  // reported under the caption of the search, and an empty field gets no message, just the focus.
  const struct {
    bool byCode;
    const char* text;
    const char* message;
    const char* caption;
  } cases[] = {
      {true, "123456789", "７桁郵便番号が誤っています。", "警告"},
      {true, "12a", kInvalidError, "警告"},
      {true, "999-9999", "指定された郵便番号の住所は\n見つかりませんでした。", "郵便番号検索"},
      {false, "ZZZ", "指定された住所の郵便番号は\n見つかりませんでした。", "郵便番号検索"},
      {true, "", nullptr, nullptr},
      {false, "", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    ScriptedResponder responder;
    Run([&](CSenderDlg& dialog, HWND window) {
      CSenderPage1& page = dialog.Page(0);
      const UINT field = c.byCode ? kSenderPage1Ids.postalCode : kSenderPage1Ids.address;
      // Setting the text directly is not bound by a length limit of the edit control, so nine
      // digits can be put into the code field.
      SetDlgItemTextA(page.m_hWnd, int(field), c.text);
      ClickControl(page.m_hWnd, int(c.byCode ? kSenderPage1Ids.zipLookup : kSenderPage1Ids.addressLookup));
      EXPECT_FALSE(IsWindowVisible(page.LookupList())) << c.text;
      EXPECT_EQ(ControlText(page.m_hWnd, int(field)), c.text);
      if (c.message == nullptr) {
        EXPECT_EQ(GetFocus(), GetDlgItem(page.m_hWnd, int(field))) << "the empty field";
      }
      ClickControl(window, IDCANCEL);
    });
    if (c.message == nullptr) {
      EXPECT_TRUE(responder.asked().empty());
      continue;
    }
    ASSERT_EQ(responder.asked().size(), 1u) << c.text;
    EXPECT_EQ(responder.asked()[0].text, c.message);
    EXPECT_EQ(responder.asked()[0].caption, c.caption);
  }
}

TEST_F(SenderDlgTest, EscInAPageCancelsAndEnterConfirms) {
  for (int key : {VK_ESCAPE, VK_RETURN}) {
    Prefs().senders[0] = SenderRecord{};
    Prefs().senders[0].isDefault = 1;
    // No dictionary loader is handed over, since this test makes no lookup.
    CSenderDlg dialog;
    ModalScript script({[&] {
      HWND page = dialog.Page(0).m_hWnd;
      TypeInto(page, int(kSenderPage1Ids.name), "鈴木");
      // The key is posted to an edit inside the page, one level below the dialog, so it has to go
      // through the modal loop and reach the dialog's own OK or Cancel from there.
      PostMessageA(GetDlgItem(page, int(kSenderPage1Ids.name)), WM_KEYDOWN, WPARAM(key), 0);
    }});
    EXPECT_EQ(dialog.DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
    EXPECT_EQ(FieldText(Prefs().senders[0].name), key == VK_RETURN ? "鈴木" : "");
  }
}

TEST_F(SenderDlgTest, HelpShowsTheTopicAndEachControlsPopUpOfEitherPage) {
  HelpFileApp help(scratch_.path());
  RecordingHelpViewer viewer;
  HWND name = 0;
  Run([&](CSenderDlg& dialog, HWND window) {
    viewer.Answer({window, window, window, window});
    ClickControl(window, kSenderHelpButton);
    ClickControl(window, kSenderUseSecond);
    name = GetDlgItem(PageOf(dialog, 1), int(kSenderPage2Ids.name));
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, int(kSenderPage2Ids.name), HANDLE(name), 0, {0, 0}};
    // The request goes to the control, as F1 would send it, and has to find its way up from the
    // page. The recorded caller must still be the name field, whose handle is kept outside the
    // steps for the comparison after the dialog has closed.
    SendMessageA(name, WM_HELP, 0, LPARAM(&info));
    ClickControl(window, IDCANCEL);
  });
  // The topic, the contents pane beside it, then the pop-up of the second page's name.
  ASSERT_EQ(viewer.calls().size(), 3u);
  EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(viewer.calls()[0].data, 6160u);
  EXPECT_EQ(viewer.calls()[2].caller, name);
  const std::vector<std::pair<DWORD, DWORD>> pairs = TopicPairs(viewer.calls()[2].data);
  const std::vector<std::pair<DWORD, DWORD>> expected = {
      {20107, 1464}, {20137, 1464}, {20122, 1485}, {20157, 1485}, {20555, 1473}, {20552, 1473},
      {20105, 1462}, {20106, 1463}, {20104, 1461}};
  // Matching controls of the two pages share a topic, as 20107 and 20137 share 1464. Nine pairs
  // are sampled, each of which must occur exactly once; the total of 3 + 2 * 16 = 35 guards the
  // rest against missing or surplus entries.
  for (const auto& pair : expected)
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), pair), 1) << pair.first << " " << pair.second;
  EXPECT_EQ(pairs.size(), 3u + 2 * 16u);
}

// Fixture for running the dialog from the main screen, where the lookup loads the dictionary by
// way of the frame; it is given back before the screen is taken down.
class SenderCommandTest : public AddressScreenTest {
 protected:
  void TearDown() override {
    ReleasePostalDictionary();
    AddressScreenTest::TearDown();
  }
};

TEST_F(SenderCommandTest, TheFrameCommandRunsTheDialogAndAConfirmedSenderIsStored) {
  Open(900, 560);
  // The cancelled round has to come first: it expects the second sender to be still blank, which
  // is no longer so once the other round has stored a name.
  for (int answer : {IDCANCEL, IDOK}) {
    ModalScript script({[&] {
      HWND window = FindDialog(kCaption);
      ASSERT_NE(window, 0);
      // The test has no dialog object here, so the page is found by a control that belongs to it,
      // and the lookup list by its id.
      HWND page = PageWithControl(window, int(kSenderPage2Ids.name));
      ASSERT_NE(page, 0);
      ClickControl(window, kSenderUseSecond);
      TypeInto(page, int(kSenderPage2Ids.name), "高橋 三郎");
      TypeInto(page, int(kSenderPage2Ids.postalCode), "1000005");
      ClickControl(page, int(kSenderPage2Ids.zipLookup));
      SendMessageA(GetDlgItem(page, int(kSenderPage2Ids.lookupList)), LB_SETCURSEL, 0, 0);
      SendMessageA(page, WM_COMMAND, kLookupTakeCommand, 0);
      ClickControl(window, answer);
    }});
    host_->Command(kSenderCommand);
    host_->Pump();
    EXPECT_TRUE(script.Done());
    const SenderRecord& second = Prefs().senders[1];
    EXPECT_EQ(FieldText(second.name), answer == IDOK ? "高橋 三郎" : "");
    // The code was typed as "1000005"; the stored form with the hyphen comes from the line taken
    // from the list.
    EXPECT_EQ(FieldText(second.postalCode), answer == IDOK ? "100-0005" : "");
    EXPECT_EQ(std::string(second.address).rfind("東京都千代田区", 0) == 0, answer == IDOK) << second.address;
    EXPECT_EQ(int32_t(second.isDefault), answer == IDOK ? 1 : 0);
  }
  EXPECT_TRUE(IsWindowVisible(host_->Table()));
}

}  // namespace

// The check-list and refill form page: the title and margins shown, kept only when valid,
// saved on request; and what every form page does when a changed form is left: the question,
// Cancel keeping the edits, and a failed save keeping both the old file and the edits.
#include "addressprint/papersheet/book_form_page.h"

#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/forms/form_folders.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papersheet/tests/form_page_host.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/atomic_file.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"

namespace {

// Category indexes count from 0, while the form file functions take the category from 1, so Stored
// and Write add 1.
constexpr int kCheckLists = 5, kRefills = 6;

// CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
// sent by hand; without it the page would not learn of the new line.
void Choose(HWND page, int line) {
  ::SendDlgItemMessageA(page, kFormNameCombo, CB_SETCURSEL, WPARAM(line), 0);
  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(kFormNameCombo, CBN_SELCHANGE), LPARAM(::GetDlgItem(page, kFormNameCombo)));
}

// The form number is kept as the line's item data, because a line's position and its form number
// need not agree.
int ChosenNumber(HWND page) {
  const LRESULT line = ::SendDlgItemMessageA(page, kFormNameCombo, CB_GETCURSEL, 0, 0);
  return int(::SendDlgItemMessageA(page, kFormNameCombo, CB_GETITEMDATA, WPARAM(line), 0));
}

// Looks a form up by its number; -1 when no line carries it.
int LineOf(HWND page, int number) {
  const int count = int(::SendDlgItemMessageA(page, kFormNameCombo, CB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line)
    if (::SendDlgItemMessageA(page, kFormNameCombo, CB_GETITEMDATA, WPARAM(line), 0) == number) return line;
  return -1;
}

bool Enabled(HWND page, int id) { return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE; }

class BookFormPageTest : public PrintHostTest {
 protected:
  // The form as its file holds it now.
  BookForm Stored(int category, int number) {
    // The loader takes the form number from 1 but the file name builder an index from 0: form 2 of
    // the check lists is loaded as (6, 1, 2) with the name built from (5, 0, 1). A failed load is
    // reported and the caller still gets a form.
    BookForm form{};
    EXPECT_TRUE(LoadBookFormFile(category + 1, 1, number, BuildFormFileName(category, 0, number - 1), &form).ok);
    return form;
  }
  // Writes a form file of the test's own.
  void Write(int category, int number, const char* title, int margin) {
    BookForm form = DefaultBookForm();
    std::strcpy(form.title, title);
    // The four margins start equal, so a test that types into some of them can tell from the file
    // which ones were changed.
    form.top = form.bottom = form.left = form.right = margin;
    ASSERT_TRUE(SaveBookFormFile(category + 1, 1, BuildFormFileName(category, 0, number - 1), form).ok);
  }
  // The form is an index here, not a number: Select(kCheckLists, 1) makes the page open on form 2.
  // It has to be called before the sheet runs, since the page asks the host for these values.
  void Select(int category, int form) {
    host_.values.category = category;
    host_.values.paper = 0;
    host_.values.form = form;
  }

  CPrintForm4 page_;
  // Declared after page_ because its constructor adds that page to the sheet; members are
  // constructed in the order of their declaration.
  FormPageHost host_{&page_};
};

TEST_F(BookFormPageTest, ShowsTheFormsOfThePaperAndSavesTitleAndMargins) {
  Write(kCheckLists, 2, "基本情報", 7);
  Select(kCheckLists, 1);
  host_.Run({[&](HWND page) {
    EXPECT_EQ(::SendDlgItemMessageA(page, kFormNameCombo, CB_GETCOUNT, 0, 0), 3);  // no "ｶｽﾀﾑ..."
    EXPECT_EQ(ChosenNumber(page), 2);
    EXPECT_EQ(ControlText(page, kBookTitleEdit), "基本情報");
    EXPECT_EQ(ControlText(page, kBookLeftEdit), "7");
    EXPECT_TRUE(Enabled(page, kBookLeftEdit));
    TypeInto(page, kBookTitleEdit, "取引先一覧");
    TypeInto(page, kBookTopEdit, "12");
    TypeInto(page, kBookRightEdit, "3");
    // The answer is laid ready before the click, because the save question comes up and is
    // answered while the click is still being handled.
    responder_.Script({IDYES});
    ClickControl(page, kBookSaveButton);
    SnapshotWindow(::GetParent(page), "papersheet_book_form");
    // okClicked is still false in the host, so this OK closes the sheet without a second question.
    ClickControl(::GetParent(page), IDOK);
  }});
  const BookForm stored = Stored(kCheckLists, 2);
  EXPECT_STREQ(stored.title, "取引先一覧");
  EXPECT_EQ(stored.top, 12);
  // Bottom and left were not typed into and keep the 7 they were written with.
  EXPECT_EQ(stored.bottom, 7);
  EXPECT_EQ(stored.left, 7);
  EXPECT_EQ(stored.right, 3);
  ASSERT_FALSE(host_.told.empty());
  // The save button reports before OK makes the sheet collect the page, so the saved notice comes
  // first; its WPARAM is the category index, 5 for check lists.
  EXPECT_EQ(host_.told.front(), std::make_pair(WM_PAPERSHEET_FORMSAVED, WPARAM(5)));
  ASSERT_FALSE(responder_.asked().empty());
  EXPECT_EQ(responder_.asked()[0].text, kSaveQuestion);
  EXPECT_EQ(responder_.asked()[0].caption, kSaveCaption);
}

TEST_F(BookFormPageTest, AMarginThatIsNotATwoDigitNumberPutsTheLastOneBack) {
  Write(kCheckLists, 1, "ﾁｪｯｸﾘｽﾄ", 5);
  Select(kCheckLists, 0);
  // The cases share one edit and build on each other: "x" and the empty text fall back to the 8
  // typed before them, and "4a" to the 99. Reordering them changes the expected texts.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"8", "8"}, {"x", "8"}, {"", "8"}, {"99", "99"}, {"4a", "99"}, {"0", "0"}};
  host_.Run({[&](HWND page) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      ::SetDlgItemTextA(page, kBookBottomEdit, c.typed);
      // No message loop runs between setting the text and this check, so the page must put the old
      // number back while it handles the change itself.
      EXPECT_EQ(ControlText(page, kBookBottomEdit), c.shown);
    }
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

TEST_F(BookFormPageTest, TheAddressBookFormHasItsMarginsFixed) {
  Select(kRefills, 0);
  host_.Run({[&](HWND page) {
    for (int id : {kBookTopEdit, kBookBottomEdit, kBookLeftEdit, kBookRightEdit}) EXPECT_FALSE(Enabled(page, id));
    EXPECT_TRUE(Enabled(page, kBookTitleEdit));
    ClickControl(::GetParent(page), IDCANCEL);
  }});
  // A second page on a sheet of its own shows the counterpart: with check lists chosen the same
  // four edits are enabled, so the lock depends on the category.
  CPrintForm4 other;
  FormPageHost checkLists(&other);
  checkLists.values.category = kCheckLists;
  checkLists.Run({[&](HWND page) {
    for (int id : {kBookTopEdit, kBookBottomEdit, kBookLeftEdit, kBookRightEdit}) EXPECT_TRUE(Enabled(page, id));
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

// Choosing another form with edits asks first: Cancel keeps the edits and the form, No drops
// the edits and leaves the file alone, Yes writes them.
TEST_F(BookFormPageTest, ChoosingAnotherFormWithEditsAsksFirst) {
  struct Case {
    int answer;
    int shownAfter;     // form number
    const char* title;  // of form 1 on disk afterwards
  } cases[] = {{IDCANCEL, 1, "元"}, {IDNO, 2, "元"}, {IDYES, 2, "変えた"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Both files are written anew for each answer, because the Yes case changes form 1 on disk.
    Write(kCheckLists, 1, "元", 5);
    Write(kCheckLists, 2, "二", 5);
    CPrintForm4 page;
    FormPageHost host(&page);
    host.values.category = kCheckLists;
    host.Run({[&](HWND window) {
      TypeInto(window, kBookTitleEdit, "変えた");
      responder_.Script({c.answer});
      Choose(window, LineOf(window, 2));
      EXPECT_EQ(ChosenNumber(window), c.shownAfter);
      // After Cancel the typed title must still be in the edit; after No or Yes the edit shows the
      // title of form 2.
      EXPECT_EQ(ControlText(window, kBookTitleEdit), c.shownAfter == 1 ? "変えた" : "二");
      // Closing with Cancel writes nothing more, so the title checked on disk below results from
      // the scripted answer alone.
      ClickControl(::GetParent(window), IDCANCEL);
    }});
    EXPECT_STREQ(Stored(kCheckLists, 1).title, c.title);
  }
}

// OK clicked with the mouse on a changed form asks; Cancel, and a save that fails, keep the
// sheet open with the edits, and the file stays as it was.
TEST_F(BookFormPageTest, LeavingAChangedFormKeepsTheSavedOneUntilTheUserChooses) {
  Write(kCheckLists, 1, "元", 5);
  Select(kCheckLists, 0);
  // With this set the host answers the page's question about the OK click with 1, and leaving the
  // page goes on to ask about the changed form.
  host_.okClicked = true;
  const INT_PTR result = host_.Run({[&](HWND page) {
                                      TypeInto(page, kBookTitleEdit, "新しい題");
                                      responder_.Script({IDCANCEL});
                                      ClickControl(::GetParent(page), IDOK);
                                      EXPECT_TRUE(::IsWindowVisible(page));
                                      EXPECT_STREQ(Stored(kCheckLists, 1).title, "元");
                                      // The user says Yes this time, but writing the file of form
                                      // 1 fails with a full disk. The fault is taken away again
                                      // before the third OK, which has to succeed.
                                      AddFileFault({FileOperation::Any, "chk01001", 1, true, ERROR_DISK_FULL});
                                      responder_.Script({IDYES});
                                      ClickControl(::GetParent(page), IDOK);
                                      ResetFileFaults();
                                      EXPECT_TRUE(::IsWindowVisible(page));
                                      EXPECT_EQ(ControlText(page, kBookTitleEdit), "新しい題");
                                      responder_.Script({IDYES});
                                      ClickControl(::GetParent(page), IDOK);
                                    }});
  // The sheet ends with IDOK only through the third click; the two before it left the page
  // visible.
  EXPECT_EQ(result, IDOK);
  EXPECT_STREQ(Stored(kCheckLists, 1).title, "新しい題");
}

}  // namespace

// The list form page in the paper settings sheet: a list form edited with the column-table
// editor by mouse and buttons, saved, read back equal to what the editor shows and printed;
// margins and fonts kept only while the table still has room; the title and page text added as
// items; new forms on every paper with columns that fit.
#include "addressprint/columns/list_form_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addressprint/columns/tests/tbl_view_host.h"
#include "addressprint/dialogs/form_name_dlg.h"
#include "addressprint/dialogs/library_help.h"
#include "addressprint/dialogs/list_item_dlg.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/papersheet/tests/form_page_host.h"
#include "platform/base/files.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/program_help_file.h"
#include "testsupport/scratch_folder.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// The page host's values count categories, papers and forms from 0, while Prefs().printSelection
// counts them from 1, so lists are 4 here and 5 where a test prints.
constexpr int kLists = 4;  // the list category's index
// Positions in the PDF are in points: 10 mm become 10 * 72 / 25.4 = 28.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Write puts a form file on disk and points the host at it, host_.Run opens the sheet and runs the
// test's steps in it, and Read loads the file again afterwards, so a test compares what the page
// showed with what was really saved.
class ListFormPageTest : public PrintHostTest {
 protected:
  // A form of the test's own for list paper `paper` (from 1), form 1.
  void Write(int paper, std::vector<CTblColumn> columns, int margins = 10) {
    ListForm form = DefaultListForm(210);
    ListFormHeader& h = form.header;
    h.top = h.bottom = h.left = h.right = margins;
    h.titleFont = ListFont(14);
    h.headingFont = h.detailFont = ListFont(9);
    std::strcpy(h.title, "住所録");
    h.rowHeight = 80;
    form.columns = std::move(columns);
    // A failed assertion leaves only Write, not the test that called it. The file name takes
    // indices from 0, hence paper - 1, while SaveListFormFile takes the paper from 1.
    ASSERT_TRUE(SaveListFormFile(paper, BuildFormFileName(kLists, paper - 1, 0), form).ok);
    host_.values.category = kLists;
    host_.values.paper = paper - 1;
    host_.values.form = 0;
  }
  ListForm Read(int paper, int form = 1) {
    ListForm read;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed load the caller gets whatever is in `read`, so callers that index the columns
    // check their number first.
    EXPECT_TRUE(LoadListFormFile(paper, form, BuildFormFileName(kLists, paper - 1, form - 1), 210, &read).ok);
    return read;
  }
  HWND Editor() { return page_.Editor()->m_hWnd; }
  // SendMessage returns only when the editor has handled the message, so a test may look at the
  // result on its next line.
  void Press(POINT at) { SendMessageA(Editor(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
  void Release(POINT at) { SendMessageA(Editor(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y)); }
  void Click(POINT at) {
    Press(at);
    Release(at);
  }
  void Drag(POINT from, POINT to) {
    Press(from);
    for (int step = 1; step <= 4; ++step) {
      // The fourth step lands exactly on `to`, whatever the division cuts off before: 12 pixels
      // across go 3, 6, 9, 12. The editor has therefore seen the final position before the button
      // is released.
      const POINT at{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
      SendMessageA(Editor(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    Release(to);
  }
  POINT InColumn(int index) {
    // The middle of the column keeps clear of its boundaries, and 6 pixels below the heading line
    // keeps clear of that line; a press on either would start a different drag.
    const RECT cell = page_.Editor()->ColumnRect(index);
    return {(cell.left + cell.right) / 2, page_.Editor()->HeadingLineY() + 6};
  }
  // Runs "項目選択" from the add button, choosing `item` with `heading`.
  void AddItem(HWND page, const std::string& item, const std::string& heading) {
    // The script has to exist before the add button is clicked, since that click returns only
    // after the dialog has closed. Done() afterwards shows that the dialog did come up and was
    // answered.
    ModalScript script({[=] {
      HWND dialog = FindDialog("項目選択");
      ASSERT_NE(dialog, HWND(0));
      // Searching from -1 starts at the first entry, and the whole text must match. CB_SETCURSEL
      // sends no notification of its own, so CBN_SELCHANGE is sent by hand for the dialog to
      // follow the choice.
      const LRESULT row =
          ::SendDlgItemMessageA(dialog, kListItemCombo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(item.c_str()));
      ASSERT_GE(row, 0) << item;
      ::SendDlgItemMessageA(dialog, kListItemCombo, CB_SETCURSEL, WPARAM(row), 0);
      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kListItemCombo, CBN_SELCHANGE), 0);
      // An empty heading leaves the one the dialog offers.
      if (!heading.empty()) TypeInto(dialog, kHeadingEdit, heading);
      ClickControl(dialog, IDOK);
    }});
    ClickControl(page, kListAddButton);
    EXPECT_TRUE(script.Done());
  }
  std::string TextIn(const std::string& name, double leftMm, double widthMm) {
    // Takes a strip of page 1 over the full 297 mm height, so only the position across decides
    // what is found. The PDF's text is UTF-8 and is converted to match the CP932 literals it is
    // searched for.
    return Utf8ToCp932(PdfTextIn(PdfPath(name), 1, leftMm * kPointsPerMm, 0, widthMm * kPointsPerMm,
                                 297 * kPointsPerMm));
  }

  CPrintForm3 page_;
  // Declared after page_ because it is given its address; it is also destroyed first, while the
  // page still exists.
  FormPageHost host_{&page_};
};

TEST_F(ListFormPageTest, ColumnsEditedWithTheMouseAreSavedAsShownAndPrinted) {
  // The widths add up to 1900, the 210 mm page less two margins of 10 mm in steps of 0.1 mm, so no
  // column is refitted on opening.
  Write(1, {Column(0, 400, "氏名"), Column(6, 700, "住所"), Column(58, 800, "備考")});
  std::vector<CTblColumn> shown;
  host_.Run({[&](HWND page) {
    EXPECT_EQ(ControlText(page, kListTopEdit), "10");
    ASSERT_EQ(page_.Editor()->columns().size(), 3u);
    SnapshotWindow(::GetParent(page), "columns_page_opened");
    // Added after the name, halving it; the address column's boundary dragged right; the
    // notes moved to the front; the address deleted, its width going to its right neighbour.
    Click(InColumn(0));
    AddItem(page, "ﾌﾘｶﾞﾅ", "よみ");
    EXPECT_EQ(page_.Editor()->selected(), 1);
    // Boundary 3 lies between fields 6 and 58. Dragging it 12 pixels right widens field 6 by the
    // amount that field 58 loses.
    const POINT boundary{page_.Editor()->BoundaryX(3) - 1, page_.Editor()->HeadingLineY() + 6};
    Drag(boundary, {boundary.x + 12, boundary.y});
    // The order goes from 0, 1, 6, 58 to 58, 0, 1, 6, which the two clicks below confirm before
    // anything is deleted.
    Drag(InColumn(3), InColumn(0));
    Click(InColumn(3));
    EXPECT_EQ(page_.Editor()->columns()[3].field, 6);
    // Selects the item added above, so it is field 1 that the delete button removes; its 200 go to
    // field 6 on its right.
    Click(InColumn(2));
    EXPECT_EQ(page_.Editor()->columns()[2].field, 1);
    // The answer is queued before the click, because the question is asked and answered inside it.
    responder_.Script({IDYES});
    ClickControl(page, kPageDeleteButton);
    SnapshotWindow(::GetParent(page), "columns_page_edited");
    responder_.Script({IDYES});
    ClickControl(page, kFormSaveButton);
    // Copied after saving and before the sheet closes, to be compared with the file outside the
    // lambda.
    shown = page_.WorkingForm().columns;
    ClickControl(::GetParent(page), IDOK);
  }});
  // An assertion that fails inside the lambda ends only the lambda; `shown` is then still empty
  // and the test stops here.
  ASSERT_EQ(shown.size(), 3u);
  const ListForm stored = Read(1);
  ASSERT_EQ(stored.columns.size(), shown.size());
  std::vector<int> fields;
  int total = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Compares whole records, including the caption's bytes after its terminator, so the file must
    // give back each byte and not just equal strings.
    EXPECT_EQ(std::memcmp(&stored.columns[i], &shown[i], sizeof(CTblColumn)), 0) << i;
    fields.push_back(stored.columns[i].field);
    total += stored.columns[i].width;
  }
  EXPECT_EQ(fields, (std::vector<int>{58, 0, 6}));
  // Halving, dragging, moving and deleting only pass width between columns, so the total is still
  // that of the form written at the start.
  EXPECT_EQ(total, 1900);
  EXPECT_EQ(stored.columns[1].width, 200);  // the name's half
  EXPECT_GT(stored.columns[2].width, 700);  // the address took the reading's width and the drag

  // Printed with it: each record's texts in the columns where the editor showed them.
  AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1", "ﾔﾏﾀﾞ", "幹事");
  Prefs().printSelection.category = 5;
  Prefs().printSelection.paper = 1;
  Prefs().printSelection.form = 1;
  ASSERT_EQ(PrintToPdf(JobFromPrefs(), "columns_page_list"), 1);
  // The table starts at the left margin of 10 mm that Write sets by default.
  double left = 10;
  // In the stored column order 58, 0, 6. Only the start of the address is looked for, so the match
  // does not depend on how the rest is laid out.
  const char* expected[] = {"幹事", "山田太郎", "東京都千代田区"};
  for (size_t i = 0; i < 3; ++i) {
    const double width = stored.columns[i].width / 10.0;
    // Half a millimetre is left out on each side to keep the neighbours' text away: the name
    // column of 200 is 20 mm wide and is searched over 19 mm.
    const std::string text = TextIn("columns_page_list", left + 0.5, width - 1);
    EXPECT_NE(text.find(expected[i]), std::string::npos) << i << ": " << text;
    left += width;
  }
  RenderPdfPage(PdfPath("columns_page_list"), 1, 80, "columns_page_list");
}

TEST_F(ListFormPageTest, MarginsAreKeptOnlyWhileRowsAndTheLastColumnHaveRoom) {
  Write(1, {Column(0, 400, "氏名"), Column(6, 600, "住所"), Column(58, 900, "備考")});
  // The cases build on one another: a refused entry must bring back the last accepted value, not
  // the one from the file. A top of 270 leaves 297 - 270 - 10 = 17 mm, too little for the title
  // and two rows. A left of 150 leaves 50 mm, while the first two columns alone need 100.
  const struct {
    int edit;
    const char* typed;
    const char* shown;
  } cases[] = {
      {kListTopEdit, "25", "25"},
      {kListTopEdit, "270", "25"},  // rows of 8 mm would not fit twice
      {kListTopEdit, "x", "25"},
      {kListTopEdit, "", "25"},
      {kListBottomEdit, "40", "40"},
      {kListLeftEdit, "30", "30"},
      {kListLeftEdit, "150", "30"},  // nothing left for the last column
      {kListRightEdit, "5", "5"},
  };
  host_.Run({[&](HWND page) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.edit << " " << c.typed);
      ::SetDlgItemTextA(page, c.edit, c.typed);
      // Setting the text notifies the page within the call, so a refused value has already been
      // replaced here.
      EXPECT_EQ(ControlText(page, c.edit), c.shown);
    }
    const ListFormHeader h = page_.WorkingForm().header;
    EXPECT_EQ(int(h.top), 25);
    EXPECT_EQ(int(h.bottom), 40);
    EXPECT_EQ(int(h.left), 30);
    EXPECT_EQ(int(h.right), 5);
    // The table follows the margins at once.
    const RECT p = page_.Editor()->GetPreviewRect();
    // 30 mm scaled by the preview's width over the page's 210 mm, give or take a pixel of
    // rounding.
    EXPECT_NEAR(page_.Editor()->BoundaryX(0), p.left + 30.0 * (p.right - p.left) / 210, 1);
    SnapshotWindow(::GetParent(page), "columns_page_margins");
    responder_.Script({IDYES});
    ClickControl(page, kFormSaveButton);
    ClickControl(::GetParent(page), IDOK);
  }});
  const ListForm stored = Read(1);
  EXPECT_EQ(int(stored.header.left), 30);
  // The last column takes what the new margins leave.
  EXPECT_EQ(stored.columns[2].width, 2100 - 350 - 400 - 600);
}

TEST_F(ListFormPageTest, PaperSizesGiveTheMarginRangesAndTheMagnifiedView) {
  // The landscape paper, wider than it is high, is the one case here where the magnify button must
  // be disabled.
  const struct {
    int paper;
    int width, height;
    bool magnify;
  } cases[] = {{1, 210, 297, true}, {2, 297, 210, false}, {12, 95, 170, true}, {13, 148, 210, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper);
    // Each paper gets a page and host of its own, so neither the magnified state nor the form
    // carries over from the case before.
    CPrintForm3 page;
    FormPageHost host(&page);
    host.values.category = kLists;
    host.values.paper = c.paper - 1;
    host.Run({[&](HWND window) {
      // Starting at -1, a value no range here ends with, makes an up-down control that does not
      // answer fail the check.
      int low = -1, high = -1;
      ::SendDlgItemMessageA(window, kListTopUpDown, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
      EXPECT_EQ(high, c.height);
      ::SendDlgItemMessageA(window, kListLeftUpDown, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
      EXPECT_EQ(high, c.width);
      EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(window, kPageMagnifyButton)) != FALSE, c.magnify);
      if (c.magnify) {
        ClickControl(window, kPageMagnifyButton);
        EXPECT_TRUE(page.Editor()->magnified());
        EXPECT_EQ(ControlText(window, kPageMagnifyButton), "縮小(&W)");
        if (c.paper == 12) SnapshotWindow(::GetParent(window), "columns_page_magnified");
      }
      // Closing the sheet is what lets Run return; Cancel does so without asking for a save.
      ClickControl(::GetParent(window), IDCANCEL);
    }});
  }
}

TEST_F(ListFormPageTest, TheTitleAndPageTextAreItemsAndAFieldIsAddedOnce) {
  Write(1, {Column(0, 400, "氏名"), Column(6, 1500, "住所")});
  host_.Run({[&](HWND page) {
    AddItem(page, "ﾀｲﾄﾙ", "");  // the title is there already
    // The refusal is found as the last message the responder recorded.
    EXPECT_EQ(responder_.asked().back().text, kFieldTakenMessage);
    EXPECT_EQ(responder_.asked().back().caption, "警告");
    AddItem(page, "住所", "");
    EXPECT_EQ(responder_.asked().back().text, kFieldTakenMessage);
    EXPECT_EQ(page_.Editor()->columns().size(), 2u);
    // Without a title, adding the title item sets it; the page text likewise.
    const RECT t = page_.Editor()->TitleRect();
    // A click in the middle of the title selects it, and the delete button then empties the text;
    // no column is involved.
    Click({(t.left + t.right) / 2, (t.top + t.bottom) / 2});
    responder_.Script({IDYES});
    ClickControl(page, kPageDeleteButton);
    EXPECT_EQ(page_.WorkingForm().header.title[0], '\0');
    AddItem(page, "ﾀｲﾄﾙ", "得意先名簿");
    EXPECT_STREQ(page_.WorkingForm().header.title, "得意先名簿");
    const RECT r = page_.Editor()->PageRect();
    Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    responder_.Script({IDYES});
    ClickControl(page, kPageDeleteButton);
    EXPECT_EQ(page_.WorkingForm().header.pageSuffix[0], '\0');
    AddItem(page, "ﾍﾟｰｼﾞ", "頁");
    EXPECT_STREQ(page_.WorkingForm().header.pageSuffix, "頁");
    // Title and page text live in the form's header, so adding them back must not add columns to
    // the table.
    EXPECT_EQ(page_.Editor()->columns().size(), 2u);
    // The Delete key the sheet forwards deletes the selected column.
    Click(InColumn(1));
    responder_.Script({IDYES});
    ::SendMessageA(page, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(page_.Editor()->columns().size(), 1u);
    SnapshotWindow(::GetParent(page), "columns_page_title");
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

TEST_F(ListFormPageTest, ANewFormOnANarrowPaperHasColumnsThatFit) {
  // The pocket organiser is 80 mm wide.
  host_.values.category = kLists;
  // Index 10 is paper 11. No form is written first: the new one is made through the name combo
  // below.
  host_.values.paper = 10;
  host_.Run({[&](HWND page) {
    const LRESULT custom = ::SendDlgItemMessageA(page, kFormNameCombo, CB_FINDSTRINGEXACT, WPARAM(-1),
                                                 LPARAM(kCustomFormEntry));
    ASSERT_GE(custom, 0);
    // Choosing the custom entry opens the name dialog from inside CBN_SELCHANGE, so its answer
    // must be ready before that message is sent.
    ModalScript script({[] {
      HWND dialog = FindDialog("ﾌｫｰﾑ名入力");
      ASSERT_NE(dialog, HWND(0));
      TypeInto(dialog, kFormNameEdit, "手帳用");
      ClickControl(dialog, IDOK);
    }});
    ::SendDlgItemMessageA(page, kFormNameCombo, CB_SETCURSEL, WPARAM(custom), 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(kFormNameCombo, CBN_SELCHANGE), 0);
    EXPECT_TRUE(script.Done());
    // FormIndex() counts from 0, so the new form is the paper's fourth.
    EXPECT_EQ(page_.FormIndex() + 1, 4);
    const ListForm& form = page_.WorkingForm();
    ASSERT_EQ(form.columns.size(), 3u);
    EXPECT_EQ(int(form.header.left), 10);
    // The table is 800 - 200 = 600 wide. The first two columns each get a third of 700, cut to
    // 233, and the last takes 600 - 466 = 134.
    EXPECT_EQ(form.columns[0].width, 233);
    EXPECT_EQ(form.columns[2].width, 134);
    SnapshotWindow(::GetParent(page), "columns_page_new_form");
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

// Answers "ﾌｫﾝﾄ設定" opened by a font button with a face and a size.
void ChooseFont(HWND page, int button, const char* face, const char* size) {
  ModalScript script({[=] {
    HWND dialog = FindDialog("ﾌｫﾝﾄ設定");
    ASSERT_NE(dialog, HWND(0));
    // The face is chosen before the size. CB_SELECTSTRING takes the first entry that begins with
    // the text and, like CB_SETCURSEL, does not notify, so the dialog is told after each choice.
    for (auto [list, text] : {std::pair{kFontFaceList, face}, {kFontSizeList, size}}) {
      HWND combo = ::GetDlgItem(dialog, list);
      ASSERT_NE(::SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1), LPARAM(text)), CB_ERR) << text;
      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), LPARAM(combo));
    }
    ClickControl(dialog, IDOK);
  }});
  ClickControl(page, button);
  EXPECT_TRUE(script.Done());
}

TEST_F(ListFormPageTest, FontsAreTakenOnlyWhileTheTableStillHoldsThem) {
  // The first column is only 15 mm wide, which sets the limit for the detail font: a 12 point
  // character takes 4.2 mm, one of 72 points 25.4 mm.
  Write(1, {Column(0, 150, "氏名"), Column(6, 700, "住所"), Column(58, 1050, "備考")});
  host_.Run({[&](HWND page) {
    ::SetDlgItemTextA(page, kListTopEdit, "250");
    // The title cases depend on this margin, so the test stops without it. 297 - 250 - 10 leaves
    // 37 mm; a 72 point title would take 25.4 of them, and the remaining 11.6 cannot hold two rows
    // of 8 mm.
    ASSERT_EQ(ControlText(page, kListTopEdit), "250");
    const struct {
      int button;
      const char* size;
      int points;  // what the form holds afterwards
      const char* message;
    } cases[] = {
        {kPageHeadingFontButton, "16", 16, nullptr},
        {kPageDetailFontButton, "12", 12, nullptr},
        {kPageDetailFontButton, "72", 12, "明細の文字幅が項目幅より大きくなるため変更できません。"},
        {kPageTitleFontButton, "16", 16, nullptr},
        {kPageTitleFontButton, "72", 16, nullptr},  // two rows would no longer fit below it
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.button << " " << c.size);
      const size_t asked = responder_.asked().size();
      ChooseFont(page, c.button, "ＭＳ ゴシック", c.size);
      // A copy, which `font` below refers into; it has to live as long as that reference.
      const ListFormHeader h = page_.WorkingForm().header;
      const FormFontBlock& font = c.button == kPageTitleFontButton     ? h.titleFont
                                  : c.button == kPageHeadingFontButton ? h.headingFont
                                                                       : h.detailFont;
      EXPECT_EQ(int(font.pointSize), c.points);
      // No message covers two outcomes, a font accepted and a title font refused silently; the
      // point size above tells them apart. The face holds for both, since the earlier title case
      // had already set it.
      if (c.message == nullptr) {
        EXPECT_EQ(responder_.asked().size(), asked);
        EXPECT_STREQ(font.faceName, "ＭＳ ゴシック");
      } else {
        ASSERT_EQ(responder_.asked().size(), asked + 1);
        EXPECT_EQ(responder_.asked().back().text, c.message);
      }
    }
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

TEST_F(ListFormPageTest, RevertBringsTheSavedColumnsBackAndLeavingHandsTheEditsToTheSheet) {
  Write(1, {Column(0, 400, "氏名"), Column(6, 700, "住所"), Column(58, 800, "備考")});
  auto fields = [&] {
    std::vector<int> out;
    for (const CTblColumn& column : page_.Editor()->columns()) out.push_back(column.field);
    return out;
  };
  host_.Run({[&](HWND page) {
    // A dropped column goes before the one it is dropped on, so 0, 6, 58 becomes 58, 0, 6.
    Drag(InColumn(2), InColumn(0));
    EXPECT_EQ(fields(), (std::vector<int>{58, 0, 6}));
    responder_.Script({IDYES});
    ClickControl(page, kListRevertButton);
    EXPECT_EQ(responder_.asked().back().text, "保存ﾌｧｲﾙの状態に戻しますか?");
    EXPECT_EQ(fields(), (std::vector<int>{0, 6, 58}));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(page, kFormNameCombo));
    // Moved again after the revert, and this time left unsaved when the sheet closes. Field 0
    // lands before field 58, giving 6, 0, 58.
    Drag(InColumn(0), InColumn(2));
    ClickControl(::GetParent(page), IDOK);
  }});
  // Taken into the working form and handed over; the file stays as it was until saved.
  std::vector<int> working;
  for (const CTblColumn& column : page_.WorkingForm().columns) working.push_back(column.field);
  EXPECT_EQ(working, (std::vector<int>{6, 0, 58}));
  bool collected = false;
  // The message may come anywhere among those recorded, so one hit is enough and later ones cannot
  // undo it.
  for (const auto& [message, kind] : host_.told) collected = collected || message == WM_PAPERSHEET_COLLECT;
  EXPECT_TRUE(collected);
  EXPECT_EQ(Read(1).columns[0].field, 0);
}

DWORD TopicIn(DWORD_PTR pairs, int control) {
  const auto* pair = reinterpret_cast<const DWORD*>(pairs);
  // The data is a list of control and topic pairs ended by a control of 0. A control that is not
  // listed gives 0, which equals none of the topics expected below.
  for (; pair[0] != 0; pair += 2)
    if (pair[0] == DWORD(control)) return pair[1];
  return 0;
}

TEST_F(ListFormPageTest, HelpOpensThePagesTopicAndEachControlsPopUp) {
  // The library's help file stands beside it; made here when the build has none.
  const ProgramHelpFile helpFile(LibraryHelpFile());
  ASSERT_TRUE(helpFile.Present());
  Write(1, {Column(0, 400, "氏名"), Column(6, 1500, "住所")});
  RecordingHelpViewer viewer;
  const struct {
    int control;
    DWORD topic;
  } cases[] = {{kListAddButton, 2066}, {kTblViewId, 2061}, {kListLeftEdit, 2064}, {kFormDeleteButton, 2074}};
  host_.Run({[&](HWND page) {
    // The topic opens first (the contents beside it follow).
    ::SendMessageA(page, WM_PAPERSHEET_HELP, 0, 0);
    // These checks do not stop the lambda, so that it reaches the click closing the sheet; the
    // `if` below guards the index instead.
    EXPECT_FALSE(viewer.calls().empty());
    if (!viewer.calls().empty()) {
      EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
      EXPECT_EQ(viewer.calls()[0].data, 6400u);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(c.control);
      HWND control = ::GetDlgItem(page, c.control);
      EXPECT_NE(control, HWND(0));
      // Only calls from here on belong to this control. The help key and the right click must add
      // one each, both with the same topic.
      const size_t before = viewer.calls().size();
      HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, c.control, HANDLE(control), 0, {0, 0}};
      ::SendMessageA(control, WM_HELP, 0, LPARAM(&info));
      ::SendMessageA(control, WM_CONTEXTMENU, WPARAM(control), MAKELPARAM(10, 10));
      EXPECT_EQ(viewer.calls().size(), before + 2);
      for (size_t i = before; i < viewer.calls().size(); ++i) {
        EXPECT_EQ(viewer.calls()[i].caller, control);
        EXPECT_EQ(TopicIn(viewer.calls()[i].data, c.control), c.topic);
      }
    }
    // The sheet closes whatever was found, so that a failure cannot hold the test.
    ClickControl(::GetParent(page), IDCANCEL);
  }});
}

// By hand on a display (--gtest_also_run_disabled_tests): the page stays open for mouse and
// keys until the sheet is closed; a form saved meanwhile must read back as the page held it.
// The editor's screen position and its boundaries are printed for scripted input.
TEST_F(ListFormPageTest, DISABLED_TriedOnADisplay) {
  Write(1, {Column(0, 400, "氏名"), Column(6, 700, "住所"), Column(58, 800, "備考")});
  host_.Run({[&](HWND page) {
    POINT origin{0, 0};
    ::ClientToScreen(Editor(), &origin);
    std::printf("editor at %ld,%ld; heading line %d; boundaries", long(origin.x), long(origin.y),
                page_.Editor()->HeadingLineY());
    // Runs one past the last column: three columns print four numbers, their left boundaries and
    // then the right edge of the last one.
    for (size_t i = 0; i <= page_.Editor()->columns().size(); ++i) {
      std::printf(" %d", i < page_.Editor()->columns().size() ? page_.Editor()->BoundaryX(int(i))
                                                             : page_.Editor()->ColumnRect(int(i) - 1).right);
    }
    std::printf("\n");
    for (const auto& [name, window] : {std::pair{"save", ::GetDlgItem(page, kFormSaveButton)},
                                       std::pair{"add", ::GetDlgItem(page, kListAddButton)},
                                       std::pair{"delete", ::GetDlgItem(page, kPageDeleteButton)},
                                       std::pair{"ok", ::GetDlgItem(::GetParent(page), IDOK)}}) {
      RECT r{};
      ::GetWindowRect(window, &r);
      std::printf("%s at %ld,%ld\n", name, long((r.left + r.right) / 2), long((r.top + r.bottom) / 2));
    }
    // The sheet now waits for input, so the positions must not stay in the output buffer while a
    // script waits to read them.
    std::fflush(stdout);
  }});
  const ListForm stored = Read(1);
  std::printf("stored:");
  for (const CTblColumn& column : stored.columns) std::printf(" %d/%d", column.field, column.width);
  std::printf("\n");
  // Saved last: the file holds what the page showed.
  const std::vector<CTblColumn>& shown = page_.WorkingForm().columns;
  ASSERT_EQ(stored.columns.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(std::memcmp(&stored.columns[i], &shown[i], sizeof(CTblColumn)), 0) << i;
}

}  // namespace

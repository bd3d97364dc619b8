// The column-table editor on list forms: the table shown where the form has it and stored back
// unchanged, selection by click, boundaries, the row height and columns dragged, columns added,
// deleted and edited, and the magnified view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "addressprint/columns/tests/tbl_view_host.h"
#include "addressprint/dialogs/list_item_dlg.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

namespace {

std::vector<CTblColumn> ThreeColumns() {
  return {Column(0, 400, "氏名"), Column(6, 600, "住所"), Column(58, 900, "備考")};
}

std::vector<int> Fields(const std::vector<CTblColumn>& columns) {
  std::vector<int> fields;
  for (const CTblColumn& column : columns) fields.push_back(column.field);
  return fields;
}

std::vector<int> Widths(const std::vector<CTblColumn>& columns) {
  std::vector<int> widths;
  for (const CTblColumn& column : columns) widths.push_back(column.width);
  return widths;
}

// The dialog "項目選択" answered while the editor runs it: the entry to choose (empty keeps the
// one shown), the heading typed, and OK or Cancel.
ModalScript AnswerItemDialog(const std::string& choose, const std::string& heading, bool ok) {
  return ModalScript({[=] {
    HWND dialog = FindDialog("項目選択");
    ASSERT_NE(dialog, HWND(0));
    if (!choose.empty()) {
      const LRESULT row = ::SendDlgItemMessageA(dialog, kListItemCombo, CB_FINDSTRINGEXACT, WPARAM(-1),
                                                LPARAM(choose.c_str()));
      ASSERT_GE(row, 0) << choose;
      ::SendDlgItemMessageA(dialog, kListItemCombo, CB_SETCURSEL, WPARAM(row), 0);
      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kListItemCombo, CBN_SELCHANGE), 0);
    }
    if (!heading.empty()) TypeInto(dialog, kHeadingEdit, heading);
    ClickControl(dialog, ok ? IDOK : IDCANCEL);
  }});
}

TEST_F(TblViewTest, ShowsTheColumnsWhereTheFormHasThemAndStoresThemBackUnchanged) {
  Open(ThreeColumns());
  const RECT p = view_->GetPreviewRect();
  // The A4 page keeps its proportions inside the placeholder.
  EXPECT_NEAR(double(p.right - p.left) / (p.bottom - p.top), 210.0 / 297.0, 0.01);
  const double across = AcrossScale();
  const int left = p.left + int(std::lround(100 * across));
  EXPECT_NEAR(view_->BoundaryX(0), left, 1);
  EXPECT_NEAR(view_->BoundaryX(1), left + 400 * across, 1);
  EXPECT_NEAR(view_->BoundaryX(2), left + 1000 * across, 1);
  EXPECT_NEAR(view_->ColumnRect(2).right, p.right - 100 * across - 1, 1);
  const std::vector<CTblColumn> before = form_.list.columns;
  const std::vector<CTblColumn> after = Stored();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(std::memcmp(&after[i], &before[i], sizeof(CTblColumn)), 0) << i;

  const WindowImage image = SnapshotWindow(hostWindow_, SnapshotName("a4_three"));
  // Headings are drawn inside their cells, the title above the table.
  for (int i = 0; i < 3; ++i) {
    RECT cell = view_->ColumnRect(i);
    cell.bottom = view_->HeadingLineY() - 1;
    cell.left += 2;
    OffsetRect(&cell, kPlaceholder.left + 1, kPlaceholder.top + 1);
    EXPECT_GT(image.CountOther(cell, RGB(255, 255, 255)), 10) << i;
  }
  RECT title = view_->TitleRect();
  InflateRect(&title, -3, -3);
  OffsetRect(&title, kPlaceholder.left + 1, kPlaceholder.top + 1);
  EXPECT_GT(image.CountOther(title, RGB(255, 255, 255)), 10);
}

struct ClickCase {
  const char* where;
  int selected;
};

TEST_F(TblViewTest, AClickSelectsTheTitleThePageTextOrAColumnAndElsewhereNothing) {
  Open(ThreeColumns());
  auto centre = [](RECT r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  const RECT p = view_->GetPreviewRect();
  const struct {
    POINT at;
    int selected;
  } cases[] = {{centre(view_->TitleRect()), kSelectedTitle},
               {centre(view_->PageRect()), kSelectedPage},
               {InColumn(1), 1},
               {InColumn(2), 2},
               {POINT{(p.left + p.right) / 2, p.bottom - 3}, -1},  // under the table
               {InColumn(0), 0}};
  for (const auto& c : cases) {
    Click(c.at);
    EXPECT_EQ(view_->selected(), c.selected) << c.at.x << "," << c.at.y;
    EXPECT_EQ(Enabled(kPageDeleteButton), c.selected != -1);
  }
  EXPECT_TRUE(Enabled(kPageTitleFontButton));
  EXPECT_TRUE(Enabled(kPageDetailFontButton));
  SnapshotWindow(hostWindow_, SnapshotName("first_selected"));
  // A click in the editor closes the form list when it is open.
  HWND combo = GetDlgItem(hostWindow_, kPageFormCombo);
  SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("個人ﾘｽﾄ"));
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ASSERT_NE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
  Click(InColumn(2));
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
}

struct BoundaryCase {
  int boundary;  // the boundary left of this column
  int travel;    // pixels
  bool accepted;
};

TEST_F(TblViewTest, DraggingABoundaryMovesWidthBetweenTheTwoColumns) {
  const BoundaryCase cases[] = {
      {1, 20, true},     {1, -25, true}, {2, 30, true}, {2, -40, true},
      {1, -55, false},   // the left column would be narrower than a character
      {2, 127, false},   // the last column would be
      {1, 300, false},   // dropped outside the two columns
  };
  for (const BoundaryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boundary << " by " << c.travel);
    Open(ThreeColumns());
    const POINT from = OnBoundary(c.boundary);
    const int x = view_->BoundaryX(c.boundary);
    Drag(from, {from.x + c.travel, from.y});
    EXPECT_EQ(view_->dragMode(), kTblDragNone);
    const std::vector<CTblColumn> stored = Stored();
    long long total = 0;
    for (const CTblColumn& column : stored) total += column.width;
    EXPECT_EQ(total, TableWidth());
    if (!c.accepted) {
      EXPECT_EQ(Widths(stored), Widths(ThreeColumns()));
      continue;
    }
    // The boundary is where it was dropped, and the stored widths say so.
    EXPECT_NEAR(view_->BoundaryX(c.boundary), x + c.travel, 1);
    const std::vector<int> before = Widths(ThreeColumns());
    const int moved = stored[size_t(c.boundary) - 1].width - before[size_t(c.boundary) - 1];
    EXPECT_NEAR(moved, c.travel / AcrossScale(), 1 / AcrossScale());
    EXPECT_EQ(stored[size_t(c.boundary)].width, before[size_t(c.boundary)] - moved);
  }
  Open(ThreeColumns());
  const POINT from = OnBoundary(1);
  Press(from);
  MoveTo({from.x + 30, from.y});
  EXPECT_EQ(view_->dragMode(), kTblBoundaryMoving);
  SnapshotWindow(hostWindow_, SnapshotName("boundary_dragged"));
  Release({from.x + 30, from.y});
}

TEST_F(TblViewTest, DraggingTheHeadingLineSetsTheRowHeightWithinItsLimits) {
  Open(ThreeColumns());
  const int rowPixels = view_->HeadingLineY() - 1 - view_->ColumnRect(0).top;
  const ListFormHeader& h = form_.list.header;
  const int rows = view_->RemainingHeight(h.top, h.bottom, h.titleFont);
  const struct {
    int travel;
    bool accepted;
  } cases[] = {
      {10, true},
      {5 - rowPixels, false},   // 5 pixels
      {6 - rowPixels, true},
      {-rowPixels - 2, false},  // to nothing, above the table
      {(rows + 1) / 2 - rowPixels, false},  // half the height left for rows
      {(rows - 1) / 2 - rowPixels, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.travel);
    Open(ThreeColumns());
    const POINT from = OnHeadingLine(view_->BoundaryX(1) + 10);
    Drag(from, {from.x, from.y + c.travel});
    const int expected = c.accepted ? int(std::lround((rowPixels + c.travel) / DownScale())) : 80;
    EXPECT_EQ(int(form_.list.header.rowHeight), expected);
    EXPECT_GE(int(form_.list.header.rowHeight), 1);
  }
}

TEST_F(TblViewTest, DraggingAColumnPutsItBeforeTheColumnItIsDroppedOn) {
  const struct {
    int from, to;
    std::vector<int> fields;
    int selected;
  } cases[] = {
      {0, 2, {6, 0, 58}, 1}, {2, 0, {58, 0, 6}, 0}, {1, 0, {6, 0, 58}, 0},
      {0, 0, {0, 6, 58}, 0},  // on itself
      {0, 1, {0, 6, 58}, 0},  // on its right neighbour
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    Open(ThreeColumns());
    Drag(InColumn(c.from), InColumn(c.to));
    const std::vector<CTblColumn> stored = Stored();
    EXPECT_EQ(Fields(stored), c.fields);
    EXPECT_EQ(view_->selected(), c.selected);
    // Each column keeps its width but the last, which takes what the table leaves.
    long long total = 0;
    for (const CTblColumn& column : stored) total += column.width;
    EXPECT_EQ(total, TableWidth());
    for (size_t i = 0; i + 1 < stored.size(); ++i) {
      for (const CTblColumn& original : ThreeColumns()) {
        if (original.field == stored[i].field && original.field != 58) {
          EXPECT_EQ(stored[i].width, original.width);
        }
      }
    }
  }
}

TEST_F(TblViewTest, AddingAColumnHalvesTheSelectedOrTheLastOne) {
  Open(ThreeColumns());
  view_->InsertColumn(1, 0, "ﾌﾘｶﾞﾅ");
  EXPECT_EQ(Fields(Stored()), (std::vector<int>{0, 6, 58, 1}));
  EXPECT_EQ(Widths(Stored()), (std::vector<int>{400, 600, 450, 450}));
  EXPECT_EQ(view_->selected(), 3);
  Click(InColumn(0));
  view_->InsertColumn(4, 1, "〒");
  EXPECT_EQ(Fields(Stored()), (std::vector<int>{0, 4, 6, 58, 1}));
  EXPECT_EQ(Widths(Stored()), (std::vector<int>{200, 200, 600, 450, 450}));
  EXPECT_EQ(Stored()[1].wrap, 1);
  EXPECT_STREQ(Stored()[1].caption, "〒");
  EXPECT_TRUE(responder_.asked().empty());
  SnapshotWindow(hostWindow_, SnapshotName("added"));
}

TEST_F(TblViewTest, AColumnIsNotAddedWhereItCannotBeSplitOrWhileTheTitleIsSelected) {
  const struct {
    const char* what;
    std::vector<CTblColumn> columns;
    int select;  // -1 the last column, 101 the title
    const char* message;
  } cases[] = {
      {"narrow", {Column(0, 1850, "氏名"), Column(6, 50, "住所")}, -1,
       "追加位置の項目幅が２文字未満のため追加できません。"},
      {"title", ThreeColumns(), kSelectedTitle, "ﾀｲﾄﾙ,ﾍﾟｰｼﾞ選択中に表項目は追加できません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.columns);
    if (c.select == kSelectedTitle) {
      const RECT t = view_->TitleRect();
      Click({(t.left + t.right) / 2, (t.top + t.bottom) / 2});
    }
    const size_t asked = responder_.asked().size();
    view_->InsertColumn(1, 0, "ﾌﾘｶﾞﾅ");
    ASSERT_EQ(responder_.asked().size(), asked + 1);
    EXPECT_EQ(responder_.asked().back().text, c.message);
    EXPECT_EQ(responder_.asked().back().caption, "警告");
    EXPECT_EQ(Fields(Stored()), Fields(c.columns));
  }
  // A form without columns gets one over the whole table.
  Open({});
  view_->InsertColumn(0, 0, "氏名");
  EXPECT_EQ(Widths(Stored()), (std::vector<int>{1900}));
  EXPECT_EQ(view_->selected(), 0);
}

TEST_F(TblViewTest, ADeletedColumnLeavesItsWidthToItsRightOrForTheLastItsLeftNeighbour) {
  const struct {
    int column;
    int answer;
    std::vector<int> fields, widths;
  } cases[] = {
      {0, IDYES, {6, 58}, {1000, 900}},
      {1, IDYES, {0, 58}, {400, 1500}},
      {2, IDYES, {0, 6}, {400, 1500}},
      {1, IDNO, {0, 6, 58}, {400, 600, 900}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Open(ThreeColumns());
    Click(InColumn(c.column));
    responder_.Script({c.answer});
    view_->DeleteSelected();
    EXPECT_EQ(responder_.asked().back().text, "削除しますか?");
    EXPECT_EQ(responder_.asked().back().caption, "項目の削除");
    EXPECT_EQ(Fields(Stored()), c.fields);
    EXPECT_EQ(Widths(Stored()), c.widths);
    EXPECT_EQ(view_->selected(), c.answer == IDYES ? -1 : c.column);
  }
  // The title and page text are emptied; without a selection nothing is asked.
  for (int part : {kSelectedTitle, kSelectedPage}) {
    Open(ThreeColumns());
    const RECT r = part == kSelectedTitle ? view_->TitleRect() : view_->PageRect();
    Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    responder_.Script({IDYES});
    view_->DeleteSelected();
    EXPECT_FALSE(view_->HasField(part));
    EXPECT_TRUE(view_->HasField(kSelectedTitle + kSelectedPage - part));
    // Without a title there is no title font to choose.
    EXPECT_EQ(Enabled(kPageTitleFontButton), part != kSelectedTitle);
  }
  // Without columns neither is there a heading or detail font.
  for (int i = 0; i < 3; ++i) {
    Click(InColumn(0));
    responder_.Script({IDYES});
    view_->DeleteSelected();
  }
  EXPECT_TRUE(view_->columns().empty());
  EXPECT_FALSE(Enabled(kPageHeadingFontButton));
  EXPECT_FALSE(Enabled(kPageDetailFontButton));
  view_->DeleteSelected();
  EXPECT_EQ(responder_.asked().back().text, "削除項目が指定されていません。");
}

TEST_F(TblViewTest, ADoubleClickEditsTheColumnInTheItemDialog) {
  const struct {
    const char* choose;
    const char* heading;
    bool ok;
    int field;
    const char* caption;
    const char* message;
  } cases[] = {
      {"", "お名前", true, 0, "お名前", nullptr},
      {"ﾌﾘｶﾞﾅ", "よみ", true, 1, "よみ", nullptr},
      {"住所", "", true, 0, "氏名", "同一項目が存在するため変更できません。"},
      {"ﾀｲﾄﾙ", "題", true, 0, "氏名", "表項目はﾀｲﾄﾙ,ﾍﾟｰｼﾞに変更できません。"},
      {"ﾌﾘｶﾞﾅ", "よみ", false, 0, "氏名", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choose << "/" << c.heading);
    Open(ThreeColumns());
    const size_t asked = responder_.asked().size();
    ModalScript script = AnswerItemDialog(c.choose, c.heading, c.ok);
    DoubleClick(InColumn(0));
    EXPECT_TRUE(script.Done());
    const std::vector<CTblColumn> stored = Stored();
    EXPECT_EQ(stored[0].field, c.field);
    EXPECT_STREQ(stored[0].caption, c.caption);
    if (c.message == nullptr) {
      EXPECT_EQ(responder_.asked().size(), asked);
    } else {
      ASSERT_EQ(responder_.asked().size(), asked + 1);
      EXPECT_EQ(responder_.asked().back().text, c.message);
    }
  }
}

TEST_F(TblViewTest, ADoubleClickOnTheTitleEditsItsTextButCannotMakeItAColumn) {
  Open(ThreeColumns());
  const RECT t = view_->TitleRect();
  const POINT title{(t.left + t.right) / 2, (t.top + t.bottom) / 2};
  {
    ModalScript script = AnswerItemDialog("", "取引先一覧", true);
    DoubleClick(title);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_STREQ(form_.list.header.title, "取引先一覧");
  {
    ModalScript script = AnswerItemDialog("氏名", "", true);
    DoubleClick(title);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(responder_.asked().back().text, "ﾀｲﾄﾙ,ﾍﾟｰｼﾞは他の項目に変更できません。");
  EXPECT_STREQ(form_.list.header.title, "取引先一覧");
  // The page text holds 32 bytes: a longer text is cut at a whole character.
  const RECT r = view_->PageRect();
  {
    ModalScript script = AnswerItemDialog("", "ページ番号ページ番号ページ番号ページ番号", true);
    DoubleClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_TRUE(script.Done());
  }
  EXPECT_STREQ(form_.list.header.pageSuffix, "ページ番号ページ番号ページ番号");
  SnapshotWindow(hostWindow_, SnapshotName("title_edited"));
}

TEST_F(TblViewTest, TheMagnifiedViewShowsThePageWidthAcrossTheWindowAndKeepsItsHits) {
  Open(ThreeColumns());
  view_->ToggleMagnified();
  EXPECT_TRUE(view_->magnified());
  char text[32] = "";
  GetDlgItemTextA(hostWindow_, kPageMagnifyButton, text, sizeof text);
  EXPECT_STREQ(text, "縮小(&W)");
  // A point of the page shows at the zoom of the window's width to the page's.
  const RECT p = view_->GetPreviewRect();
  RECT client{};
  GetClientRect(view_->m_hWnd, &client);
  const POINT shown = view_->ToWindow(POINT{p.right, p.top});
  EXPECT_NEAR(shown.x, client.right, 1);
  Click(view_->ToWindow(InColumn(1)));
  EXPECT_EQ(view_->selected(), 1);
  const POINT from = view_->ToWindow(OnBoundary(2));
  Drag(from, {from.x + 40, from.y});
  const std::vector<CTblColumn> stored = Stored();
  EXPECT_GT(stored[1].width, 600);
  // 40 window pixels are fewer page pixels when magnified.
  EXPECT_LT(stored[1].width - 600, 40 / AcrossScale());
  SnapshotWindow(hostWindow_, SnapshotName("magnified"));
  view_->ToggleMagnified();
  GetDlgItemTextA(hostWindow_, kPageMagnifyButton, text, sizeof text);
  EXPECT_STREQ(text, "拡大(&W)");
}

TEST_F(TblViewTest, ATableWiderThanItsPageIsShownAndStoredInsideIt) {
  // A stored form whose columns reach past the paper, and one whose last column has no width.
  Open({Column(0, 1500, "氏名"), Column(6, 1500, "住所"), Column(58, 1500, "備考")});
  const int right = view_->ColumnRect(2).right;
  for (int i = 0; i < 3; ++i) EXPECT_LE(view_->BoundaryX(i), right);
  std::vector<CTblColumn> stored = Stored();
  EXPECT_EQ(Widths(stored), (std::vector<int>{1500, 399, 1}));
  Open({Column(0, 0, "氏名"), Column(6, -40, "住所")});
  stored = Stored();
  EXPECT_EQ(Widths(stored), (std::vector<int>{1, 1899}));
  SnapshotWindow(hostWindow_, SnapshotName("too_wide"));
}

TEST_F(TblViewTest, RemainingWidthAndHeightFollowTheMarginsAndFonts) {
  Open(ThreeColumns());
  const RECT p = view_->GetPreviewRect();
  const double across = AcrossScale(), down = DownScale();
  EXPECT_NEAR(view_->RemainingWidth(10, 10), (p.right - p.left) - 200 * across - 1000 * across, 2);
  EXPECT_NEAR(view_->RemainingWidth(30, 0), (p.right - p.left) - 300 * across - 1000 * across, 2);
  const int title = view_->CharWidth(ListFont(14));
  EXPECT_NEAR(view_->RemainingHeight(10, 10, ListFont(14)), (p.bottom - p.top) - title - 300 * down, 2);
  // Fonts show at their real size on the scaled page: 9 points of a 210 mm page 304 pixels wide.
  EXPECT_NEAR(view_->CharWidth(ListFont(9)), 9 * 96.0 / 72 * (p.right - p.left) / (96 * 210 / 25.45), 1);
  EXPECT_FALSE(view_->CheckDetailFont(ListFont(9)));
  EXPECT_TRUE(view_->CheckDetailFont(ListFont(150)));
  ASSERT_FALSE(responder_.asked().empty());
  EXPECT_EQ(responder_.asked().back().text, "明細の文字幅が項目幅より大きくなるため変更できません。");
}

// The red outline is the printable area of the form's own paper, whatever paper is chosen for
// printing now: on A4 it runs close to the page's edges.
TEST_F(TblViewTest, ThePrintableAreaIsThatOfTheFormsPaper) {
  Open(ThreeColumns());
  Prefs().printSelection.category = 1;
  Prefs().printSelection.paper = 1;
  view_->AttachForm(&form_);
  const WindowImage image = SnapshotWindow(hostWindow_, SnapshotName("print_area"));
  RECT p = view_->GetPreviewRect();
  OffsetRect(&p, kPlaceholder.left + 1, kPlaceholder.top + 1);
  const int width = p.right - p.left, height = p.bottom - p.top;
  // Red dots along the right and the bottom edge, within a tenth of the page from them.
  const RECT right{p.right - width / 10, p.top + height / 4, p.right, p.bottom - height / 4};
  const RECT bottom{p.left + width / 4, p.bottom - height / 10, p.right - width / 4, p.bottom};
  EXPECT_GT(image.Count(right, RGB(255, 0, 0)), height / 8);
  EXPECT_GT(image.Count(bottom, RGB(255, 0, 0)), width / 8);
}

}  // namespace

// The paper settings sheet on the library's own papers: every page of every category shown,
// the paper buttons with the chosen one on cyan, scrolling, a paper picked stored at once and
// taken back by Cancel, the host's printer paper set only when the sheet size changes, print
// shifts stored in the paper and seen in the next print and in the position picture, the layout
// switches, and the form page following the category.
#include "addressprint/papersheet/paper_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/papersheet/tests/sheet_steps.h"
#include "addressprint/printdlg/paper_settings.h"
#include "addressprint/templates/paper_button.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/global_memory.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

// The item drawers of the rendering library (it installs them when the library loads).
void InstallItemKindDrawers();

namespace {

class PaperSheetTest : public PrintHostTest {
 protected:
  // All three numbers count from 1, while GetPaperInfo and the visible paper index count from 0:
  // paper 9 is index 8.
  void Select(int category, int paper, int form = 1) {
    Prefs().printSelection.category = uint16_t(category);
    Prefs().printSelection.paper = uint16_t(paper);
    Prefs().printSelection.form = uint16_t(form);
  }
  // The active page's window. Take it again after changing pages, since the handle belongs to the
  // page that was showing.
  HWND Page(CPrintPaper& sheet) const { return sheet.GetActivePage()->m_hWnd; }
  // The button's pixels of a colour, in the page's rendering.
  static int ButtonPixels(HWND page, const WindowImage& image, int button, COLORREF colour) {
    // GetWindowRect answers in screen coordinates and the image is in the page's own, so both
    // corners are converted. A RECT holds left, top, right and bottom in that order, which lets
    // each corner be passed as a POINT.
    RECT r{};
    ::GetWindowRect(::GetDlgItem(page, kFirstPaperButton + button), &r);
    ::ScreenToClient(page, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(page, reinterpret_cast<POINT*>(&r.right));
    return image.Count(r, colour);
  }
  // A copy of the host's printer settings as they stand now. It uses EXPECT_TRUE because ASSERT_
  // cannot be used in a function that returns a value; if the read fails, the check is recorded
  // and the test goes on.
  DEVMODEA HostSettings() const {
    DEVMODEA settings{};
    EXPECT_TRUE(ReadDevModeBlock(host_.hDevMode, &settings));
    return settings;
  }
};

TEST_F(PaperSheetTest, EveryPageOfEveryCategoryIsShown) {
  for (int category = 1; category <= 7; ++category) {
    SCOPED_TRACE(category);
    Select(category, 1);
    CPrintPaper sheet(nullptr);
    // The steps are only collected here and run later inside RunSheet, one category at a time.
    std::vector<std::function<void(HWND)>> steps = {[&](HWND window) {
      ASSERT_EQ(sheet.GetPageCount(), 4);
      HWND paper = Page(sheet);
      EXPECT_EQ(int(::SendDlgItemMessageA(paper, kSheetCategoryCombo, CB_GETCURSEL, 0, 0)), category - 1);
      const WindowImage image = RenderWindow(paper);
      // Paper 1 is chosen, so the first button must show the chosen colour and its neighbour must
      // have none of it.
      EXPECT_GT(ButtonPixels(paper, image, 0, kChosenPaperColour), 0);
      EXPECT_EQ(ButtonPixels(paper, image, 1, kChosenPaperColour), 0);
      SnapshotWindow(window, "papersheet_c" + std::to_string(category) + "_p0");
    }};
    for (int index = 1; index < 4; ++index) {
      steps.push_back([index](HWND window) { ShowPage(window, index); });
      // The index is captured by value because the loop has ended by the time the step runs; a
      // reference would no longer be valid.
      steps.push_back([&, index](HWND window) {
        EXPECT_EQ(sheet.GetActiveIndex(), index);
        SnapshotWindow(window, "papersheet_c" + std::to_string(category) + "_p" + std::to_string(index));
      });
    }
    steps.push_back([](HWND window) { ClickControl(window, IDCANCEL); });
    RunSheet(sheet, steps);
    // Categories 1, 2 and 4 share one form page and 6 and 7 share another, so addresses are
    // compared: the sheet must hand out its own page object, not an equal one.
    const CFormPage* expected[7] = {&sheet.ItemFormPage(), &sheet.ItemFormPage(), &sheet.LabelFormPage(),
                                    &sheet.ItemFormPage(), &sheet.ListFormPage(), &sheet.BookFormPage(),
                                    &sheet.BookFormPage()};
    EXPECT_EQ(sheet.FormPage(), expected[category - 1]);
  }
}

TEST_F(PaperSheetTest, ThreePapersLeaveTheFourthButtonAndScrollingOff) {
  // Category 4 has three papers for four buttons. The unused button is off with an empty label,
  // and with every paper in view there is nothing to scroll to in either direction.
  Select(4, 1);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) {
    HWND page = Page(sheet);
    EXPECT_TRUE(IsEnabled(page, kFirstPaperButton + 2));
    EXPECT_FALSE(IsEnabled(page, kFirstPaperButton + 3));
    EXPECT_FALSE(IsEnabled(page, kScrollBackButton));
    EXPECT_FALSE(IsEnabled(page, kScrollOnButton));
    EXPECT_EQ(ControlText(page, kPaperLabel + 3), "");
    ClickControl(window, IDCANCEL);
  }});
}

TEST_F(PaperSheetTest, TheNinthOfTwelvePapersShowsPapersSixToNineAndScrolls) {
  Select(1, 9);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) {
    HWND page = Page(sheet);
    // Paper 9 is index 8. With index 5 first, the four buttons show indexes 5 to 8, which puts the
    // chosen paper on the last button.
    EXPECT_EQ(sheet.PaperPage().FirstVisiblePaper(), 5);
    for (int button = 0; button < 4; ++button) {
      PaperRecord paper{};
      // GetPaperInfo takes category and paper from 0 and returns 0 when it succeeds.
      ASSERT_EQ(GetPaperInfo(0, 5 + button, &paper), 0);
      EXPECT_EQ(ControlText(page, kPaperLabel + button), std::string(paper.name)) << button;
    }
    const WindowImage image = RenderWindow(page);
    EXPECT_GT(ButtonPixels(page, image, 3, kChosenPaperColour), 0);
    EXPECT_EQ(ButtonPixels(page, image, 0, kChosenPaperColour), 0);
    EXPECT_TRUE(IsEnabled(page, kScrollBackButton));
    EXPECT_TRUE(IsEnabled(page, kScrollOnButton));
    ClickControl(page, kScrollOnButton);
    ClickControl(page, kScrollOnButton);
    ClickControl(page, kScrollOnButton);  // no paper after the twelfth
    // With twelve papers and four buttons the last possible start is 12 - 4 = 8, showing papers 9
    // to 12. The button for scrolling on goes off there.
    EXPECT_EQ(sheet.PaperPage().FirstVisiblePaper(), 8);
    EXPECT_FALSE(IsEnabled(page, kScrollOnButton));
    SnapshotWindow(window, "papersheet_postcards_scrolled");
    ClickControl(window, IDCANCEL);
  }});
}

TEST_F(PaperSheetTest, APaperPickedIsStoredAtOnceAndCancelTakesItBack) {
  Select(1, 2, 3);
  const PrintSelection before = Prefs().printSelection;
  // The same pick is closed both ways: Cancel must bring back paper 2, while OK keeps paper 4.
  for (const int close : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(close);
    // The selection is put back before each round, so that paper 2 is chosen when the sheet opens.
    Prefs().printSelection = before;
    CPrintPaper sheet(nullptr);
    RunSheet(sheet, {[&](HWND window) {
      HWND page = Page(sheet);
      ClickControl(page, kFirstPaperButton + 3);  // paper 4
      // Checked while the sheet is still open, which shows that the pick does not wait for OK.
      EXPECT_EQ(Prefs().printSelection.paper, 4);
      EXPECT_EQ(Prefs().printSelection.category, 1);
      PaperRecord paper{};
      ASSERT_EQ(GetPaperInfo(0, 3, &paper), 0);
      EXPECT_EQ(ControlText(page, kPaperNameText), std::string(paper.name));
      ClickControl(window, close);
    }});
    EXPECT_EQ(Prefs().printSelection.paper, close == IDOK ? 4 : 2);
  }
}

// The host's printer takes a paper only when the sheet size changes: postcards 1 to 8 share one.
TEST_F(PaperSheetTest, TheHostPrinterTakesThePaperOnlyWhenTheSheetSizeChanges) {
  // Each pair goes from a lower paper to a higher one. The script below scrolls forwards only, so
  // a pair going down could ask for a button before the first.
  struct Case {
    int from, to;
    bool applied;
  } cases[] = {{3, 5, false}, {8, 9, true}, {9, 10, false}, {1, 12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    Select(1, c.from);
    auto* settings = static_cast<DEVMODEA*>(GlobalLock(host_.hDevMode));
    // A4 serves as a marker. It is written again for each case; if it is still there afterwards
    // the sheet did not touch the host's settings, and if it is gone the paper was applied.
    settings->dmPaperSize = DMPAPER_A4;
    settings->dmOrientation = DMORIENT_PORTRAIT;
    GlobalUnlock(host_.hDevMode);
    ModalScript script({[&] {
      // RunPaperSettings makes its own sheet, so the test has to find it by its title. FromHandle
      // gives back the object MFC holds for that window, and this is why the cast to CPrintPaper
      // works.
      CWnd* sheet = CWnd::FromHandle(FindDialog("印刷用紙の設定"));
      ASSERT_NE(sheet->m_hWnd, HWND(0));
      auto* paperSheet = static_cast<CPrintPaper*>(sheet);
      HWND page = paperSheet->GetActivePage()->m_hWnd;
      int first = paperSheet->PaperPage().FirstVisiblePaper();
      // Scrolls until the wanted paper is on one of the four buttons. From paper 1 to 12, index 11
      // is beyond 0 + 3, so it scrolls until index 8 is first and then clicks button 11 - 8 = 3.
      while (c.to - 1 >= first + 4) {
        ClickControl(page, kScrollOnButton);
        first = paperSheet->PaperPage().FirstVisiblePaper();
      }
      ClickControl(page, kFirstPaperButton + (c.to - 1 - first));
      ClickControl(sheet->m_hWnd, IDOK);
    }});
    EXPECT_EQ(RunPaperSettings(mainWindow_), 1);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Prefs().printSelection.paper, c.to);
    EXPECT_EQ(HostSettings().dmPaperSize != DMPAPER_A4, c.applied);
  }
}

TEST_F(PaperSheetTest, AShiftIsStoredInThePaperAndSeenInTheNextPrint) {
  // The drawers must be installed before the first print, as the form's text item is drawn through
  // them.
  InstallItemKindDrawers();
  Select(1, 2, 1);
  // A form with one text at a fixed place, so the first dark row found below is the same text in
  // both prints.
  ChooseForm(1, 2, 1, ItemForm{{Item(kFreeTextItem, 300, 400, 900, 600, "ＭＳ 明朝", 20, false, "見本")}, {std::string()}});
  AddAddress("山田太郎", "1000001", "東京都千代田区千代田一番");
  // The print to compare with must be made before the sheet stores a shift.
  ASSERT_GT(PrintToPdf(JobFromPrefs(), "before"), 0);
  CPrintPaper sheet(nullptr);
  EXPECT_EQ(RunSheet(sheet, {[&](HWND window) { ShowPage(window, 2); },
                             [&](HWND window) {
                               HWND page = Page(sheet);
                               TypeInto(page, kShiftUpEdit, "10");
                               TypeInto(page, kShiftLeftEdit, "-3");
                               // The bars run the other way from the edits: up 10 stands at -10
                               // and left -3 at 3, since bar positions grow downwards and to the
                               // right.
                               EXPECT_EQ(::GetScrollPos(sheet.PositionPage().VerticalBar(), SB_CTL), -10);
                               EXPECT_EQ(::GetScrollPos(sheet.PositionPage().HorizontalBar(), SB_CTL), 3);
                               SnapshotWindow(window, "papersheet_position_shifted");
                               ClickControl(window, IDOK);
                             }}),
            IDOK);
  // The paper holds the shifts with the bars' signs, value2 for the vertical one and value1 for
  // the horizontal one. The next print job takes its vertical offset from there unchanged.
  PaperRecord paper{};
  ASSERT_EQ(GetPaperInfo(0, 1, &paper), 0);
  EXPECT_EQ(int(paper.value2), -10);
  EXPECT_EQ(int(paper.value1), 3);
  const PrintJobRecord job = JobFromPrefs();
  EXPECT_EQ(job.offsetY, -10);
  ASSERT_GT(PrintToPdf(job, "after"), 0);
  // The print moved 10 mm up: its first dark row is about 28 points higher.
  auto firstDarkRow = [](const GreyImage& page) {
    // Goes through the rows from the top and stops at the first pixel darker than mid grey. A
    // blank page gives -1, which the check that the first result is above 0 catches.
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x)
        if (page.At(x, y) < 128) return y;
    return -1;
  };
  // At 72 dots per inch one pixel is one point, so 10 mm is 10 / 25.4 × 72, about 28.3 rows. The
  // tolerance of 3 allows for rounding.
  const int before = firstDarkRow(RenderPdfPage(PdfPath("before"), 1, 72, "papersheet_shift_before"));
  const int after = firstDarkRow(RenderPdfPage(PdfPath("after"), 1, 72, "papersheet_shift_after"));
  ASSERT_GT(before, 0);
  EXPECT_NEAR(before - after, 28, 3);
}

// The print in the position page's picture moves over the blank card with the shift: up for a
// shift up, right for a shift to the left's negative.
TEST_F(PaperSheetTest, ThePrintInThePositionPictureMovesWithTheShift) {
  const COLORREF ink = RGB(16, 32, 96);  // the print's, apart from the card's own colours
  // The box of the print's pixels in the page's rendering.
  auto printBox = [&](HWND page) {
    const WindowImage image = RenderWindow(page);
    // The box starts inside out, so the first matching pixel sets all four sides. If no pixel
    // matches, right stays at -1, below left, and the ASSERT_GE on the first box stops the step.
    RECT box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y) == ink) box = {std::min(box.left, LONG(x)), std::min(box.top, LONG(y)),
                                          std::max(box.right, LONG(x)), std::max(box.bottom, LONG(y))};
    return box;
  };
  Select(1, 1);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) { ShowPage(window, 2); },
                   [&](HWND window) {
                     HWND page = Page(sheet);
                     const RECT before = printBox(page);
                     ASSERT_GE(before.right, before.left);
                     TypeInto(page, kShiftUpEdit, "10");
                     TypeInto(page, kShiftLeftEdit, "-3");
                     const RECT after = printBox(page);
                     // The picture is drawn at one pixel to the millimetre: 10 mm up is 10 rows
                     // less, and -3 to the left is 3 columns more.
                     EXPECT_EQ(after.top - before.top, -10);
                     EXPECT_EQ(after.left - before.left, 3);
                     // Reset must move the picture back as well as the numbers, so the box is
                     // measured a third time.
                     ClickControl(page, kShiftResetButton);
                     const RECT back = printBox(page);
                     EXPECT_EQ(back.top, before.top);
                     EXPECT_EQ(back.left, before.left);
                     ClickControl(window, IDCANCEL);
                   }});
}

TEST_F(PaperSheetTest, ShiftsAreHeldToTheirRangeWhenTheEditIsLeft) {
  struct Case {
    const char* typed;
    int kept;
  } cases[] = {{"150", 100}, {"-250", -100}, {"a", 0}, {"-7", -7}};
  Select(1, 1);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) { ShowPage(window, 2); },
                   [&](HWND window) {
    HWND page = Page(sheet);
    // The text is set without moving the focus, so EN_KILLFOCUS is sent by hand to make the page
    // check the value. 150 becomes 100 and -250 becomes -100. Text that is no number becomes 0 and
    // not the -100 left by the row before.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      ::SetDlgItemTextA(page, kShiftUpEdit, c.typed);
      ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(kShiftUpEdit, EN_KILLFOCUS), LPARAM(::GetDlgItem(page, kShiftUpEdit)));
      EXPECT_EQ(ControlText(page, kShiftUpEdit), std::to_string(c.kept));
      // The edit and the page's own value must agree, as a corrected text alone would not show
      // what gets stored.
      EXPECT_EQ(sheet.PositionPage().ShiftUp(), c.kept);
    }
    // The last row left -7 in the edit, so the reset has a value to clear.
    ClickControl(page, kShiftResetButton);
    EXPECT_EQ(ControlText(page, kShiftUpEdit), "0");
    ClickControl(window, IDCANCEL);
  }});
}

TEST_F(PaperSheetTest, TheLayoutPageShowsAndStoresTheWidthConversion) {
  // The stored value is 0 for no conversion, 1 for half width and 2 for full width. With 0 the
  // half-width radio is checked though disabled, so switching conversion on stores 1. Switching it
  // off from 2 stores 0, and the full-width choice is not kept.
  struct Case {
    int stored;
    bool widthChecked, halfChecked, radiosEnabled;
    int clickWidth;  // whether the test turns 1003 over before OK
    int storedAfter;
  } cases[] = {{0, false, true, false, 0, 0}, {1, true, true, true, 0, 1}, {2, true, false, true, 0, 2},
               {2, true, false, true, 1, 0}, {0, false, true, false, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.clickWidth);
    Select(1, 1);
    Prefs().printSelection.widthConversion = c.stored;
    CPrintPaper sheet(nullptr);
    RunSheet(sheet, {[&](HWND window) { ShowPage(window, 3); },
                   [&](HWND window) {
      HWND page = Page(sheet);
      EXPECT_EQ(::IsDlgButtonChecked(page, kWidthCheck) == BST_CHECKED, c.widthChecked);
      EXPECT_EQ(::IsDlgButtonChecked(page, kToHalfRadio) == BST_CHECKED, c.halfChecked);
      EXPECT_EQ(IsEnabled(page, kToHalfRadio), c.radiosEnabled);
      if (c.clickWidth) ClickControl(page, kWidthCheck);
      ClickControl(window, IDOK);
    }});
    EXPECT_EQ(Prefs().printSelection.widthConversion, c.storedAfter);
  }
}

TEST_F(PaperSheetTest, ListsHaveNoAddressLayout) {
  // Category 5 is the lists; all six layout controls must be off for it, the two radios included.
  Select(5, 1);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) { ShowPage(window, 3); },
                   [&](HWND window) {
    HWND page = Page(sheet);
    for (int id : {kKanjiCheck, kHyphenCheck, kLineBreakCheck, kWidthCheck, kToHalfRadio, kToFullRadio})
      EXPECT_FALSE(IsEnabled(page, id)) << id;
    ClickControl(window, IDCANCEL);
  }});
}

TEST_F(PaperSheetTest, ANewCategoryBringsItsFormPageBeforeThePositionAndLayoutPages) {
  Select(1, 1);
  CPrintPaper sheet(nullptr);
  RunSheet(sheet, {[&](HWND window) {
    EXPECT_EQ(sheet.GetPage(1), &sheet.ItemFormPage());
    ChooseLine(Page(sheet), kSheetCategoryCombo, 2);  // label sheets
    ShowPage(window, 1);
  },
  [&](HWND window) {
    // Still four pages: the new form page takes the old one's place at tab 1, and the position and
    // layout pages keep tabs 2 and 3.
    EXPECT_EQ(sheet.GetPageCount(), 4);
    EXPECT_EQ(sheet.GetPage(1), &sheet.LabelFormPage());
    EXPECT_EQ(sheet.GetPage(2), &sheet.PositionPage());
    EXPECT_EQ(sheet.GetPage(3), &sheet.LayoutPage());
    EXPECT_EQ(sheet.GetActivePage(), &sheet.LabelFormPage());
    ClickControl(window, IDCANCEL);
  }});
}

// OK clicked with the mouse asks about a changed form: Cancel keeps the sheet open, No closes
// it with the file as it was. OK from the keyboard closes without asking.
TEST_F(PaperSheetTest, OkClickedOnAChangedFormAsksAndCancelKeepsTheSheetOpen) {
  Select(6, 1);
  // Counts the save questions by their text, so other messages do not matter. The count runs over
  // the whole test and is never reset.
  auto saveQuestions = [&] {
    int count = 0;
    for (const MessageBoxRequest& asked : responder_.asked()) count += asked.text == "保存しますか?";
    return count;
  };
  CPrintPaper sheet(nullptr);
  const INT_PTR result = RunSheet(sheet, {[&](HWND window) { ShowPage(window, 1); },
                                          [&](HWND) {
                                            TypeInto(Page(sheet), kBookTitleEdit, "変えた題");
                                            // Two answers for two clicks on OK, used in order:
                                            // Cancel for the first, No for the second.
                                            responder_.Script({IDCANCEL, IDNO});
                                          },
                                          [&](HWND window) { ClickAsUserOn(window, IDOK); },
                                          [&](HWND window) {
                                            EXPECT_EQ(saveQuestions(), 1);
                                            EXPECT_TRUE(::IsWindow(window));
                                            EXPECT_EQ(sheet.GetActivePage(), &sheet.BookFormPage());
                                            ClickAsUserOn(window, IDOK);
                                          }});
  // Answering No refuses the save but not the OK, so the sheet still ends with IDOK.
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(saveQuestions(), 2);
  BookForm stored{};
  ASSERT_TRUE(LoadBookFormFile(7, 1, 1, BuildFormFileName(6, 0, 0), &stored).ok);
  EXPECT_STRNE(stored.title, "変えた題");

  CPrintPaper again(nullptr);
  EXPECT_EQ(RunSheet(again, {[&](HWND window) { ShowPage(window, 1); },
                             [&](HWND window) {
                               TypeInto(again.GetActivePage()->m_hWnd, kBookTitleEdit, "また変えた");
                               ClickControl(window, IDOK);
                             }}),
            IDOK);
  // The count is still 2 after the second sheet, so this OK closed a changed form without a
  // question.
  EXPECT_EQ(saveQuestions(), 2);
}

// The image window open on postcard form 1 with its first item moved 10 mm and not saved, while
// the sheet changes the selection: by a paper picked (stored at once) or by another form chosen
// and OK. The window's question comes before the change; the form files are checked as bytes.
TEST_F(PaperSheetTest, MovesInTheImageWindowAreAskedAboutBeforeTheSelectionChanges) {
  struct Case {
    bool pick;  // a paper picked, else form 2 chosen and OK
    int answer;
    bool saved;    // form 1's file holds the move
    bool changed;  // the selection and the window moved on
  };
  const Case cases[] = {{true, IDYES, true, true},   {true, IDNO, false, true},   {true, IDCANCEL, false, false},
                        {false, IDYES, true, true},  {false, IDNO, false, true},  {false, IDCANCEL, false, false}};
  InstallItemKindDrawers();
  // Builds a form with one item 650 wide. Each form gets a different left edge, 100, 150 or 200,
  // so their files differ.
  auto form = [](int left) {
    ItemForm items;
    items.items.push_back(Item(14, left, 550, left + 650, 750, "ＭＳ 明朝", 16));
    items.pictures.emplace_back();
    return items;
  };
  // The path follows the current selection, so it must be asked for right after the ChooseForm
  // whose file is meant. The extension is added when the job's file name comes without it.
  auto path = [&] {
    std::string file = UserFormFolder(1, Prefs().printSelection.paper) + "/" + JobFromPrefs().formFile;
    return file.size() >= 4 && file.substr(file.size() - 4) == ".frm" ? file : file + ".frm";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pick) + " " + std::to_string(c.answer));
    ChooseForm(1, 2, 1, form(100));
    const std::string otherPaper = path();
    ChooseForm(1, 1, 2, form(150));
    const std::string otherForm = path();
    // Chosen last, so that paper 1 with form 1 is the selection when the image window opens.
    ChooseForm(1, 1, 1, form(200));
    const std::string shown = path();
    const std::string shownBytes = ReadWholeFile(shown), paperBytes = ReadWholeFile(otherPaper),
                      formBytes = ReadWholeFile(otherForm);
    const PrintSelection before = Prefs().printSelection;
    CAddressImageWnd* window = CAddressImageWnd::Open(CWnd::FromHandle(mainWindow_));
    ASSERT_NE(window, nullptr);
    CDrawView* view = window->View();
    auto* item = static_cast<CDrawObj*>(view->GetDocument()->objects.GetHead());
    const LONG savedLeft = item->position.left;
    view->Select(item);
    // The view counts in hundredths of a millimetre and the form file in tenths: 1000 here is 10
    // mm and turns left 200 into 300 in the file.
    view->MoveSelection(1000, 0);
    view->WriteBackSelection();
    const LONG movedLeft = item->position.left;
    // A new responder for each case, so its list of questions starts empty and exactly one can be
    // expected.
    ScriptedResponder responder;
    responder.Script({c.answer});
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
      HWND sheet = FindDialog("印刷用紙の設定");
      ASSERT_NE(sheet, 0);
      HWND page = PageWithControl(sheet, kPaperFormCombo);
      if (c.pick) {
        ClickControl(page, kFirstPaperButton + 1);
        // The question is answered within the click, so the selection already shows the outcome:
        // paper 2 after Yes or No, still paper 1 after Cancel.
        EXPECT_EQ(Prefs().printSelection.paper, c.changed ? 2 : 1);
        ClickControl(sheet, c.changed ? IDOK : IDCANCEL);
        return;
      }
      // Finds the line by the form number attached to it, so the order of the combo's lines does
      // not matter.
      ChooseLine(page, kPaperFormCombo, LineWithData(page, kPaperFormCombo, 2));
      ClickControl(sheet, IDOK);
      // After Yes or No the OK has closed the sheet, so its window must not be used any more.
      if (c.changed) return;
      // Cancel in the question keeps the sheet open.
      EXPECT_TRUE(::IsWindow(sheet));
      SnapshotWindow(sheet, "papersheet_image_moves_kept");
      ClickControl(sheet, IDCANCEL);
    });
    ModalScript script(steps);
    // RunPaperSettings gives 1 when the sheet ended with OK and 0 when it was cancelled.
    EXPECT_EQ(RunPaperSettings(mainWindow_), c.changed ? 1 : 0);
    EXPECT_TRUE(script.Done());
    // One question in all. In the paper cases the OK that follows the pick must not ask again.
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, "フォームを保存しますか？");
    EXPECT_EQ(responder.asked()[0].caption, "宛名イメージ");
    ASSERT_EQ(CAddressImageWnd::Current(), window);
    // The other forms' files are never written; the shown one only on Yes.
    EXPECT_EQ(ReadWholeFile(otherPaper), paperBytes);
    EXPECT_EQ(ReadWholeFile(otherForm), formBytes);
    if (c.saved) {
      // Read through the form loader instead of as bytes: left is 200 + 100 = 300.
      ItemForm saved;
      ASSERT_TRUE(LoadItemFormFile(1, 1, 1, BuildFormFileName(0, 0, 0), &saved).ok);
      ASSERT_EQ(saved.items.size(), 1u);
      EXPECT_EQ(saved.items[0].left, 300);
    } else {
      EXPECT_EQ(ReadWholeFile(shown), shownBytes);
    }
    const FormContext& active = ActiveFormContext();
    if (c.changed) {
      // A picked paper moves to paper 2, form 1; a chosen form stays on paper 1 and moves to form
      // 2.
      EXPECT_EQ(std::make_pair(active.paper, active.form), c.pick ? std::make_pair(2, 1) : std::make_pair(1, 2));
      EXPECT_NE(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0);
    } else {
      // The whole selection is compared, so Cancel must leave every field as it was and not just
      // paper and form.
      EXPECT_EQ(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0);
      EXPECT_EQ(std::make_pair(active.paper, active.form), std::make_pair(1, 1));
      // Cancel keeps the move in the window, still unsaved. The item is read only in this case,
      // where the window still shows the form it was taken from.
      EXPECT_EQ(item->position.left, movedLeft);
      EXPECT_NE(item->position.left, savedLeft);
    }
    // The window is closed before the selection is put back, so that the next case opens its own
    // on the form it has just chosen.
    window->DestroyWindow();
    Prefs().printSelection = before;
  }
}

}  // namespace

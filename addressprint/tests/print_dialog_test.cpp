// The print dialog "印刷", driven by its controls' messages in both launch modes: what it shows
// of the stored selection, the ranges the address module's counts allow, the copies held to
// 1-99, the label start held to the sheet, the image-window rules, the image window's unsaved
// moves asked about before a choice is stored, Cancel putting the stored selection back byte for
// byte, and the job kept as it was when reopened as a preview ends.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printdlg/address_print_dlg.h"
#include "addressprint/tests/print_host.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/framework_messages.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/main_frame_requests.h"
#include "util/module_messages.h"
#include "util/records/record_cursor.h"

namespace {

// The address module's counts by request kind, and what the frame was sent.
std::map<WPARAM, int> g_counts;
std::vector<UINT> g_frameMessages;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MAIN_CHECKINSTALL) return 1;
  if (message == WM_MODULE_GETSENDDATA) {
    const int count = g_counts[WPARAM(lParam)];  // the request kind
    HGLOBAL keys = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 * size_t(count + 1));
    auto* words = static_cast<DWORD*>(GlobalLock(keys));
    for (int i = 0; i < count; ++i) words[2 * i + 1] = DWORD(i + 1);
    GlobalUnlock(keys);
    return LRESULT(keys);
  }
  if (message == WM_MODULE_RECORDCHANGED) g_frameMessages.push_back(message);
  if (message == WM_COMMAND) g_frameMessages.push_back(UINT(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

struct FrameThread : CWinThread {
  explicit FrameThread(HWND window) {
    frame.m_hWnd = window;
    m_pMainWnd = &frame;
  }
  ~FrameThread() override { frame.m_hWnd = 0; }
  CWnd frame;
};

// A window of the class library that answers the preview-close command as the address module
// does: the dialog is made again (silently here) while that command is the current message.
class PreviewHost : public CWnd {
 public:
  PrintJobRecord* job = nullptr;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) != AFX_ID_PREVIEW_CLOSE) return CWnd::OnCommand(wParam, lParam);
    CAddressPrintDlg reopened(this, job, 1, kFromMainView);
    return TRUE;
  }
};

bool Visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Chooses a line of a combo as the user does: the selection, then its notification.
void Choose(HWND dialog, int combo, int line) {
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, WPARAM(line), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(GetDlgItem(dialog, combo)));
}

void Click(HWND dialog, int id) { ClickControl(dialog, id); }

class AddressPrintDialogTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = FrameProc;
    windowClass.lpszClassName = "PrintDialogFrame";
    RegisterClassA(&windowClass);
    frameWindow_ = CreateWindowExA(0, "PrintDialogFrame", "宛名", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, 0, 0, 0, nullptr);
    thread_ = std::make_unique<FrameThread>(frameWindow_);
    g_counts = {{kCursorAllRecords, 3}, {kCursorSelected, 1}, {kCursorMarked, 2}};
    g_frameMessages.clear();
    Prefs().printSelection.category = 1;
    Prefs().printSelection.paper = 1;
    Prefs().printSelection.form = 2;
  }
  void TearDown() override {
    thread_.reset();
    DestroyWindow(frameWindow_);
    PrintHostTest::TearDown();
  }

  // Runs the dialog on the job from `mode`; `steps` act in it; returns its result.
  INT_PTR Run(int mode, const std::function<void(HWND)>& steps) {
    CAddressPrintDlg dialog(CWnd::FromHandle(frameWindow_), &job_, 0, mode);
    ModalScript script({[&] {
      HWND window = FindDialog("印刷");
      ASSERT_NE(window, 0);
      steps(window);
    }});
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done());
    return result;
  }

  // The file of the stored form.
  std::string FormPath() {
    std::string path = UserFormFolder(Prefs().printSelection.category, Prefs().printSelection.paper) + "/" +
                       JobFromPrefs().formFile;
    return path.size() >= 4 && path.substr(path.size() - 4) == ".frm" ? path : path + ".frm";
  }
  std::array<uint8_t, kSavedSelectionSize> StoredBytes() {
    std::array<uint8_t, kSavedSelectionSize> bytes{};
    std::memcpy(bytes.data(), reinterpret_cast<const uint8_t*>(&Prefs()) + kSavedSelectionOffset, bytes.size());
    return bytes;
  }

  HWND frameWindow_ = 0;
  std::unique_ptr<FrameThread> thread_;
  PrintJobRecord job_{};
};

TEST_F(AddressPrintDialogTest, FromTheMainViewItShowsTheStoredChoiceAndOkStoresTheJob) {
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  EXPECT_EQ(ControlText(dialog, kPrinterName), "PDF");
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kCategoryCombo, CB_GETCURSEL, 0, 0), 0);
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kCategoryCombo, CB_GETCOUNT, 0, 0), 7);
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kPaperCombo, CB_GETCURSEL, 0, 0), 0);
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kPaperCombo, CB_GETCOUNT, 0, 0), 12);
                  const LRESULT form = SendDlgItemMessageA(dialog, kFormCombo, CB_GETCURSEL, 0, 0);
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kFormCombo, CB_GETITEMDATA, WPARAM(form), 0), 2);
                  EXPECT_EQ(ControlText(dialog, kCopiesEdit), "1");
                  EXPECT_TRUE(Checked(dialog, kAllRadio));
                  EXPECT_TRUE(Checked(dialog, kNoImageRadio));
                  EXPECT_FALSE(Enabled(dialog, kConfirmCheck));
                  EXPECT_FALSE(Enabled(dialog, kStartRowEdit)) << "no label sheet";
                  EXPECT_FALSE(Visible(dialog, kPortraitRadio));
                  EXPECT_FALSE(Visible(dialog, kPostcardButton));
                  EXPECT_FALSE(Visible(dialog, kHolesCheck));
                  EXPECT_FALSE(Visible(dialog, kPicturesCheck));
                  EXPECT_TRUE(Enabled(dialog, kPreviewButton));
                  SnapshotWindow(dialog, "address_print_dialog_main_view");
                  CheckRadioButton(dialog, kAllRadio, kMarkedRadio, kMarkedRadio);
                  Click(dialog, IDOK);
                }),
            IDOK);
  EXPECT_EQ(job_.category, 1);
  EXPECT_EQ(job_.form, 2);
  EXPECT_STREQ(job_.formName, "縦書き 差出人なし");
  EXPECT_EQ(job_.scope, 2);
  EXPECT_EQ(job_.copies, 1);
  EXPECT_EQ(job_.preview, 0);
  EXPECT_EQ(Prefs().printSelection.scope, 2);
  EXPECT_EQ(g_frameMessages, std::vector<UINT>{WM_MODULE_RECORDCHANGED});
}

TEST_F(AddressPrintDialogTest, TheRangesFollowTheAddressModulesCounts) {
  struct Case {
    const char* name;
    int all, selected, marked;
    bool allRadio, selectedRadio, markedRadio, ok, preview;
  };
  const Case cases[] = {
      {"every kind", 3, 1, 2, true, true, true, true, true},
      {"nothing selected or marked", 3, 0, 0, true, false, false, true, true},
      {"no address at all", 0, 0, 0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_counts = {{kCursorAllRecords, c.all}, {kCursorSelected, c.selected}, {kCursorMarked, c.marked}};
    EXPECT_EQ(Run(kFromMainView,
                  [&](HWND dialog) {
                    EXPECT_EQ(Enabled(dialog, kAllRadio), c.allRadio);
                    EXPECT_EQ(Enabled(dialog, kSelectedRadio), c.selectedRadio);
                    EXPECT_EQ(Enabled(dialog, kMarkedRadio), c.markedRadio);
                    EXPECT_EQ(Enabled(dialog, IDOK), c.ok);
                    EXPECT_EQ(Enabled(dialog, kPreviewButton), c.preview);
                    EXPECT_TRUE(Enabled(dialog, kTestPrintButton));
                    EXPECT_TRUE(Enabled(dialog, IDCANCEL));
                    if (c.all == 0) SnapshotWindow(dialog, "address_print_dialog_no_addresses");
                    Click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
  }
}

TEST_F(AddressPrintDialogTest, FromTheSearchResultsTheRangesCountFromThreeWithoutMarkedOrPreview) {
  struct Case {
    int radio;
    int scope;
  };
  for (const Case& c : {Case{kAllRadio, 3}, Case{kSelectedRadio, 4}}) {
    EXPECT_EQ(Run(kFromSearchResults,
                  [&](HWND dialog) {
                    EXPECT_FALSE(Visible(dialog, kMarkedRadio));
                    EXPECT_FALSE(Enabled(dialog, kPreviewButton));
                    // Choosing no image window does not bring the preview back.
                    Click(dialog, kImageRadio);
                    Click(dialog, kNoImageRadio);
                    EXPECT_FALSE(Enabled(dialog, kPreviewButton));
                    if (c.radio == kSelectedRadio) SnapshotWindow(dialog, "address_print_dialog_search_results");
                    CheckRadioButton(dialog, kAllRadio, kMarkedRadio, c.radio);
                    Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(job_.scope, c.scope);
  }
}

TEST_F(AddressPrintDialogTest, CopiesAreHeldBetweenOneAndNinetyNineWhileTyped) {
  struct Case {
    const char* typed;
    const char* shown;
    int copies;
  };
  for (const Case& c : {Case{"150", "99", 99}, Case{"0", "1", 1}, Case{"12", "12", 12}}) {
    SCOPED_TRACE(c.typed);
    int position = 0;
    EXPECT_EQ(Run(kFromMainView,
                  [&](HWND dialog) {
                    TypeInto(dialog, kCopiesEdit, c.typed);
                    EXPECT_EQ(ControlText(dialog, kCopiesEdit), c.shown);
                    position = LOWORD(SendDlgItemMessageA(dialog, kCopiesUpDown, UDM_GETPOS, 0, 0));
                    Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(position, c.copies);
    EXPECT_EQ(job_.copies, c.copies);
  }
}

TEST_F(AddressPrintDialogTest, CancelPutsBackTheStoredSelectionWhateverWasChosenMeanwhile) {
  Prefs().layoutFrames = 77;
  Prefs().printSelection.copies = 5;
  const auto before = StoredBytes();
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  Choose(dialog, kCategoryCombo, 1);  // envelopes
                  Choose(dialog, kPaperCombo, 2);     // a paper change stores the choice at once
                  EXPECT_EQ(Prefs().printSelection.category, 2);
                  EXPECT_EQ(Prefs().printSelection.paper, 3);
                  CheckRadioButton(dialog, kAllRadio, kMarkedRadio, kSelectedRadio);
                  Click(dialog, kPrinterSetupButton);  // stores the whole job
                  ModalScript settings({[] {
                    HWND sheet = FindDialog("印刷用紙の設定");
                    ASSERT_NE(sheet, HWND(0));
                    Click(sheet, IDCANCEL);
                  }});
                  Click(dialog, kPaperSettingsButton);
                  EXPECT_TRUE(settings.Done());
                  EXPECT_NE(StoredBytes(), before);
                  Click(dialog, IDCANCEL);
                }),
            IDCANCEL);
  EXPECT_EQ(StoredBytes(), before);
  EXPECT_EQ(g_frameMessages, std::vector<UINT>{32890}) << "the printer setup went to the frame";
  // The same choices ended with OK stay stored.
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  Choose(dialog, kCategoryCombo, 1);
                  Choose(dialog, kPaperCombo, 2);
                  Click(dialog, IDOK);
                }),
            IDOK);
  EXPECT_EQ(Prefs().printSelection.category, 2);
  EXPECT_EQ(Prefs().printSelection.paper, 3);
  EXPECT_EQ(job_.paperWidth, 120);
  EXPECT_STREQ(job_.paperName, "封筒長３(縦)");
}

// The image window open on the stored form with its first item moved 10 mm and not saved: a
// paper chosen asks first (Cancel leaves the stored choice for OK), and OK asks again; the form
// files are checked as bytes.
TEST_F(AddressPrintDialogTest, MovesInTheImageWindowAreAskedAboutBeforeTheChoiceIsStored) {
  struct Case {
    int answer;  // at OK
    bool saved;  // the stored form's file holds the move
    INT_PTR result;
  };
  const Case cases[] = {{IDYES, true, IDOK}, {IDNO, false, IDOK}, {IDCANCEL, false, IDCANCEL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ItemForm items;
    items.items.push_back(Item(14, 200, 550, 850, 750, "ＭＳ 明朝", 16));
    items.pictures.emplace_back();
    ChooseForm(1, 2, 1, items);
    const std::string other = ReadWholeFile(FormPath());
    ChooseForm(1, 1, 2, items);
    const std::string shown = FormPath(), shownBytes = ReadWholeFile(shown);
    const PrintSelection before = Prefs().printSelection;
    CAddressImageWnd* window = CAddressImageWnd::Open(CWnd::FromHandle(mainWindow_));
    ASSERT_NE(window, nullptr);
    CDrawView* view = window->View();
    view->Select(static_cast<CDrawObj*>(view->GetDocument()->objects.GetHead()));
    view->MoveSelection(1000, 0);
    view->WriteBackSelection();
    ScriptedResponder responder;
    responder.Script({IDCANCEL, c.answer});
    EXPECT_EQ(Run(kFromMainView,
                  [&](HWND dialog) {
                    Choose(dialog, kPaperCombo, 1);  // 官製はがき
                    EXPECT_EQ(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0);
                    Click(dialog, IDOK);
                    if (c.result == IDOK) return;
                    EXPECT_TRUE(::IsWindow(dialog));
                    SnapshotWindow(dialog, "address_print_dialog_image_moves_kept");
                    Click(dialog, IDCANCEL);
                  }),
              c.result);
    ASSERT_EQ(responder.asked().size(), 2u);
    for (const MessageBoxRequest& asked : responder.asked()) EXPECT_EQ(asked.text, "フォームを保存しますか？");
    EXPECT_EQ(Prefs().printSelection.paper, c.result == IDOK ? 2 : 1);
    Prefs().printSelection = before;
    if (c.saved) {
      ItemForm saved;
      ASSERT_TRUE(LoadItemFormFile(1, 1, 2, JobFromPrefs().formFile, &saved).ok);
      EXPECT_EQ(saved.items[0].left, 300);
    } else {
      EXPECT_EQ(ReadWholeFile(shown), shownBytes);
    }
    Prefs().printSelection.paper = 2;
    Prefs().printSelection.form = 1;
    EXPECT_EQ(ReadWholeFile(FormPath()), other);
    Prefs().printSelection = before;
    window->DestroyWindow();
  }
}

TEST_F(AddressPrintDialogTest, TheLabelStartIsHeldToTheSheetsRowsAndColumns) {
  // A label sheet of 3 columns and 5 rows as the first form of the first label paper.
  PaperRecord paper{};
  ASSERT_EQ(GetPaperInfo(2, 0, &paper), 0);
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  ASSERT_GT(forms.size(), 0u);
  LabelForm label;
  label.header.columns = 3;
  label.header.rows = 5;
  ASSERT_TRUE(SaveLabelFormFile(1, forms[0].fileName, label).ok);
  Prefs().printSelection.category = 3;
  Prefs().printSelection.form = 1;
  struct Case {
    int storedColumn, storedRow;
    const char* column;
    const char* row;
  };
  for (const Case& c : {Case{5, 9, "3", "5"}, Case{0, 0, "1", "1"}, Case{2, 4, "2", "4"}}) {
    SCOPED_TRACE(c.storedColumn);
    job_ = PrintJobRecord{};
    Prefs().printSelection.labelColumn = c.storedColumn;
    Prefs().printSelection.labelRow = c.storedRow;
    EXPECT_EQ(Run(kFromMainView,
                  [&](HWND dialog) {
                    EXPECT_EQ(ControlText(dialog, kStartColumnEdit), c.column);
                    EXPECT_EQ(ControlText(dialog, kStartRowEdit), c.row);
                    EXPECT_TRUE(Enabled(dialog, kStartColumnEdit));
                    EXPECT_TRUE(Enabled(dialog, kStartGroup));
                    EXPECT_FALSE(Enabled(dialog, kImageRadio)) << "label sheets print without the image window";
                    if (c.storedColumn == 5) SnapshotWindow(dialog, "address_print_dialog_labels");
                    TypeInto(dialog, kStartColumnEdit, "7");
                    EXPECT_EQ(ControlText(dialog, kStartColumnEdit), "3");
                    Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(job_.startColumn, 3);
    EXPECT_EQ(Prefs().printSelection.labelColumn, 3);
  }
}

TEST_F(AddressPrintDialogTest, TheImageWindowTakesThePreviewAwayAndFourCardSheetsNeverUseIt) {
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  Click(dialog, kImageRadio);
                  EXPECT_FALSE(Enabled(dialog, kPreviewButton));
                  EXPECT_TRUE(Enabled(dialog, kConfirmCheck));
                  CheckDlgButton(dialog, kConfirmCheck, BST_CHECKED);
                  Click(dialog, kNoImageRadio);
                  EXPECT_TRUE(Enabled(dialog, kPreviewButton));
                  EXPECT_FALSE(Enabled(dialog, kConfirmCheck));
                  EXPECT_FALSE(Checked(dialog, kConfirmCheck));
                  Click(dialog, kImageRadio);
                  Choose(dialog, kPaperCombo, 10);  // four cards on a sheet
                  EXPECT_TRUE(Checked(dialog, kNoImageRadio));
                  for (int id : {kImageGroup, kNoImageRadio, kImageRadio, kConfirmCheck})
                    EXPECT_FALSE(Enabled(dialog, id)) << id;
                  Choose(dialog, kPaperCombo, 1);
                  EXPECT_TRUE(Enabled(dialog, kImageRadio));
                  Click(dialog, kImageRadio);
                  CheckDlgButton(dialog, kConfirmCheck, BST_CHECKED);
                  Click(dialog, IDOK);
                }),
            IDOK);
  EXPECT_EQ(job_.showImage, 1);
  EXPECT_EQ(job_.confirmEachPage, 1);
  EXPECT_EQ(job_.paper, 2);
}

TEST_F(AddressPrintDialogTest, HolesAndPicturesAreOfferedOnlyWhereThePapersHaveThem) {
  struct Case {
    int category, paper;  // combo lines
    bool holes, pictures;
  };
  const Case cases[] = {
      {6, 0, true, false},   // address-book refills, ｼｽﾃﾑ手帳
      {6, 3, false, false},  // the AVERY sheet has none
      {4, 8, true, false},   // lists on ｼｽﾃﾑ手帳
      {5, 0, false, true},   // check lists, form 1
      {0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.paper));
    EXPECT_EQ(Run(kFromMainView,
                  [&](HWND dialog) {
                    Choose(dialog, kCategoryCombo, c.category);
                    Choose(dialog, kPaperCombo, c.paper);
                    EXPECT_EQ(Visible(dialog, kHolesCheck), c.holes);
                    EXPECT_EQ(Visible(dialog, kPicturesCheck), c.pictures);
                    CheckDlgButton(dialog, kHolesCheck, BST_CHECKED);
                    CheckDlgButton(dialog, kPicturesCheck, BST_CHECKED);
                    if (c.category == 6 && c.paper == 0) SnapshotWindow(dialog, "address_print_dialog_refills");
                    Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(job_.printHoles, c.holes ? 1 : 0);
    EXPECT_EQ(job_.printPictures, c.pictures ? 1 : 0);
  }
}

TEST_F(AddressPrintDialogTest, ReopenedAsAPreviewEndsTheJobIsAsItWas) {
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  TypeInto(dialog, kCopiesEdit, "7");
                  CheckRadioButton(dialog, kAllRadio, kMarkedRadio, kSelectedRadio);
                  Click(dialog, kPreviewButton);
                }),
            IDOK);
  EXPECT_EQ(job_.preview, 1);
  EXPECT_EQ(job_.copies, 7);
  PreviewHost host;
  host.job = &job_;
  ASSERT_TRUE(host.CreateEx(0, nullptr, "preview host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0));
  ::SendMessageA(host.m_hWnd, WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  EXPECT_EQ(job_.copies, 7);
  EXPECT_EQ(job_.scope, 1);
  EXPECT_EQ(job_.preview, 0);
  host.DestroyWindow();
  // Made at any other time, the job starts afresh from the stored selection; made silently,
  // it is never shown.
  CAddressPrintDlg fresh(CWnd::FromHandle(frameWindow_), &job_, 1, kFromMainView);
  EXPECT_EQ(job_.copies, 1);
  EXPECT_EQ(job_.scope, 0);
  EXPECT_EQ(fresh.DoModal(), IDCANCEL);
  EXPECT_EQ(FindDialog("印刷"), HWND(0));
}

TEST_F(AddressPrintDialogTest, ATestPrintStoresOnlyTheRangeAndTheLabelStart) {
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  Choose(dialog, kFormCombo, 0);
                  CheckRadioButton(dialog, kAllRadio, kMarkedRadio, kMarkedRadio);
                  Click(dialog, kTestPrintButton);
                }),
            IDOK);
  EXPECT_EQ(job_.testPrint, 1);
  EXPECT_EQ(job_.form, 1);
  EXPECT_EQ(Prefs().printSelection.scope, 2);
  EXPECT_EQ(Prefs().printSelection.form, 2) << "the form is not stored by a test print";
  EXPECT_TRUE(g_frameMessages.empty());
}

TEST_F(AddressPrintDialogTest, AStoredPaperThatIsNotThereIsReportedAndTheDialogStaysUsable) {
  Prefs().printSelection.paper = 40;
  const size_t before = responder_.asked().size();
  EXPECT_EQ(Run(kFromMainView,
                [&](HWND dialog) {
                  ASSERT_EQ(responder_.asked().size(), before + 2);
                  EXPECT_EQ(responder_.asked()[before].text, "用紙情報が存在しませんでした。");
                  EXPECT_EQ(responder_.asked()[before + 1].text, "用紙情報の読み込みｴﾗｰ。設定を終了して下さい。");
                  EXPECT_EQ(responder_.asked()[before + 1].caption, "警告");
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kFormCombo, CB_GETCOUNT, 0, 0), 0);
                  // A paper that is there gives its forms again.
                  Choose(dialog, kPaperCombo, 1);
                  EXPECT_EQ(SendDlgItemMessageA(dialog, kFormCombo, CB_GETCOUNT, 0, 0), 6);
                  Click(dialog, IDOK);
                }),
            IDOK);
  EXPECT_EQ(job_.paper, 2);
  EXPECT_STREQ(job_.paperName, "官製はがき");
  EXPECT_EQ(Prefs().printSelection.paper, 2);
}

TEST_F(AddressPrintDialogTest, APreviewOfTheHostTakesTheStoredPaperAndFormButNotTheStoredRunChoices) {
  // A test print of three copies of the marked addresses was the last stored choice, on a form
  // number the paper does not have.
  PrintSelection& stored = Prefs().printSelection;
  stored.category = 5;
  stored.paper = 3;
  stored.form = 99;
  stored.scope = 2;
  stored.testPrint = 1;
  stored.copies = 3;
  stored.sortOrder = 1;
  job_.printPictures = job_.printHoles = 1;
  LoadPreviewJob(nullptr, &job_);
  EXPECT_EQ(job_.category, 5);
  EXPECT_EQ(job_.paper, 3);
  EXPECT_EQ(job_.sortOrder, 1);
  EXPECT_EQ(job_.preview, 1);
  const struct {
    const char* what;
    int value, expected;
  } cases[] = {{"copies", job_.copies, 1},           {"scope", job_.scope, 0},
               {"test print", job_.testPrint, 0},    {"pictures", job_.printPictures, 0},
               {"holes", job_.printHoles, 0},        {"form", job_.form, 3}};
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
  // The paper's last form stands in for the missing one.
  EXPECT_STRNE(job_.formFile, "");
  EXPECT_EQ(job_.paperWidth, 148);
  EXPECT_TRUE(responder_.asked().empty());
}

}  // namespace

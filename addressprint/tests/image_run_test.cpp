// The run through the address-image window, against a stand-in of that window that shows each
// record it is given and sends it back: every record printed after the window has shown it,
// copies as passes, a part-filled four-card sheet closed, and Cancel or a spooler failure
// reported once with the document abandoned.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addressprint/job/current_job.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/report/print_status.h"
#include "addressprint/runs/abort_procs.h"
#include "addressprint/runs/image_print_dlg.h"
#include "addressprint/runs/image_run_messages.h"
#include "addressprint/runs/progress_print_dlg.h"
#include "addressprint/tests/print_host.h"
#include "testsupport/file_dialog_answers.h"
#include "platform/base/global_memory.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/ui.h"

void InstallItemKindDrawers();

namespace {

// What the stand-in image window saw, and what the spooler was asked.
struct Watch {
  std::vector<std::string> shown;
  std::vector<std::string> printedAfter;  // the record shown when each page started
  std::vector<HGLOBAL> blocks;
  HWND run = 0;
  int count = 0;
  bool ended = false;
  std::string output;
  int failStartPageAt = 0;
  bool cancelAtFirstEndPage = false;
  bool askWhere = false;  // the PDF printer asks where the document goes
  int copiesAsked = -1;
  int startDocs = 0, startPages = 0, endPages = 0, endDocs = 0, abortDocs = 0;
};
Watch g_watch;

LRESULT ImageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ADRS_IMAGE_RUNSTART:
      g_watch.count = int(wParam);
      g_watch.run = reinterpret_cast<CWnd*>(lParam)->m_hWnd;
      return 0;
    case WM_ADRS_IMAGE_RUNRECORD: {
      if (wParam == 0) {
        // No record follows: the window ends the run.
        g_watch.ended = true;
        ::PostMessageA(g_watch.run, WM_ADRS_IMAGE_RUNEND, 0, 0);
        return 0;
      }
      // The block is the window's now: it shows the record, then hands it to the run.
      const HGLOBAL block = HGLOBAL(wParam);
      g_watch.blocks.push_back(block);
      const auto* record = static_cast<const AddressRecord*>(GlobalLock(block));
      g_watch.shown.emplace_back(record->name);
      GlobalUnlock(block);
      ::PostMessageA(g_watch.run, WM_ADRS_IMAGE_RUNRECORD, wParam, lParam);
      return 0;
    }
    case WM_ADRS_IMAGE_RUNEND:
      g_watch.ended = true;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

const DocumentCalls kWatched = [] {
  DocumentCalls calls;
  calls.createDC = [](int* copies, int orientation) {
    g_watch.copiesAsked = copies != nullptr ? *copies : 1;
    return CreatePrinterDC(copies, orientation);
  };
  calls.startDoc = [](HDC dc, const DOCINFOA* info) {
    ++g_watch.startDocs;
    if (g_watch.askWhere) return ::StartDocA(dc, info);
    DOCINFOA toFile = *info;
    toFile.lpszOutput = g_watch.output.c_str();
    return ::StartDocA(dc, &toFile);
  };
  calls.startPage = [](HDC dc) {
    g_watch.printedAfter.push_back(g_watch.shown.empty() ? "" : g_watch.shown.back());
    return ++g_watch.startPages == g_watch.failStartPageAt ? SP_ERROR : ::StartPage(dc);
  };
  calls.endPage = [](HDC dc) {
    if (g_watch.cancelAtFirstEndPage && ++g_watch.endPages == 1)
      ::PostMessageA(AbortStatusWindow(RunKind::kUnconfirmed), WM_COMMAND, IDCANCEL, 0);
    else if (!g_watch.cancelAtFirstEndPage)
      ++g_watch.endPages;
    return ::EndPage(dc);
  };
  calls.endDoc = [](HDC dc) {
    ++g_watch.endDocs;
    return ::EndDoc(dc);
  };
  calls.abortDoc = [](HDC dc) {
    ++g_watch.abortDocs;
    return ::AbortDoc(dc);
  };
  return calls;
}();

ItemForm FreeTextForm(const char* text) {
  ItemForm form;
  form.items.push_back(Item(kFreeTextItem, 100, 100, 900, 300, "ＭＳ 明朝", 14, false, text));
  form.pictures.emplace_back();
  return form;
}

class ImageRunTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    InstallItemKindDrawers();
    g_watch = Watch{};
    SetDocumentCalls(kWatched);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ImageWindowProc;
    windowClass.lpszClassName = "ImageWindowStandIn";
    RegisterClassA(&windowClass);
    image_ = CreateWindowExA(0, "ImageWindowStandIn", "image", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
  }
  void TearDown() override {
    for (HGLOBAL block : g_watch.blocks) GlobalFree(block);
    if (image_ != 0) DestroyWindow(image_);
    SetDocumentCalls(DocumentCalls{});
    PrintHostTest::TearDown();
  }
  // Runs the job through the stand-in into `name`.pdf until the run has ended.
  void Run(const PrintJobRecord& job, const std::string& name, bool confirmed = false) {
    // The run ends when the window has its last answer and the run's window is gone.
    g_watch.output = PdfPath(name);
    CWnd* run = confirmed ? static_cast<CWnd*>(CPrintProgressDlg::Start(CWnd::FromHandle(image_), job))
                          : static_cast<CWnd*>(CImagePrintDlg::Start(CWnd::FromHandle(image_), job));
    ASSERT_NE(run, nullptr);
    // A run whose document never opened tells the window nothing of its start.
    if (g_watch.run == 0) g_watch.run = run->m_hWnd;
    MSG message;
    auto over = [&] { return g_watch.ended && g_watch.run != 0 && !IsWindow(g_watch.run); };
    for (int spins = 0; spins < 200000 && !over(); ++spins) {
      while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    ASSERT_TRUE(over());
    EXPECT_TRUE(IsWindowEnabled(image_));
  }
  void AddNamed(int count) {
    for (int i = 1; i <= count; ++i) AddAddress(("宛名" + std::to_string(i)).c_str(), "1000001", "東京都");
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& request : responder_.asked()) texts.push_back(request.text);
    return texts;
  }

  HWND image_ = 0;
};

TEST_F(ImageRunTest, EveryRecordPrintsOnceTheWindowHasShownItAndCopiesArePasses) {
  AddNamed(3);
  ChooseForm(1, 1, 1, FreeTextForm("表示"));
  PrintJobRecord job = JobFromPrefs();
  job.copies = 2;
  Run(job, "image_copies");
  EXPECT_EQ(g_watch.count, 3);
  EXPECT_EQ(g_watch.copiesAsked, 1);
  const std::vector<std::string> order = {"宛名1", "宛名2", "宛名3", "宛名1", "宛名2", "宛名3"};
  EXPECT_EQ(g_watch.printedAfter, order);
  EXPECT_EQ(PdfPageSizes(PdfPath("image_copies")).size(), 6u);
  EXPECT_EQ(g_watch.endDocs, 1);
  EXPECT_TRUE(CImagePrintDlg::LastRunCompleted());
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(ImageRunTest, APartFilledFourCardSheetIsClosed) {
  AddNamed(3);
  ChooseForm(1, 11, 1, FreeTextForm("四面"));
  Run(JobFromPrefs(), "image_sheet");
  EXPECT_EQ(g_watch.startPages, 1);
  EXPECT_EQ(g_watch.endPages, 1);
  ASSERT_EQ(PdfPageSizes(PdfPath("image_sheet")).size(), 1u);
  EXPECT_TRUE(CImagePrintDlg::LastRunCompleted());
}

TEST_F(ImageRunTest, CancelOrASpoolerFailureIsSaidOnceAndTheDocumentAbandoned) {
  struct Case {
    const char* what;
    bool cancel;
    int failStartPageAt;
    const char* text;
  } cases[] = {{"cancel", true, 0, "印刷を中止しました。"},
               {"second page", false, 2, "印刷中に回復できない異常が発生しました。( CODE = [START PAGE] )\n印刷を中止します。"}};
  for (const Case& c : cases) {
    ScriptedResponder responder;
    ClearListedKeys();
    AddNamed(3);
    ChooseForm(1, 1, 1, FreeTextForm("中止"));
    for (HGLOBAL block : g_watch.blocks) GlobalFree(block);
    g_watch = Watch{};
    g_watch.cancelAtFirstEndPage = c.cancel;
    g_watch.failStartPageAt = c.failStartPageAt;
    Run(JobFromPrefs(), "image_stopped");
    ASSERT_EQ(responder.asked().size(), 1u) << c.what;
    EXPECT_EQ(responder.asked()[0].text, c.text) << c.what;
    EXPECT_EQ(g_watch.endDocs, 0) << c.what;
    EXPECT_EQ(g_watch.abortDocs, 1) << c.what;
    EXPECT_EQ(g_watch.startPages, c.cancel ? 1 : 2) << c.what;
    EXPECT_FALSE(CImagePrintDlg::LastRunCompleted()) << c.what;
  }
}

// Cancelling the PDF printer's question of where the document goes is the user's stop, said as
// Cancel says it; nothing is printed and no fault is reported.
TEST_F(ImageRunTest, CancellingWhereThePdfGoesStopsTheRunAsCancelDoes) {
  for (const bool confirmed : {false, true}) {
    ScriptedResponder responder;
    FileDialogAnswers files;
    files.Script({""});
    ClearListedKeys();
    AddNamed(2);
    ChooseForm(1, 1, 1, FreeTextForm("取消"));
    for (HGLOBAL block : g_watch.blocks) GlobalFree(block);
    g_watch = Watch{};
    g_watch.askWhere = true;
    PrintJobRecord job = JobFromPrefs();
    job.confirmEachPage = confirmed ? 1 : 0;
    Run(job, "image_not_asked", confirmed);
    EXPECT_EQ(files.asked().size(), 1u) << confirmed;
    ASSERT_EQ(responder.asked().size(), 1u) << confirmed;
    EXPECT_EQ(responder.asked()[0].text, "印刷を中止しました。") << confirmed;
    EXPECT_EQ(g_watch.startDocs, 1) << confirmed;  // a confirmed walk stops at its first record
    EXPECT_EQ(g_watch.startPages, 0) << confirmed;
    EXPECT_EQ(g_watch.endDocs, 0) << confirmed;
    EXPECT_FALSE(CImagePrintDlg::LastRunCompleted()) << confirmed;
  }
}

TEST_F(ImageRunTest, ConfirmedRecordsPrintOneDocumentEachOnceTheWindowHasShownThem) {
  AddNamed(3);
  ChooseForm(1, 1, 1, FreeTextForm("確認"));
  PrintJobRecord job = JobFromPrefs();
  job.confirmEachPage = 1;
  job.copies = 2;
  Run(job, "confirmed", true);
  EXPECT_EQ(g_watch.startDocs, 3);
  EXPECT_EQ(g_watch.endDocs, 3);
  EXPECT_EQ(g_watch.copiesAsked, 1);
  const std::vector<std::string> order = {"宛名1", "宛名1", "宛名2", "宛名2", "宛名3", "宛名3"};
  EXPECT_EQ(g_watch.printedAfter, order);
  EXPECT_EQ(PdfPageSizes(PdfPath("confirmed")).size(), 2u);  // the last document: the two copies
  EXPECT_TRUE(responder_.asked().empty());
}

}  // namespace

// A print run through the address-image window, to the PDF printer: every record is shown
// before its page starts, the view's unsaved moves print and the form file stays as it was;
// the run ends with one message that says what happened — complete only when every record went
// through — and the window comes back as it was, or closes when it was opened for the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "addressprint/image/tests/image_window_host.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/runs/abort_procs.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/window_snapshot.h"

namespace {

// What the spooler was asked and what the window showed meanwhile.
struct Spool {
  std::string output;
  std::vector<std::string> shownAtPage;  // the name shown when each page started
  std::vector<std::string> captionAtPage;
  int startDocs = 0, endDocs = 0, abortDocs = 0, pages = 0;
  int failStartPageAt = 0;
  bool failEndDoc = false;
  bool cancelAtFirstEndPage = false;
  bool noPrinter = false;
  std::string snapshot;  // a PNG of the window at the first page
};
Spool g_spool;

std::string ShownName() {
  CAddressImageWnd* window = CAddressImageWnd::Current();
  if (window == nullptr || window->View() == nullptr) return "";
  HGLOBAL block = window->View()->GetDocument()->recordHandle;
  if (block == 0) return "";
  std::string name = static_cast<const AddressRecord*>(GlobalLock(block))->name;
  GlobalUnlock(block);
  return name;
}

DocumentCalls Spooled() {
  DocumentCalls calls;
  calls.createDC = [](int* copies, int orientation) { return g_spool.noPrinter ? HDC(0) : CreatePrinterDC(copies, orientation); };
  calls.startDoc = [](HDC dc, const DOCINFOA* info) {
    ++g_spool.startDocs;
    DOCINFOA toFile = *info;
    toFile.lpszOutput = g_spool.output.c_str();
    return ::StartDocA(dc, &toFile);
  };
  calls.startPage = [](HDC dc) {
    g_spool.shownAtPage.push_back(ShownName());
    char caption[64] = "";
    if (CAddressImageWnd* window = CAddressImageWnd::Current()) ::GetWindowTextA(window->m_hWnd, caption, sizeof caption);
    g_spool.captionAtPage.emplace_back(caption);
    if (!g_spool.snapshot.empty() && g_spool.shownAtPage.size() == 1 && CAddressImageWnd::Current() != nullptr)
      SnapshotWindow(CAddressImageWnd::Current()->m_hWnd, g_spool.snapshot);
    return ++g_spool.pages == g_spool.failStartPageAt ? SP_ERROR : ::StartPage(dc);
  };
  calls.endPage = [](HDC dc) {
    if (g_spool.cancelAtFirstEndPage && g_spool.pages == 1)
      ::PostMessageA(AbortStatusWindow(RunKind::kUnconfirmed), WM_COMMAND, IDCANCEL, 0);
    return ::EndPage(dc);
  };
  calls.endDoc = [](HDC dc) {
    ++g_spool.endDocs;
    return g_spool.failEndDoc ? SP_ERROR : ::EndDoc(dc);
  };
  calls.abortDoc = [](HDC dc) {
    ++g_spool.abortDocs;
    return ::AbortDoc(dc);
  };
  return calls;
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
double Points(double mm) { return mm * 72.0 / 25.4; }

class AddressImageRunTest : public AddressImageWndTest {
 protected:
  void SetUp() override {
    AddressImageWndTest::SetUp();
    g_spool = Spool{};
    SetDocumentCalls(Spooled());
  }
  void TearDown() override {
    SetDocumentCalls(DocumentCalls{});
    AddressImageWndTest::TearDown();
  }
  // Dispatches messages until `done` or a long while has passed.
  template <class Done>
  static bool PumpUntil(Done done) {
    MSG message;
    for (int spins = 0; spins < 200000 && !done(); ++spins) {
      while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    return done();
  }
  static bool RunOver(CAddressImageWnd* window) {
    return CAddressImageWnd::Current() != window || (!window->Running() && !IsWindow(AbortStatusWindow(RunKind::kUnconfirmed)));
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> texts;
    for (const auto& request : responder_.asked()) texts.push_back(request.text);
    return texts;
  }
  static std::string Caption(CAddressImageWnd* window) {
    char caption[64] = "";
    ::GetWindowTextA(window->m_hWnd, caption, sizeof caption);
    return caption;
  }
  PrintJobRecord RunJob(bool confirm) {
    PrintJobRecord job = JobFromPrefs();
    job.confirmEachPage = confirm ? 1 : 0;
    job.showImage = 1;
    job.copies = 1;
    return job;
  }
};

constexpr char kComplete[] = "印刷が完了しました。";

TEST_F(AddressImageRunTest, EveryRecordIsShownBeforeItPrintsWithTheUnsavedMovesAndTheRunSaysItIsComplete) {
  struct Case {
    const char* name;
    bool byMessage;  // WM_ADRS_IMAGE_PRINT rather than the entry call
    bool closeAfter;
  };
  for (const Case c : {Case{"image_run", false, false}, Case{"image_run_message", true, false},
                       Case{"image_run_closing", false, true}}) {
    SCOPED_TRACE(c.name);
    ScriptedResponder responder;
    g_spool = Spool{};
    g_spool.output = PdfPath(c.name);
    g_spool.snapshot = std::string("address_image_") + c.name;
    const std::string before = FileBytes(formPath_);
    CAddressImageWnd* window = Open();
    ASSERT_NE(window, nullptr);
    MoveName(window);
    const LONG movedLeft = NameObject(window)->position.left;
    int ends = 0;
    PrintJobRecord job = RunJob(false);
    if (c.byMessage) {
      window->PostMessage(WM_ADRS_IMAGE_PRINT, WPARAM(&job), c.closeAfter ? 1 : 0);
    } else {
      ASSERT_TRUE(CAddressImageWnd::PrintJob(job, c.closeAfter, [&] { ++ends; }));
    }
    // A posted job has started once something was said.
    ASSERT_TRUE(PumpUntil([&] { return !responder.asked().empty() && RunOver(window); }));
    const std::vector<std::string> order = {"山田太郎", "佐藤花子", "鈴木一郎"};
    EXPECT_EQ(g_spool.shownAtPage, order);
    EXPECT_EQ(g_spool.captionAtPage, std::vector<std::string>(3, "印刷データのプレビュー"));
    ASSERT_EQ(PdfPageSizes(g_spool.output).size(), 3u);
    // The name was moved 10 mm to the right: "様" now ends past the saved right edge (85 mm).
    EXPECT_NE(PdfTextIn(g_spool.output, 2, Points(86), Points(53), Points(12), Points(24)).find(Utf8(u8"様")), std::string::npos);
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, kComplete);
    EXPECT_EQ(responder.asked()[0].caption, "宛名印刷");
    EXPECT_EQ(FileBytes(formPath_), before);
    EXPECT_EQ(ends, c.byMessage ? 0 : 1);
    if (c.closeAfter) {
      EXPECT_EQ(CAddressImageWnd::Current(), nullptr);
      continue;
    }
    ASSERT_EQ(CAddressImageWnd::Current(), window);
    EXPECT_EQ(Caption(window), "宛名ｲﾒｰｼﾞ");
    for (int id : {kImagePrint, kImageSaveForm, kImageZoomIn, kImageGridButton, IDCANCEL}) EXPECT_TRUE(Enabled(window, id)) << id;
    EXPECT_TRUE(IsWindowEnabled(window->m_hWnd));
    // Back on the module's current record, with the moves still shown and not saved.
    EXPECT_EQ(ShownIndex(window), 1);
    EXPECT_EQ(NameObject(window)->position.left, movedLeft);
    window->DestroyWindow();
  }
  RenderPdfPage(PdfPath("image_run"), 2, 100, "address_image_run_page2");
}

TEST_F(AddressImageRunTest, ARunThatStopsSaysWhyOnceAndNeverThatItIsComplete) {
  char unreadable[200];
  std::snprintf(unreadable, sizeof unreadable,
                "印刷対象となる住所録データがありません。( ID = [%ld] KEY = [%ld] )\n印刷を中止しますか？", 777L, 3L);
  struct Case {
    const char* what;
    int failStartPageAt;
    bool failEndDoc, cancel, noPrinter, missingRecord;
    int answer;  // to the question about the missing record
    std::vector<std::string> said;
    int pages;  // in the PDF; 0 when none was written
    bool confirm = false;  // record by record, the first printed by the user
  };
  const Case cases[] = {
      {"missing record, stop", 0, false, false, false, true, IDYES, {unreadable}, 0},
      {"missing record, go on", 0, false, false, false, true, IDNO, {unreadable, kComplete}, 2},
      {"start page", 2, false, false, false, false, 0,
       {"印刷中に回復できない異常が発生しました。( CODE = [START PAGE] )\n印刷を中止します。"}, 0},
      {"end doc", 0, true, false, false, false, 0,
       {"印刷中に回復できない異常が発生しました。( CODE = [END DOC] )\n印刷を中止します。"}, -1},
      {"cancel", 0, false, true, false, false, 0, {"印刷を中止しました。"}, 0},
      {"no printer", 0, false, false, true, false, 0,
       {"通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。"}, 0},
      {"confirmed, start page", 1, false, false, false, false, 0,
       {"印刷中に回復できない異常が発生しました。( CODE = [START PAGE] )\n印刷を中止します。"}, 0, true},
      {"confirmed, no printer", 0, false, false, true, false, 0,
       {"通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。"}, 0, true},
      {"confirmed, missing record, stop", 0, false, false, false, true, IDYES, {unreadable}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearListedKeys();
    AddAddress("宛名一", "1000001", "東京都");
    if (c.missingRecord) ListMissingKey(777, 3);
    AddAddress("宛名二", "1000001", "東京都");
    ScriptedResponder responder;
    if (c.answer != 0) responder.Script({c.answer});
    g_spool = Spool{};
    g_spool.output = PdfPath("image_run_stopped");
    std::remove(g_spool.output.c_str());
    g_spool.failStartPageAt = c.failStartPageAt;
    g_spool.failEndDoc = c.failEndDoc;
    g_spool.cancelAtFirstEndPage = c.cancel;
    g_spool.noPrinter = c.noPrinter;
    const std::string before = FileBytes(formPath_);
    CAddressImageWnd* window = Open();
    ASSERT_NE(window, nullptr);
    MoveName(window);
    int ends = 0;
    ASSERT_TRUE(CAddressImageWnd::PrintJob(RunJob(c.confirm), false, [&] { ++ends; }));
    if (c.confirm) {
      ASSERT_TRUE(PumpUntil([&] { return Text(window, kImagePositionText).rfind("  1／", 0) == 0; }));
      Click(window, kImagePrint);
    }
    ASSERT_TRUE(PumpUntil([&] { return RunOver(window); }));
    std::vector<std::string> said;
    for (const auto& request : responder.asked()) said.push_back(request.text);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FileBytes(formPath_), before);
    if (c.pages >= 0) EXPECT_EQ(PdfPageSizes(g_spool.output).size(), size_t(c.pages));
    if (c.pages == 0 && !c.noPrinter) EXPECT_EQ(g_spool.abortDocs, 1);
    EXPECT_EQ(Caption(window), "宛名ｲﾒｰｼﾞ");
    EXPECT_TRUE(IsWindowEnabled(window->m_hWnd));
    EXPECT_TRUE(Enabled(window, kImagePrint));
    window->DestroyWindow();
  }
}

TEST_F(AddressImageRunTest, AConfirmedRunPrintsWhatTheUserConfirmsAndSkipsWhatHeStepsOver) {
  const std::string before = FileBytes(formPath_);
  g_spool.output = PdfPath("image_run_confirmed");
  CAddressImageWnd* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(CAddressImageWnd::PrintJob(RunJob(true), false));
  auto shown = [&](const char* position) { return PumpUntil([&] { return Text(window, kImagePositionText) == position; }); };
  ASSERT_TRUE(shown("  1／  3頁"));
  EXPECT_EQ(Caption(window), "印刷の確認");
  EXPECT_EQ(Text(window, IDCANCEL), "中止(&Eｼ)");
  EXPECT_FALSE(Enabled(window, kImagePrevious));
  EXPECT_TRUE(Enabled(window, kImageNext));
  SnapshotWindow(window->m_hWnd, "address_image_run_confirm");
  MoveName(window);
  Click(window, kImagePrint);  // prints 1, then shows 2
  ASSERT_TRUE(shown("  2／  3頁"));
  EXPECT_TRUE(Enabled(window, kImagePrevious));
  Click(window, kImageNext);  // 2 is skipped
  ASSERT_TRUE(shown("  3／  3頁"));
  EXPECT_FALSE(Enabled(window, kImageNext));
  Click(window, kImagePrint);
  ASSERT_TRUE(PumpUntil([&] { return RunOver(window); }));
  EXPECT_EQ(g_spool.shownAtPage, (std::vector<std::string>{"山田太郎", "鈴木一郎"}));
  EXPECT_EQ(g_spool.startDocs, 2);
  EXPECT_EQ(g_spool.endDocs, 2);
  // The last document holds the last record, with the name moved.
  EXPECT_NE(PdfTextIn(g_spool.output, 1, Points(86), Points(53), Points(12), Points(24)).find(Utf8(u8"様")), std::string::npos);
  EXPECT_EQ(Said(), std::vector<std::string>{kComplete});
  EXPECT_EQ(Caption(window), "宛名ｲﾒｰｼﾞ");
  EXPECT_EQ(Text(window, IDCANCEL), "終了(&Eｼ)");
  EXPECT_EQ(FileBytes(formPath_), before);
}

TEST_F(AddressImageRunTest, StoppingAConfirmedRunFromTheWindowSaysSoAndPrintsNothingMore) {
  CAddressImageWnd* window = Open();
  ASSERT_NE(window, nullptr);
  int ends = 0;
  ASSERT_TRUE(CAddressImageWnd::PrintJob(RunJob(true), false, [&] { ++ends; }));
  ASSERT_TRUE(PumpUntil([&] { return Text(window, kImagePositionText) == "  1／  3頁"; }));
  Click(window, IDCANCEL);
  ASSERT_TRUE(PumpUntil([&] { return RunOver(window); }));
  EXPECT_EQ(Said(), std::vector<std::string>{"印刷を中止しました。"});
  EXPECT_EQ(g_spool.startDocs, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CAddressImageWnd::Current(), window);
  EXPECT_EQ(Caption(window), "宛名ｲﾒｰｼﾞ");
  EXPECT_EQ(ShownIndex(window), 1);
}

}  // namespace

// Printing to a PDF file: 1,000 postcards through a host's print loop (the job prepared as the
// host asks, then one page call per card with the card's built-in form, each item drawn by the
// drawer of its kind), through the library's own print run with its status dialog, and picked
// one by one in the postcard wizard, and a list of 5,000 addresses (every record measured once
// for its rows, then drawn page by page).
// Each address is read from the data file, and the file is written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/job/current_job.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/runs/print_run.h"
#include "addressprint/wizard/address_page.h"
#include "addressprint/wizard/postcard_print.h"
#include "addressprint/wizard/printer_page.h"
#include "addressprint/wizard/range_page.h"
#include "addressprint/wizard/wizard_page.h"
#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/cprintdialog.h"
#include "platform/afx/cprintinfo.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/timers.h"
#include "platform/ui/ui.h"
#include "util/records/address_record.h"

namespace {

constexpr int kCards = 1000;
constexpr int kListed = 5000;
std::vector<RecKey> g_keys;
size_t g_printed = kCards;  // how many of the addresses a job prints

HGLOBAL AllKeys(int32_t, int32_t) {
  const size_t count = std::min(g_printed, g_keys.size());
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 + 8 * count);
  auto* table = static_cast<int32_t*>(GlobalLock(block));
  table[1] = int32_t(count);
  std::memcpy(table + 2, g_keys.data(), 8 * count);
  GlobalUnlock(block);
  return block;
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  const char* towns[] = {"東京都千代田区千代田1-1", "大阪府大阪市北区梅田3-2-1", "北海道札幌市中央区北一条西2-12",
                         "福岡県福岡市博多区博多駅前1-1-1"};
  for (int serial = 0; serial < kListed; ++serial) {
    AddressRecord record{};
    record.division = kPersonDivision;
    record.form = kJapaneseForm;
    std::snprintf(record.name, sizeof record.name, "山田太郎%d", serial);
    std::snprintf(record.reading, sizeof record.reading, "ﾔﾏﾀﾞﾀﾛｳ%d", serial);
    std::snprintf(record.postalCode, sizeof record.postalCode, "%03d-%04d", 100 + serial % 800, serial);
    std::strcpy(record.address, towns[serial % 4]);
    std::strcpy(record.honorific, "様");
    CheckStep(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr) != 0, "key");
    CheckStep(WriteDBRecord(kAddressType, &record, sizeof record) == kRecordDone, "address");
    g_keys.push_back(record.key);
  }
  SaveAndReopen(path);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->printSelection.form = 1;
  std::strcpy(prefs->senders[0].name, "鈴木次郎");
  std::strcpy(prefs->senders[0].postalCode, "2310001");
  std::strcpy(prefs->senders[0].address, "神奈川県横浜市中区新港1-1");
}

// The PDF printer as the host's printer, the drawers installed and the module's key tables.
class PrintHost {
 public:
  PrintHost() {
    EnsureApplication();
    InstallItemKindDrawers();
    SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; });
    SetAddressModuleLink({AllKeys, nullptr});
    DEVMODEA settings{};
    char device[] = "PDF";
    DocumentPropertiesA(0, 0, device, &settings, nullptr, DM_OUT_BUFFER);
    host_.hDevMode = MakeDevModeBlock(settings);
    host_.hDevNames = MakeDevNamesBlock(kPrinterDriverName, kPdfPrinterName, kPdfPrinterPort, true);
    SetPrinterInformation(&host_);
    SetPrintInterfaceInitialised(true);
  }
  ~PrintHost() {
    FreeJobPrinterSettings();
    SetPrinterInformation(nullptr);
    GlobalFree(host_.hDevMode);
    GlobalFree(host_.hDevNames);
    SetAddressModuleLink({});
  }
  // The job of the stored choice on `category` / `paper`, through the host's print loop; the
  // pages printed.
  int PrintThroughHost(int category, int paper, const std::string& path) {
    Choose(category, paper);
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPD->m_pd.hDevMode = host_.hDevMode;
    info.m_pPD->m_pd.hDevNames = host_.hDevNames;
    char texts[512] = {};
    info.m_lpUserData = texts;
    CheckStep(PreparePrinting(0, &info) == 1, "preparation");
    HDC printer = info.m_pPD->CreatePrinterDC();
    DOCINFOA document{sizeof document, texts, path.c_str(), nullptr, 0};
    StartDocA(printer, &document);
    CDC dc;
    dc.Attach(printer);
    dc.m_bPrinting = TRUE;
    int pages = 0;
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
      info.m_nCurPage = page;
      StartPage(printer);
      PrintPage(0, &dc, &info);
      EndPage(printer);
      ++pages;
    }
    EndDoc(printer);
    dc.Detach();
    return pages;
  }
  void Choose(int category, int paper) {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->printSelection.category = uint16_t(category);
    prefs->printSelection.paper = uint16_t(paper);
    PrintJobRecord& job = CurrentJob();
    job = PrintJobRecord{};
    CheckStep(FillJobFromPrefs(&job), "job");
  }

 private:
  PRINTDLGA host_{};
};

void BM_PostcardsToPdf(benchmark::State& state) {
  PrintHost host;
  g_printed = kCards;
  const std::string path = TempFolder() + "/postcards.pdf";
  int pages = 0;
  for (auto _ : state) pages = host.PrintThroughHost(1, 1, path);
  state.counters["pages"] = pages;
}

// The run's own document goes to the file, and its completion box is answered at once.
std::string g_runFile;
class AnswerOk : public QuestionResponder {
 public:
  int Answer(const MessageBoxRequest&) override { return IDOK; }
};

void BM_PostcardsThroughPrintRun(benchmark::State& state) {
  PrintHost host;
  g_printed = kCards;
  g_runFile = TempFolder() + "/run.pdf";
  DocumentCalls toFile;
  toFile.startDoc = [](HDC dc, const DOCINFOA* info) {
    DOCINFOA document = *info;
    document.lpszOutput = g_runFile.c_str();
    return StartDocA(dc, &document);
  };
  SetDocumentCalls(toFile);
  AnswerOk answers;
  QuestionResponder* before = SetQuestionResponder(&answers);
  bool completed = false;
  for (auto _ : state) {
    host.Choose(1, 1);
    CPrintRun run(nullptr, CurrentJob(), 0);
    completed = run.Completed();
  }
  CheckStep(completed, "run");
  SetQuestionResponder(before);
  SetDocumentCalls(DocumentCalls{});
}

// The wizard driven as a person would: a timer acts once on each page shown, leaving it with a
// posted click so that the next page runs in a loop of its own.
HWND g_actedOn = 0;

HWND ShownWizardPage() {
  HWND found = 0;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (!IsWindowVisible(window) || std::strcmp(caption, kWizardCaption) != 0) return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      LPARAM(&found));
  return found;
}

void CALLBACK StepWizard(HWND, UINT, UINT_PTR, DWORD) {
  HWND page = ShownWizardPage();
  if (page == 0 || page == g_actedOn) return;
  g_actedOn = page;
  CWnd* shown = CWnd::FromHandlePermanent(page);
  auto leave = [page](int id) { PostMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); };
  if (dynamic_cast<CRangePage*>(shown) != nullptr) {
    SendMessageA(GetDlgItem(page, kPickedAddresses), BM_CLICK, 0, 0);
    leave(kWizardNext);
  } else if (dynamic_cast<CAddressPage*>(shown) != nullptr) {
    SendMessageA(GetDlgItem(page, kTickAll), BM_CLICK, 0, 0);  // every address under "全"
    leave(kWizardNext);
  } else if (dynamic_cast<CPrinterPage*>(shown) != nullptr) {
    leave(kWizardPrint);
  } else {
    leave(kWizardNext);
  }
}

int g_wizardPages = 0;

void BM_PostcardsThroughWizard(benchmark::State& state) {
  PrintHost host;
  g_printed = kCards;
  g_runFile = TempFolder() + "/wizard.pdf";
  DocumentCalls toFile;
  toFile.startDoc = [](HDC dc, const DOCINFOA* info) {
    DOCINFOA document = *info;
    document.lpszOutput = g_runFile.c_str();
    g_wizardPages = 0;
    return StartDocA(dc, &document);
  };
  toFile.startPage = [](HDC dc) {
    ++g_wizardPages;
    return StartPage(dc);
  };
  SetDocumentCalls(toFile);
  AnswerOk answers;
  QuestionResponder* before = SetQuestionResponder(&answers);
  bool printed = false;
  for (auto _ : state) {
    host.Choose(1, 1);
    g_actedOn = 0;
    const UINT_PTR timer = SetTimer(0, 0, 1, StepWizard);
    printed = RunPostcardPrint(nullptr);
    KillTimer(0, timer);
  }
  CheckStep(printed && g_wizardPages == kCards, "wizard");
  state.counters["pages"] = g_wizardPages;
  SetQuestionResponder(before);
  SetDocumentCalls(DocumentCalls{});
}

void BM_ListToPdf(benchmark::State& state) {
  PrintHost host;
  g_printed = kListed;
  const std::string path = TempFolder() + "/list.pdf";
  int pages = 0;
  for (auto _ : state) pages = host.PrintThroughHost(5, 1, path);
  state.counters["pages"] = pages;
}

BENCHMARK(BM_PostcardsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostcardsThroughPrintRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostcardsThroughWizard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return RunOnDataFile(argc, argv, "address-print-bench", BuildFile);
}

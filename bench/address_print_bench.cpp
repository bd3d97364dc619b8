// Printing 1,000 postcards to a PDF file through a host's print loop: the job prepared as the
// host asks, then one page call per card with the card's built-in form (each item drawn by the
// drawer of its kind), each address read from the data file, and the file written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_record.h"
#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/job/current_job.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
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
#include "platform/ui/device_mode.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"

namespace {

constexpr int kCards = 1000;
std::vector<RecKey> g_keys;

HGLOBAL AllKeys(int32_t, int32_t) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 + 8 * g_keys.size());
  auto* table = static_cast<int32_t*>(GlobalLock(block));
  table[1] = int32_t(g_keys.size());
  std::memcpy(table + 2, g_keys.data(), 8 * g_keys.size());
  GlobalUnlock(block);
  return block;
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  const char* towns[] = {"東京都千代田区千代田1-1", "大阪府大阪市北区梅田3-2-1", "北海道札幌市中央区北一条西2-12",
                         "福岡県福岡市博多区博多駅前1-1-1"};
  for (int serial = 0; serial < kCards; ++serial) {
    AddressRecord record{};
    record.division = kPersonDivision;
    record.form = kJapaneseForm;
    std::snprintf(record.name, sizeof record.name, "山田太郎%d", serial);
    std::snprintf(record.postalCode, sizeof record.postalCode, "%03d-%04d", 100 + serial % 800, serial);
    std::strcpy(record.address, towns[serial % 4]);
    std::strcpy(record.honorific, "様");
    CheckStep(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr) != 0, "key");
    CheckStep(WriteDBRecord(kAddressType, &record, sizeof record) == kRecordDone, "address");
    g_keys.push_back(record.key);
  }
  SaveAndReopen(path);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->printSelection.category = 1;
  prefs->printSelection.paper = 1;
  prefs->printSelection.form = 1;
  std::strcpy(prefs->senders[0].name, "鈴木次郎");
  std::strcpy(prefs->senders[0].postalCode, "2310001");
  std::strcpy(prefs->senders[0].address, "神奈川県横浜市中区新港1-1");
}

void BM_PostcardsToPdf(benchmark::State& state) {
  // The drawers of the item kinds, as the library installs them when it starts in a program.
  EnsureApplication();
  InstallItemKindDrawers();
  SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; });
  SetAddressModuleLink({AllKeys, nullptr});
  DEVMODEA settings{};
  char device[] = "PDF";
  DocumentPropertiesA(0, 0, device, &settings, nullptr, DM_OUT_BUFFER);
  PRINTDLGA host{};
  host.hDevMode = MakeDevModeBlock(settings);
  host.hDevNames = MakeDevNamesBlock(kPrinterDriverName, kPdfPrinterName, kPdfPrinterPort, true);
  SetPrinterInformation(&host);
  SetPrintInterfaceInitialised(true);
  const std::string path = TempFolder() + "/postcards.pdf";
  int pages = 0;
  for (auto _ : state) {
    PrintJobRecord& job = CurrentJob();
    job = PrintJobRecord{};
    CheckStep(FillJobFromPrefs(&job), "job");
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPD->m_pd.hDevMode = host.hDevMode;
    info.m_pPD->m_pd.hDevNames = host.hDevNames;
    char texts[512] = {};
    info.m_lpUserData = texts;
    CheckStep(PreparePrinting(0, &info) == 1, "preparation");
    HDC printer = info.m_pPD->CreatePrinterDC();
    DOCINFOA document{sizeof document, texts, path.c_str(), nullptr, 0};
    StartDocA(printer, &document);
    CDC dc;
    dc.Attach(printer);
    dc.m_bPrinting = TRUE;
    pages = 0;
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
      info.m_nCurPage = page;
      StartPage(printer);
      PrintPage(0, &dc, &info);
      EndPage(printer);
      ++pages;
    }
    EndDoc(printer);
    dc.Detach();
  }
  state.counters["pages"] = pages;
  FreeJobPrinterSettings();
  SetPrinterInformation(nullptr);
  GlobalFree(host.hDevMode);
  GlobalFree(host.hDevNames);
  SetAddressModuleLink({});
}

BENCHMARK(BM_PostcardsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return RunOnDataFile(argc, argv, "address-print-bench", BuildFile);
}

/*
 * Runs an address print job as a host program would, against a fresh data file and the PDF
 * printer. Stored records leave their keys in a file-level list, which a callback hands to the
 * library as a memory block, while a hidden main window answers with the fixture's printer
 * defaults. SetUp must connect these before a job is prepared, and TearDown disconnects them
 * before their memory goes. A test adds records, chooses a form, takes the job from the
 * preferences and prints it.
 */
#include "addressprint/tests/print_host.h"

#include <algorithm>
#include <cstring>

#include "addressprint/forms/form_store.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/job/current_job.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printer/printer_context.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/afx/cprintdialog.h"
#include "platform/afx/cprintinfo.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/global_memory.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

namespace {

// Order matters here: keys are handed over in the order they were pushed. SetUp empties the list
// so that no test inherits another's keys.
std::vector<RecKey> g_listed;
// Points into the running fixture between SetUp and TearDown and is null otherwise; the window
// procedure has no other way to reach the fixture.
PRINTDLGA* g_hostDefaults = nullptr;

// An empty list gives 0 instead of a block with a zero count. Otherwise the block holds two 32-bit
// words, the second being the count, then the keys at 8 bytes each: three keys take 8 + 24 = 32
// bytes. Zero-filling leaves the first word 0.
HGLOBAL ListedKeys(int32_t, int32_t) {
  if (g_listed.empty()) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 + 8 * g_listed.size());
  auto* table = static_cast<int32_t*>(GlobalLock(block));
  table[1] = int32_t(g_listed.size());
  std::memcpy(table + 2, g_listed.data(), 8 * g_listed.size());
  GlobalUnlock(block);
  return block;
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MAIN_GETPRINTERDEFAULTS) return reinterpret_cast<LRESULT>(g_hostDefaults);
  return DefWindowProcA(window, message, wParam, lParam);
}

// Cuts text to N - 1 bytes and always ends it with a zero. N comes from the array itself, so a
// plain pointer will not compile.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
  field[N - 1] = '\0';
}

}  // namespace

FormItem Item(int kind, int left, int top, int right, int bottom, const char* face, int points, bool vertical,
              const char* text) {
  FormItem item{};
  item.kind = kind;
  item.left = left;
  item.top = top;
  item.right = right;
  item.bottom = bottom;
  Put(item.font.faceName, face);
  item.font.pointSize = int16_t(points);
  item.vertical = vertical ? 1 : 0;
  Put(item.text, text);
  return item;
}

TelTypeItem PhoneType(DWORD key, const char* name, uint16_t kind) {
  TelTypeItem type{};
  type.key = key;
  Put(type.name, name);
  type.telType = kind;
  return type;
}

ClassNameRecord ClassName(DWORD id, const char* name) {
  ClassNameRecord entry{};
  entry.id = id;
  Put(entry.name, name);
  return entry;
}

namespace {

// At least one element is allocated, so an empty table still has a real block behind its handle;
// its count of 0 is kept separately.
template <class T>
HGLOBAL BlockOf(const std::vector<T>& entries) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max<size_t>(1, entries.size()) * sizeof(T));
  if (!entries.empty()) std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(T));
  if (!entries.empty()) GlobalUnlock(block);
  return block;
}

}  // namespace

void PrintHostTest::UsePhoneTypes(const std::vector<TelTypeItem>& types) {
  // Only the first call saves the data file's own table. A later call in the same test frees the
  // block the previous call made, never the file's.
  if (!savedTypes_.replaced) savedTypes_ = {Prefs().telTypes, Prefs().telTypeCount, 0, true};
  else GlobalFree(Prefs().telTypes);
  Prefs().telTypes = BlockOf(types);
  Prefs().telTypeCount = uint16_t(types.size());
}

void PrintHostTest::UseClassNames(const std::vector<ClassNameRecord>& classes, int32_t lastClass) {
  if (!savedClasses_.replaced) savedClasses_ = {Prefs().classes, Prefs().classCount, Prefs().classLast, true};
  else GlobalFree(Prefs().classes);
  Prefs().classes = BlockOf(classes);
  Prefs().classCount = uint16_t(classes.size());
  Prefs().classLast = lastClass;
}

void PrintHostTest::SetUp() {
  NewDataFileTest::SetUp();
  SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; });
  g_listed.clear();
  SetAddressModuleLink({ListedKeys, nullptr});
  DEVMODEA settings{};
  char device[] = "PDF";
  // A fatal failure here leaves SetUp early, yet TearDown still runs, which is why it checks the
  // window before destroying it.
  ASSERT_EQ(DocumentPropertiesA(0, 0, device, &settings, nullptr, DM_OUT_BUFFER), IDOK);
  host_.lStructSize = sizeof host_;
  host_.hDevMode = MakeDevModeBlock(settings);
  host_.hDevNames = MakeDevNamesBlock(kPrinterDriverName, kPdfPrinterName, kPdfPrinterPort, true);
  // Set before the window exists, so the window can answer from its first message.
  g_hostDefaults = &host_;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.lpszClassName = "PrintHostMain";
  RegisterClassA(&windowClass);
  mainWindow_ = CreateWindowExA(0, "PrintHostMain", "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
  SetPrinterInformation(&host_);
  SetPrintInterfaceInitialised(true);
}

void PrintHostTest::UsePrinterResolution(int dpi) {
  auto* settings = static_cast<DEVMODEA*>(GlobalLock(host_.hDevMode));
  ASSERT_NE(settings, nullptr);
  // The field bits must be set along with the values, since a driver ignores members whose bits
  // are clear.
  settings->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
  settings->dmPrintQuality = short(dpi);
  settings->dmYResolution = short(dpi);
  GlobalUnlock(host_.hDevMode);
}

void PrintHostTest::TearDown() {
  // The file's tables go back before the base class tears down, so the data file again holds the
  // handles it came with.
  if (savedTypes_.replaced) {
    GlobalFree(Prefs().telTypes);
    Prefs().telTypes = savedTypes_.block;
    Prefs().telTypeCount = savedTypes_.count;
  }
  if (savedClasses_.replaced) {
    GlobalFree(Prefs().classes);
    Prefs().classes = savedClasses_.block;
    Prefs().classCount = savedClasses_.count;
    Prefs().classLast = savedClasses_.last;
  }
  FreeJobPrinterSettings();
  ClosePrinterDC();
  FreeCurrentPaper();
  // The library lets go of the host's settings before their two blocks are freed below.
  SetPrinterInformation(nullptr);
  SetPrintInterfaceInitialised(false);
  SetAddressModuleLink({});
  if (mainWindow_ != 0) DestroyWindow(mainWindow_);
  GlobalFree(host_.hDevMode);
  GlobalFree(host_.hDevNames);
  g_hostDefaults = nullptr;
  SetDesktopPrintersForTesting(nullptr);
  NewDataFileTest::TearDown();
}

DataPrefs& PrintHostTest::Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

AddressRecord PrintHostTest::AddAddress(const char* name, const char* code, const char* address, const char* reading,
                                        const char* notes) {
  AddressRecord record{};
  record.division = kPersonDivision;
  record.form = kJapaneseForm;
  Put(record.name, name);
  Put(record.postalCode, code);
  Put(record.address, address);
  Put(record.honorific, "様");
  Put(record.reading, reading);
  Put(record.notes, notes);
  // The key must exist before the write, and the returned copy carries it. These checks do not
  // stop the test, so the key is listed even if storing failed.
  EXPECT_TRUE(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr));
  EXPECT_EQ(WriteDBRecord(kAddressType, &record, sizeof record), kRecordDone);
  g_listed.push_back(record.key);
  return record;
}

void PrintHostTest::ListMissingKey(int32_t key, int32_t subkey) { g_listed.push_back(RecKey{{DWORD(key), DWORD(subkey)}}); }

void PrintHostTest::ClearListedKeys() { g_listed.clear(); }

AddressRecord PrintHostTest::ListedRecord(size_t index) const {
  AddressRecord record{};
  if (index < g_listed.size()) {
    HGLOBAL block = ReadDBRecord(kAddressType, &g_listed[index]);
    if (block != 0) {
      // Copies no more than either side holds; a shorter block leaves the rest of the record zero.
      // An index past the end or a key without a record gives an all-zero record.
      std::memcpy(&record, GlobalLock(block), std::min<size_t>(sizeof record, GlobalSize(block)));
      GlobalUnlock(block);
      GlobalFree(block);
    }
  }
  return record;
}

void PrintHostTest::AddRecord(AddressRecord record) {
  // The new key goes into this function's own copy, so the caller's record does not change;
  // ListedRecord gives the stored one.
  EXPECT_TRUE(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr));
  EXPECT_EQ(WriteDBRecord(kAddressType, &record, sizeof record), kRecordDone);
  g_listed.push_back(record.key);
}

void PrintHostTest::ChooseForm(int category, int paper, int form, const ItemForm& items) {
  // The selection is set first because the job built from it supplies the form file name to save
  // under.
  Prefs().printSelection.category = uint16_t(category);
  Prefs().printSelection.paper = uint16_t(paper);
  Prefs().printSelection.form = uint16_t(form);
  PrintJobRecord job = JobFromPrefs();
  ASSERT_TRUE(SaveItemFormFile(category, paper, job.formFile, items).ok) << job.formFile;
}

PrintJobRecord PrintHostTest::JobFromPrefs() {
  PrintJobRecord job{};
  EXPECT_TRUE(FillJobFromPrefs(&job));
  return job;
}

std::string PrintHostTest::HostSettingsBytes() const {
  std::string bytes;
  for (HGLOBAL block : {host_.hDevMode, host_.hDevNames}) {
    const void* data = GlobalLock(block);
    bytes.append(static_cast<const char*>(data), GlobalSize(block));
    GlobalUnlock(block);
  }
  return bytes;
}

int PrintHostTest::PrintToPdf(const PrintJobRecord& job, const std::string& name) {
  // PreparePrinting is not passed the job, so it has to be made current beforehand.
  CurrentJob() = job;
  CPrintInfo info;
  info.m_bDirect = TRUE;
  // These are the host's own handles, not copies, so a change made through them would show in
  // HostSettingsBytes.
  info.m_pPD->m_pd.hDevMode = host_.hDevMode;
  info.m_pPD->m_pd.hDevNames = host_.hDevNames;
  char texts[512] = {};
  info.m_lpUserData = texts;
  if (!PreparePrinting(mainWindow_, &info)) return -1;
  HDC printer = info.m_pPD->CreatePrinterDC();
  if (printer == 0) return -1;
  const std::string path = PdfPath(name);
  // The text buffer lent to the library through the print info serves as the document name, and
  // the path sends the output to a file.
  DOCINFOA document{sizeof(DOCINFOA), texts, path.c_str(), nullptr, 0};
  if (StartDocA(printer, &document) <= 0) return -1;
  CDC dc;
  dc.Attach(printer);
  dc.m_bPrinting = TRUE;
  int printed = 0;
  for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
    info.m_nCurPage = page;
    StartPage(printer);
    const int goOn = PrintPage(mainWindow_, &dc, &info);
    EndPage(printer);
    // Counts page calls, not sheets in the PDF: one page with three copies returns 1. The page
    // that asks to stop is counted too, so stopping at the second of three returns 2.
    ++printed;
    if (goOn == 0) break;
  }
  EndDoc(printer);
  // Without this, the CDC's destructor would delete the printer handle it was only lent.
  dc.Detach();
  return printed;
}

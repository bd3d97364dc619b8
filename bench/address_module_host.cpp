#include "bench/address_module_host.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "address/data/address_book.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"

namespace {

const char* const kReadings[] = {"ｱｵｷ", "かとう", "サトウ", "たなか", "ﾅｶﾑﾗ", "はやし", "まつもと",
                                 "やまだ", "りょう", "わたなべ", "Brown", "123"};
const char* const kCompanyReadings[] = {"ﾔﾏﾀﾞｼｮｳｼﾞ", "ｱｵｿﾞﾗｷﾞﾝｺｳ", "ｻｸﾗｼｮｳｼﾞ", "ﾀｲﾖｳｹﾝｾﾂ"};
const DWORD kDivisions[] = {kPersonDivision, kPersonDivision, kCompanyDivision, kShopDivision};
constexpr char kHostClass[] = "VrnAddressBenchHost";

HWND host = 0;

// Scroll bar controls are Qt's own widgets, which paint themselves without the layer's
// update region.
BOOL CALLBACK NoteUnpainted(HWND hwnd, LPARAM found) {
  char name[32] = "";
  GetClassNameA(hwnd, name, sizeof name);
  if (IsWindowVisible(hwnd) && strcasecmp(name, "ScrollBar") != 0 && GetUpdateRect(hwnd, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(found) = true;
  }
  return TRUE;
}

}  // namespace

void BuildAddressBenchFile(const std::string& path) {
  StartNewDataFile();
  for (int i = 0; i < kBenchAddresses; ++i) {
    AddressRecord record{};
    record.division = kDivisions[i % 4];
    record.form = kJapaneseForm;
    record.mark = i % 7 == 0 ? 1 : 0;
    std::snprintf(record.name, sizeof record.name, "山田 %d", i);
    std::snprintf(record.reading, sizeof record.reading, "%s %d", kReadings[i % 12], (i * 7919) % kBenchAddresses);
    std::snprintf(record.companyName, sizeof record.companyName, "山田商事 %d", i % 500);
    std::snprintf(record.companyReading, sizeof record.companyReading, "%s %d", kCompanyReadings[i % 4], i % 500);
    std::strcpy(record.address, "東京都千代田区千代田1-1");
    for (int slot = 0; slot < 3; ++slot) {
      std::snprintf(record.phones[slot], kPhoneWidth, "03-%04d-%04d", slot, i);
      record.phoneTypes[slot] = slot + 1;
    }
    CheckStep(MakeNewRecKey(kAddressType, &record.key, static_cast<int>(record.division), nullptr, nullptr) != FALSE, "key");
    CheckStep(WriteDBRecord(kAddressType, &record, sizeof record) == kRecordDone, "address");
  }
  SaveAndReopen(path);
}

void RegisterAddressHostClass(WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = kHostClass;
  RegisterClassA(&wc);
}

void PumpAddressModule() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void PaintAddressModule() {
  RedrawWindow(host, nullptr, 0, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpAddressModule();
}

bool AllShownWindowsPainted() {
  bool found = false;
  EnumWindows(
      [](HWND top, LPARAM found) -> BOOL {
        NoteUnpainted(top, found);
        EnumChildWindows(top, &NoteUnpainted, found);
        return TRUE;
      },
      LPARAM(&found));
  return !found;
}

void OpenAddressModule() {
  host = CreateWindowExA(0, kHostClass, "host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, 0, 0, 0, nullptr);
  ShowWindow(host, SW_SHOW);
  RECT client;
  GetClientRect(host, &client);
  WindowProc(host, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  WindowProc(host, WM_COMMAND, kFileOpenCommand, 0);
  static_cast<DataPrefs*>(GetDataPrefsPtr())->activeFunction = kAddressFunction;
  WindowProc(host, WM_COMMAND, kShowAddressBook, 0);
  PaintAddressModule();
}

void CloseAddressModule() {
  WindowProc(host, WM_DESTROY, 0, 0);
  DestroyWindow(host);
  host = 0;
  PumpAddressModule();
}

HWND AddressHost() { return host; }

CAdrsView* AddressView() { return AdrsApp().Frame()->View(); }

#include "addressprint/printer/printer_context.h"

#include <cstring>
#include <string>
#include <vector>

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/report/message_owner.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_context.h"
#include "platform/ui/printer_dc.h"
#include "util/print/printer_driver.h"

namespace {

bool g_initialised = false;
PRINTDLGA* g_information = nullptr;
HDC g_dc = 0;
bool g_hold = false;
bool g_warnResolution = true;
PrinterMetrics g_metrics;
// The paper the context is made for while OpenPrinterDCForPaper makes it; 0, 0: the current one.
int g_paperCategory = 0, g_paperNumber = 0;

constexpr char kBrokenPrinterText[] =
    "通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。";

void ComplainOfSettings() {
  if (!g_initialised) return;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(MessageOwner(), kBrokenPrinterText, "エラー", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

}  // namespace

void SetPrintInterfaceInitialised(bool initialised) { g_initialised = initialised; }
bool PrintInterfaceInitialised() { return g_initialised; }

void SetPrinterInformation(PRINTDLGA* host) { g_information = host; }
PRINTDLGA* PrinterInformation() { return g_information; }

bool PrinterSettingsCopy(int* copies, int orientation, DEVMODEA* out, std::string* device) {
  if (g_information == nullptr) return false;
  PrinterNames names;
  if (!ReadDevModeBlock(g_information->hDevMode, out) || !ReadPrinterNames(g_information->hDevNames, &names)) {
    ComplainOfSettings();
    return false;
  }
  // Without its driver library the copies stay the job's to draw.
  HandCopiesToDriver(0, names, out, copies);
  *device = names.device;
  int category = g_paperCategory, paper = g_paperNumber;
  if (category == 0) GetCurrentCategoryPaper(&category, &paper);
  PaperRecord record{};
  const bool known = GetPaperInfo(category - 1, paper - 1, &record) == 0 && record.id == paper;
  ApplyPaperToDevMode(category, paper, known ? record.width : 0, known ? record.height : 0, out);
  // A page of the paper's own size lies as the paper does: a courier slip on its side, whose
  // record says upright, would otherwise print on a page no wider than the slip is high.
  if ((orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) && known &&
      PrintsOnItsOwnPage(category, paper, record.width, record.height)) {
    orientation = record.width > record.height ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  }
  if (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) {
    out->dmOrientation = short(orientation);
    out->dmFields |= DM_ORIENTATION;
  }
  return true;
}

HDC CreatePrinterDC(int* copies, int orientation) {
  DEVMODEA settings{};
  std::string device;
  if (!PrinterSettingsCopy(copies, orientation, &settings, &device)) return 0;
  return CreateDCA(kPrinterDriverName, device.c_str(), nullptr, &settings);
}

void SetPrinterMetrics(HDC dc) {
  if (dc == 0) {
    g_metrics = PrinterMetrics{};
    return;
  }
  g_metrics.dpiX = GetDeviceCaps(dc, LOGPIXELSX);
  g_metrics.dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  g_metrics.printArea =
      PrintableArea(g_metrics.dpiX, g_metrics.dpiY, GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY),
                    GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE), GetDeviceCaps(dc, PHYSICALWIDTH),
                    GetDeviceCaps(dc, PHYSICALHEIGHT));
}

void OpenPrinterDC(PRINTDLGA* host, int* copies, int orientation) {
  if (host != nullptr) g_information = host;
  if (g_information == nullptr) return;
  ClosePrinterDC();
  g_dc = CreatePrinterDC(copies, orientation);
  if (g_dc == 0) {
    g_metrics = PrinterMetrics{};
    return;
  }
  if (!g_hold) SetPrinterMetrics(g_dc);
}

void OpenPrinterDCForPaper(int category, int paper) {
  g_paperCategory = category;
  g_paperNumber = paper;
  OpenPrinterDC(nullptr, nullptr, GetPaperOrientation(category, paper));
  g_paperCategory = g_paperNumber = 0;
}

HDC GetPrinterDC() {
  if (g_dc == 0) OpenPrinterDC(nullptr, nullptr, 0);
  return g_dc;
}

void ClosePrinterDC() {
  if (g_dc != 0) DeleteDC(g_dc);
  g_dc = 0;
}

void SetMetricsHold(bool hold) { g_hold = hold; }

const PrinterMetrics& CurrentPrinterMetrics() { return g_metrics; }

int MmToDeviceUnits(int length, int axis) {
  const int dpi = axis == 0 ? g_metrics.dpiX : g_metrics.dpiY;
  if ((dpi == 0 || dpi == -1) && g_warnResolution) {
    g_warnResolution = false;
    MessageBoxA(MessageOwner(), "デバイスの解像度の取得ができません", "警告", MB_OK | MB_ICONEXCLAMATION);
  }
  return MmToDeviceUnits(g_metrics, length, axis);
}

void RectToDeviceUnits(RECT* rect) {
  rect->left = MmToDeviceUnits(rect->left, 0);
  rect->right = MmToDeviceUnits(rect->right, 0);
  rect->top = MmToDeviceUnits(rect->top, 1);
  rect->bottom = MmToDeviceUnits(rect->bottom, 1);
}

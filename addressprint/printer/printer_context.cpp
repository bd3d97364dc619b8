#include "addressprint/printer/printer_context.h"

#include <cstring>
#include <string>
#include <vector>

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/report/message_owner.h"
#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "platform/ui/device_context.h"
#include "platform/ui/printer_dc.h"

namespace {

bool g_initialised = false;
PRINTDLGA* g_information = nullptr;
HDC g_dc = 0;
bool g_hold = false;
bool g_warnResolution = true;
PrinterMetrics g_metrics;

constexpr char kBrokenPrinterText[] =
    "通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。";

void ComplainOfSettings() {
  if (!g_initialised) return;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(MessageOwner(), kBrokenPrinterText, "エラー", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// The driver's DeviceCapabilities, from the layer's driver library only.
int DriverCopies(const std::string& device, const std::string& port) {
  HMODULE library = LoadLibraryA((std::string(kPrinterDriverName) + ".DRV").c_str());
  if (library == 0) return -1;
  int most = -1;
  if (auto capabilities = reinterpret_cast<LPFNDEVCAPS>(GetProcAddress(library, "DeviceCapabilities"))) {
    std::string deviceText = device, portText = port;
    most = int(capabilities(deviceText.data(), portText.data(), DC_COPIES, nullptr, nullptr));
  }
  FreeLibrary(library);
  return most;
}

}  // namespace

void SetPrintInterfaceInitialised(bool initialised) { g_initialised = initialised; }
bool PrintInterfaceInitialised() { return g_initialised; }

void SetPrinterInformation(PRINTDLGA* host) { g_information = host; }
PRINTDLGA* PrinterInformation() { return g_information; }

bool IsLayerPrinterDriver(const std::string& driver) { return strcasecmp(driver.c_str(), kPrinterDriverName) == 0; }

bool PrinterSettingsCopy(int* copies, int orientation, DEVMODEA* out, std::string* device) {
  if (g_information == nullptr) return false;
  std::string driver, port;
  if (!ReadDevModeBlock(g_information->hDevMode, out) ||
      !ReadDevNamesBlock(g_information->hDevNames, &driver, device, &port) || !IsLayerPrinterDriver(driver)) {
    ComplainOfSettings();
    return false;
  }
  out->dmFields |= 0x7F1B;
  if (DriverCopies(*device, port) > 1) {
    out->dmFields |= DM_COPIES;
    out->dmCopies = short(copies != nullptr ? *copies : 1);
    if (copies != nullptr) *copies = 1;
  }
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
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

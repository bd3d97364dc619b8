#include "platform/ui/printer_choice.h"

#include <cstring>
#include <deque>
#include <string>

#include "platform/base/global_memory.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/paper_sizes.h"

namespace {

LRESULT Send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

// The caller's block rewritten with `made`, or `made` itself when there is none (0 when out
// of memory).
HGLOBAL WriteBlock(HGLOBAL block, HGLOBAL made) {
  if (made == 0 || block == 0) return made;
  size_t size = GlobalSize(made);
  if (GlobalReAlloc(block, size, GMEM_MOVEABLE) == 0) {
    GlobalFree(block);
    return made;
  }
  std::memcpy(GlobalLock(block), GlobalLock(made), size);
  GlobalUnlock(block);
  GlobalUnlock(made);
  GlobalFree(made);
  return block;
}

}  // namespace

void PrinterChoice::TakeNamedBy(HGLOBAL devNames, HGLOBAL devMode) {
  printers = Printers();
  printer = PrinterNamedBy(printers, devNames, devMode);
  settings = DefaultSettings(Shown());
  DEVMODEA given;
  if (ReadDevModeBlock(devMode, &given)) ApplyDevMode(Shown(), given, &settings);
}

void PrinterChoice::TakeDefault() {
  printers = {DefaultPrinter()};
  printer = 0;
  settings = DefaultSettings(Shown());
}

const char* DialogText(const char* utf8) {
  static std::deque<std::string> texts;
  return texts.emplace_back(Utf8ToCp932(utf8)).c_str();
}

size_t PrinterNamedBy(const std::vector<PrinterDescription>& printers, HGLOBAL devNames, HGLOBAL devMode) {
  std::string device;
  if (!ReadDevNamesBlock(devNames, nullptr, &device, nullptr)) {
    DEVMODEA given;
    if (ReadDevModeBlock(devMode, &given)) {
      device.assign(reinterpret_cast<const char*>(given.dmDeviceName),
                    strnlen(reinterpret_cast<const char*>(given.dmDeviceName), CCHDEVICENAME));
    }
  }
  for (size_t i = 0; i < printers.size(); ++i) {
    const std::string& name = printers[i].name;
    if (name == device || (device.size() == CCHDEVICENAME - 1 && name.compare(0, device.size(), device) == 0)) {
      return i;
    }
  }
  return 0;
}

PrinterSettings CarrySettings(const PrinterDescription& from, const PrinterSettings& settings,
                              const PrinterDescription& to) {
  PrinterSettings carried = DefaultSettings(to);
  DEVMODEA devMode = DevModeOf(from, settings);
  devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
  ApplyDevMode(to, devMode, &carried);
  return carried;
}

void FillPaperLists(HWND dialog, int paperList, int sourceList, const PrinterDescription& printer,
                    const PrinterSettings& settings) {
  Send(dialog, paperList, CB_RESETCONTENT);
  int selected = -1;
  for (short code : printer.papers) {
    const PaperSize* paper = FindPaperSize(code);
    if (paper == nullptr) continue;
    int index = int(Send(dialog, paperList, CB_ADDSTRING, 0, LPARAM(paper->formName)));
    Send(dialog, paperList, CB_SETITEMDATA, WPARAM(index), LPARAM(code));
    if (code == settings.paper) selected = index;
  }
  if (settings.paper == DMPAPER_USER) {
    static const char* custom = DialogText("ユーザー定義サイズ");
    selected = int(Send(dialog, paperList, CB_ADDSTRING, 0, LPARAM(custom)));
    Send(dialog, paperList, CB_SETITEMDATA, WPARAM(selected), LPARAM(DMPAPER_USER));
  }
  Send(dialog, paperList, CB_SETCURSEL, WPARAM(selected));
  static const char* automatic = DialogText("自動選択");
  Send(dialog, sourceList, CB_RESETCONTENT);
  Send(dialog, sourceList, CB_ADDSTRING, 0, LPARAM(automatic));
  Send(dialog, sourceList, CB_SETCURSEL, 0);
}

void TakeChosenPaper(HWND dialog, int paperList, PrinterSettings* settings) {
  LRESULT index = Send(dialog, paperList, CB_GETCURSEL);
  short code = index != CB_ERR ? short(Send(dialog, paperList, CB_GETITEMDATA, WPARAM(index))) : 0;
  if (const PaperSize* paper = FindPaperSize(code)) {
    settings->paper = code;
    settings->width = paper->width;
    settings->length = paper->length;
  }
}

SettingsBlocks WriteSettingsBlocks(HGLOBAL devMode, HGLOBAL devNames, const PrinterDescription& printer,
                                   const PrinterSettings& settings) {
  bool isDefault = DefaultPrinter().name == printer.name;
  HGLOBAL mode = WriteBlock(devMode, MakeDevModeBlock(DevModeOf(printer, settings)));
  HGLOBAL names = WriteBlock(devNames, MakeDevNamesBlock(kPrinterDriverName, printer.name, printer.port, isDefault));
  return {mode, names};
}

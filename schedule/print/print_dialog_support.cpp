/*
 * Gives the print dialogs access to the host's default printer, whose settings and names lie in
 * global memory blocks. HostPrintDefaults fetches the defaults, and the other functions lock a
 * block just for as long as they read or write it. A dialog calls KeepPrinterSettings before
 * PutPaperIntoSettings changes the host's own settings, so that RestorePrinterSettings can undo
 * the change on cancel. ChooseBlockFont stands apart: it only reads the settings, and writes its
 * result to the caller's font block.
 */
#include "schedule/print/print_dialog_support.h"

#include <algorithm>
#include <cstring>

#include "data/settings/app_prefs.h"
#include "platform/afx/common_dialogs.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/module_state.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/font_dialog.h"
#include "util/module_messages.h"
#include "util/print/paper_forms.h"

namespace {

constexpr char kNoPrinterText[] =
    "通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。";

// The settings block locked for a scope; null without one.
class LockedSettings {
 public:
  explicit LockedSettings(const PRINTDLGA* defaults)
      : block_(defaults != nullptr ? defaults->hDevMode : 0), locked_(block_) {}
  DEVMODEA* get() const { return locked_.As<DEVMODEA>(); }

 private:
  // Must be declared before locked_, whose initialiser uses it: members are initialised in order
  // of declaration.
  HGLOBAL block_;
  LockedBlock<> locked_;
};

// A name of the defaults' names block at the offset its header keeps in `offset`.
CString NameOf(const PRINTDLGA* defaults, WORD DEVNAMES::*offset) {
  if (!NamesPrinter(defaults)) return CString();
  LockedBlock names(defaults->hDevNames);
  const auto* header = names.As<DEVNAMES>();
  // The names block is the host's, but its offsets are checked like any block's.
  if (header == nullptr || header->*offset >= names.size()) return CString();
  const char* name = static_cast<const char*>(names.data()) + header->*offset;
  // The length is limited to what is left of the block, so a name without a terminator stops at
  // its end: offset 40 in a block of 64 bytes allows 24.
  return CString(name, int(strnlen(name, names.size() - header->*offset)));
}

}  // namespace

LRESULT SendToProgram(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  // The switch of state lasts until the function returns, and SendMessageA returns only once the
  // handler is done, so the handler runs wholly in the program's state.
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  return ::SendMessageA(host, message, wParam, lParam);
}

PRINTDLGA* HostPrintDefaults(HWND host) {
  return host != 0 ? reinterpret_cast<PRINTDLGA*>(SendToProgram(host, WM_MAIN_GETPRINTERDEFAULTS, 0, 0)) : nullptr;
}

bool NamesPrinter(const PRINTDLGA* defaults) {
  return defaults != nullptr && defaults->hDevMode != 0 && defaults->hDevNames != 0;
}

void ShowNoPrinterMessage(HWND owner, UINT icon) { ::MessageBoxA(owner, kNoPrinterText, "エラー", MB_OK | icon); }

CString PrinterName(const PRINTDLGA* defaults) { return NameOf(defaults, &DEVNAMES::wDeviceOffset); }

void PutPaperIntoSettings(const PRINTDLGA* defaults, const char* paperName, bool upright) {
  LockedSettings settings(defaults);
  DEVMODEA* mode = settings.get();
  if (mode == nullptr) return;
  mode->dmOrientation = upright ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  mode->dmFields |= DM_ORIENTATION;
  // The orientation is already stored by now, as it applies to refill forms too; only the paper is
  // left as it was.
  if (IsBoundRefillForm(paperName)) return;
  const PrinterPaper* printerPaper = FindPrinterPaper(paperName);
  if (printerPaper == nullptr) return;
  mode->dmPaperSize = printerPaper->paperSize;
  // Clearing the field first and copying one byte less than its size keeps the name terminated.
  std::memset(mode->dmFormName, 0, sizeof mode->dmFormName);
  std::strncpy(reinterpret_cast<char*>(mode->dmFormName), printerPaper->formName, sizeof mode->dmFormName - 1);
  mode->dmFields |= DM_PAPERSIZE;
}

PrinterSettingsState KeepPrinterSettings(const PRINTDLGA* defaults) {
  PrinterSettingsState state;
  LockedSettings settings(defaults);
  if (const DEVMODEA* mode = settings.get(); mode != nullptr) {
    state.kept = true;
    state.orientation = mode->dmOrientation;
    state.paperSize = mode->dmPaperSize;
    std::memcpy(state.formName, mode->dmFormName, sizeof state.formName);
  }
  return state;
}

void RestorePrinterSettings(const PRINTDLGA* defaults, const PrinterSettingsState& state) {
  // Nothing was kept if there were no settings to lock, and zeros must not be written over the
  // host's values.
  if (!state.kept) return;
  LockedSettings settings(defaults);
  if (DEVMODEA* mode = settings.get(); mode != nullptr) {
    mode->dmOrientation = state.orientation;
    mode->dmPaperSize = state.paperSize;
    std::memcpy(mode->dmFormName, state.formName, sizeof state.formName);
  }
}

bool ChooseBlockFont(CWnd* owner, const PRINTDLGA* defaults, FONTBLOCK& block) {
  if (!NamesPrinter(defaults)) return false;
  CString device = PrinterName(defaults);
  CDC printer;
  {
    // The settings are needed only to create the device context; this scope unlocks them before
    // the dialog opens and waits for the user.
    LockedSettings settings(defaults);
    CString driver = NameOf(defaults, &DEVNAMES::wDriverOffset);
    if (!printer.CreateDC(driver, device, nullptr, settings.get())) return false;
  }
  LOGFONTA font{};
  font.lfCharSet = DEFAULT_CHARSET;
  std::memcpy(font.lfFaceName, block.faceName, std::min(sizeof font.lfFaceName, sizeof block.faceName));
  font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
  font.lfHeight = LONG(block.points) * 10;  // tenths of a point, normalised below
  font.lfWeight = block.style[0] != 0 ? FW_BOLD : 0;
  font.lfItalic = block.style[1];
  font.lfUnderline = block.style[2];
  font.lfStrikeOut = block.style[3];
  CFont pointFont;
  // Converts tenths of a point to the printer's units and reads the result back for the dialog: 12
  // points are 120 tenths, or a height of 100 at 600 dots per inch.
  if (pointFont.CreatePointFontIndirect(&font, &printer)) pointFont.GetLogFont(&font);
  CFontDialog dialog(&font, CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT, &printer, owner);
  dialog.m_cf.rgbColors = block.colour;
  // The block is first written after this check, so a cancelled dialog leaves it untouched.
  if (dialog.DoModal() != IDOK) return false;
  std::memset(block.faceName, 0, sizeof block.faceName);
  std::strncpy(block.faceName, dialog.GetFaceName(), sizeof block.faceName - 1);
  // GetSize gives tenths of a point, and the division drops a fraction: 120 becomes 12, 105
  // becomes 10.
  block.points = uint16_t(dialog.GetSize() / 10);
  // Only exactly FW_BOLD counts as bold. Underline and strikeout, style[2] and style[3], keep
  // their earlier values.
  block.style[0] = dialog.GetWeight() == FW_BOLD ? 1 : 0;
  block.style[1] = dialog.IsItalic() ? 1 : 0;
  block.colour = dialog.GetColor();
  return true;
}

/*
 * Builds the wizard's last dialog, fills it from the job shared through the run, and writes the
 * user's choices back to that job. The printer name and, after a setup, the orientation come from
 * the device settings that PrinterInformation leads to, while the other values stay in the
 * controls until StoreSettings reads them. Printing is passed on through a flag in the run, set
 * after the job is filled, because the dialog itself ends with the same code for printing as for a
 * plain cancel.
 */
#include "addressprint/wizard/printer_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "addressprint/dialogs/number_edit.h"
#include "addressprint/printer/printer_context.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr DWORD kHelpContext = 6560;
// The controls it shares with the print dialog have that dialog's help.
constexpr DWORD kHelpIds[] = {112, 2180, 1024, 2191, 1010, 2200, 1011, 2201, 1154, 2193, 116, 2193, 118, 2186,
                              119, 2187, 120, 2188, 9,    2195, 1,    DWORD(-1), 1053, DWORD(-1), 2, DWORD(-1), 0, 0};
constexpr UINT kPrinterSetupCommand = 32890;
// Two digits at most, which the text limit of 2 on the copies box relies on.
constexpr int kLargestCopies = 99;

// Built once on the first call and kept for the life of the program, since the constructor hands
// its address to the base class.
const DialogTemplate& Template() {
  static const DialogTemplate dialog = [] {
    DialogTemplate page = WizardPageTemplate(
        {
            {-1, "Button", "　印刷するﾌﾟﾘﾝﾀを指定する　", BS_GROUPBOX, 7, 6, 249, 160},
            {-1, "Static", "ﾌﾟﾘﾝﾀ：", SS_LEFT, 16, 24, 36, 9},
            {kWizardPrinterName, "Static", "", SS_LEFTNOWORDWRAP | SS_SUNKEN, 54, 22, 118, 12},
            {kWizardPrinterSetup, "Button", "ﾌﾟﾘﾝﾀの設定(&S)...", BS_PUSHBUTTON | WS_TABSTOP, 178, 21, 70, 14},
            {-1, "Button", "印刷の向き：", BS_GROUPBOX, 16, 44, 110, 30},
            {kWizardPortrait, "Button", "縦(&V)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 26, 57, 40, 10},
            {kWizardLandscape, "Button", "横(&L)", BS_AUTORADIOBUTTON, 72, 57, 40, 10},
            {-1, "Static", "部数(&C)：", SS_LEFT, 138, 57, 40, 9},
            {kWizardCopies, "Edit", "", kNumberStyle | WS_GROUP, 180, 55, 34, 12},
            {kWizardCopiesSpin, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
            {-1, "Button", "印刷中のｲﾒｰｼﾞ表示：", BS_GROUPBOX, 16, 82, 232, 56},
            {kWizardNoImage, "Button", "なし(&N)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 26, 96, 50, 10},
            {kWizardImage, "Button", "あり(&Y)", BS_AUTORADIOBUTTON, 82, 96, 50, 10},
            {kWizardConfirmPages, "Button", "１頁毎に印刷の実行を確認する", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 26,
             116, 200, 10},
        },
        true, false);
    // "印刷(&P)" stands where the other pages have "次へ(&N)".
    page.items.insert(page.items.end() - 1,
                      {kWizardPrint, "Button", "印刷(&P)", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 174, 50, 14});
    return page;
  }();
  return dialog;
}

bool FourCardPaper(const PrintJobRecord& job) { return IsMultiCardPaper(job); }

}  // namespace

CPrinterPage::CPrinterPage(CWnd* parent, WizardRun* run)
    : CWizardPage(&Template(), parent, run, kHelpContext, kHelpIds) {}

BOOL CPrinterPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  ShowPrinter();
  ::CheckRadioButton(m_hWnd, kWizardPortrait, kWizardLandscape, job().orientation == 1 ? kWizardPortrait : kWizardLandscape);
  // A stored count outside 1 to 99 is brought inside before it is shown: 0 becomes 1 and 150
  // becomes 99.
  const int copies = std::clamp(job().copies, 1, kLargestCopies);
  ::SendDlgItemMessageA(m_hWnd, kWizardCopies, EM_LIMITTEXT, 2, 0);
  ::SendDlgItemMessageA(m_hWnd, kWizardCopiesSpin, UDM_SETRANGE, 0, MAKELONG(kLargestCopies, 1));
  ::SendDlgItemMessageA(m_hWnd, kWizardCopiesSpin, UDM_SETPOS, 0, MAKELONG(copies, 0));
  ::SetDlgItemTextA(m_hWnd, kWizardCopies, std::to_string(copies).c_str());
  // Runs before the confirmation box is set, because without the image it clears that box.
  ChooseImage(job().showImage == 1);
  if (job().showImage == 1)
    ::CheckDlgButton(m_hWnd, kWizardConfirmPages, job().confirmEachPage == 1 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CPrinterPage::ShowPrinter() {
  std::string name;
  if (const PRINTDLGA* printer = PrinterInformation()) {
    DEVMODEA settings{};
    if (ReadDevModeBlock(printer->hDevMode, &settings)) {
      const char* device = reinterpret_cast<const char*>(settings.dmDeviceName);
      // The device name may fill its field to the last byte with no terminating NUL, so the length
      // is bounded by the field size.
      name.assign(device, strnlen(device, sizeof settings.dmDeviceName));
    }
  }
  ::SetDlgItemTextA(m_hWnd, kWizardPrinterName, name.c_str());
}

void CPrinterPage::ChooseImage(bool image) {
  ::CheckRadioButton(m_hWnd, kWizardNoImage, kWizardImage, image ? kWizardImage : kWizardNoImage);
  if (!image) ::CheckDlgButton(m_hWnd, kWizardConfirmPages, BST_UNCHECKED);
  // Four cards a sheet print as whole sheets: there is no page of one card to confirm.
  ::EnableWindow(::GetDlgItem(m_hWnd, kWizardConfirmPages), image && !FourCardPaper(job()));
}

void CPrinterPage::StoreSettings() {
  PrintJobRecord& j = job();
  j.orientation = ::IsDlgButtonChecked(m_hWnd, kWizardPortrait) == BST_CHECKED ? 1 : 2;
  char text[16] = {};
  ::GetDlgItemTextA(m_hWnd, kWizardCopies, text, sizeof text);
  // An empty box reads as 0 and is stored as 1; "12" is stored as 12.
  j.copies = std::clamp(int(std::strtol(text, nullptr, 10)), 1, kLargestCopies);
  j.showImage = ::IsDlgButtonChecked(m_hWnd, kWizardImage) == BST_CHECKED ? 1 : 0;
  // Stored as 1 only together with the image window, so a job without images carries 0 whatever
  // the box shows.
  j.confirmEachPage = j.showImage == 1 && ::IsDlgButtonChecked(m_hWnd, kWizardConfirmPages) == BST_CHECKED ? 1 : 0;
}

BOOL CPrinterPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case kWizardNoImage:
    case kWizardImage:
      if (code == BN_CLICKED) ChooseImage(id == kWizardImage);
      return TRUE;
    case kWizardCopies:
      if (code == EN_CHANGE) KeepNumberInRange(m_hWnd, kWizardCopies, kWizardCopiesSpin, kLargestCopies);
      return TRUE;
    case kWizardPrinterSetup:
      // The setup is run by the host's top window. SendMessage returns after the host has handled
      // the command, so the name and orientation read next are those the setup left. With no host
      // window the button does nothing.
      if (run_->hostTop != 0) {
        ::SendMessageA(run_->hostTop, WM_COMMAND, kPrinterSetupCommand, 0);
        ShowPrinter();
        if (const PRINTDLGA* printer = PrinterInformation()) {
          DEVMODEA settings{};
          // dmOrientation has a meaning only when its flag is set in dmFields; otherwise the
          // orientation chosen on the page stays.
          if (ReadDevModeBlock(printer->hDevMode, &settings) && (settings.dmFields & DM_ORIENTATION))
            ::CheckRadioButton(m_hWnd, kWizardPortrait, kWizardLandscape,
                               settings.dmOrientation == DMORIENT_LANDSCAPE ? kWizardLandscape : kWizardPortrait);
        }
      }
      return TRUE;
    case kWizardPrint:
      StoreSettings();
      // IDCANCEL also ends the wizard without printing, so this flag is what tells the two apart.
      run_->printRequested = 1;
      EndDialog(IDCANCEL);
      return TRUE;
    default:
      return CWizardPage::OnCommand(wParam, lParam);
  }
}

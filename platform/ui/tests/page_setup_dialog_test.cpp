// The page setup dialog: the default paper without a dialog, paper, orientation and margins
// chosen with clicks and keys coming back in both units with the minimum enforced and margins
// wider than the paper refused, another printer from the printer button, what the disabling
// flags turn off, Cancel and the errors.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/page_setup_dialog.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_choice.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr const char* kInkjet = "Test Inkjet";
constexpr const char* kLaser = "Test Laser";

// Cannot print 3.4 mm from the sides, 5 mm from the top and 12.7 mm from the bottom.
PrinterDescription Inkjet() {
  PrinterDescription printer;
  printer.name = kInkjet;
  printer.port = "CUPS:Test Inkjet";
  printer.queue = "Test_Inkjet";
  printer.papers = {DMPAPER_A4, DMPAPER_B5, DMPAPER_JAPANESE_POSTCARD, DMPAPER_JENV_CHOU3};
  printer.defaultPaper = DMPAPER_A4;
  printer.resolutions = {300, 600};
  printer.defaultResolution = 600;
  int margins[4] = {34, 50, 34, 127};
  std::memcpy(printer.margins, margins, sizeof margins);
  return printer;
}

PrinterDescription Laser() {
  PrinterDescription printer = Inkjet();
  printer.name = kLaser;
  printer.port = "CUPS:Test Laser";
  printer.queue = "Test_Laser";
  printer.papers = {DMPAPER_A4, DMPAPER_A5, DMPAPER_B4};
  return printer;
}

std::function<void(HWND)> onShown;

UINT_PTR TestHook(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) OnceIdle([dialog] { onShown(dialog); });
  return 0;
}

void Click(HWND dialog, int id) {
  ClickMiddleAsUser(GetDlgItem(dialog, id));
}

// Runs `act` once the input given so far has arrived: it waits in the queue of the dialog's
// loop, which must run once more.
void AfterInput(std::function<void()> act) {
  OnceIdle([act = std::move(act)] { OnceIdle(act); });
}

// Replaces the text of an edit by typing, as a person does.
void Type(HWND dialog, int id, const std::string& text) {
  Click(dialog, id);
  PressKeyAsUser(VK_END);
  for (int i = 0; i < 10; ++i) PressKeyAsUser(VK_BACK, "\b");
  for (char c : text) PressKeyAsUser(c == '.' ? VK_DECIMAL : UINT(c), std::string(1, c));
}

// Chooses a paper from the closed list with the arrow keys, as a person does.
void ChoosePaper(HWND dialog, const std::string& name) {
  HWND list = GetDlgItem(dialog, kSetupPaperList);
  SetFocus(list);
  int wanted = int(SendMessageA(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name.c_str())));
  ASSERT_NE(wanted, CB_ERR) << name;
  for (int i = int(SendMessageA(list, CB_GETCURSEL, 0, 0)); i < wanted; ++i) PressKeyAsUser(VK_DOWN);
}

DEVMODEA ModeOf(HGLOBAL block) {
  DEVMODEA devMode{};
  ReadDevModeBlock(block, &devMode);
  return devMode;
}

std::string DeviceOf(HGLOBAL names) {
  std::string device;
  ReadDevNamesBlock(names, nullptr, &device, nullptr);
  return device;
}

class PageSetupDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{Inkjet(), Laser()}; });
    owner_ = MakeTopLevel(400, 300);
    psd_.lStructSize = sizeof psd_;
    psd_.hwndOwner = owner_;
    psd_.Flags = PSD_ENABLEPAGESETUPHOOK;
    psd_.lpfnPageSetupHook = TestHook;
  }
  void TearDown() override {
    GlobalFree(psd_.hDevMode);
    GlobalFree(psd_.hDevNames);
    onShown = nullptr;
    SetDesktopPrintersForTesting(nullptr);
    ResetTestWindows();
  }

  HWND owner_ = 0;
  PAGESETUPDLGA psd_{};
};

TEST_F(PageSetupDialogTest, TheDefaultPaperComesBackInEitherUnitWithoutADialog) {
  struct Case {
    DWORD units;
    POINT paper;  // A4
    DWORD unitOut;
  };
  const Case cases[] = {
      {PSD_INHUNDREDTHSOFMILLIMETERS, {21000, 29700}, PSD_INHUNDREDTHSOFMILLIMETERS},
      {PSD_INTHOUSANDTHSOFINCHES, {8268, 11693}, PSD_INTHOUSANDTHSOFINCHES},
      {0, {21000, 29700}, PSD_INHUNDREDTHSOFMILLIMETERS},  // the desktop's units
  };
  for (const Case& k : cases) {
    PAGESETUPDLGA psd{};
    psd.lStructSize = sizeof psd;
    psd.Flags = PSD_RETURNDEFAULT | k.units;
    onShown = [](HWND) { ADD_FAILURE() << "no dialog was to be shown"; };
    ASSERT_TRUE(PageSetupDlgA(&psd)) << k.units;
    EXPECT_EQ(psd.ptPaperSize.x, k.paper.x) << k.units;
    EXPECT_EQ(psd.ptPaperSize.y, k.paper.y) << k.units;
    EXPECT_EQ(psd.Flags & (PSD_INHUNDREDTHSOFMILLIMETERS | PSD_INTHOUSANDTHSOFINCHES), k.unitOut) << k.units;
    EXPECT_EQ(DeviceOf(psd.hDevNames), kInkjet);
    EXPECT_EQ(ModeOf(psd.hDevMode).dmPaperSize, DMPAPER_A4);

    // Blocks already there are not overwritten.
    PAGESETUPDLGA again = psd;
    EXPECT_FALSE(PageSetupDlgA(&again));
    EXPECT_EQ(CommDlgExtendedError(), PDERR_RETDEFFAILURE);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
  }
}

TEST_F(PageSetupDialogTest, WrongStructuresAreRefused) {
  PAGESETUPDLGA small = psd_;
  small.lStructSize = sizeof small - 8;
  EXPECT_FALSE(PageSetupDlgA(&small));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  EXPECT_FALSE(PageSetupDlgA(nullptr));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  PAGESETUPDLGA noHook = psd_;
  noHook.lpfnPageSetupHook = nullptr;
  EXPECT_FALSE(PageSetupDlgA(&noHook));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  PAGESETUPDLGA noTemplate = psd_;
  noTemplate.Flags |= PSD_ENABLEPAGESETUPTEMPLATE;
  noTemplate.lpPageSetupTemplateName = "NO_SUCH_TEMPLATE";
  EXPECT_FALSE(PageSetupDlgA(&noTemplate));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_FINDRESFAILURE);
}

TEST_F(PageSetupDialogTest, ItStartsFromThePrinterAndSettingsTheCallersBlocksName) {
  struct Case {
    PrinterDescription printer;
    short paper;
    bool landscape;
    const char* paperShown;
  };
  const Case cases[] = {{Laser(), DMPAPER_A5, true, "A5"}, {Inkjet(), DMPAPER_B5, false, "B5 (JIS)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer.name);
    PrinterSettings asked = DefaultSettings(c.printer);
    asked.paper = c.paper;
    asked.landscape = c.landscape;
    SettingsBlocks given = WriteSettingsBlocks(psd_.hDevMode, psd_.hDevNames, c.printer, asked);
    ASSERT_NE(given.devMode, HGLOBAL(0));
    ASSERT_NE(given.devNames, HGLOBAL(0));
    psd_.hDevMode = given.devMode;
    psd_.hDevNames = given.devNames;
    onShown = [&](HWND dialog) {
      EXPECT_EQ(ChosenLine(dialog, kSetupPaperList), c.paperShown);
      EXPECT_EQ(IsDlgButtonChecked(dialog, kSetupLandscape), UINT(c.landscape ? BST_CHECKED : BST_UNCHECKED));
      Click(dialog, IDOK);
    };
    ASSERT_TRUE(PageSetupDlgA(&psd_));
    EXPECT_EQ(DeviceOf(psd_.hDevNames), c.printer.name);
    DEVMODEA chosen = ModeOf(psd_.hDevMode);
    EXPECT_EQ(chosen.dmPaperSize, c.paper);
    EXPECT_EQ(chosen.dmOrientation, c.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
  }
}

TEST_F(PageSetupDialogTest, PaperOrientationAndMarginsChosenInMillimetresComeBack) {
  psd_.Flags |= PSD_INHUNDREDTHSOFMILLIMETERS;
  onShown = [](HWND dialog) {
    EXPECT_EQ(ChosenLine(dialog, kSetupPaperList), "A4");
    EXPECT_EQ(ChosenLine(dialog, kSetupSourceList), "自動選択");
    EXPECT_EQ(IsDlgButtonChecked(dialog, kSetupPortrait), UINT(BST_CHECKED));
    EXPECT_EQ(ControlText(dialog, kPageSetupLeft), "25");
    EXPECT_EQ(ControlText(dialog, 1072), "余白 (mm)");
    SnapshotWindow(dialog, "page_setup_dialog");
    ChoosePaper(dialog, "はがき");
    Click(dialog, kSetupLandscape);
    Type(dialog, kPageSetupLeft, "10");
    Type(dialog, kPageSetupTop, "7.5");
    Type(dialog, kPageSetupRight, "2");  // inside the printer's 12.7 mm: raised
    Type(dialog, kPageSetupBottom, "12.25");
    AfterInput([dialog] {
      EXPECT_EQ(ChosenLine(dialog, kSetupPaperList), "はがき");
      SnapshotWindow(dialog, "page_setup_dialog_chosen");
      Click(dialog, IDOK);
    });
  };
  ASSERT_TRUE(PageSetupDlgA(&psd_));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  DEVMODEA chosen = ModeOf(psd_.hDevMode);
  EXPECT_EQ(chosen.dmPaperSize, DMPAPER_JAPANESE_POSTCARD);
  EXPECT_EQ(chosen.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(DeviceOf(psd_.hDevNames), kInkjet);
  EXPECT_EQ(psd_.ptPaperSize.x, 14800);  // the postcard lying on its side
  EXPECT_EQ(psd_.ptPaperSize.y, 10000);
  // Turned to the left, the printer's top edge (5 mm) is on the left and its bottom on the right.
  EXPECT_EQ(psd_.rtMargin.left, 1000);
  EXPECT_EQ(psd_.rtMargin.top, 750);
  EXPECT_EQ(psd_.rtMargin.right, 1270);
  EXPECT_EQ(psd_.rtMargin.bottom, 1225);
}

TEST_F(PageSetupDialogTest, MarginsInInchesKeepTheCallersMinimum) {
  psd_.Flags |= PSD_INTHOUSANDTHSOFINCHES | PSD_MARGINS | PSD_MINMARGINS;
  psd_.rtMinMargin = RECT{500, 400, 500, 400};
  psd_.rtMargin = RECT{250, 1000, 750, 1250};  // the left one below the minimum
  onShown = [](HWND dialog) {
    EXPECT_EQ(ControlText(dialog, 1072), "余白 (インチ)");
    EXPECT_EQ(ControlText(dialog, kPageSetupLeft), "0.5");
    EXPECT_EQ(ControlText(dialog, kPageSetupBottom), "1.25");
    Type(dialog, kPageSetupTop, "0.1");
    Type(dialog, kPageSetupRight, "x");  // no number: the minimum
    OnceIdle([dialog] {
      SnapshotWindow(dialog, "page_setup_dialog_inches");
      PressKeyAsUser(VK_RETURN, "\r");
    });
  };
  ASSERT_TRUE(PageSetupDlgA(&psd_));
  EXPECT_EQ(psd_.ptPaperSize.x, 8268);
  EXPECT_EQ(psd_.rtMargin.left, 500);
  EXPECT_EQ(psd_.rtMargin.top, 400);
  EXPECT_EQ(psd_.rtMargin.right, 500);
  EXPECT_EQ(psd_.rtMargin.bottom, 1250);
  EXPECT_EQ(psd_.Flags & PSD_INHUNDREDTHSOFMILLIMETERS, 0u);
}

// Margins that leave nothing of the paper are refused with a message, the dialog staying open;
// once mended they come back. A postcard is 100 mm wide and 148 mm long.
TEST_F(PageSetupDialogTest, MarginsWiderThanThePaperAreRefusedUntilMended) {
  psd_.Flags |= PSD_INHUNDREDTHSOFMILLIMETERS;
  struct Case {
    const char* left;
    const char* right;
    const char* top;
    const char* bottom;
  } const refused[] = {
      {"60", "40", "10", "10"},   // across exactly meet
      {"90", "30", "10", "10"},   // across overlap
      {"10", "10", "100", "48"},  // down exactly meet
  };
  ScriptedResponder boxes;
  bool stayedOpen = true;
  onShown = [&](HWND dialog) {
    ChoosePaper(dialog, "はがき");
    for (const Case& c : refused) {
      Type(dialog, kPageSetupLeft, c.left);
      Type(dialog, kPageSetupRight, c.right);
      Type(dialog, kPageSetupTop, c.top);
      Type(dialog, kPageSetupBottom, c.bottom);
      Click(dialog, IDOK);
    }
    AfterInput([&, dialog] {
      stayedOpen = IsWindowVisible(dialog) != FALSE;
      SnapshotWindow(dialog, "page_setup_dialog_margins_refused");
      Type(dialog, kPageSetupLeft, "45");
      Type(dialog, kPageSetupRight, "45");
      Type(dialog, kPageSetupTop, "70");
      Type(dialog, kPageSetupBottom, "70");
      AfterInput([dialog] { Click(dialog, IDOK); });
    });
  };
  ASSERT_TRUE(PageSetupDlgA(&psd_));
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.asked().size(), std::size(refused));
  for (const MessageBoxRequest& box : boxes.asked()) {
    EXPECT_EQ(box.text, "余白が用紙からはみ出しています。\n余白を小さくしてください。");
    EXPECT_EQ(box.caption, "ページ設定");
  }
  EXPECT_EQ(psd_.rtMargin.left, 4500);
  EXPECT_EQ(psd_.rtMargin.right, 4500);
  EXPECT_EQ(psd_.rtMargin.top, 7000);
  EXPECT_EQ(psd_.rtMargin.bottom, 7000);
}

TEST_F(PageSetupDialogTest, ThePrinterButtonChoosesAnotherPrinterAndItsPapers) {
  onShown = [](HWND dialog) {
    OnceIdle([dialog] {
      HWND setup = GetActiveWindow();
      ASSERT_NE(setup, dialog);
      SendDlgItemMessageA(setup, kSetupPrinterList, CB_SETCURSEL, 1, 0);
      SendMessageA(setup, WM_COMMAND, MAKEWPARAM(kSetupPrinterList, CBN_SELCHANGE),
                   LPARAM(GetDlgItem(setup, kSetupPrinterList)));
      Click(setup, IDOK);
      OnceIdle([dialog] {
        EXPECT_EQ(ChosenLine(dialog, kSetupPaperList), "A4");
        EXPECT_EQ(SendDlgItemMessageA(dialog, kSetupPaperList, CB_GETCOUNT, 0, 0), 3);
        // The page setup dialog need not be active again on this desktop: the list by messages.
        SendDlgItemMessageA(dialog, kSetupPaperList, CB_SELECTSTRING, WPARAM(-1), LPARAM("B4 (JIS)"));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kSetupPaperList, CBN_SELCHANGE),
                     LPARAM(GetDlgItem(dialog, kSetupPaperList)));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
      });
    });
    Click(dialog, kPageSetupPrinter);
  };
  ASSERT_TRUE(PageSetupDlgA(&psd_));
  EXPECT_EQ(DeviceOf(psd_.hDevNames), kLaser);
  EXPECT_EQ(ModeOf(psd_.hDevMode).dmPaperSize, DMPAPER_B4);
}

TEST_F(PageSetupDialogTest, TheDisablingFlagsTurnTheirControlsOff) {
  struct Case {
    DWORD flag;
    std::vector<int> off;
  };
  const Case cases[] = {
      {PSD_DISABLEMARGINS, {kPageSetupLeft, kPageSetupTop, kPageSetupRight, kPageSetupBottom}},
      {PSD_DISABLEORIENTATION, {kSetupPortrait, kSetupLandscape}},
      {PSD_DISABLEPAPER, {kSetupPaperList, kSetupSourceList}},
      {PSD_DISABLEPRINTER, {kPageSetupPrinter}},
  };
  const int all[] = {kPageSetupLeft, kPageSetupTop, kPageSetupRight, kPageSetupBottom, kSetupPortrait,
                     kSetupLandscape, kSetupPaperList, kSetupSourceList, kPageSetupPrinter};
  for (const Case& k : cases) {
    PAGESETUPDLGA psd = psd_;
    psd.Flags |= k.flag;
    onShown = [&](HWND dialog) {
      for (int id : all) {
        bool off = std::find(k.off.begin(), k.off.end(), id) != k.off.end();
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, id)) == FALSE, off) << k.flag << " " << id;
      }
      PressKeyAsUser(VK_ESCAPE, "\x1b");
    };
    EXPECT_FALSE(PageSetupDlgA(&psd));
  }
}

TEST_F(PageSetupDialogTest, CancelLeavesTheStructureAndItsBlocksAsTheyWere) {
  PAGESETUPDLGA defaults{};
  defaults.lStructSize = sizeof defaults;
  defaults.Flags = PSD_RETURNDEFAULT;
  ASSERT_TRUE(PageSetupDlgA(&defaults));
  psd_.hDevMode = defaults.hDevMode;
  psd_.hDevNames = defaults.hDevNames;
  psd_.Flags |= PSD_MARGINS;
  psd_.rtMargin = RECT{1500, 1500, 1500, 1500};
  DEVMODEA before = ModeOf(psd_.hDevMode);
  PAGESETUPDLGA kept = psd_;
  onShown = [](HWND dialog) {
    ChoosePaper(dialog, "B5 (JIS)");
    Click(dialog, kSetupLandscape);
    Type(dialog, kPageSetupLeft, "30");
    Click(dialog, IDCANCEL);
  };
  EXPECT_FALSE(PageSetupDlgA(&psd_));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(std::memcmp(&psd_, &kept, sizeof kept), 0);
  DEVMODEA after = ModeOf(psd_.hDevMode);
  EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
}

}  // namespace

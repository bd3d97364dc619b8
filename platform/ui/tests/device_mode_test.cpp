// Printer settings: what DocumentPropertiesA keeps of a DEVMODEA for each printer, the copies a
// printer makes, and DEVMODEA and DEVNAMES blocks, damaged ones refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/ui.h"

namespace {

constexpr const char* kLaser = "Test Laser";

PrinterDescription Laser() {
  PrinterDescription printer;
  printer.name = kLaser;
  printer.port = "CUPS:Test Laser";
  printer.queue = "Test_Laser";
  printer.papers = {DMPAPER_A4, DMPAPER_A5, DMPAPER_B5, DMPAPER_JAPANESE_POSTCARD};
  printer.defaultPaper = DMPAPER_A4;
  printer.resolutions = {300, 600};
  printer.defaultResolution = 300;
  printer.maxCopies = 99;
  printer.color = false;
  return printer;
}

class DeviceModeTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{Laser()}; });
  }
  void TearDown() override { SetDesktopPrintersForTesting(nullptr); }

  static DEVMODEA Merged(const char* printer, const DEVMODEA& input) {
    DEVMODEA in = input, out{};
    EXPECT_EQ(DocumentPropertiesA(0, 0, const_cast<LPSTR>(printer), &out, &in, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
    return out;
  }
};

TEST_F(DeviceModeTest, ThePrinterListHasTheDesktopsPrintersFirstAndThePdfPrinterLast) {
  std::vector<PrinterDescription> printers = Printers();
  ASSERT_EQ(printers.size(), 2u);
  EXPECT_EQ(printers[0].name, kLaser);
  EXPECT_EQ(DefaultPrinter().name, kLaser);
  EXPECT_EQ(printers[1].name, kPdfPrinterName);
  SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; });
  EXPECT_EQ(DefaultPrinter().name, kPdfPrinterName);
}

TEST_F(DeviceModeTest, ThePrintersOwnSettingsComeOutWithoutAnInput) {
  EXPECT_EQ(DocumentPropertiesA(0, 0, const_cast<LPSTR>(kLaser), nullptr, nullptr, 0), LONG(sizeof(DEVMODEA)));
  DEVMODEA out{};
  ASSERT_EQ(DocumentPropertiesA(0, 0, const_cast<LPSTR>(kLaser), &out, nullptr, DM_OUT_BUFFER), IDOK);
  EXPECT_STREQ(reinterpret_cast<char*>(out.dmDeviceName), kLaser);
  EXPECT_EQ(out.dmSize, sizeof(DEVMODEA));
  EXPECT_EQ(out.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(out.dmPaperWidth, 2100);
  EXPECT_EQ(out.dmPaperLength, 2970);
  EXPECT_EQ(out.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(out.dmPrintQuality, 300);
  EXPECT_EQ(out.dmColor, DMCOLOR_MONOCHROME);
  EXPECT_EQ(out.dmCopies, 1);
  EXPECT_STREQ(reinterpret_cast<char*>(out.dmFormName), "A4");
  EXPECT_TRUE(out.dmFields & DM_PAPERSIZE);
  EXPECT_TRUE(out.dmFields & DM_COPIES);
}

struct MergeCase {
  const char* what;
  const char* printer;
  DWORD fields;
  short paper, width, length, orientation, copies, quality;
  const char* formName;
  // expected
  short outPaper, outWidth, outLength, outOrientation, outCopies, outQuality;
};

TEST_F(DeviceModeTest, WhatAPrinterCannotDoIsLeftAsItsOwnSettings) {
  const MergeCase cases[] = {
      {"postcard, landscape, 600 dpi", kLaser, DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY,
       DMPAPER_JAPANESE_POSTCARD, 0, 0, DMORIENT_LANDSCAPE, 0, 600, nullptr,
       DMPAPER_JAPANESE_POSTCARD, 1000, 1480, DMORIENT_LANDSCAPE, 1, 600},
      {"a paper it does not take", kLaser, DM_PAPERSIZE, DMPAPER_JENV_KAKU2, 0, 0, 0, 0, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 300},
      {"an unknown paper code", kLaser, DM_PAPERSIZE, 999, 0, 0, 0, 0, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 300},
      {"copies it makes itself", kLaser, DM_COPIES, 0, 0, 0, 0, 3, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 3, 300},
      {"more copies than it makes", kLaser, DM_COPIES, 0, 0, 0, 0, 500, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 99, 300},
      {"copies the PDF printer leaves to the program", kPdfPrinterName, DM_COPIES, 0, 0, 0, 0, 3, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 600},
      {"the nearest resolution", kLaser, DM_PRINTQUALITY, 0, 0, 0, 0, 0, 500, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 600},
      {"a quality instead of a resolution", kLaser, DM_PRINTQUALITY, 0, 0, 0, 0, 0, DMRES_DRAFT, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 300},
      {"a member not named in dmFields", kLaser, DM_ORIENTATION, DMPAPER_A5, 0, 0, DMORIENT_LANDSCAPE, 0, 0, nullptr,
       DMPAPER_A4, 2100, 2970, DMORIENT_LANDSCAPE, 1, 300},
      {"a paper of its own size", kPdfPrinterName, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       DMPAPER_USER, 1050, 1480, 0, 0, 0, nullptr, DMPAPER_USER, 1050, 1480, DMORIENT_PORTRAIT, 1, 600},
      {"a paper of its own size on a printer without them", kLaser, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       DMPAPER_USER, 1050, 1480, 0, 0, 0, nullptr, DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 300},
      {"a paper of an impossible size", kPdfPrinterName, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       DMPAPER_USER, 5, 30000, 0, 0, 0, nullptr, DMPAPER_A4, 2100, 2970, DMORIENT_PORTRAIT, 1, 600},
      // A paper code wins over a stale width left in the block.
      {"a code with an old width", kLaser, DM_PAPERSIZE | DM_PAPERWIDTH, DMPAPER_B5, 1000, 0, 0, 0, 0, nullptr,
       DMPAPER_B5, 1820, 2570, DMORIENT_PORTRAIT, 1, 300},
      {"a paper by its form name", kLaser, DM_FORMNAME, 0, 0, 0, 0, 0, 0, "はがき",
       DMPAPER_JAPANESE_POSTCARD, 1000, 1480, DMORIENT_PORTRAIT, 1, 300},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.what);
    DEVMODEA in{};
    in.dmSize = sizeof in;
    in.dmFields = c.fields;
    in.dmPaperSize = c.paper;
    in.dmPaperWidth = c.width;
    in.dmPaperLength = c.length;
    in.dmOrientation = c.orientation;
    in.dmCopies = c.copies;
    in.dmPrintQuality = c.quality;
    if (c.formName != nullptr) std::strcpy(reinterpret_cast<char*>(in.dmFormName), c.formName);
    DEVMODEA out = Merged(c.printer, in);
    EXPECT_EQ(out.dmPaperSize, c.outPaper);
    EXPECT_EQ(out.dmPaperWidth, c.outWidth);
    EXPECT_EQ(out.dmPaperLength, c.outLength);
    EXPECT_EQ(out.dmOrientation, c.outOrientation);
    EXPECT_EQ(out.dmCopies, c.outCopies);
    EXPECT_EQ(out.dmPrintQuality, c.outQuality);
  }
}

TEST_F(DeviceModeTest, AnUnknownPrinterOrADamagedInputIsRefused) {
  DEVMODEA out{}, in{};
  EXPECT_LT(DocumentPropertiesA(0, 0, const_cast<LPSTR>("No Such Printer"), &out, nullptr, DM_OUT_BUFFER), 0);
  EXPECT_LT(DocumentPropertiesA(0, 0, nullptr, &out, nullptr, DM_OUT_BUFFER), 0);
  in.dmSize = 20;  // ends before dmFields
  EXPECT_LT(DocumentPropertiesA(0, 0, const_cast<LPSTR>(kLaser), &out, &in, DM_IN_BUFFER | DM_OUT_BUFFER), 0);
  EXPECT_LT(DocumentPropertiesA(0, 0, const_cast<LPSTR>(kLaser), nullptr, nullptr, DM_OUT_BUFFER), 0);
  // A short DEVMODEA counts only the members it holds: dmOrientation lies past its end here.
  in.dmSize = offsetof(DEVMODEA, dmOrientation);
  in.dmFields = DM_ORIENTATION;
  in.dmOrientation = DMORIENT_LANDSCAPE;
  EXPECT_EQ(Merged(kLaser, in).dmOrientation, DMORIENT_PORTRAIT);
}

TEST_F(DeviceModeTest, DeviceCapabilitiesTellsWhetherThePrinterMakesTheCopies) {
  EXPECT_EQ(DeviceCapabilitiesA(kLaser, "CUPS:Test Laser", DC_COPIES, nullptr, nullptr), 99);
  EXPECT_EQ(DeviceCapabilitiesA(kPdfPrinterName, kPdfPrinterPort, DC_COPIES, nullptr, nullptr), 1);
  EXPECT_EQ(DeviceCapabilitiesA("No Such Printer", nullptr, DC_COPIES, nullptr, nullptr), -1);
  EXPECT_EQ(DeviceCapabilitiesA(kLaser, nullptr, 9999, nullptr, nullptr), -1);
}

TEST_F(DeviceModeTest, DevNamesBlocksGiveBackTheirNames) {
  HGLOBAL block = MakeDevNamesBlock(kPrinterDriverName, "プリンタ", "CUPS:x", true);
  std::string driver, device, port;
  ASSERT_TRUE(ReadDevNamesBlock(block, &driver, &device, &port));
  EXPECT_EQ(driver, kPrinterDriverName);
  EXPECT_EQ(device, "プリンタ");
  EXPECT_EQ(port, "CUPS:x");
  auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
  EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
  EXPECT_STREQ(reinterpret_cast<char*>(names) + names->wDeviceOffset, "プリンタ");
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST_F(DeviceModeTest, DamagedDevNamesAndDevModeBlocksAreRefused) {
  struct Damage {
    const char* what;
    void (*apply)(std::vector<BYTE>&);
  } damages[] = {
      {"an offset inside the header", [](std::vector<BYTE>& b) { b[2] = 4; b[3] = 0; }},
      {"an offset past the end", [](std::vector<BYTE>& b) { b[4] = 0xF0; b[5] = 0; }},
      {"a name without its end", [](std::vector<BYTE>& b) { b.back() = 'x'; }},
      {"shorter than the header", [](std::vector<BYTE>& b) { b.resize(6); }},
  };
  HGLOBAL good = MakeDevNamesBlock("winspool", "P", "Q", false);
  std::vector<BYTE> original(GlobalSize(good));
  std::memcpy(original.data(), GlobalLock(good), original.size());
  GlobalUnlock(good);
  GlobalFree(good);
  for (const Damage& d : damages) {
    std::vector<BYTE> bytes = original;
    d.apply(bytes);
    HGLOBAL block = GlobalAlloc(GHND, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    EXPECT_FALSE(ReadDevNamesBlock(block, nullptr, nullptr, nullptr)) << d.what;
    GlobalFree(block);
  }
  EXPECT_FALSE(ReadDevNamesBlock(0, nullptr, nullptr, nullptr));

  DEVMODEA devMode{};
  devMode.dmSize = sizeof devMode;
  devMode.dmCopies = 4;
  HGLOBAL mode = MakeDevModeBlock(devMode);
  DEVMODEA read{};
  ASSERT_TRUE(ReadDevModeBlock(mode, &read));
  EXPECT_EQ(read.dmCopies, 4);
  auto* stored = static_cast<DEVMODEA*>(GlobalLock(mode));
  stored->dmSize = sizeof(DEVMODEA) + 100;  // claims more than the block holds
  GlobalUnlock(mode);
  EXPECT_FALSE(ReadDevModeBlock(mode, &read));
  GlobalFree(mode);
  HGLOBAL tiny = GlobalAlloc(GHND, 10);
  EXPECT_FALSE(ReadDevModeBlock(tiny, &read));
  GlobalFree(tiny);
}

}  // namespace

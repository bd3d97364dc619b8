// The printer driver library, loaded by the driver name of a printer's DEVNAMES as programs
// load it to let the driver make the copies.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/ui.h"

namespace {

TEST(PrinterDriverTest, TheDriverLibraryAnswersForThePrintersAsTheSpoolerDoes) {
  std::string file = std::string(kPrinterDriverName) + ".DRV";
  HMODULE driver = LoadLibraryA(file.c_str());
  ASSERT_NE(driver, 0u) << file;
  auto extDeviceMode = reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"));
  auto deviceCapabilities = reinterpret_cast<LPFNDEVCAPS>(GetProcAddress(driver, "DeviceCapabilities"));
  ASSERT_NE(extDeviceMode, nullptr);
  ASSERT_NE(deviceCapabilities, nullptr);

  char device[] = "PDF";
  char port[] = "PDF:";
  EXPECT_EQ(extDeviceMode(0, driver, nullptr, device, port, nullptr, nullptr, 0), sizeof(DEVMODEA));
  DEVMODEA in{}, out{};
  in.dmSize = sizeof in;
  in.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  in.dmOrientation = DMORIENT_LANDSCAPE;
  in.dmPaperSize = DMPAPER_B5;
  in.dmCopies = 3;
  EXPECT_EQ(extDeviceMode(0, driver, &out, device, port, &in, nullptr, DM_IN_BUFFER | DM_OUT_BUFFER), UINT(IDOK));
  EXPECT_EQ(out.dmPaperSize, DMPAPER_B5);
  EXPECT_EQ(out.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(out.dmCopies, 1);  // the PDF printer leaves the copies to the program
  EXPECT_EQ(deviceCapabilities(device, port, DC_COPIES, nullptr, nullptr), 1u);
  char unknown[] = "No Such Printer";
  EXPECT_EQ(int(extDeviceMode(0, driver, &out, unknown, port, nullptr, nullptr, DM_OUT_BUFFER)), -1);
  EXPECT_EQ(int(deviceCapabilities(unknown, port, DC_COPIES, nullptr, nullptr)), -1);
  FreeLibrary(driver);
}

}  // namespace

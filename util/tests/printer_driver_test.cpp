// The printer driver lookup the modules and the printing library share: the driver the
// printer's DEVNAMES names is loaded, and a job's copies go to it
// when it makes them itself; drivers without an entry, missing drivers and names with a folder
// leave the copies to the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "platform/ui/device_mode.h"
#include "util/print/printer_driver.h"

namespace {

// The schedule module loaded the driver its DEVNAMES named and handed the copies over only
// when the driver had both entries; the printing library loaded the layer's driver whatever
// DEVNAMES named (refusing a printer of another driver) and handed them over on
// DeviceCapabilities alone. The one lookup loads the named driver and takes the printing
// library's rule for the entries:
//   DEVNAMES driver          entries, copies          schedule before   printing before     now
//   testcopies (99 copies)   both                     driver copies     printer refused     driver copies
//   testcapsonly (99)        DeviceCapabilities       module draws      printer refused     driver copies
//   testonecopy (1)          both                     module draws      printer refused     module draws
//   testmissing              no library               module draws      printer refused     module draws, false
//   a name with a folder     (not loaded)             loaded it         printer refused     not loaded, false
// The device mode takes the merged fields whether or not the driver loads, and fields set
// beyond them (the form name) stay, as the printing library did; the schedule module had set
// the field mask to the merged fields alone, and only with a driver that had ExtDeviceMode.
// The printing library's printer check asks that the named driver loads.
TEST(PrinterDriver, TheCopiesGoToTheDriverTheDevNamesName) {
  struct Case {
    const char* driver;
    bool loaded;
    bool driverCopies;
    int merges;  // device modes the driver was given to merge
  };
  const Case cases[] = {
      {"testcopies", true, true, 1},
      {"testcapsonly", true, true, 0},
      {"testonecopy", true, false, 1},
      {"testmissing", false, false, 0},
      {"../bin/testcopies", false, false, 0},
      {"", false, false, 0},
  };
  // Held here so that the drivers' counts outlive each lookup.
  HMODULE held[] = {LoadLibraryA((ProgramFolder() + "/testcopies.DRV").c_str()),
                    LoadLibraryA((ProgramFolder() + "/testcapsonly.DRV").c_str()),
                    LoadLibraryA((ProgramFolder() + "/testonecopy.DRV").c_str())};
  for (HMODULE module : held) ASSERT_NE(module, HMODULE(0));
  auto merges = [&](const std::string& driver) {
    for (HMODULE module : held) {
      char name[MAX_PATH] = {};
      GetModuleFileNameA(module, name, sizeof name);
      if (std::string(name).find("/" + driver + ".so") == std::string::npos) continue;
      using Count = int (*)();
      return reinterpret_cast<Count>(GetProcAddress(module, "MergeCount"))();
    }
    return 0;
  };
  for (const Case& c : cases) {
    const PrinterNames names{c.driver, "プリンタ", "CUPS:x"};
    const int mergesBefore = merges(c.driver);
    DEVMODEA devMode{};
    devMode.dmSize = sizeof devMode;
    devMode.dmFields = DM_FORMNAME;
    devMode.dmCopies = 1;
    int copies = 4;
    EXPECT_EQ(HandCopiesToDriver(0, names, &devMode, &copies), c.loaded) << c.driver;
    EXPECT_EQ(copies, c.driverCopies ? 1 : 4) << c.driver;
    EXPECT_EQ(devMode.dmCopies, c.driverCopies ? 4 : 1) << c.driver;
    EXPECT_EQ(devMode.dmFields & kDriverMergedFields, kDriverMergedFields) << c.driver;
    EXPECT_NE(devMode.dmFields & DM_FORMNAME, 0u) << c.driver;
    EXPECT_EQ(merges(c.driver) - mergesBefore, c.merges) << c.driver;
  }
  for (HMODULE module : held) FreeLibrary(module);
}

TEST(PrinterDriver, WithoutACountTheDriverMakesOneCopy) {
  DEVMODEA devMode{};
  devMode.dmCopies = 7;
  EXPECT_TRUE(HandCopiesToDriver(0, PrinterNames{"testcopies", "P", ""}, &devMode, nullptr));
  EXPECT_EQ(devMode.dmCopies, 1);
}

TEST(PrinterDriver, TheLayersDriverAnswersForItsPrinters) {
  PrinterDriver driver(kPrinterDriverName);
  ASSERT_TRUE(driver.loaded());
  EXPECT_NE(driver.extDeviceMode(), nullptr);
  EXPECT_NE(driver.deviceCapabilities(), nullptr);
  // An unknown printer cannot tell.
  EXPECT_EQ(driver.MostCopies(PrinterNames{kPrinterDriverName, "no such printer", ""}), -1);
}

TEST(PrinterDriver, TheNamesOfADevNamesBlock) {
  HGLOBAL block = MakeDevNamesBlock("testcopies", "プリンタ", "CUPS:x", true);
  ASSERT_NE(block, HGLOBAL(0));
  PrinterNames names;
  ASSERT_TRUE(ReadPrinterNames(block, &names));
  EXPECT_EQ(names.driver, "testcopies");
  EXPECT_EQ(names.device, "プリンタ");
  EXPECT_EQ(names.port, "CUPS:x");
  GlobalFree(block);
  EXPECT_FALSE(ReadPrinterNames(0, &names));
}

}  // namespace

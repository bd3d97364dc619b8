// The libraries that ship in the program's folder: the path a bare name gets there, the names
// that lead elsewhere refused, and a library of the same name beside the folder or on the
// loader's path never taken in its place; the modules of the host's function list that are
// there.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/library_frame.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "util/program_library.h"
#include "util/tests/comm_library/comm_library.h"

namespace {

namespace fs = std::filesystem;

class ProgramLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    built_ = ProgramFolder();
    fs::create_directory(Program());
    variables_.Set("VRN_PROGRAM_DIR", Program().c_str());
  }
  // The program's folder ends in "bin", as an installed one does: a path joined without a
  // separator lands beside it, in "<parent>/bin…".
  std::string Program() const { return scratch_.Path("bin"); }
  void Install(const std::string& path) const { fs::copy_file(fs::path(built_) / "testcomm.so", path); }
  static std::string FileOf(HMODULE library) {
    char name[1024] = {};
    GetModuleFileNameA(library, name, sizeof name);
    return name;
  }

  ScratchFolder scratch_;
  ScopedVariables variables_;
  std::string built_;
};

}  // namespace

TEST_F(ProgramLibraryTest, ABareNameIsJoinedToTheProgramsFolderAndNothingElseIs) {
  struct Case {
    const char* file;
    bool inFolder;
  } cases[] = {
      {"VRNCOMM.DLL", true}, {"vrnadprn.dll", true}, {"a b.dll", true},
      {"", false},           {".", false},           {"..", false},
      {"sub/x.dll", false},  {"..\\x.dll", false},   {"C:x.dll", false},
      {"/lib/x.so", false},  {"\\x.dll", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramFolderFile(c.file), c.inFolder ? Program() + "/" + c.file : std::string()) << c.file;
  }
  EXPECT_EQ(ProgramFolderFile(nullptr), "");
}

TEST_F(ProgramLibraryTest, TheLibraryInTheProgramsFolderIsLoadedByItsWindowsName) {
  Install(Program() + "/vrncomm.so");
  EXPECT_TRUE(ProgramLibraryExists("VRNCOMM.DLL"));
  HMODULE library = LoadProgramLibrary("VRNCOMM.DLL");
  ASSERT_NE(library, 0u);
  EXPECT_EQ(FileOf(library), Program() + "/vrncomm.so");
  EXPECT_NE(GetProcAddress(library, "CallDial"), nullptr);
  FreeLibrary(library);
}

TEST_F(ProgramLibraryTest, ALibraryOutsideTheProgramsFolderIsNeverTaken) {
  // Beside the folder under the joined-up name, and one folder up under the plain name.
  Install(scratch_.Path("binvrncomm.so"));
  Install(scratch_.Path("vrncomm.so"));
  EXPECT_FALSE(ProgramLibraryExists("VRNCOMM.DLL"));
  EXPECT_EQ(LoadProgramLibrary("VRNCOMM.DLL"), 0u);
  EXPECT_EQ(LoadProgramLibrary("../vrncomm.so"), 0u);
  EXPECT_EQ(LoadProgramLibrary((scratch_.Path("vrncomm.so")).c_str()), 0u);
  EXPECT_FALSE(ProgramLibraryExists("../vrncomm.so"));
}

TEST_F(ProgramLibraryTest, AModuleIsInstalledWhenTheFunctionListNamesItAndItsLibraryIsInTheFolder) {
  Install(Program() + "/vrnsched.so");
  Install(scratch_.Path("vrnmemo.so"));  // beside the folder only
  auto definition = [](uint16_t type, const char* file) {
    FunctionDefRecord record{};
    record.functionType = type;
    std::strncpy(record.fileName, file, sizeof record.fileName - 1);
    return record;
  };
  const std::vector<FunctionDefRecord> definitions = {
      definition(kScheduleModuleFunction, "VRNSCHED.DLL"),
      definition(kAddressModuleFunction, "VRNADRS.DLL"),  // named, not there
      definition(kMemoModuleFunction, "../vrnmemo.so"),   // leads out of the folder
  };
  ASSERT_TRUE(InitDBFile(0));
  auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  const HGLOBAL saved = prefs->functions;
  const uint16_t savedCount = prefs->functionCount;
  HGLOBAL block = GlobalAlloc(GHND, definitions.size() * sizeof(FunctionDefRecord));
  std::memcpy(GlobalLock(block), definitions.data(), definitions.size() * sizeof(FunctionDefRecord));
  GlobalUnlock(block);
  prefs->functions = block;
  prefs->functionCount = uint16_t(definitions.size());
  EXPECT_TRUE(FunctionModuleInstalled(kScheduleModuleFunction));
  EXPECT_FALSE(FunctionModuleInstalled(kAddressModuleFunction));
  EXPECT_FALSE(FunctionModuleInstalled(kMemoModuleFunction));
  // A count beyond the block reads only the definitions the block holds.
  prefs->functionCount = 500;
  EXPECT_TRUE(FunctionModuleInstalled(kScheduleModuleFunction));
  prefs->functionCount = 0;
  EXPECT_FALSE(FunctionModuleInstalled(kScheduleModuleFunction));
  prefs->functions = saved;
  prefs->functionCount = savedCount;
  GlobalFree(block);
  TerminateDBFile();
}

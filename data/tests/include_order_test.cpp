// The parts of the data library include one another one way: no file includes a header of a
// part above its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The parts, and what each may include besides itself: the base part nothing, settings the base,
// server both, store those and the engine; the library's start and end and the tests of the
// whole library lie above every part.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"core", {}},
    {"engine", {}},
    {"settings", {"core"}},
    {"server", {"core", "settings"}},
    {"store", {"core", "settings", "server", "engine"}},
    {"top", {"core", "settings", "server", "store", "engine"}},
};

// The part of a file or header named by its path from the top of the tree ("data/store/x.h"),
// or empty for a path outside the data library.
std::string PartOf(const std::string& path) {
  if (path.rfind("data/", 0) != 0) return "";
  std::string rest = path.substr(5);
  size_t slash = rest.find('/');
  std::string first = slash == std::string::npos ? "" : rest.substr(0, slash);
  if (kMayInclude.count(first) != 0 && first != "top") return first;
  return "top";  // files of data/ itself and the library's own tests
}

// "file includes header" when that breaks the order, else empty.
std::string Violation(const std::string& file, const std::string& header) {
  std::string own = PartOf(file);
  std::string included = PartOf(header);
  if (own.empty() || included.empty() || included == own) return "";
  if (kMayInclude.at(own).count(included) != 0) return "";
  return file + " (" + own + ") includes " + header + " (" + included + ")";
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> headers;
  for (std::string line; std::getline(in, line);) {
    const std::string mark = "#include \"";
    if (line.rfind(mark, 0) != 0) continue;
    size_t end = line.find('"', mark.size());
    if (end != std::string::npos) headers.push_back(line.substr(mark.size(), end - mark.size()));
  }
  return headers;
}

TEST(IncludeOrder, ReportsEveryIncludeOfAPartAbove) {
  struct Case {
    const char* file;
    const char* header;
    bool allowed;
  };
  const Case cases[] = {
      {"data/core/file_error.cpp", "data/core/file_error.h", true},
      {"data/core/debug_log.cpp", "data/settings/prefs_store.h", false},
      {"data/core/tests/x_test.cpp", "data/store/record_read.h", false},
      {"data/core/x.cpp", "data/engine/records.h", false},
      {"data/engine/records.cpp", "data/core/file_error.h", false},
      {"data/settings/prefs_store.cpp", "data/core/file_error.h", true},
      {"data/settings/x.cpp", "data/server/record_keys.h", false},
      {"data/settings/tests/x_test.cpp", "data/store/tests/record_bytes.h", false},
      {"data/server/net_client.cpp", "data/settings/app_prefs.h", true},
      {"data/server/net_client.cpp", "data/library_frame.h", false},
      {"data/server/x.cpp", "data/store/open_data_type.h", false},
      {"data/store/record_write.cpp", "data/server/net_client.h", true},
      {"data/store/x.cpp", "data/engine/records.h", true},
      {"data/store/x.cpp", "data/library_frame.h", false},
      {"data/store/tests/x_test.cpp", "data/settings/tests/default_prefs.h", true},
      {"data/library_frame.cpp", "data/store/left_open_files.h", true},
      {"data/tests/x_test.cpp", "data/library_frame.h", true},
      {"data/store/x.cpp", "platform/base/files.h", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Violation(c.file, c.header).empty(), c.allowed) << c.file << " " << c.header;
}

TEST(IncludeOrder, EveryFileOfTheDataLibraryIncludesOnlyItsOwnPartAndThoseBelow) {
  const fs::path top = VRN_SOURCE_DIR;
  std::vector<std::string> violations;
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / "data")) {
    std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    std::string file = fs::relative(entry.path(), top).generic_string();
    for (const std::string& header : QuotedIncludes(entry.path())) {
      std::string violation = Violation(file, header);
      if (!violation.empty()) violations.push_back(violation);
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_EQ(violations, std::vector<std::string>{});
}

}  // namespace

// A converter plug-in for the tests, built in several forms (FAKE_CONVERTER_…): what it offers,
// which operations it has. Each call it gets is appended as a line to the file that
// VRN_FAKE_CONVERTER_LOG names: the operation, its label, the path (or "null") and the data
// library's division check mode during the call.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/store/division_table.h"
#include "platform/base/types.h"

namespace {

#if defined(FAKE_CONVERTER_OFFERING_A)
constexpr char kLabel[] = "ﾌｪｲｸA形式ﾌｧｲﾙ";
constexpr char kFilter[] = "ﾌｪｲｸA(*.FKA)|*.FKA||";
#define FAKE_EXPORTS 1
#elif defined(FAKE_CONVERTER_OFFERING_B)
constexpr char kLabel[] = "ﾌｪｲｸB形式ﾌｧｲﾙ";
constexpr char kFilter[] = "ﾌｪｲｸB(*.FKB)|*.FKB||";
#define FAKE_EXPORTS 1
#elif defined(FAKE_CONVERTER_IMPORT_ONLY)
constexpr char kLabel[] = "読み込み専用形式";
constexpr char kFilter[] = "読込(*.FKI)|*.FKI||";
#define FAKE_EXPORTS 0
#elif defined(FAKE_CONVERTER_NO_FILE)
constexpr char kLabel[] = "ﾌｧｲﾙなし連携";
constexpr char kFilter[] = "";
#define FAKE_EXPORTS 1
#elif defined(FAKE_CONVERTER_DECLINING)
constexpr char kLabel[] = "辞退する形式";
constexpr char kFilter[] = "辞退(*.FKD)|*.FKD||";
#define FAKE_EXPORTS 1
#define FAKE_DECLINES 1
#endif

void Log(const char* operation, const char* path) {
  const char* log = std::getenv("VRN_FAKE_CONVERTER_LOG");
  if (log == nullptr) return;
  if (FILE* file = std::fopen(log, "a")) {
    std::fprintf(file, "%s %s %s %d\n", operation, kLabel, path != nullptr ? path : "null", GetDivisionCheckMode());
    std::fclose(file);
  }
}

}  // namespace

extern "C" {

int ExtGetStr(char* filter, char* label) {
  std::strcpy(filter, kFilter);
  std::strcpy(label, kLabel);
#ifdef FAKE_DECLINES
  return 1;
#else
  return 0;
#endif
}

int ExtFileImport(HWND, const char* path) {
  Log("import", path);
  return 0;
}

#if FAKE_EXPORTS
int ExtFileExport(HWND, const char* path) {
  Log("export", path);
  return 0;
}
#endif
}

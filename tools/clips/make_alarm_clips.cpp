// make_alarm_clips FOLDER: writes the alarm window's clip into the animation folder FOLDER
// under every name of the built-in animation sets, each set in its style's folder.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "tools/clips/alarm_clip.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".new";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  return ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_alarm_clips FOLDER\n");
    return 2;
  }
  // The sets of the alarm preferences' defaults: one file for every picture of a normal style,
  // nine numbered ones for a hobby style.
  struct Set {
    const char* folder;
    const char* same;
    const char* prefix;
  };
  static constexpr Set kSets[] = {
      {"Normal1", "NALERM01.AVI", nullptr}, {"Normal2", "MALERM01.AVI", nullptr},
      {"Hobby1", nullptr, "BALERM"},        {"Hobby2", nullptr, "FALERM"}};
  const std::vector<uint8_t> clip = AlarmClockClipAvi();
  const std::string root = argv[1];
  mkdir(root.c_str(), 0755);
  for (const Set& set : kSets) {
    const std::string folder = root + "/" + set.folder;
    mkdir(folder.c_str(), 0755);
    for (int n = 1; n <= (set.same != nullptr ? 1 : 9); ++n) {
      char name[32];
      if (set.same != nullptr) {
        std::snprintf(name, sizeof name, "%s", set.same);
      } else {
        std::snprintf(name, sizeof name, "%s%02d.AVI", set.prefix, n);
      }
      if (!WriteFile(folder + "/" + name, clip)) {
        std::fprintf(stderr, "make_alarm_clips: cannot write %s/%s\n", folder.c_str(), name);
        return 1;
      }
    }
  }
  return 0;
}

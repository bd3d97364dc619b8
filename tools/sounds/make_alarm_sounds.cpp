// make_alarm_sounds FOLDER: writes the alarm sounds into the sound folder FOLDER.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tools/sounds/alarm_sound.h"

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
    std::fprintf(stderr, "usage: make_alarm_sounds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  mkdir(folder.c_str(), 0755);
  const struct {
    const char* name;
    AlarmSound sound;
  } sounds[] = {{"BELL.WAV", AlarmSound::Bell}, {"CHIME.WAV", AlarmSound::Chime}};
  for (const auto& entry : sounds) {
    if (!WriteFile(folder + "/" + entry.name, AlarmSoundWave(entry.sound))) {
      std::fprintf(stderr, "make_alarm_sounds: cannot write %s/%s\n", folder.c_str(), entry.name);
      return 1;
    }
  }
  return 0;
}

// make_trash_sound OUTPUT.h: writes the main window's dust-chute sound as the bytes of its RIFF
// wave file, for the main program's resource library to carry as its "WAVE" resource.
#include <cstdio>
#include <string>

#include "tools/byte_tables/byte_table_source.h"
#include "tools/sounds/trash_sound.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_trash_sound OUTPUT.h\n");
    return 2;
  }
  std::string text =
      "// Made at build time by tools/sounds/make_trash_sound: the main window's dust-chute sound,\n"
      "// a RIFF wave file.\n#pragma once\n\n";
  text += ByteTableSource("kTrashSoundWave", TrashSoundWave());
  std::string fault;
  if (!WriteSourceIfChanged(argv[1], text, &fault)) {
    std::fprintf(stderr, "make_trash_sound: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

// make_trash_can_clips OUTPUT.h: writes the main window's trash can clips, each as the bytes of
// its AVI file under its design, for the main program's resource library to carry as its "AVI"
// resources.
#include <cstdio>
#include <string>

#include "tools/byte_tables/byte_table_source.h"
#include "tools/clips/trash_can_clip.h"

namespace {

constexpr int kDesigns = 4;  // the standard design and designs 1 to 3

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_trash_can_clips OUTPUT.h\n");
    return 2;
  }
  std::string text =
      "// Made at build time by tools/clips/make_trash_can_clips: the main window's trash can\n"
      "// clips, run-length encoded AVI files by design.\n#pragma once\n\n";
  std::string table =
      "\nstruct TrashCanClipBytes {\n  int design;\n  const unsigned char* bytes;\n  unsigned int size;\n};\n\n"
      "// Every design, the standard one first.\ninline constexpr TrashCanClipBytes kTrashCanClips[] = {\n";
  for (int design = 0; design < kDesigns; ++design) {
    const std::string name = "kTrashCanClip" + std::to_string(design);
    text += ByteTableSource(name, TrashCanClipAvi(design));
    table += "    {" + std::to_string(design) + ", " + name + ", " + name + "_size},\n";
  }
  text += table + "};\n";
  std::string fault;
  if (!WriteSourceIfChanged(argv[1], text, &fault)) {
    std::fprintf(stderr, "make_trash_can_clips: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

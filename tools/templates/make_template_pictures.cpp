// make_template_pictures OUTPUT.h: writes the template pictures of address printing, each as the
// bytes of its placeable metafile under its template id, for the picture library to carry as its
// "METAFILE" resources.
#include <cstdio>
#include <string>

#include "tools/byte_tables/byte_table_source.h"
#include "tools/templates/template_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_template_pictures OUTPUT.h\n");
    return 2;
  }
  std::string text =
      "// Made at build time by tools/templates/make_template_pictures: the template pictures of\n"
      "// address printing, placeable metafiles by template id.\n#pragma once\n\n";
  std::string table =
      "\nstruct TemplatePictureBytes {\n  int id;\n  const unsigned char* bytes;\n  unsigned int size;\n};\n\n"
      "// Every template id, ascending.\ninline constexpr TemplatePictureBytes kTemplatePictures[] = {\n";
  for (int id : TemplatePictureIds()) {
    const std::string name = "kTemplatePicture" + std::to_string(id);
    text += ByteTableSource(name, TemplatePicture(id));
    table += "    {" + std::to_string(id) + ", " + name + ", " + name + "_size},\n";
  }
  text += table + "};\n";
  std::string fault;
  if (!WriteSourceIfChanged(argv[1], text, &fault)) {
    std::fprintf(stderr, "make_template_pictures: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

// make_card_picture OUTPUT.h: writes the business card of the address book's card view as the
// bytes of its packed DIB, for the address module to carry as its bitmap resource.
#include <cstdio>
#include <string>

#include "tools/byte_tables/byte_table_source.h"
#include "tools/cards/card_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_card_picture OUTPUT.h\n");
    return 2;
  }
  std::string text =
      "// Made at build time by tools/cards/make_card_picture: the address book's business card,\n"
      "// a packed DIB.\n#pragma once\n\n";
  text += ByteTableSource("kCardPictureDib", CardPictureDib());
  std::string fault;
  if (!WriteSourceIfChanged(argv[1], text, &fault)) {
    std::fprintf(stderr, "make_card_picture: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

// make_clock_pictures OUTPUT.h: writes the clock's pictures as the bytes of their packed DIBs,
// for the alarm program and its companion library to carry as bitmap resources.
#include <cstdio>
#include <string>

#include "tools/byte_tables/byte_table_source.h"
#include "tools/clocks/clock_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_clock_pictures OUTPUT.h\n");
    return 2;
  }
  std::string text =
      "// Made at build time by tools/clocks/make_clock_pictures: the clock's faces, buttons and\n"
      "// dial, packed DIBs.\n#pragma once\n\n";
  text += ByteTableSource("kFaceBackgroundDib", FaceBackgroundDib());
  text += ByteTableSource("kBandDib", BandDib());
  text += ByteTableSource("kAmPmDib", AmPmDib());
  text += ByteTableSource("kDigitStripDib", DigitStripDib());
  text += ByteTableSource("kColonDib", ColonDib());
  text += ByteTableSource("kAlarmButtonDib", AlarmButtonDib());
  text += ByteTableSource("kDeskMemoButtonDib", DeskMemoButtonDib());
  text += ByteTableSource("kDialBackgroundDib", DialBackgroundDib());
  text += ByteTableSource("kDialPictureDib", DialPictureDib());
  text += ByteTableSource("kDialMaskDib", DialMaskDib());
  std::string fault;
  if (!WriteSourceIfChanged(argv[1], text, &fault)) {
    std::fprintf(stderr, "make_clock_pictures: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

// Writes the customer-barcode font the printing library registers: make_barcode_font <file>.
#include <cstdio>
#include <fstream>

#include "tools/fonts/customer_barcode_font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_barcode_font <font file>\n");
    return 2;
  }
  const std::string bytes = WriteTrueTypeFont(CustomerBarcodeFont());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // The stream is tested once, after closing: a failed open or write leaves it failed, and closing
  // flushes the last buffered bytes, so a full disk shows up here too.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_barcode_font: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

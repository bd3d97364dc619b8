// A stand-in of the customer-barcode library: the postal code chooses the answer ("1" bad
// arguments, "2" code and address disagree, "10" no dictionary, "11" unknown code, anything
// else built) and every answer but 1 and 2 writes the same barcode. It counts its loads.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int g_loads = 0;

struct Counter {
  Counter() {
    const char* path = std::getenv("FAKE_BARXLAT_LOADS");
    ++g_loads;
    if (path != nullptr) {
      if (FILE* f = std::fopen(path, "a")) {
        std::fputs("load\n", f);
        std::fclose(f);
      }
    }
  }
} counter;

}  // namespace

extern "C" __attribute__((visibility("default"))) int AdrsToBarCode(const char* postalCode, const char*,
                                                                    char* barcode, int) {
  const int result = std::atoi(postalCode);
  if (result == 1 || result == 2) return result;
  std::memcpy(barcode, "!1000013-3-2-503&&&&&9\"", 24);
  return result == 10 || result == 11 ? result : 0;
}

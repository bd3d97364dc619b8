// The lines of barxlat's trace file, for the tests to compare.
#pragma once

#include <string>
#include <vector>

#include "postal/barxlat/barcode_trace.h"
#include "testsupport/scratch_folder.h"

inline std::vector<std::string> TraceLines() {
  std::vector<std::string> lines;
  std::string text = ReadWholeFile(BarcodeTracePath());
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

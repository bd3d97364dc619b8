// A white page in a memory device context, for tests that draw through the layer's GDI and
// measure what landed on the raster: ink is any pixel darker than mid-grey.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

class DcRaster {
 public:
  DcRaster(int width, int height);
  ~DcRaster();
  DcRaster(const DcRaster&) = delete;
  DcRaster& operator=(const DcRaster&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Reads the page back from the bitmap; call after drawing, before looking.
  void Capture();
  bool Ink(int x, int y) const;
  // The bounding box of the ink inside `area` (the whole page by default); empty when none.
  RECT InkBox() const;
  RECT InkBox(const RECT& area) const;
  // The runs of ink columns (left, right exclusive) of a row band [top, bottom).
  std::vector<std::pair<int, int>> InkColumns(int top, int bottom) const;
  // Keeps the page as <name>.png in the folder VRN_SNAPSHOT_DIR names, when it names one.
  void Save(const std::string& name) const;

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  std::vector<unsigned char> pixels_;  // BGRA, top row first
};

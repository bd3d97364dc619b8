#include "platform/ui/tests/pdf_probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/base/folders.h"
#include "platform/ui/gdi.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

}  // namespace

std::vector<std::pair<double, double>> PdfPageSizes(const std::string& path) {
  std::vector<std::pair<double, double>> sizes;
  std::istringstream info(Run("pdfinfo -f 1 -l 9999 " + Quoted(path) + " 2>/dev/null"));
  std::string line;
  while (std::getline(info, line)) {
    // "Page    1 size: 283.465 x 419.528 pts"
    size_t at = line.find(" size: ");
    if (line.rfind("Page", 0) != 0 || at == std::string::npos) continue;
    double width = 0, height = 0;
    if (std::sscanf(line.c_str() + at + 7, "%lf x %lf", &width, &height) == 2) sizes.emplace_back(width, height);
  }
  return sizes;
}

GreyImage RenderPdfPage(const std::string& path, int page, int dpi, const std::string& name) {
  return RenderPdfPage(path, page, double(dpi), double(dpi), name);
}

GreyImage RenderPdfPage(const std::string& path, int page, double dpiX, double dpiY, const std::string& name) {
  GreyImage image;
  std::string base = path + ".render";
  std::string pages = " -f " + std::to_string(page) + " -l " + std::to_string(page);
  const std::string resolution = " -rx " + std::to_string(dpiX) + " -ry " + std::to_string(dpiY);
  Run("pdftoppm -gray -singlefile" + resolution + pages + " " + Quoted(path) + " " + Quoted(base));
  std::ifstream file(base + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  file >> magic >> image.width >> image.height >> maxValue;
  file.get();
  if (!file || magic != "P5" || maxValue != 255 || image.width <= 0 || image.height <= 0) return GreyImage();
  image.pixels.resize(size_t(image.width) * size_t(image.height));
  file.read(reinterpret_cast<char*>(image.pixels.data()), std::streamsize(image.pixels.size()));
  if (!file) return GreyImage();
  std::remove((base + ".pgm").c_str());
  const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
  if (folder != nullptr && folder[0] != '\0' && MakeFolders(folder, 0755)) {
    Run("pdftoppm -png -singlefile" + resolution + pages + " " + Quoted(path) + " " +
        Quoted(std::string(folder) + "/" + name));
  }
  return image;
}

GreyImage RenderPdfPageAsPreview(const std::string& path, int page, int dpi, int sheetWidth, int sheetHeight,
                                 int width, int height, const std::string& name) {
  // A hair finer than the bitmap's scale: poppler draws an image one pixel wider when its edge
  // falls exactly on a pixel's edge, as the sheet's edge does at the bitmap's own scale.
  const double finer = 1 - 1e-7;
  GreyImage rendered = RenderPdfPage(path, page, finer * width * dpi / sheetWidth, finer * height * dpi / sheetHeight, name);
  if (rendered.width == 0) return rendered;
  GreyImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(size_t(width) * size_t(height), 255);
  for (int y = 0; y < std::min(height, rendered.height); ++y)
    for (int x = 0; x < std::min(width, rendered.width); ++x) image.pixels[size_t(y) * size_t(width) + size_t(x)] = rendered.At(x, y);
  return image;
}

GreyImage GreyOfBitmap(HBITMAP bitmap) {
  BITMAP description{};
  GetObjectA(bitmap, sizeof description, &description);
  GreyImage image;
  image.width = description.bmWidth;
  image.height = description.bmHeight;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<BYTE> bits(size_t(image.width) * size_t(image.height) * 4);
  HDC screen = GetDC(0);
  GetDIBits(screen, bitmap, 0, UINT(image.height), bits.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(0, screen);
  image.pixels.resize(size_t(image.width) * size_t(image.height));
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const BYTE* p = &bits[i * 4];
    image.pixels[i] = static_cast<unsigned char>((p[0] * 11 + p[1] * 59 + p[2] * 30) / 100);
  }
  return image;
}

double InkMismatch(const GreyImage& a, const GreyImage& b, int cell, int threshold) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return 1.0;
  int cells = 0, differ = 0;
  for (int top = 0; top < a.height; top += cell) {
    for (int left = 0; left < a.width; left += cell) {
      bool inkA = false, inkB = false;
      for (int y = top; y < std::min(top + cell, a.height); ++y) {
        for (int x = left; x < std::min(left + cell, a.width); ++x) {
          inkA = inkA || a.At(x, y) < threshold;
          inkB = inkB || b.At(x, y) < threshold;
        }
      }
      ++cells;
      differ += inkA != inkB ? 1 : 0;
    }
  }
  return double(differ) / cells;
}

int LargestGreyDifference(const GreyImage& a, const GreyImage& b, const RECT* ignored) {
  if (a.width != b.width || a.height != b.height) return 255;
  int largest = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (ignored != nullptr && x >= ignored->left && x < ignored->right && y >= ignored->top && y < ignored->bottom) continue;
      largest = std::max(largest, std::abs(int(a.At(x, y)) - int(b.At(x, y))));
    }
  }
  return largest;
}

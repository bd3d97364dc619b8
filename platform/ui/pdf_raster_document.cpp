#include "platform/ui/pdf_raster_document.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <thread>

namespace {

bool AllGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QRgb dot = row[x];
      if (qRed(dot) != qGreen(dot) || qGreen(dot) != qBlue(dot)) return false;
    }
  }
  return true;
}

std::string Number(double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  if (error != std::errc()) return "0";
  std::string s(text, end);
  // Trailing zeros say nothing.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// A text string of the document information: UTF-16 with its byte-order mark, in hex.
std::string TextString(const std::string& utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string hex = "<FEFF";
  for (char16_t unit : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU16String()) {
    for (int shift : {12, 8, 4, 0}) hex += kHex[(unit >> shift) & 0xF];
  }
  return hex + ">";
}

// The file's objects in order, each remembered by where it starts.
class PdfBuilder {
 public:
  PdfBuilder() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
  void Object(int number, const std::string& body) {
    Start(number);
    out_ += body;
    out_ += "\nendobj\n";
  }
  void Stream(int number, const std::string& dictionary, const std::string& data) {
    Start(number);
    out_ += "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
  }
  std::string Finish(int root, int info) {
    size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets_) {
      char line[24];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + Ref(root) +
            " /Info " + Ref(info) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }
  static std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

 private:
  void Start(int number) {
    if (offsets_.size() < size_t(number)) offsets_.resize(size_t(number));
    offsets_[size_t(number) - 1] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n";
  }
  std::string out_;
  std::vector<size_t> offsets_;  // of objects 1, 2, ...
};

// Pages compressed at once: the drawing thread stays ahead of the rest, and the dots of a page
// waiting for its turn are held in memory.
size_t Workers() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4); }

}  // namespace

// The dots row after row without the rows' padding, compressed fast: a sheet of line art and
// text at 300 dpi is mostly white, and the fastest level keeps it small enough.
PdfRasterDocument::Dots PdfRasterDocument::Compress(QImage page, bool grey, PageImagePool* pool) {
  if (page.format() != QImage::Format_RGB32 && page.format() != QImage::Format_ARGB32)
    page = page.convertToFormat(QImage::Format_RGB32);
  Dots out;
  out.grey = grey || AllGrey(page);
  QImage dots = page.convertToFormat(out.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  pool->Give(std::move(page));
  const qsizetype rowBytes = qsizetype(dots.width()) * (out.grey ? 1 : 3);
  QByteArray packed;
  if (dots.bytesPerLine() == rowBytes) {
    // Rows without padding are compressed where they lie.
    packed = QByteArray::fromRawData(reinterpret_cast<const char*>(dots.constBits()), rowBytes * dots.height());
  } else {
    packed.reserve(rowBytes * dots.height());
    for (int y = 0; y < dots.height(); ++y) packed.append(reinterpret_cast<const char*>(dots.constScanLine(y)), rowBytes);
  }
  // qCompress puts the length before the zlib stream; a PDF takes the stream alone.
  QByteArray stream = qCompress(packed, 1);
  if (stream.size() > 4) out.zlib.assign(stream.constData() + 4, size_t(stream.size() - 4));
  return out;
}

PdfRasterDocument::PdfRasterDocument(QSizeF sheetPoints, std::string title)
    : sheet_(sheetPoints), title_(std::move(title)), pool_(Workers()) {}

PdfRasterDocument::~PdfRasterDocument() {
  for (Page& page : pages_)
    if (page.dots.valid()) page.dots.wait();
}

void PdfRasterDocument::AddPage(QImage image, const PageGeometry& geometry, bool grey) {
  if (pages_.size() >= Workers()) pages_[pages_.size() - Workers()].dots.wait();
  Page page;
  page.width = image.width();
  page.height = image.height();
  const double dpiX = geometry.dpiX > 0 ? geometry.dpiX : 72;
  const double dpiY = geometry.dpiY > 0 ? geometry.dpiY : 72;
  page.w = image.width() * 72.0 / dpiX;
  page.h = image.height() * 72.0 / dpiY;
  page.x = geometry.offsetX * 72.0 / dpiX;
  page.y = sheet_.height() - geometry.offsetY * 72.0 / dpiY - page.h;
  page.dots = std::async(std::launch::async, &PdfRasterDocument::Compress, std::move(image), grey, &pool_);
  pages_.push_back(std::move(page));
}

std::string PdfRasterDocument::Finish() {
  // Objects: 1 catalogue, 2 page tree, 3 information, then page, contents and image of each.
  PdfBuilder pdf;
  const std::string box = "[0 0 " + Number(sheet_.width()) + " " + Number(sheet_.height()) + "]";
  std::string kids;
  const size_t sheets = std::max<size_t>(pages_.size(), 1);
  for (size_t i = 0; i < sheets; ++i) kids += (i ? " " : "") + PdfBuilder::Ref(4 + 3 * int(i));
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  pdf.Object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sheets) + " >>");
  pdf.Object(3, "<< /Title " + TextString(title_) + " /Creator (VRN) /Producer (VRN) >>");
  for (size_t i = 0; i < sheets; ++i) {
    const int number = 4 + 3 * int(i);
    std::string contents;
    std::string resources = "<< >>";
    Dots dots;
    if (i < pages_.size()) {
      Page& page = pages_[i];
      dots = page.dots.get();
      if (dots.zlib.empty()) return {};
      contents = "q " + Number(page.w) + " 0 0 " + Number(page.h) + " " + Number(page.x) + " " + Number(page.y) +
                 " cm /Im0 Do Q";
      resources = "<< /XObject << /Im0 " + PdfBuilder::Ref(number + 2) + " >> >>";
    }
    pdf.Object(number, "<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Resources " + resources +
                           " /Contents " + PdfBuilder::Ref(number + 1) + " >>");
    pdf.Stream(number + 1, "", contents);
    if (i < pages_.size()) {
      const Page& page = pages_[i];
      pdf.Stream(number + 2,
                 "/Type /XObject /Subtype /Image /Width " + std::to_string(page.width) + " /Height " +
                     std::to_string(page.height) + " /ColorSpace " + (dots.grey ? "/DeviceGray" : "/DeviceRGB") +
                     " /BitsPerComponent 8 /Filter /FlateDecode",
                 dots.zlib);
    }
  }
  return pdf.Finish(1, 3);
}

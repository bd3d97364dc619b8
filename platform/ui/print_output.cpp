#include "platform/ui/print_output.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <sys/stat.h>

#include "platform/base/atomic_file.h"
#include "platform/base/folders.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/pdf_raster_document.h"
#include "platform/ui/print_page_size.h"
#include "platform/ui/printer_dc.h"

namespace {

QPageLayout LayoutOf(const PrinterSettings& settings) {
  return QPageLayout(PageSizeOf(settings.paper, settings.width, settings.length),
                     settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Draws a page image where it lies on the sheet; the painter works in the printer's dots.
void DrawPage(QPainter& painter, const QImage& page, const PageGeometry& geometry, bool color) {
  painter.setRenderHint(QPainter::LosslessImageRendering);
  QImage image = color ? page : page.convertToFormat(QImage::Format_Grayscale8);
  painter.drawImage(QPointF(geometry.offsetX, geometry.offsetY), image);
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The PDF printer's own file: the document's name in the documents folder, numbered when a
// file of that name is there already. Characters that would make a folder are left out.
std::string FileForTitle(const std::string& title) {
  std::string name = Cp932ToUtf8(title);
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "document";
  if (name.size() > 200) name.resize(200);  // a file name holds 255 bytes
  std::string folder = DocumentsFolder();
  std::string path = folder + "/" + name + ".pdf";
  for (int n = 2; Exists(path) && n < 10000; ++n) {
    path = folder + "/" + name + " (" + std::to_string(n) + ").pdf";
  }
  return path;
}

// Qt gives sizes in points as whole numbers: the sheet is measured in millimetres instead.
QSizeF SheetPoints(const QPageLayout& layout) {
  return layout.fullRect(QPageLayout::Millimeter).size() * (72.0 / 25.4);
}

// A PDF built in memory and written at the end in one replacement, so that a failed or
// abandoned document leaves no half-written file.
class PdfFileOutput : public PrintOutput {
 public:
  PdfFileOutput(const PrinterSettings& settings, const std::string& title, std::string path)
      : settings_(settings), title_(title), path_(std::move(path)),
        document_(SheetPoints(LayoutOf(settings)), Cp932ToUtf8(title)) {}

  QImage NewPageImage(QSize size) override { return document_.NewPageImage(size); }

  int AddPage(QImage page, const PageGeometry& geometry) override {
    document_.AddPage(std::move(page), geometry, !settings_.color);
    return 0;
  }

  int Finish() override {
    // An empty document still makes a file with one blank sheet, as a printer would feed one.
    std::string bytes = document_.Finish();
    if (bytes.empty()) return SP_OUTOFMEMORY;
    // The name is taken only now, so that a document finished meanwhile under the same title
    // keeps its file.
    if (path_.empty()) path_ = FileForTitle(title_);
    int error = ReplaceFileAtomically(path_, bytes);
    if (error == ENOSPC || error == EDQUOT) return SP_OUTOFDISK;
    return error == 0 ? 0 : SP_ERROR;
  }

 private:
  PrinterSettings settings_;
  std::string title_;
  std::string path_;  // empty: the PDF printer's own file
  PdfRasterDocument document_;
};

// A job for a CUPS queue, handed to the queue when it ends.
class QueueOutput : public PrintOutput {
 public:
  QueueOutput(const PrinterDescription& printer, const PrinterSettings& settings, const std::string& title)
      : settings_(settings), printer_(QPrinterInfo::printerInfo(QString::fromStdString(printer.queue)),
                                      QPrinter::HighResolution) {
    printer_.setResolution(settings.dpi);
    printer_.setFullPage(true);
    printer_.setPageLayout(LayoutOf(settings));
    printer_.setCopyCount(settings.copies);
    printer_.setCollateCopies(settings.collate);
    printer_.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    printer_.setDocName(QString::fromStdString(Cp932ToUtf8(title)));
  }

  ~QueueOutput() override {
    if (painter_.isActive()) {
      printer_.abort();
      painter_.end();
    }
  }

  int AddPage(QImage page, const PageGeometry& geometry) override {
    if (!painter_.isActive()) {
      if (!painter_.begin(&printer_)) return SP_ERROR;
    } else if (!printer_.newPage()) {
      return SP_ERROR;
    }
    DrawPage(painter_, page, geometry, settings_.color);
    return printer_.printerState() == QPrinter::Error ? SP_ERROR : 0;
  }

  int Finish() override {
    if (!painter_.isActive() && !painter_.begin(&printer_)) return SP_ERROR;
    painter_.end();
    return printer_.printerState() == QPrinter::Error ? SP_ERROR : 0;
  }

 private:
  PrinterSettings settings_;
  QPrinter printer_;
  QPainter painter_;
};

}  // namespace

QImage PrintOutput::NewPageImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

std::unique_ptr<PrintOutput> OpenPrintOutput(const PrinterDescription& printer,
                                             const PrinterSettings& settings,
                                             const std::string& title, const std::string& path) {
  if (!path.empty() || printer.pdf) return std::make_unique<PdfFileOutput>(settings, title, path);
  if (printer.queue.empty()) return nullptr;
  return std::make_unique<QueueOutput>(printer, settings, title);
}

#include "platform/ui/print_output.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cerrno>

#include "platform/base/atomic_file.h"
#include "platform/base/folders.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/pdf_media_box.h"
#include "platform/ui/print_page_size.h"
#include "platform/ui/printer_dc.h"

namespace {

// A PDF read back from its temporary file is refused beyond this: a document of pages drawn as
// dots at 600 dots per inch takes about a megabyte a page.
constexpr size_t kLargestPdf = size_t(1) << 31;

QPageLayout LayoutOf(const PrinterSettings& settings) {
  return QPageLayout(PageSizeOf(settings.paper, settings.width, settings.length),
                     settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages through Qt's printer: to a CUPS queue, or as a PDF file (vectors, with the fonts'
// glyphs embedded, so that its text can be searched).
class PrinterOutput : public PrintOutput {
 public:
  // To `queue`, or into the PDF file `pdfFile` when it is not empty.
  PrinterOutput(const QPrinterInfo& queue, const QString& pdfFile, const PrinterSettings& settings,
                const std::string& title)
      : settings_(settings), printer_(queue, QPrinter::HighResolution) {
    // The format first: choosing it sets up the printer anew.
    if (!pdfFile.isEmpty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(pdfFile);
    }
    printer_.setResolution(settings.dpi);
    printer_.setFullPage(true);
    printer_.setPageLayout(LayoutOf(settings));
    printer_.setCopyCount(settings.copies);
    printer_.setCollateCopies(settings.collate);
    // A printer in black and white gets every colour as its grey.
    printer_.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    printer_.setDocName(QString::fromStdString(Cp932ToUtf8(title)));
    printer_.setCreator(QStringLiteral("VRN"));
  }

  ~PrinterOutput() override {
    if (painter_.isActive()) {
      printer_.abort();
      painter_.end();
    }
  }

  int AddPage(PrinterPage page, const PageGeometry& geometry) override {
    if (!Begin()) return SP_ERROR;
    painter_.save();
    // The painter works in the printer's dots from the sheet's corner.
    painter_.translate(geometry.offsetX, geometry.offsetY);
    if (const QImage* dots = page.dots()) {
      painter_.setRenderHint(QPainter::LosslessImageRendering);
      painter_.drawImage(QPoint(0, 0), settings_.color ? *dots : dots->convertToFormat(QImage::Format_Grayscale8));
    } else {
      page.Draw(painter_);
    }
    painter_.restore();
    return printer_.printerState() == QPrinter::Error ? SP_ERROR : 0;
  }

  int Finish() override {
    // An empty document still makes one blank sheet, as a printer would feed one.
    if (!painter_.isActive() && !painter_.begin(&printer_)) return SP_ERROR;
    painter_.end();
    return printer_.printerState() == QPrinter::Error ? SP_ERROR : 0;
  }

 private:
  // The first page begins the job, each later one a new sheet.
  bool Begin() {
    if (!painter_.isActive()) return painter_.begin(&printer_);
    return printer_.newPage();
  }

  PrinterSettings settings_;
  QPrinter printer_;
  QPainter painter_;
};

// A PDF file, written in one replacement when the document ends, so that a failed or abandoned
// document leaves no half-written file and an old file of that name stays whole until then.
class PdfFileOutput : public PrintOutput {
 public:
  PdfFileOutput(const PrinterSettings& settings, const std::string& title, std::string path)
      : path_(std::move(path)), sheet_(SheetPoints(settings)) {
    std::string folder = TempFolder();
    if (folder.empty()) return;
    scratch_.setFileTemplate(QString::fromStdString(folder + "/print-XXXXXX.pdf"));
    if (!scratch_.open()) return;
    scratch_.close();  // Qt's printer opens it by its name
    printer_ = std::make_unique<PrinterOutput>(QPrinterInfo(), scratch_.fileName(), settings, title);
  }

  int AddPage(PrinterPage page, const PageGeometry& geometry) override {
    return printer_ ? printer_->AddPage(std::move(page), geometry) : SP_ERROR;
  }

  int Finish() override {
    if (!printer_) return SP_ERROR;
    if (int error = printer_->Finish(); error != 0) return error;
    std::string bytes;
    if (ReadWholeFileLimited(scratch_.fileName().toStdString(), kLargestPdf, &bytes) != 0) return SP_ERROR;
    // Should Qt ever lay its file out otherwise, the sheets keep its whole points.
    SetExactMediaBoxes(&bytes, sheet_.width(), sheet_.height());
    int error = ReplaceFileAtomically(path_, bytes);
    if (error == ENOSPC || error == EDQUOT) return SP_OUTOFDISK;
    return error == 0 ? 0 : SP_ERROR;
  }

 private:
  // The sheet as it lies, in points with their fractions.
  static QSizeF SheetPoints(const PrinterSettings& settings) {
    QSizeF mm = PageSizeOf(settings.paper, settings.width, settings.length).size(QPageSize::Millimeter);
    if (settings.landscape) mm.transpose();
    return mm * (72.0 / 25.4);
  }

  std::string path_;
  QSizeF sheet_;
  QTemporaryFile scratch_;  // removed with the output
  std::unique_ptr<PrinterOutput> printer_;  // null when no scratch file could be made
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
  if (!path.empty()) return std::make_unique<PdfFileOutput>(settings, title, path);
  if (printer.pdf || printer.queue.empty()) return nullptr;
  return std::make_unique<PrinterOutput>(QPrinterInfo::printerInfo(QString::fromStdString(printer.queue)), QString(),
                                         settings, title);
}

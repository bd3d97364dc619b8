// The printer behind a printer's device context: its settings, the sheet's geometry and the
// document being printed.
#pragma once

#include <QImage>
#include <memory>

#include "platform/ui/page_geometry.h"
#include "platform/ui/print_output.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/printer_settings.h"

struct PrinterDevice {
  enum class State { Ready, InDocument, InPage, Stopped };

  PrinterDescription printer;
  PrinterSettings settings;
  PageGeometry geometry;
  bool informationOnly = false;  // CreateICA
  State state = State::Ready;
  std::unique_ptr<PrintOutput> output;
  QImage page;  // the printable area, while a page is open
  ABORTPROC abortProc = nullptr;
};

// GetDeviceCaps of a printer's context.
int PrinterDeviceCaps(const PrinterDevice& device, int index);

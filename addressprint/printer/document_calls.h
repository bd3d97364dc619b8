// The printer context and the spooler calls of a document, through one table, so that every printing path checks the
// same results and a test can make any of them fail.
#pragma once

#include "addressprint/printer/printer_context.h"
#include "platform/ui/printer_dc.h"

struct DocumentCalls {
  // The context of a run of the library's own; `copies` as CreatePrinterDC takes it.
  HDC (*createDC)(int* copies, int orientation) = CreatePrinterDC;
  int (*setAbortProc)(HDC, ABORTPROC) = ::SetAbortProc;
  int (*startDoc)(HDC, const DOCINFOA*) = ::StartDocA;
  int (*startPage)(HDC) = ::StartPage;
  int (*endPage)(HDC) = ::EndPage;
  int (*endDoc)(HDC) = ::EndDoc;
  int (*abortDoc)(HDC) = ::AbortDoc;
};

const DocumentCalls& Document();
// A test's table; a default-made one puts the layer's calls back.
void SetDocumentCalls(const DocumentCalls& calls);

#include "addressprint/runs/run_document.h"

#include "addressprint/printer/document_calls.h"
#include "addressprint/report/print_status.h"
#include "platform/base/last_error.h"

RunDocument StartRunDocument(HDC dc, const char* name) {
  DOCINFOA document{sizeof(DOCINFOA), name, nullptr, nullptr, 0};
  // A cancel left over from an earlier call must not turn this failure into one.
  SetLastError(ERROR_SUCCESS);
  if (Document().startDoc(dc, &document) > 0) return RunDocument::kOpen;
  return GetLastError() == ERROR_CANCELLED ? RunDocument::kCancelled : RunDocument::kFailed;
}

void ReportUnopenedDocument(HWND window, RunDocument start) {
  if (start == RunDocument::kOpen) return;
  if (start == RunDocument::kCancelled) {
    CPrintStatus().ReportPrintError(window, -2, 0);
  } else {
    CPrintStatus().ReportPrintError(window, -1, kStartDocStep);
  }
}

#include "addressprint/runs/card_printer.h"

#include "addressprint/job/card_sheet.h"
#include "addressprint/job/item_page.h"
#include "addressprint/report/print_status.h"
#include "platform/ui/ui.h"

CCardPrinter::CCardPrinter(HWND statusOwner, HWND imageWindow, const PrintJobRecord& job, const SenderRecord& sender)
    : statusOwner_(statusOwner), imageWindow_(imageWindow), job_(job), sender_(sender) {}

int CCardPrinter::Print(HDC dc, const AddressRecord& record, int x, int y) {
  ItemForm form;
  const bool loaded = LoadJobForm(job_, &form);
  if (!loaded || form.items.empty()) {
    // The image window would stay over the message.
    if (imageWindow_ != 0) ::ShowWindow(imageWindow_, SW_HIDE);
    CPrintStatus().ReportPrintError(statusOwner_, loaded ? 4 : 5, 0);
    return 0;
  }
  // The same page state and origin as the host's pages: the paper's corner where the
  // printable area starts, moved by the position adjustment.
  ItemPageState state(dc, job_);
  DrawForm(dc, form, job_, &record, x, y, &sender_);
  return 1;
}

int CCardPrinter::PrintCard(HDC dc, const AddressRecord& record) { return Print(dc, record, 0, 0); }

int CCardPrinter::PrintCardOnSheet(HDC dc, const AddressRecord& record, int position) {
  const RECT cell = CardSheetCell(job_, position);
  return Print(dc, record, cell.left, cell.top);
}

// One address on a postcard page, or on its cell of a four-card sheet, for the runs through
// the address-image window. The caller starts and ends the pages.
#pragma once

#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"

class CCardPrinter {
 public:
  CCardPrinter(HWND statusOwner, HWND imageWindow, const PrintJobRecord& job, const SenderRecord& sender);

  // 1 when drawn, 0 after a failure (reported; the image window hidden).
  int PrintCard(HDC dc, const AddressRecord& record);
  // Card `position` (0-3) of a four-card sheet.
  int PrintCardOnSheet(HDC dc, const AddressRecord& record, int position);

 private:
  int Print(HDC dc, const AddressRecord& record, int x, int y);

  HWND statusOwner_;
  HWND imageWindow_;
  PrintJobRecord job_;
  SenderRecord sender_;
};

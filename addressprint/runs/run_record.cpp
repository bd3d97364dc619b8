#include "addressprint/runs/run_record.h"

#include "addressprint/job/address_block.h"
#include "addressprint/report/print_status.h"
#include "platform/ui/ui.h"

HGLOBAL ReadRunRecord(HWND window, const int32_t* key, bool* stop) {
  *stop = false;
  if (HGLOBAL block = ReadAddressBlock(key); block != 0) return block;
  *stop = CPrintStatus().ReportFontOrDataError(window, 2, 0, key[0], key[1]) == IDYES;
  return 0;
}

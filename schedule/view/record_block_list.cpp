#include "schedule/view/record_block_list.h"

#include "platform/base/global_memory.h"

void CRecordBlockList::DeleteItem(LPDELETEITEMSTRUCT item) {
  if (item->itemData != 0) GlobalFree(HGLOBAL(item->itemData));
}

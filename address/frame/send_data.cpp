#include "address/frame/send_data.h"

#include <cstring>

#include "address/data/address_record.h"
#include "address/data/list_exports.h"
#include "platform/base/global_memory.h"

namespace {

// The request kinds of the record cursor.
constexpr LPARAM kAllKind = 0;
constexpr LPARAM kSelectedKind = 1;
constexpr LPARAM kMarkedKind = 3;

}  // namespace

HGLOBAL AddressSendData(LPARAM scope) {
  int32_t tableScope = 0;
  switch (scope) {
    case kAllKind: tableScope = kAllRecordsScope; break;
    case kSelectedKind: tableScope = kSelectedScope; break;
    case kMarkedKind: tableScope = kMarkedScope; break;
    default: return 0;
  }
  HGLOBAL table = VrnAdrsGetKeyTable(tableScope, kReadingOrder);
  if (table == 0) return 0;
  HGLOBAL list = 0;
  const SIZE_T size = GlobalSize(table);
  if (const auto* bytes = static_cast<const uint8_t*>(GlobalLock(table)); bytes != nullptr) {
    KeyTableHead head{};
    if (size >= sizeof head) {
      std::memcpy(&head, bytes, sizeof head);
      const SIZE_T room = (size - sizeof head) / sizeof(RecKey);
      const SIZE_T count = head.count > 0 && SIZE_T(head.count) <= room ? SIZE_T(head.count) : 0;
      if (count > 0) list = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (count + 1) * sizeof(RecKey));
      if (void* keys = list != 0 ? GlobalLock(list) : nullptr) {
        std::memcpy(keys, bytes + sizeof head, count * sizeof(RecKey));
        GlobalUnlock(list);
      }
    }
    GlobalUnlock(table);
  }
  GlobalFree(table);
  return list;
}

#include "addressprint/job/address_module_link.h"

#include <algorithm>

#include "platform/base/global_memory.h"
#include "platform/base/modules.h"

namespace {

AddressModuleLink g_link;
bool g_bound = false;

}  // namespace

const AddressModuleLink& AddressModule() {
  if (!g_bound) {
    HMODULE module = GetModuleHandleA("vrnadrs.dll");
    if (module != 0) {
      g_link.getKeyTable = reinterpret_cast<HGLOBAL (*)(int32_t, int32_t)>(GetProcAddress(module, "VrnAdrsGetKeyTable"));
      g_link.initZip7 = reinterpret_cast<void (*)()>(GetProcAddress(module, "VrnAdrsInitZip7"));
      g_bound = true;
    }
  }
  return g_link;
}

void SetAddressModuleLink(const AddressModuleLink& link) {
  g_link = link;
  g_bound = link.getKeyTable != nullptr || link.initZip7 != nullptr;
}

KeyTableView::KeyTableView(HGLOBAL table) : table_(table) {
  if (table == 0) return;
  const size_t bytes = GlobalSize(table);
  if (bytes < 8) return;
  base_ = static_cast<int32_t*>(GlobalLock(table));
  if (base_ == nullptr) return;
  const int64_t room = int64_t((bytes - 8) / 8);
  count_ = int32_t(std::clamp<int64_t>(base_[1], 0, room));
}

KeyTableView::~KeyTableView() {
  if (base_ != nullptr) GlobalUnlock(table_);
}

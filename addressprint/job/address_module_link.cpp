#include "addressprint/job/address_module_link.h"

#include <algorithm>

#include "addressprint/job/wizard_selection.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"

namespace {

AddressModuleLink g_link;
bool g_override = false;

}  // namespace

const AddressModuleLink& AddressModule() {
  // Bound afresh at each call: the host may unload the module and load it again elsewhere.
  if (g_override) return g_link;
  g_link = AddressModuleLink{};
  if (HMODULE module = GetModuleHandleA("vrnadrs.dll"); module != 0) {
    g_link.getKeyTable = reinterpret_cast<HGLOBAL (*)(int32_t, int32_t)>(GetProcAddress(module, "VrnAdrsGetKeyTable"));
    g_link.initZip7 = reinterpret_cast<void (*)()>(GetProcAddress(module, "VrnAdrsInitZip7"));
    g_link.selectRecord = reinterpret_cast<HGLOBAL (*)()>(GetProcAddress(module, "VrnAdrsGetSelectRecord"));
    g_link.recordBefore = reinterpret_cast<HGLOBAL (*)(const int32_t*)>(GetProcAddress(module, "VrnAdrsGetNextRecord"));
    g_link.recordAfter = reinterpret_cast<HGLOBAL (*)(const int32_t*)>(GetProcAddress(module, "VrnAdrsGetPriorRecord"));
    g_link.keyToListPos = reinterpret_cast<int32_t (*)(const int32_t*)>(GetProcAddress(module, "VrnAdrsKeyToListPos"));
    g_link.listCount = reinterpret_cast<int16_t (*)()>(GetProcAddress(module, "VrnAdrsGetListCount"));
  }
  return g_link;
}

void SetAddressModuleLink(const AddressModuleLink& link) {
  g_link = link;
  g_override = link.getKeyTable != nullptr || link.initZip7 != nullptr || link.selectRecord != nullptr;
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

namespace {

HGLOBAL AskedKeyTable(int32_t scope, int32_t sortOrder) {
  return AddressModule().getKeyTable != nullptr ? AddressModule().getKeyTable(scope, sortOrder + 1) : 0;
}

}  // namespace

JobKeyTable::JobKeyTable(int32_t scope, int32_t sortOrder)
    : handle_(AskedKeyTable(scope, sortOrder)),
      view_(std::make_unique<KeyTableView>(handle_)) {}

JobKeyTable::JobKeyTable(const PrintJobRecord& job)
    : handle_(PrintsWizardSelection(job) ? WizardSelection() : AskedKeyTable(job.scope, job.sortOrder)),
      owned_(!PrintsWizardSelection(job)),
      view_(std::make_unique<KeyTableView>(handle_)) {}

JobKeyTable::~JobKeyTable() {
  view_.reset();
  if (handle_ != 0 && owned_) GlobalFree(handle_);
}

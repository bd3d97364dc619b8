// What the library asks of the address module vrnadrs, bound by name in the loaded module: the
// key tables of records to print and the postal dictionary's load. A test host puts its own
// answers in their place.
#pragma once

#include <cstdint>
#include <memory>

#include "addressprint/job/print_job_record.h"
#include "platform/base/types.h"

struct AddressModuleLink {
  HGLOBAL (*getKeyTable)(int32_t scope, int32_t sort) = nullptr;
  void (*initZip7)() = nullptr;
  // The display list as the address-image windows step through it: the current record, the
  // entries before and after a key pair (copies of the record, the caller's to free), the
  // position of a key pair (-1 when not listed) and the list's length.
  HGLOBAL (*selectRecord)() = nullptr;
  HGLOBAL (*recordBefore)(const int32_t* key) = nullptr;
  HGLOBAL (*recordAfter)(const int32_t* key) = nullptr;
  int32_t (*keyToListPos)(const int32_t* key) = nullptr;
  int16_t (*listCount)() = nullptr;
};

// The bound calls; members are null when the module or the export is missing.
const AddressModuleLink& AddressModule();
// Replaces the binding (a test host's answers); an empty link binds by name again.
void SetAddressModuleLink(const AddressModuleLink& link);

// {int32 0; int32 count; count key pairs}, locked for as long as it lives; the count is cut
// to the pairs the block holds.
class KeyTableView {
 public:
  explicit KeyTableView(HGLOBAL table);
  ~KeyTableView();
  KeyTableView(const KeyTableView&) = delete;
  KeyTableView& operator=(const KeyTableView&) = delete;

  bool valid() const { return base_ != nullptr; }
  int32_t count() const { return count_; }
  // Pair `index` (0-based): the record's key.
  const int32_t* Pair(int32_t index) const { return base_ + 2 + 2 * index; }
  const int32_t* data() const { return base_; }

 private:
  HGLOBAL table_;
  int32_t* base_ = nullptr;
  int32_t count_ = 0;
};

// The key table of a job's scope in its sort order, asked of the module and freed with the
// holder; empty when the module gives none. A wizard job of picked addresses reads the
// wizard's selection instead, which stays the wizard's.
class JobKeyTable {
 public:
  JobKeyTable(int32_t scope, int32_t sortOrder);
  explicit JobKeyTable(const PrintJobRecord& job);
  ~JobKeyTable();
  JobKeyTable(const JobKeyTable&) = delete;
  JobKeyTable& operator=(const JobKeyTable&) = delete;

  const KeyTableView& view() const { return *view_; }

 private:
  HGLOBAL handle_;
  bool owned_ = true;
  std::unique_ptr<KeyTableView> view_;
};

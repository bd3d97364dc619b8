// The links of one record while the user edits them, and the removal of a record's links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/link_pairs.h"

class CLinkList {
 public:
  // Modes of the link list dialog: 0 edit, 1 pick a link to follow, 2 remove links.
  explicit CLinkList(int mode = 0) : mode_(mode) {}

  int GetCount() const { return static_cast<int>(current_.size()); }
  // The current link at `index`; null outside the list.
  LinkRecord* GetAt(int index);
  // Appends a copy of `link`; its index.
  int Add(const LinkRecord& link);
  void RemoveAt(int index);
  // The current links become the stored ones again; their number.
  int RestoreCurrent();
  int GetMode() const { return mode_; }

  // Appends the stored links of the owner to both lists; the number of them whose target is a
  // document or a record that can still be read.
  int Read(int16_t ownerType, RecKey ownerKey);
  // Replaces the pairs of the links read by the current links, written under new keys with
  // their reverse records. With `keepMessageMode` 0 the data library asks nothing; otherwise
  // the user's refusal of a first deletion or write ends the update there. FALSE when a
  // deletion or write failed: the links are then as before the call. Never leaves half a pair.
  BOOL Write(int16_t ownerType, RecKey ownerKey, BOOL keepMessageMode);

 private:
  std::vector<LinkRecord> stored_;
  std::vector<LinkRecord> current_;
  int mode_;
};

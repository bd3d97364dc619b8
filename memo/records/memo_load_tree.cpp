#include "memo/records/memo_load_tree.h"

#include <algorithm>
#include <cstring>

#include "memo/records/memo_record.h"
#include "util/memo/memo_tree.h"

namespace {

MemoTreeItem ItemOf(const MemoChain& memo) {
  MemoTreeItem item;
  std::memcpy(&item.key, &memo.key, sizeof item.key);
  item.division = memo.division;
  item.kind = memo.kind;
  item.level = memo.flag;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&memo);
  item.closed = bytes[kMemoClosedAt] == 1;
  item.secret = bytes[kMemoSecretAt] == 1;
  item.picture = bytes[kMemoPictureAt] == 1;
  item.deviceMark = bytes[kMemoDeviceMarkAt];
  item.title.assign(memo.title, strnlen(memo.title, sizeof memo.title));
  return item;
}

}  // namespace

void MemoLoadTree::Clear() {
  items_.clear();
  byKey_.clear();
  count_ = 0;
}

void MemoLoadTree::SetTop(const MemoChain& top) {
  Clear();
  items_.push_back(ItemOf(top));
  byKey_[PackedKey(items_[0].key)] = kTop;
  count_ = 1;
}

int MemoLoadTree::Add(int parent, const MemoChain& memo, int after) {
  if (parent < 0 || size_t(parent) >= items_.size()) return kNone;
  MemoTreeItem item = ItemOf(memo);
  if (!byKey_.emplace(PackedKey(item.key), int(items_.size())).second) return kNone;
  item.parent = parent;
  int index = int(items_.size());
  items_.push_back(std::move(item));
  std::vector<int>& children = items_[parent].children;
  auto at = after == kFirst ? children.begin() : std::find(children.begin(), children.end(), after);
  children.insert(after == kFirst ? at : at == children.end() ? children.end() : at + 1, index);
  ++count_;
  return index;
}

int MemoLoadTree::Find(const RecKey& key) const {
  auto found = byKey_.find(PackedKey(key));
  return found == byKey_.end() ? kNone : found->second;
}

bool MemoLoadTree::Contains(int ancestor, int index) const {
  for (int at = index; at != kNone; at = items_[at].parent)
    if (at == ancestor) return true;
  return false;
}

bool MemoLoadTree::Move(int index, int parent, int after) {
  if (index <= kTop || parent < 0 || Contains(index, parent)) return false;
  std::vector<int>& old = items_[items_[index].parent].children;
  old.erase(std::find(old.begin(), old.end(), index));
  items_[index].parent = parent;
  std::vector<int>& children = items_[parent].children;
  auto at = std::find(children.begin(), children.end(), after);
  children.insert(at == children.end() ? children.begin() : at + 1, index);
  return true;
}

std::vector<MemoLoadTree::Placed> MemoLoadTree::PreOrder() const { return PreOrderOf(kTop); }

void MemoLoadTree::SetDivision(int index, int32_t division) {
  for (const Placed& below : PreOrderOf(index)) items_[below.index].division = division;
}

std::vector<MemoLoadTree::Placed> MemoLoadTree::PreOrderOf(int index) const {
  std::vector<Placed> order;
  if (items_.empty() || index < 0 || size_t(index) >= items_.size()) return order;
  if (index == kTop) order.reserve(count_);
  // An explicit stack: the depth of a tree from a file is not bounded by the call stack.
  std::vector<Placed> pending{{index, 0}};
  while (!pending.empty()) {
    Placed at = pending.back();
    pending.pop_back();
    order.push_back(at);
    const std::vector<int>& children = items_[at.index].children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back({*child, at.depth + 1});
  }
  return order;
}

int MemoLoadTree::PreviousSibling(int index) const {
  if (index <= kTop) return kNone;
  const std::vector<int>& children = items_[items_[index].parent].children;
  auto at = std::find(children.begin(), children.end(), index);
  return at == children.begin() ? kNone : *(at - 1);
}

int MemoLoadTree::NextSibling(int index) const {
  if (index <= kTop) return kNone;
  const std::vector<int>& children = items_[items_[index].parent].children;
  auto at = std::find(children.begin(), children.end(), index);
  return at + 1 == children.end() ? kNone : *(at + 1);
}

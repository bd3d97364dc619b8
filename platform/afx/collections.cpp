/*
 * Implements a growing pointer array and a linked list whose callers hold POSITION values instead
 * of iterators. PositionOf makes one ListPosition per node, on first request, and records it in
 * positions_; IteratorOf turns it back into the node. A position stays good until its node is
 * removed, when RemoveAt or RemoveAll frees both.
 */
#include "platform/afx/collections.h"

#include <algorithm>
#include <stdexcept>

// A std::list iterator survives insertions and removals of other nodes, so the stored one needs no
// upkeep.
struct ListPosition {
  std::list<CObject*>::iterator it;
};

void CPtrArray::SetAtGrow(int index, void* item) {
  if (index < 0) return;
  // The gap is filled with nulls: with 2 elements, index 5 grows the array to 6 and leaves 2 to 4
  // null.
  if (index >= GetSize()) SetSize(index + 1);
  items_[size_t(index)] = item;
}

void CPtrArray::InsertAt(int index, void* item, int count) {
  if (index < 0 || count <= 0) return;
  // An index past the end pads first: with 2 elements, index 4 and count 1 give 5 elements, 2 and
  // 3 being null.
  if (index > GetSize()) SetSize(index);
  items_.insert(items_.begin() + index, size_t(count), item);
}

void CPtrArray::RemoveAt(int index, int count) {
  if (index < 0 || count <= 0 || index + count > GetSize()) throw std::out_of_range("CPtrArray::RemoveAt");
  items_.erase(items_.begin() + index, items_.begin() + index + count);
}

IMPLEMENT_DYNAMIC(CObList, CObject)

CObList::~CObList() { RemoveAll(); }

POSITION CObList::PositionOf(Items::const_iterator cit) const {
  if (cit == items_.end()) return nullptr;
  Items::iterator it = items_.erase(cit, cit);  // the same node, without const
  // A node asked for twice gives the same POSITION, so callers can compare positions. The search
  // takes time in proportion to the positions handed out so far.
  for (auto& [position, node] : positions_) {
    if (node == it) return position;
  }
  auto* position = new ListPosition{it};
  positions_.emplace_back(position, it);
  return position;
}

std::list<CObject*>::iterator CObList::IteratorOf(POSITION position) const {
  if (position == nullptr) throw std::out_of_range("CObList: null position");
  return position->it;
}

POSITION CObList::AddHead(CObject* item) {
  items_.push_front(item);
  return PositionOf(items_.begin());
}

POSITION CObList::AddTail(CObject* item) {
  items_.push_back(item);
  return PositionOf(std::prev(items_.end()));
}

// The list must not be empty. The item is read first because RemoveAt destroys its node.
CObject* CObList::RemoveHead() {
  CObject* item = items_.front();
  RemoveAt(GetHeadPosition());
  return item;
}

CObject* CObList::RemoveTail() {
  CObject* item = items_.back();
  RemoveAt(GetTailPosition());
  return item;
}

void CObList::RemoveAll() {
  items_.clear();
  for (auto& [position, node] : positions_) delete position;
  positions_.clear();
}

POSITION CObList::GetHeadPosition() const { return items_.empty() ? nullptr : PositionOf(items_.begin()); }

POSITION CObList::GetTailPosition() const {
  return items_.empty() ? nullptr : PositionOf(std::prev(items_.end()));
}

CObject* CObList::GetNext(POSITION& position) const {
  auto it = IteratorOf(position);
  CObject* item = *it;
  ++it;
  // After the last node this is null, which ends a caller's loop. The position has already moved
  // on, so the item returned may be removed before the next call.
  position = PositionOf(it);
  return item;
}

CObject* CObList::GetPrev(POSITION& position) const {
  auto it = IteratorOf(position);
  CObject* item = *it;
  position = it == items_.begin() ? nullptr : PositionOf(std::prev(it));
  return item;
}

CObject* CObList::GetAt(POSITION position) const { return *IteratorOf(position); }

void CObList::SetAt(POSITION position, CObject* item) { *IteratorOf(position) = item; }

void CObList::RemoveAt(POSITION position) {
  auto it = IteratorOf(position);
  // `it` is a copy, so it can still erase the node after the ListPosition it came from is freed
  // here.
  positions_.remove_if([&](const std::pair<ListPosition*, Items::iterator>& p) {
    if (p.second != it) return false;
    delete p.first;
    return true;
  });
  items_.erase(it);
}

POSITION CObList::InsertBefore(POSITION position, CObject* item) {
  if (position == nullptr) return AddHead(item);
  return PositionOf(items_.insert(IteratorOf(position), item));
}

POSITION CObList::InsertAfter(POSITION position, CObject* item) {
  if (position == nullptr) return AddTail(item);
  return PositionOf(items_.insert(std::next(IteratorOf(position)), item));
}

POSITION CObList::Find(CObject* item, POSITION after) const {
  // The search starts behind `after`, so passing the last match finds the next one.
  auto start = after == nullptr ? items_.begin() : std::next(IteratorOf(after));
  return PositionOf(std::find(start, items_.end(), item));
}

POSITION CObList::FindIndex(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return PositionOf(std::next(items_.begin(), index));
}

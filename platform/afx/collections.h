// The collections the system's code uses: CPtrArray and CObList (of CObject pointers). They
// hold pointers only; the owner frees what they point to.
#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include "platform/afx/cobject.h"
#include "platform/base/types.h"

// A position in a list: opaque to callers, null past either end.
using POSITION = struct ListPosition*;

class CPtrArray {
 public:
  int GetSize() const { return int(items_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // Grows or shrinks; new elements are null. `growBy` is accepted for the interface.
  void SetSize(int size, int growBy = -1) { items_.resize(size_t(std::max(size, 0)), nullptr); (void)growBy; }
  void* GetAt(int index) const { return items_.at(size_t(index)); }
  void SetAt(int index, void* item) { items_.at(size_t(index)) = item; }
  void*& ElementAt(int index) { return items_.at(size_t(index)); }
  void* operator[](int index) const { return GetAt(index); }
  void*& operator[](int index) { return ElementAt(index); }
  // Sets the element, growing the array to reach it.
  void SetAtGrow(int index, void* item);
  int Add(void* item) {
    items_.push_back(item);
    return GetSize() - 1;
  }
  void InsertAt(int index, void* item, int count = 1);
  void RemoveAt(int index, int count = 1);
  void RemoveAll() { items_.clear(); }
  void** GetData() { return items_.data(); }

 private:
  std::vector<void*> items_;
};

// A CObject itself, so that a list can travel where an object is expected (a view's hint).
class CObList : public CObject {
  DECLARE_DYNAMIC(CObList)

 public:
  explicit CObList(int blockSize = 10) { (void)blockSize; }
  ~CObList() override;
  CObList(const CObList&) = delete;
  CObList& operator=(const CObList&) = delete;

  int GetCount() const { return int(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  CObject* GetHead() const { return items_.front(); }
  CObject* GetTail() const { return items_.back(); }
  POSITION AddHead(CObject* item);
  POSITION AddTail(CObject* item);
  CObject* RemoveHead();
  CObject* RemoveTail();
  void RemoveAll();
  POSITION GetHeadPosition() const;
  POSITION GetTailPosition() const;
  // The item at `position`, moving it to the next (or previous) one.
  CObject* GetNext(POSITION& position) const;
  CObject* GetPrev(POSITION& position) const;
  CObject* GetAt(POSITION position) const;
  void SetAt(POSITION position, CObject* item);
  void RemoveAt(POSITION position);
  POSITION InsertBefore(POSITION position, CObject* item);
  POSITION InsertAfter(POSITION position, CObject* item);
  // The position of an item (searching after `after` when given), or null.
  POSITION Find(CObject* item, POSITION after = nullptr) const;
  POSITION FindIndex(int index) const;

 private:
  using Items = std::list<CObject*>;
  POSITION PositionOf(Items::const_iterator it) const;
  Items::iterator IteratorOf(POSITION position) const;
  mutable Items items_;
  // Each position stands for one node of the list; they are kept until the node goes.
  mutable std::list<std::pair<ListPosition*, Items::iterator>> positions_;
};

// The owner-drawn list of the category page of the category dialog: the categories of one
// record kind with their colours (or the person names), and the store of every category of
// the table that the dialog edits before it writes them back. Each category line holds a heap
// copy of its entry, owned by the line.
#pragma once

#include <cstdint>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"

class CCategoryListBox : public CListBox {
 public:
  // The main window is asked for the logged-in server's id.
  CCategoryListBox();
  ~CCategoryListBox() override;

  // 0 or less: the person list; 1 schedule, 2 period-schedule, other values to-do categories.
  // Set before the control is subclassed.
  int m_listKind = 3;
  int m_serverId = 0;
  uint32_t m_lastLocalId = 0;
  // The target (0 local, else a server id) whose categories the lines show.
  int m_registrationTarget = 0;

  // The line's entry; null for the person list or a line out of range.
  CategoryEntry* GetEntry(int line);
  // A line with the entry's name at `line` (-1 appends); the list owns the entry from then on.
  void InsertEntry(int line, CategoryEntry* entry);
  // Frees the line's entry and removes the line.
  void DeleteEntry(int line);
  // Stores a copy: before the stored entry of `id` (nothing when none has it), or appended
  // without an id or with an empty store.
  void SetEntry(const CategoryEntry* entry, const uint32_t* id);
  // Overwrites the stored entry that has the entry's id.
  void UpdateEntry(const CategoryEntry* entry);
  void RemoveEntry(const uint32_t* id);
  // The stored entry's position; -1 when none has the id.
  int IndexOfEntry(const uint32_t* id) const;
  // Exchanges two stored entries; nothing when either is missing.
  void SwapEntries(const uint32_t* id1, const uint32_t* id2);
  // The lines anew: the stored categories of the registration target, in store order.
  void Refill();
  const std::vector<CategoryEntry>& StoredEntries() const { return m_stored; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void DeleteItem(LPDELETEITEMSTRUCT item) override;

 protected:
  // Loads the store from the data-file preferences.
  void PreSubclassWindow() override;

 private:
  void Load();
  void FitLineHeight();

  std::vector<CategoryEntry> m_stored;
};

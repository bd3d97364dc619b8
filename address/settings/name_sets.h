// The working copy of a name table whose entries belong to sets: set 0 is the local data, set n
// the shared data of server n (the top byte of an entry's id). The item-names pages edit one set
// at a time; on confirm the changes go to the data store and the table is rebuilt from the copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"

// The fields of the two kinds of entries the pages edit: classification names (the second
// attribute their colour) and telephone item names (their kind).
DWORD IdOf(const ClassNameRecord& entry);
void SetIdOf(ClassNameRecord& entry, DWORD id);
std::string NameOf(const ClassNameRecord& entry);
void SetNameOf(ClassNameRecord& entry, const std::string& name);
DWORD AttributeOf(const ClassNameRecord& entry);
void SetAttributeOf(ClassNameRecord& entry, DWORD colour);
// Takes the update time and user the data store gave the written entry.
void TakeBackStamps(ClassNameRecord& entry, const ClassNameRecord& written);

DWORD IdOf(const TelTypeItem& entry);
void SetIdOf(TelTypeItem& entry, DWORD id);
std::string NameOf(const TelTypeItem& entry);
void SetNameOf(TelTypeItem& entry, const std::string& name);
DWORD AttributeOf(const TelTypeItem& entry);
void SetAttributeOf(TelTypeItem& entry, DWORD kind);
void TakeBackStamps(TelTypeItem& entry, const TelTypeItem& written);

inline int SetOfId(DWORD id) { return int(id >> 24); }

// The data-store record type of the entries.
inline constexpr int16_t RecordTypeOf(const ClassNameRecord*) { return 104; }
inline constexpr int16_t RecordTypeOf(const TelTypeItem*) { return 110; }

template <class Entry>
class NameSets {
 public:
  // Takes the entries of sets 0 to `highestSet`, grouped by set in ascending order, table order
  // kept within a set. Entries of higher sets are not edited but kept for the save; free slots
  // (id 0) are dropped.
  void Load(const Entry* table, size_t count, int highestSet, uint32_t counter);

  // Makes `set` the shown one and copies its entries, in working order.
  void ShowSet(int set);
  int ShownSet() const { return m_shownSet; }
  const std::vector<Entry>& Shown() const { return m_shown; }
  const std::vector<Entry>& Working() const { return m_working; }
  uint32_t Counter() const { return m_counter; }
  // Entries of a set in the working copy.
  size_t CountOfSet(int set) const;
  // Entries of every set, the ones kept aside included.
  size_t TotalCount() const { return m_working.size() + m_kept.size(); }

  // An id for a new entry of the shown set that no entry has or had since loading: the next
  // local serial (the counter follows it) or, for a server's set, a provisional one that the
  // save hands over as serial 0. 0 when the serials are used up.
  DWORD NewId();
  // Whether another entry of `set` (any entry with `id` 0, else one with another id) already
  // has exactly these name bytes.
  bool NameTaken(const std::string& name, int set, DWORD id) const;

  // Places a new entry of the shown set before the entry of shown row `row`, or at the end when
  // the set shows nothing, and shows the set again.
  void Add(const Entry& entry, int row);
  // Replaces the entry of shown row `row`, keeping its id.
  void Change(int row, const Entry& entry);
  // Removes the entries of the shown rows.
  void Remove(std::vector<int> rows);
  // Exchanges the entries of two shown rows.
  void Exchange(int row, int other);

  // Brings the data store in step with the working copy, as against the table `old`: deletes
  // the records of entries removed (one the store does not delete stays in the table),
  // rewrites the entries whose name or attribute changed and adds the new ones (taking back
  // what the store completed). Returns the new table, grouped by set in ascending order, the
  // entries of the sets not loaded among them.
  std::vector<Entry> Save(const std::vector<Entry>& old);

 private:
  void StoreShownSet();
  bool IsProvisional(DWORD id) const;

  std::vector<Entry> m_working;
  std::vector<Entry> m_kept;
  std::vector<Entry> m_shown;
  std::vector<DWORD> m_loadedIds;
  std::vector<DWORD> m_provisionalIds;
  int m_shownSet = 0;
  uint32_t m_counter = 0;
};

extern template class NameSets<ClassNameRecord>;
extern template class NameSets<TelTypeItem>;

/*
 * Keeps an editable copy of a name table and, on save, carries the edits into the data store.
 * Loading splits the table into entries open to editing and entries of higher sets, which are only
 * held for the save. Edits address rows of one shown set, a second copy whose rows match that
 * set's working entries in number and order, so both copies must change together. Entries are
 * found by id, so a new one needs an unused id before it is added. Saving compares the working
 * copy with the table as loaded and returns the table to store.
 */
#include "address/settings/name_sets.h"

#include <algorithm>
#include <cstring>

#include "data/core/rec_key.h"
#include "data/server/net_state.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "util/records/field_text.h"

namespace {

// The delete dialog's answer for every record of a selection: the following deletes ask nothing.
constexpr int kAskNothing = 0;

}  // namespace

// These overloads are what lets one template serve both record types: the id, name and attribute
// sit in differently named fields, and overload resolution picks the right ones.
DWORD IdOf(const ClassNameRecord& entry) { return entry.id; }
void SetIdOf(ClassNameRecord& entry, DWORD id) { entry.id = id; }
std::string NameOf(const ClassNameRecord& entry) { return FieldText(entry.name); }
void SetNameOf(ClassNameRecord& entry, const std::string& name) { StoreField(entry.name, name); }
DWORD AttributeOf(const ClassNameRecord& entry) { return entry.color; }
void SetAttributeOf(ClassNameRecord& entry, DWORD colour) { entry.color = colour; }

void TakeBackStamps(ClassNameRecord& entry, const ClassNameRecord& written) {
  entry.updateTime = written.updateTime;
  entry.updateUser = written.updateUser;
}

DWORD IdOf(const TelTypeItem& entry) { return entry.key; }
void SetIdOf(TelTypeItem& entry, DWORD id) { entry.key = id; }
std::string NameOf(const TelTypeItem& entry) { return FieldText(entry.name); }
void SetNameOf(TelTypeItem& entry, const std::string& name) { StoreField(entry.name, name); }
DWORD AttributeOf(const TelTypeItem& entry) { return entry.telType; }
// Only the low 16 bits of the kind are kept.
void SetAttributeOf(TelTypeItem& entry, DWORD kind) { entry.telType = uint16_t(kind); }

void TakeBackStamps(TelTypeItem& entry, const TelTypeItem& written) {
  entry.updateTime = written.updateTime;
  entry.updateUser = written.updateUser;
}

// Ids are collected from the whole table, higher sets included, so that NewId cannot hand out one
// that is only held aside. The pass per set groups the working copy: sets 1, 0, 1 in the table
// become 0, 1, 1. A set number is one byte, hence the bound of 0xFF.
template <class Entry>
void NameSets<Entry>::Load(const Entry* table, size_t count, int highestSet, uint32_t counter) {
  m_working.clear();
  m_kept.clear();
  m_loadedIds.clear();
  m_provisionalIds.clear();
  for (int set = 0; set <= highestSet && set <= 0xFF; ++set)
    for (size_t i = 0; i < count; ++i)
      if (IdOf(table[i]) != 0 && SetOfId(IdOf(table[i])) == set) m_working.push_back(table[i]);
  for (size_t i = 0; i < count; ++i) {
    const DWORD id = IdOf(table[i]);
    if (id != 0) m_loadedIds.push_back(id);
    if (id != 0 && SetOfId(id) > highestSet) m_kept.push_back(table[i]);
  }
  m_counter = counter;
  ShowSet(0);
}

template <class Entry>
void NameSets<Entry>::ShowSet(int set) {
  m_shownSet = set;
  m_shown.clear();
  for (const Entry& entry : m_working)
    if (SetOfId(IdOf(entry)) == set) m_shown.push_back(entry);
}

template <class Entry>
size_t NameSets<Entry>::CountOfSet(int set) const {
  return size_t(std::count_if(m_working.begin(), m_working.end(),
                              [set](const Entry& entry) { return SetOfId(IdOf(entry)) == set; }));
}

// Ids of entries removed since loading stay taken, because the save still has to match those ids
// against the old table to delete their records.
template <class Entry>
DWORD NameSets<Entry>::NewId() {
  auto taken = [&](DWORD id) {
    if (std::find(m_loadedIds.begin(), m_loadedIds.end(), id) != m_loadedIds.end()) return true;
    if (std::find(m_provisionalIds.begin(), m_provisionalIds.end(), id) != m_provisionalIds.end()) return true;
    return std::any_of(m_working.begin(), m_working.end(), [id](const Entry& entry) { return IdOf(entry) == id; });
  };
  // A local id is the bare serial, its set byte being 0. With the counter at 5 and id 6 in the
  // table, 7 is returned and the counter becomes 7. The search does not wrap round, so gaps below
  // the counter are not filled.
  if (m_shownSet == 0) {
    // A counter that lags behind the table must not hand out an id again.
    for (uint32_t serial = (m_counter & kMaxKeySerial) + 1; serial <= kMaxKeySerial; ++serial)
      if (!taken(serial)) {
        m_counter = serial;
        return serial;
      }
    return 0;
  }
  // The store issues a server entry's serial; until then each new entry needs an id of its own,
  // taken from the top of the range where the store's serials are not.
  for (uint32_t serial = kMaxKeySerial; serial > 0; --serial) {
    const DWORD id = MakeRecKeyWord(serial, DWORD(m_shownSet));
    if (!taken(id)) {
      // Remembered even if the entry is removed again, so the id is not reused and the save can
      // tell it from an id the store issued.
      m_provisionalIds.push_back(id);
      return id;
    }
  }
  return 0;
}

template <class Entry>
bool NameSets<Entry>::IsProvisional(DWORD id) const {
  return std::find(m_provisionalIds.begin(), m_provisionalIds.end(), id) != m_provisionalIds.end();
}

// With id 0 no entry is left out of the comparison, which suits a new entry. An entry being
// changed passes its own id, so keeping its name is no clash.
template <class Entry>
bool NameSets<Entry>::NameTaken(const std::string& name, int set, DWORD id) const {
  return std::any_of(m_working.begin(), m_working.end(), [&](const Entry& entry) {
    return SetOfId(IdOf(entry)) == set && (id == 0 || IdOf(entry) != id) && NameOf(entry) == name;
  });
}

// A row outside the shown set, such as -1, also appends. Appending can put an entry of set 1
// behind those of set 2; the order within each set still holds, and the save groups the sets
// again.
template <class Entry>
void NameSets<Entry>::Add(const Entry& entry, int row) {
  if (m_shown.empty() || row < 0 || row >= int(m_shown.size())) {
    m_working.push_back(entry);
  } else {
    const DWORD before = IdOf(m_shown[size_t(row)]);
    auto at = std::find_if(m_working.begin(), m_working.end(), [before](const Entry& e) { return IdOf(e) == before; });
    m_working.insert(at, entry);
  }
  // Rebuilds the shown rows, so row numbers taken before the call may be off by one afterwards.
  ShowSet(m_shownSet);
}

// The id of the passed entry is ignored: the save would treat a changed id as one record deleted
// and another added.
template <class Entry>
void NameSets<Entry>::Change(int row, const Entry& entry) {
  if (row < 0 || row >= int(m_shown.size())) return;
  const DWORD id = IdOf(m_shown[size_t(row)]);
  m_shown[size_t(row)] = entry;
  SetIdOf(m_shown[size_t(row)], id);
  StoreShownSet();
}

// Rows are taken from the highest down, so that an erase does not shift the rows still to come.
// Rows 3, 1, 3 become 1, 3; row 3 goes first, then row 1. Without dropping the duplicate, the row
// that moved up into place 3 would go too.
template <class Entry>
void NameSets<Entry>::Remove(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (*row < 0 || *row >= int(m_shown.size())) continue;
    const DWORD id = IdOf(m_shown[size_t(*row)]);
    auto at = std::find_if(m_working.begin(), m_working.end(), [id](const Entry& e) { return IdOf(e) == id; });
    if (at != m_working.end()) m_working.erase(at);
    m_shown.erase(m_shown.begin() + *row);
  }
}

// Whole entries change places, ids included, so the save sees no changed name or attribute and the
// new order reaches only the returned table.
template <class Entry>
void NameSets<Entry>::Exchange(int row, int other) {
  const int count = int(m_shown.size());
  if (row < 0 || other < 0 || row >= count || other >= count) return;
  std::swap(m_shown[size_t(row)], m_shown[size_t(other)]);
  StoreShownSet();
}

// Pours the shown rows back into the places their set occupies, leaving other sets alone. With
// working entries A, X, B, where X is of another set, and shown rows B, A, the result is B, X, A.
template <class Entry>
void NameSets<Entry>::StoreShownSet() {
  size_t next = 0;
  for (Entry& entry : m_working) {
    if (next == m_shown.size()) break;
    if (SetOfId(IdOf(entry)) == m_shownSet) entry = m_shown[next++];
  }
}

// Works in two passes: the old table is walked backwards for deletions and rewrites, then the
// working copy forwards for additions. The working copy is updated on the way, so it holds the
// issued ids and stamps afterwards.
template <class Entry>
std::vector<Entry> NameSets<Entry>::Save(const std::vector<Entry>& old) {
  // The null pointer only selects the overload by its type; it is not read.
  constexpr int16_t type = RecordTypeOf(static_cast<const Entry*>(nullptr));
  auto findIn = [](std::vector<Entry>& list, DWORD id) {
    return std::find_if(list.begin(), list.end(), [id](const Entry& e) { return IdOf(e) == id; });
  };
  auto keptAside = [&](DWORD id) { return findIn(m_kept, id) != m_kept.end(); };
  bool quiet = false;
  int previousMode = 0;
  for (auto entry = old.rbegin(); entry != old.rend(); ++entry) {
    const DWORD id = IdOf(*entry);
    // Entries held aside are missing from the working copy as well, and without this test they
    // would be taken for removed ones and deleted.
    if (id == 0 || keptAside(id)) continue;
    if (auto kept = findIn(m_working, id); kept != m_working.end()) {
      if (NameOf(*kept) != NameOf(*entry) || AttributeOf(*kept) != AttributeOf(*entry)) {
        Entry copy = *kept;
        RewriteDBRecord(type, &copy, sizeof copy);
      }
      continue;
    }
    // The store takes the key from the entry's first bytes.
    RecKey key;
    std::memcpy(&key, &*entry, sizeof key);
    const int result = DeleteDBRecord(type, &key);
    if (result == kDeletedForSelection && !quiet) {
      // Done once per save: a second call would overwrite the remembered mode with the quiet one,
      // and the restore after the loop would bring back the wrong mode.
      previousMode = SetMessageEnable(kAskNothing);
      quiet = true;
    } else if (result == kDeleteFailed || result == kDeleteCancelled) {
      // The record is still there: so is its entry.
      m_working.push_back(*entry);
    }
  }
  if (quiet) SetMessageEnable(previousMode);
  std::vector<Entry> written = old;
  for (Entry& entry : m_working) {
    // Ids in the old table were dealt with above. This also skips an entry put back after a failed
    // delete, whose record still exists and must not be written twice.
    if (findIn(written, IdOf(entry)) != written.end()) continue;
    Entry copy = entry;
    // Serial 0 asks the store to issue one, while the set byte stays: a provisional id of set 2 is
    // sent as 0x02000000.
    if (IsProvisional(IdOf(copy))) SetIdOf(copy, MakeRecKeyWord(0, DWORD(SetOfId(IdOf(copy)))));
    const int result = WriteDBRecord(type, &copy, sizeof copy);
    // Only what the store completes is taken back. A refused write (a server's entry that
    // cannot be kept locally, a busy server) gives the entry back as it came, so it stays as
    // it was; a new entry of a server's set still takes the id it was sent with.
    if (result != kRecordDone && !IsProvisional(IdOf(entry))) continue;
    const DWORD issued = IdOf(copy) != 0 ? IdOf(copy) : MakeRecKeyWord(0, DWORD(SetOfId(IdOf(entry))));
    TakeBackStamps(entry, copy);
    SetIdOf(entry, IsProvisional(IdOf(entry)) || IdOf(copy) != 0 ? issued : IdOf(entry));
  }
  // The stable sort moves appended and held entries to their sets without disturbing the order the
  // user gave within a set.
  std::vector<Entry> table = m_working;
  table.insert(table.end(), m_kept.begin(), m_kept.end());
  std::stable_sort(table.begin(), table.end(),
                   [](const Entry& a, const Entry& b) { return SetOfId(IdOf(a)) < SetOfId(IdOf(b)); });
  return table;
}

// The member bodies are visible only here, and the header declares both instantiations extern.
// Another entry type needs a line here, the field overloads and a RecordTypeOf.
template class NameSets<ClassNameRecord>;
template class NameSets<TelTypeItem>;

/*
 * Keeps one process-wide registry of resource tables and answers Win32-style look-ups from it. A
 * ModuleResources object enters its table on construction with the module still open; look-ups let
 * ResolveModules fill that in, then match entries by type and name under the lock. A found entry
 * gets a numeric handle, which LoadResource hands through and LockResource and SizeofResource turn
 * back into the entry. Strings take a shorter way, a binary search in the sorted tables without
 * handles.
 */
#include "platform/base/resources.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/base/cp932.h"
#include "platform/base/last_error.h"
#include "platform/base/modules.h"

namespace {

// A registered table. Its module is found from the table's address on first use, not at
// registration: a library registers while the loader runs its constructors, before its module
// handle exists.
struct Table {
  const ModuleResources* tables = nullptr;  // null for resources added at run time
  // Zero until ResolveModules fills it in, and zero again after ForgetResourceModule.
  HMODULE module = 0;
  std::vector<std::unique_ptr<ResourceEntry>> added;  // by pointer, so that none moves
};

// Found resources by handle. Handles stay valid while their table is registered; an entry is
// found again under the same handle.
struct Registry {
  // Guards the fields below. Matches, HandleOf, EntryOf and Forget take no lock themselves and
  // rely on their caller holding it.
  std::recursive_mutex lock;
  // In order of registration; where several tables could answer, the earlier one is looked at
  // first.
  std::vector<Table> tables;
  // The two maps mirror each other: HandleOf writes both and Forget erases from both. The key is
  // the entry's address, so an entry must not move while it has a handle.
  std::map<const ResourceEntry*, HRSRC> handles;
  std::map<HRSRC, const ResourceEntry*> entries;
  // Only counts up, so short of a 32-bit wrap the handle of a forgotten entry is not given to a
  // later one.
  DWORD nextHandle = 0x52530001;  // a range of its own, apart from kernel handles
};

// Made on first use, so that a table constructed during static initialisation finds it whatever
// the order, and never deleted, so that table destructors running at exit can still lock it.
Registry& Resources() {
  static auto* registry = new Registry;
  return *registry;
}

// Turns 0 into the program's own handle. A 0 left as it is would match the tables whose module is
// not known yet.
HMODULE Resolve(HMODULE module) { return module != 0 ? module : GetModuleHandleA(nullptr); }

// Gives the tables registered since the last look-up their module. Runs outside the registry's
// lock, since finding a module takes the loader's, which a loading library holds while it
// registers.
void ResolveModules() {
  Registry& registry = Resources();
  std::vector<const ModuleResources*> pending;
  {
    std::lock_guard guard(registry.lock);
    for (const Table& table : registry.tables) {
      if (table.module == 0 && table.tables != nullptr) pending.push_back(table.tables);
    }
  }
  for (const ModuleResources* tables : pending) {
    // A result of 0 leaves the table pending, and the next look-up tries again.
    HMODULE module = ModuleOfAddress(tables);
    std::lock_guard guard(registry.lock);
    // The table is searched for again by address, since the vector may have grown or shrunk while
    // the lock was free; one that has gone matches nothing.
    for (Table& table : registry.tables) {
      if (table.tables == tables) table.module = module;
    }
  }
}

std::string Upper(std::string text) {
  // The cast keeps bytes from 0x80 up within the range toupper accepts; a negative char would be
  // undefined behaviour.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A name as a number (MAKEINTRESOURCEA or "#123") or an upper-case text.
struct Name {
  explicit Name(LPCSTR name) {
    // Tested first, because a number in pointer form must not be dereferenced as name[0] below
    // would do. MAKEINTRESOURCEA(5) and "#5" both give id 5 and compare equal, while "dlg" gives
    // the text "DLG".
    if (IS_INTRESOURCE(name)) {
      id = int(reinterpret_cast<uintptr_t>(name));
    } else if (name[0] == '#') {
      id = std::atoi(name + 1);
    } else {
      text = Upper(name);
    }
  }
  bool operator==(const Name& other) const { return id == other.id && text == other.text; }
  // Stays -1 for a name in text; EnumResourceNamesA tells the two kinds apart by it.
  int id = -1;
  std::string text;
};

// Every entry of the module with the type and name, in table order.
std::vector<const ResourceEntry*> Matches(HMODULE module, LPCSTR type, LPCSTR name) {
  Registry& registry = Resources();
  Name wantedType(type), wantedName(name);
  std::vector<const ResourceEntry*> found;
  for (Table& table : registry.tables) {
    if (table.module != module) continue;
    auto consider = [&](const ResourceEntry& entry) {
      if (Name(entry.type) == wantedType && Name(entry.name) == wantedName) found.push_back(&entry);
    };
    if (table.tables != nullptr) {
      for (const ResourceEntry& entry : table.tables->entries()) consider(entry);
    }
    for (const auto& entry : table.added) consider(*entry);
  }
  return found;
}

// The first entry looked up gets 0x52530001, the next new one 0x52530002; asking again for either
// returns the number it has.
HRSRC HandleOf(const ResourceEntry* entry) {
  Registry& registry = Resources();
  auto it = registry.handles.find(entry);
  if (it != registry.handles.end()) return it->second;
  HRSRC handle = registry.nextHandle++;
  registry.handles[entry] = handle;
  registry.entries[handle] = entry;
  return handle;
}

// Null for a handle that was not given out or whose entry has been forgotten.
const ResourceEntry* EntryOf(HANDLE handle) {
  Registry& registry = Resources();
  auto it = registry.entries.find(handle);
  return it != registry.entries.end() ? it->second : nullptr;
}

// Must run before the entry is destroyed: a later entry allocated at the same address would
// otherwise inherit its handle. An entry that was never looked up has no handle and is passed
// over.
void Forget(const ResourceEntry* entry) {
  Registry& registry = Resources();
  auto it = registry.handles.find(entry);
  if (it == registry.handles.end()) return;
  // This map goes first, as the handle is read through the iterator that the next erase
  // invalidates.
  registry.entries.erase(it->second);
  registry.handles.erase(it);
}

void Forget(const std::vector<ResourceEntry>& entries) {
  for (const ResourceEntry& entry : entries) Forget(&entry);
}

HRSRC Find(HMODULE module, LPCSTR type, LPCSTR name, bool anyLanguage, WORD language) {
  if (type == nullptr || name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  module = Resolve(module);
  // Has to stay ahead of the lock. The mutex is recursive, so a call made under it would still
  // run, but with the registry held throughout the loader's work.
  ResolveModules();
  std::lock_guard guard(Resources().lock);
  std::vector<const ResourceEntry*> found = Matches(module, type, name);
  if (found.empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  auto pick = [&](auto&& accepts) -> const ResourceEntry* {
    for (const ResourceEntry* entry : found) {
      if (accepts(entry->language)) return entry;
    }
    return nullptr;
  };
  const ResourceEntry* entry = nullptr;
  if (anyLanguage) {
    // Without a neutral entry, the first one registered is taken, whatever its language.
    entry = pick([](WORD l) { return l == LANG_NEUTRAL; });
    if (entry == nullptr) entry = found.front();
  } else {
    // For 0x0411, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), this tries 0x0411 itself, then an
    // entry with the same low ten bits such as 0x0811, then 0.
    entry = pick([&](WORD l) { return l == language; });
    if (entry == nullptr) entry = pick([&](WORD l) { return PRIMARYLANGID(l) == PRIMARYLANGID(language); });
    if (entry == nullptr) entry = pick([](WORD l) { return l == LANG_NEUTRAL; });
  }
  // Only a look-up by language gets here with null, since the other branch falls back on an entry
  // that exists.
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
    return 0;
  }
  return HandleOf(entry);
}

}  // namespace

ModuleResources::ModuleResources(std::initializer_list<ResourceEntry> entries,
                                 std::initializer_list<StringEntry> strings)
    : ModuleResources(std::vector<ResourceEntry>(entries), std::vector<StringEntry>(strings)) {}

ModuleResources::ModuleResources(std::vector<ResourceEntry> entries, std::vector<StringEntry> strings)
    : entries_(std::move(entries)), strings_(std::move(strings)) {
  // By id, the first of equal ids first, so that a lookup is a binary search. Tables are
  // mostly written in order already, and a library's are made each time it is loaded.
  auto byId = [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; };
  if (!std::is_sorted(strings_.begin(), strings_.end(), byId)) std::stable_sort(strings_.begin(), strings_.end(), byId);
  // Registered only after the sort, so that a look-up on another thread cannot meet the strings
  // out of order.
  std::lock_guard guard(Resources().lock);
  Table table;
  table.tables = this;
  Resources().tables.push_back(std::move(table));
}

ModuleResources::~ModuleResources() {
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  // Handles go while the entries are still alive, since they are found by entry address; the
  // vectors themselves are destroyed only after this body.
  Forget(entries_);
  std::erase_if(registry.tables, [this](const Table& t) { return t.tables == this; });
}

size_t ResourceBytesFrom(const void* address) {
  auto at = reinterpret_cast<uintptr_t>(address);
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  size_t bytes = 0;
  auto consider = [&](const ResourceEntry& entry) {
    auto start = reinterpret_cast<uintptr_t>(entry.data);
    // Compared as integers, because pointers into different objects have no defined order. For a
    // block of 100 bytes at 0x1000, address 0x1010 gives 84; 0x1064, just past the end, gives 0.
    if (entry.data != nullptr && at >= start && at < start + entry.size) bytes = start + entry.size - at;
  };
  for (const Table& table : registry.tables) {
    if (table.tables != nullptr) {
      for (const ResourceEntry& entry : table.tables->entries()) consider(entry);
    }
    for (const auto& entry : table.added) consider(*entry);
  }
  return bytes;
}

// The entry keeps the pointers to its type and name, not copies, so texts passed here must live as
// long as the entry does.
void AddModuleResource(HMODULE module, ResourceEntry entry) {
  module = Resolve(module);
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  // Each module has at most one table for run-time entries, recognised by its null `tables`.
  auto table = std::find_if(registry.tables.begin(), registry.tables.end(),
                            [&](const Table& t) { return t.tables == nullptr && t.module == module; });
  if (table == registry.tables.end()) {
    registry.tables.push_back(Table{nullptr, module, {}});
    // Taken anew, as push_back may have reallocated the vector.
    table = registry.tables.end() - 1;
  }
  Name type(entry.type), name(entry.name);
  for (auto& old : table->added) {
    if (Name(old->type) == type && Name(old->name) == name && old->language == entry.language) {
      // The old handle is dropped before its entry is freed. Pointers that LockResource gave for
      // the old block may dangle from here on if the entry was the last owner of its data.
      Forget(old.get());
      old = std::make_unique<ResourceEntry>(std::move(entry));
      return;
    }
  }
  table->added.push_back(std::make_unique<ResourceEntry>(std::move(entry)));
}

void ForgetResourceModule(HMODULE module) {
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  for (Table& table : registry.tables) {
    if (table.module != module) continue;
    for (const auto& entry : table.added) Forget(entry.get());
    table.added.clear();
    // A table of a ModuleResources object stays registered, with its handles, and is merely
    // pending again; emptied run-time tables are removed below.
    table.module = 0;
  }
  std::erase_if(registry.tables, [](const Table& t) { return t.tables == nullptr && t.module == 0; });
}

BOOL EnumResourceNamesA(HMODULE module, LPCSTR type, ENUMRESNAMEPROCA proc, LONG_PTR param) {
  if (type == nullptr || proc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  module = Resolve(module);
  ResolveModules();
  // The sets do both the sorting and the removal of duplicates: a name held in two languages, or
  // spelled "Logo" and "LOGO", leads to one call.
  std::set<std::string> texts;
  std::set<int> ids;
  {
    std::lock_guard guard(Resources().lock);
    Name wantedType(type);
    for (Table& table : Resources().tables) {
      if (table.module != module) continue;
      auto consider = [&](const ResourceEntry& entry) {
        if (!(Name(entry.type) == wantedType)) return;
        Name name(entry.name);
        if (name.id >= 0) {
          ids.insert(name.id);
        } else {
          texts.insert(name.text);
        }
      };
      if (table.tables != nullptr) {
        for (const ResourceEntry& entry : table.tables->entries()) consider(entry);
      }
      for (const auto& entry : table.added) consider(*entry);
    }
  }
  if (texts.empty() && ids.empty()) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  // The walk runs outside the lock: the callback may load what it found.
  for (std::string text : texts) {
    if (!proc(module, type, text.data(), param)) return FALSE;
  }
  for (int id : ids) {
    // The number travels as a small pointer value, so the callback has to test it with
    // IS_INTRESOURCE before reading it as text.
    if (!proc(module, type, const_cast<LPSTR>(MAKEINTRESOURCEA(id)), param)) return FALSE;
  }
  return TRUE;
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  // Find takes the type before the name, the reverse of this function's parameters. The language
  // is not read when any will do.
  return Find(module, type, name, true, LANG_NEUTRAL);
}

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
  return Find(module, type, name, false, language);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  std::lock_guard guard(Resources().lock);
  if (EntryOf(resource) == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  // The block's handle is the resource's own, which is why LockResource can look it up with
  // EntryOf.
  return resource;
}

LPVOID LockResource(HGLOBAL block) {
  std::lock_guard guard(Resources().lock);
  const ResourceEntry* entry = EntryOf(block);
  // The pointer is used after the lock is released, so it holds only as long as the entry's data
  // does.
  return entry != nullptr ? const_cast<void*>(entry->data) : nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  std::lock_guard guard(Resources().lock);
  const ResourceEntry* entry = EntryOf(resource);
  // An unknown handle gives 0 as well, without setting the last error.
  return entry != nullptr ? entry->size : 0;
}

// FALSE is how Win32's FreeResource reports success.
BOOL FreeResource(HGLOBAL) { return FALSE; }

const char* FindModuleString(HMODULE module, UINT id) {
  module = Resolve(module);
  ResolveModules();
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  for (Table& table : registry.tables) {
    if (table.tables == nullptr || table.module != module) continue;
    const std::vector<StringEntry>& strings = table.tables->strings();
    // Relies on the constructor's sort. With equal ids it lands on the first of them; an id
    // missing here sends the search on to the next table.
    auto found = std::lower_bound(strings.begin(), strings.end(), id,
                                  [](const StringEntry& entry, UINT wanted) { return entry.id < wanted; });
    if (found != strings.end() && found->id == id) return found->text;
  }
  return nullptr;
}

std::vector<const char*> FindModuleStringRun(HMODULE module, UINT first) {
  module = Resolve(module);
  ResolveModules();
  Registry& registry = Resources();
  std::lock_guard guard(registry.lock);
  // Each of the module's tables, from its first string at or after `first`; an id is taken
  // from the first table that has it, as FindModuleString takes it.
  struct Cursor {
    std::vector<StringEntry>::const_iterator at, end;
  };
  std::vector<Cursor> cursors;
  for (const Table& table : registry.tables) {
    if (table.tables == nullptr || table.module != module) continue;
    const std::vector<StringEntry>& strings = table.tables->strings();
    auto from = std::lower_bound(strings.begin(), strings.end(), first,
                                 [](const StringEntry& entry, UINT wanted) { return entry.id < wanted; });
    cursors.push_back({from, strings.end()});
  }
  std::vector<const char*> run;
  // Counted in 64 bits: a 32-bit id would wrap to 0 after UINT_MAX and the loop condition would
  // never fail.
  for (uint64_t id = first; id <= UINT_MAX; ++id) {
    const char* text = nullptr;
    for (Cursor& cursor : cursors) {
      while (cursor.at != cursor.end && cursor.at->id < id) ++cursor.at;
      // With tables {10, 11} and {11, 12} and first = 10, the run is 10 and 11 from the first
      // table and 12 from the second, and ends at 13.
      if (text == nullptr && cursor.at != cursor.end && cursor.at->id == id) text = cursor.at->text;
    }
    if (text == nullptr) break;
    run.push_back(text);
  }
  return run;
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const char* text = FindModuleString(module, id);
  if (text == nullptr) {
    buffer[0] = '\0';
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  int length = 0;
  for (const char* p = text; *p != '\0';) {
    int step = Cp932CharLength(p);
    // One byte is kept for the terminator. With size 4 and two-byte characters, the first fits in
    // the 3 bytes left and the second does not, so 2 bytes are copied and no character is split.
    if (length + step > size - 1) break;
    length += step;
    p += step;
  }
  std::memcpy(buffer, text, size_t(length));
  buffer[length] = '\0';
  return length;
}

// The entries of every code group and prefecture read stay in memory, so that repeated
// searches read nothing.
#include <algorithm>

#include "postal/shared_read_file.h"
#include "postal/zip_dictionary.h"

namespace {

bool LoadBlock(ZipEntryCache& cache, const ZipEntryRange& range, uint16_t id, uint32_t* count) {
  ZipDictionary& d = Dictionary();
  *count = range.last + 1 - range.first;
  if (cache.holds == id) {
    d.current = &cache;
    return true;
  }
  if (d.current == &cache) d.current = nullptr;
  cache.holds = ZipEntryCache::kEmpty;
  cache.entries.clear();
  cache.users = ZipStringUsers{};
  for (ZipTownParts& parts : cache.townParts) parts = ZipTownParts{};
  if (*count == 0) return false;
  SharedReadFile file(d.path);
  // The file must still be the one loaded: a block read from another would mix two tables.
  if (!file.IsOpen() || file.Size() != d.fileSize) return false;
  std::vector<ZipEntry> entries(*count);
  if (!file.Seek(d.entriesOffset + uint64_t(range.first) * sizeof(ZipEntry)) ||
      !file.Read(entries.data(), *count * uint32_t(sizeof(ZipEntry)))) {
    return false;
  }
  cache.byCode = std::is_sorted(entries.begin(), entries.end(),
                                [](const ZipEntry& a, const ZipEntry& b) { return a.code < b.code; });
  cache.entries = std::move(entries);
  cache.holds = id;
  d.current = &cache;
  return true;
}

}  // namespace

bool LoadCodeGroupBlock(int group, uint32_t* count) {
  *count = 0;
  if (!ZipDictionaryLoaded() || group < 0 || group >= kZipCodeGroups) return false;
  ZipDictionary& d = Dictionary();
  return LoadBlock(d.groupCaches[group], d.groups[group], uint16_t(group), count);
}

bool LoadPrefectureBlock(int prefecture, uint32_t* count) {
  *count = 0;
  if (!ZipDictionaryLoaded() || prefecture < 0 || prefecture >= kZipPrefectures) return false;
  ZipDictionary& d = Dictionary();
  return LoadBlock(d.prefectureCaches[prefecture], d.prefectures[prefecture], uint16_t(prefecture), count);
}

const ZipEntry& CurrentEntry(uint32_t i) { return Dictionary().current->entries[i]; }

bool CurrentBlockByCode() { return Dictionary().current->byCode; }

const ZipStringUsers& CurrentStringUsers() {
  ZipEntryCache& cache = *Dictionary().current;
  if (!cache.users.made) {
    for (int j = 0; j < kZipStringTables; ++j) {
      auto& users = cache.users.byString[j];
      for (uint32_t i = 0; i < cache.entries.size(); ++i) {
        if (uint16_t index = cache.entries[i].index[j]; index != 0) users.emplace_back(index, i);
      }
      std::sort(users.begin(), users.end());
      const ZipStringTable& table = Dictionary().tables[j];
      auto& used = cache.users.usedByHead[j];
      for (size_t u = 0; u < users.size(); ++u) {
        uint32_t k = users[u].first - 1u;
        if ((u > 0 && users[u - 1].first == users[u].first) || k >= table.count) continue;
        used.emplace_back(TextHead(table.SearchForm(k)), k);
      }
      std::sort(used.begin(), used.end());
    }
    cache.users.made = true;
  }
  return cache.users;
}

const ZipTownParts& CurrentTownParts(bool designatedCity) {
  ZipEntryCache& cache = *Dictionary().current;
  ZipTownParts& parts = cache.townParts[designatedCity ? 1 : 0];
  if (!parts.made) {
    for (uint32_t i = 0; i < cache.entries.size(); ++i) {
      std::string part = EntryTownPart(cache.entries[i], designatedCity);
      if (part.size() >= parts.lengths.size()) parts.lengths.resize(part.size() + 1, false);
      parts.lengths[part.size()] = true;
      parts.firstPlace.emplace(std::move(part), i);  // the first entry of a part keeps it
    }
    parts.made = true;
  }
  return parts;
}

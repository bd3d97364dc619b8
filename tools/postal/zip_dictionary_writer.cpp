#include "tools/postal/zip_dictionary_writer.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "tools/postal/municipality_levels.h"
#include "tools/postal/prefecture_names.h"

namespace {

// Town areas of prefectures up to this number go to level 4, the others to level 5.
constexpr int kLastPrefectureOfLevel4 = 23;

class StringTableBuilder {
 public:
  // Strings are shared within one prefecture only.
  void StartPrefecture() { known_.clear(); }
  // The 1-based index of the text, added when the prefecture has not had it yet.
  uint32_t Add(const std::string& text) {
    auto [it, added] = known_.try_emplace(text, uint32_t(offsets_.size() + 1));
    if (added) {
      offsets_.push_back(uint32_t(area_.size()));
      area_.append(text).push_back('\0');
    }
    return it->second;
  }
  uint32_t count() const { return uint32_t(offsets_.size()); }
  void WriteTo(std::string* file) const {
    ZipStringTableHead head{count(), uint32_t(area_.size())};
    file->append(reinterpret_cast<const char*>(&head), sizeof head);
    file->append(area_);
    file->append(reinterpret_cast<const char*>(offsets_.data()), offsets_.size() * sizeof(uint32_t));
  }

 private:
  std::string area_;
  std::vector<uint32_t> offsets_;
  std::unordered_map<std::string, uint32_t> known_;
};

bool EndsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

template <typename T>
void Append(std::string* file, const T& value) {
  file->append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Ranges over `entries` (in order) grouped by `key`, `base` added to every index.
std::vector<ZipEntryRange> RangesOf(const std::vector<ZipEntry>& entries, int groups, uint32_t base,
                                    int (*key)(const ZipEntry&)) {
  std::vector<ZipEntryRange> ranges(static_cast<size_t>(groups));
  uint32_t at = 0;
  for (int g = 0; g < groups; ++g) {
    uint32_t first = at;
    while (at < entries.size() && key(entries[at]) == g) ++at;
    ranges[size_t(g)] = {base + first, base + at - 1};
  }
  return ranges;
}

}  // namespace

bool BuildZipDictionary(const std::vector<PostalRow>& rows, std::string* file,
                        ZipDictionaryCounts* counts, std::string* error) {
  StringTableBuilder tables[kZipStringTables];
  StringTableBuilder prefectureTables[kZipPrefectures];
  for (int p = 1; p <= kZipPrefectures; ++p) tables[0].Add(PrefectureName(p));

  std::vector<size_t> byPrefecture(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) byPrefecture[i] = i;
  std::stable_sort(byPrefecture.begin(), byPrefecture.end(),
                   [&](size_t a, size_t b) { return rows[a].prefecture < rows[b].prefecture; });

  std::vector<ZipEntry> byCode(rows.size());
  int current = 0;
  for (size_t r : byPrefecture) {
    const PostalRow& row = rows[r];
    StringTableBuilder& starters = prefectureTables[row.prefecture - 1];
    if (row.prefecture != current) {
      current = row.prefecture;
      for (int j = 1; j < kZipStringTables; ++j) tables[j].StartPrefecture();
      starters.Add(PrefectureName(current));
    }
    MunicipalityLevels levels = SplitMunicipality(row.municipality);
    ZipEntry& entry = byCode[r];
    entry.code = row.code;
    uint32_t index[kZipStringTables] = {uint32_t(row.prefecture), tables[1].Add(levels.level1), 0, 0, 0, 0};
    if (!levels.level2.empty()) index[2] = tables[2].Add(levels.level2);
    if (!row.town.empty()) {
      int level = row.prefecture <= kLastPrefectureOfLevel4 ? 4 : 5;
      index[level] = tables[level].Add(row.town);
    }
    for (int j = 0; j < kZipStringTables; ++j) {
      if (index[j] > kZipMostStrings) {
        *error = "string table " + std::to_string(j) + " needs more than 65535 strings";
        return false;
      }
      entry.index[j] = uint16_t(index[j]);
    }
    starters.Add(row.municipality);
    if (EndsWith(levels.level1, "郡")) starters.Add(levels.level2);
  }

  std::vector<ZipEntry> inPrefectureOrder;
  inPrefectureOrder.reserve(rows.size());
  for (size_t r : byPrefecture) inPrefectureOrder.push_back(byCode[r]);

  file->clear();
  for (const StringTableBuilder& table : tables) table.WriteTo(file);
  for (const StringTableBuilder& table : prefectureTables) table.WriteTo(file);
  auto group = [](const ZipEntry& e) { return int(e.code / kZipGroupDivisor); };
  auto prefecture = [](const ZipEntry& e) { return int(e.index[0]) - 1; };
  for (const ZipEntryRange& range : RangesOf(byCode, kZipCodeGroups, 0, group)) Append(file, range);
  for (const ZipEntryRange& range :
       RangesOf(inPrefectureOrder, kZipPrefectures, uint32_t(byCode.size()), prefecture)) {
    Append(file, range);
  }
  uint32_t total = uint32_t(byCode.size() * 2);
  Append(file, total);
  file->append(reinterpret_cast<const char*>(byCode.data()), byCode.size() * sizeof(ZipEntry));
  file->append(reinterpret_cast<const char*>(inPrefectureOrder.data()),
               inPrefectureOrder.size() * sizeof(ZipEntry));

  for (int j = 0; j < kZipStringTables; ++j) counts->strings[j] = tables[j].count();
  for (int p = 0; p < kZipPrefectures; ++p) counts->prefectureStrings[p] = prefectureTables[p].count();
  counts->entries = total;
  return true;
}

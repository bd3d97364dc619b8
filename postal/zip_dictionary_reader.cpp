#include "postal/zip_dictionary_reader.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/ui/ui.h"
#include "postal/address_text.h"
#include "postal/shared_read_file.h"

namespace {

class ProgressReader {
 public:
  ProgressReader(SharedReadFile& file, uint64_t size, HWND bar) : file_(file), size_(size), bar_(bar) {}

  uint64_t position() const { return position_; }
  uint64_t remaining() const { return size_ - position_; }

  bool Read(void* buffer, uint64_t bytes) {
    if (bytes > remaining()) return false;
    if (bytes == 0) return true;
    if (!file_.Read(buffer, uint32_t(bytes))) return false;
    position_ += bytes;
    if (bar_ != 0) SendMessageA(bar_, PBM_SETPOS, WPARAM(position_ * 100 / size_), 0);
    return true;
  }

 private:
  SharedReadFile& file_;
  uint64_t size_;
  HWND bar_;
  uint64_t position_ = 0;
};

void IndexByHead(ZipStringTable* table) {
  for (uint32_t i = 0; i < table->count; ++i) {
    if (!MayHoldDigit(table->String(i))) continue;
    std::string form = table->String(i);
    DigitsToKanjiNumerals(&form);
    if (form != table->String(i)) table->numeralForms.emplace(i, std::move(form));
  }
  table->searchForms.resize(table->count);
  table->searchFormLengths.resize(table->count);
  for (uint32_t i = 0; i < table->count; ++i) {
    auto it = table->numeralForms.find(i);
    table->searchForms[i] = it != table->numeralForms.end() ? it->second.c_str() : table->String(i);
    table->searchFormLengths[i] = uint32_t(std::strlen(table->searchForms[i]));
  }
  std::vector<uint16_t> heads(table->count);
  for (uint32_t i = 0; i < table->count; ++i) {
    const char* s = table->SearchForm(i);
    // The NUL that ends every string lies inside the area, so a second byte is there to read.
    heads[i] = uint16_t(static_cast<unsigned char>(s[0]) << 8 | (s[0] == '\0' ? 0 : static_cast<unsigned char>(s[1])));
  }
  table->byHead.resize(table->count);
  std::iota(table->byHead.begin(), table->byHead.end(), 0u);
  std::stable_sort(table->byHead.begin(), table->byHead.end(), [&](uint32_t a, uint32_t b) { return heads[a] < heads[b]; });
  table->sortedHeads.resize(table->count);
  for (uint32_t i = 0; i < table->count; ++i) table->sortedHeads[i] = heads[table->byHead[i]];
}

// `indexed`: the table is searched for strings at places of texts, and gets its index by head.
bool ReadStringTable(ProgressReader& in, ZipStringTable* table, bool indexed) {
  ZipStringTableHead head;
  if (!in.Read(&head, sizeof head)) return false;
  // Sizes are checked against what is left of the file before anything is allocated.
  if (uint64_t(head.size) + uint64_t(head.count) * sizeof(uint32_t) > in.remaining()) return false;
  table->count = head.count;
  table->area.resize(head.size);
  table->offsets.resize(head.count);
  if (!in.Read(table->area.data(), head.size)) return false;
  if (!in.Read(table->offsets.data(), uint64_t(head.count) * sizeof(uint32_t))) return false;
  if (head.size > 0 && table->area.back() != '\0') return false;
  for (uint32_t offset : table->offsets) {
    if (offset >= head.size) return false;
  }
  if (indexed) IndexByHead(table);
  return true;
}

// A range holds last - first + 1 entries, an empty one has last = first - 1 (the wrap of 0 - 1
// included), and none runs past the entries.
bool RangeFits(const ZipEntryRange& range, uint32_t total) {
  uint32_t end = range.last + 1;
  return range.first <= end && end <= total;
}

}  // namespace

bool ReadZipDictionaryFile(const std::string& path, HWND progress, ZipDictionary* d) {
  SharedReadFile file(path);
  if (!file.IsOpen()) return false;
  uint64_t size = file.Size();
  if (size == 0 || size > kLargestZipDictionary) return false;
  if (progress != 0) SendMessageA(progress, PBM_SETPOS, 0, 0);
  ProgressReader in(file, size, progress);
  for (ZipStringTable& table : d->tables) {
    if (!ReadStringTable(in, &table, true)) return false;
  }
  for (ZipStringTable& table : d->prefectureTables) {
    if (!ReadStringTable(in, &table, true)) return false;
  }
  for (int p = 0; p < kZipPrefectures; ++p) {
    const ZipStringTable& table = d->prefectureTables[p];
    for (uint32_t i = 0; i < table.count; ++i) {
      const char* s = table.String(i);
      size_t length = std::strlen(s);
      if (length >= 4) {
        d->prefectureStarts.push_back({FourByteHead(s, length), uint8_t(p), i});
      } else if (length > 0) {
        d->shortPrefectureStrings.push_back({0, uint8_t(p), i});
      }
    }
  }
  std::stable_sort(d->prefectureStarts.begin(), d->prefectureStarts.end());
  for (ZipEntryRange& range : d->groups) {
    if (!in.Read(&range, sizeof range)) return false;
  }
  for (ZipEntryRange& range : d->prefectures) {
    if (!in.Read(&range, sizeof range)) return false;
  }
  if (!in.Read(&d->total, sizeof d->total)) return false;
  if (in.remaining() != uint64_t(d->total) * sizeof(ZipEntry)) return false;
  for (const ZipEntryRange& range : d->groups) {
    if (!RangeFits(range, d->total)) return false;
  }
  for (const ZipEntryRange& range : d->prefectures) {
    if (!RangeFits(range, d->total)) return false;
  }
  d->entriesOffset = in.position();
  d->fileSize = size;
  return true;
}

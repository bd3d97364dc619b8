/*
 * Reads and writes the two kinds of type 6 records, told apart by their kind field: a day's three
 * stamp slots and registered icons with their pixels. Changes to a day read its record, shift the
 * slots and rewrite it, creating the record with the first stamp and deleting it with the last.
 * Loading a picture hides where it comes from, a resource or a stored icon, so the drawing code
 * treats both alike. Stored icons are checked against their block size before their pixels are
 * used.
 */
#include "schedule/view/stamp_records.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/afx/module_state.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/resource_bitmaps.h"
#include "schedule/view/stamp_pictures.h"
#include "util/records/entry_records.h"

namespace {

// The first call of a search passes kDateFind; the following calls pass kNextFind with the same
// key and count until no handle comes back.
constexpr int16_t kDateFind = 1;
constexpr int16_t kNextFind = 99;

#pragma pack(push, 1)
// The find key of type 6: the kind and six bytes after it (a day's date, or an icon category
// and a zero word).
struct StampFindKey {
  uint16_t kind;
  uint16_t words[3];
};
#pragma pack(pop)
static_assert(sizeof(StampFindKey) == 8);

template <typename Visit>
void ForEachFound(const StampFindKey& key, Visit visit) {
  // Each found block belongs to this loop. The inner scope ends the lock before the block is
  // freed, so a visitor must copy what it wants to keep.
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kStampType, kDateFind, &key, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kStampType, kNextFind, &key, &count, 0, 0, 0)) {
    {
      LockedBlock block(found);
      visit(block);
    }
    GlobalFree(found);
  }
}

RecKey NewStampKey() {
  RecKey key{};
  // A failure gives an all-zero key, which callers detect with IsRecordKeySet before they write.
  if (!MakeNewRecKey(kStampType, &key, 0, nullptr, nullptr)) return RecKey{};
  key.word[0] = 0;
  return key;
}

// The stored icon's description and rows when they are whole and of a size a stamp can be.
bool ReadableIcon(const LockedBlock<>& block, const StampIconHead** head) {
  const auto* icon = block.As<StampIconHead>();
  if (icon == nullptr || icon->kind != kRegisteredStamp) return false;
  const StoredBitmap& b = icon->bitmap;
  // The limits on both sides also keep the size arithmetic below small.
  if (b.width <= 0 || b.height <= 0 || b.width > kMaxStampIconSide || b.height > kMaxStampIconSide) return false;
  if (b.planes != 1 || (b.bitsPerPixel != 1 && b.bitsPerPixel != 24 && b.bitsPerPixel != 32)) return false;
  // Rows of a device-dependent bitmap are padded to 16 bits: 5 pixels at 24 bits are 120 bits,
  // (120 + 15) / 16 = 8 words, so 16 bytes.
  const int64_t rowBytes = ((int64_t(b.width) * b.bitsPerPixel + 15) / 16) * 2;
  if (b.widthBytes != rowBytes) return false;
  // The pixel rows must lie wholly inside the block, because CreateBitmapIndirect later reads
  // height x widthBytes bytes from it.
  if (block.size() < sizeof(StampIconHead) + size_t(rowBytes) * size_t(b.height)) return false;
  *head = icon;
  return true;
}

// A copy of `bitmap` at the stamp size.
HBITMAP ShrunkToStampSize(HBITMAP bitmap, const BITMAP& description) {
  HDC screen = GetDC(0);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  // Made for the screen's context, since a new memory context holds a monochrome bitmap and would
  // give a monochrome copy.
  HBITMAP small = CreateCompatibleBitmap(screen, kBuiltInStampSize, kBuiltInStampSize);
  HGDIOBJ oldFrom = SelectObject(from, bitmap);
  HGDIOBJ oldTo = SelectObject(to, small);
  // Width and height are scaled separately, so a 200 x 100 bitmap also fills the whole square.
  StretchBlt(to, 0, 0, kBuiltInStampSize, kBuiltInStampSize, from, 0, 0, description.bmWidth, description.bmHeight,
             SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(0, screen);
  return small;
}

}  // namespace

bool FindDayStamps(const RecordDate& date, DayStampsRecord* record) {
  bool found = false;
  ForEachFound(StampFindKey{0, {date.year, date.month, date.day}}, [&](const LockedBlock<>& block) {
    const auto* day = block.As<DayStampsRecord>();
    // The first match wins; later ones are still walked through, so that their blocks are freed.
    if (found || day == nullptr || day->kind != 0) return;
    *record = *day;
    found = true;
  });
  return found;
}

std::vector<RecKey> FindStampIcons(int category) {
  std::vector<RecKey> keys;
  // The 32-bit category is split into its low and high words to match its layout in the icon
  // record: category 5 gives 5, 0, 0.
  StampFindKey key{kRegisteredStamp, {uint16_t(category & 0xFFFF), uint16_t(uint32_t(category) >> 16), 0}};
  ForEachFound(key, [&](const LockedBlock<>& block) {
    if (const auto* icon = block.As<StampIconHead>(); icon != nullptr && icon->kind == kRegisteredStamp)
      keys.push_back(icon->key);
  });
  return keys;
}

bool PutStampOnDay(const RecordDate& date, const StampEntry& entry) {
  DayStampsRecord record{};
  if (FindDayStamps(date, &record)) {
    // Moves from the back so nothing is overwritten early: slots A, B, C become entry, A, B.
    record.slots[2] = record.slots[1];
    record.slots[1] = record.slots[0];
    record.slots[0] = entry;
    return RewriteDBRecord(kStampType, &record, sizeof record) == kRecordDone;
  }
  record.key = NewStampKey();
  if (!IsRecordKeySet(record.key)) return false;
  record.date = date;
  record.slots[0] = entry;
  return WriteDBRecord(kStampType, &record, sizeof record) == kRecordDone;
}

bool RemoveStampFromDay(const RecordDate& date, int slot) {
  DayStampsRecord record{};
  if (slot < 0 || slot >= kStampSlots || !FindDayStamps(date, &record)) return false;
  // Closes the gap: taking slot 0 from A, B, C leaves B, C and an empty last slot.
  for (int i = slot; i + 1 < kStampSlots; ++i) record.slots[i] = record.slots[i + 1];
  record.slots[kStampSlots - 1] = StampEntry{};
  bool empty = true;
  for (const StampEntry& entry : record.slots) empty = empty && IsEmptySlot(entry);
  if (empty) return DeleteDBRecord(kStampType, &record.key) == kRecordDone;
  return RewriteDBRecord(kStampType, &record, sizeof record) == kRecordDone;
}

bool RegisterStampIcon(int category, HBITMAP bitmap) {
  BITMAP description{};
  if (bitmap == 0 || GetObjectA(bitmap, sizeof description, &description) != int(sizeof description)) return false;
  HBITMAP stored = bitmap;
  if (description.bmWidth > kMaxStampIconSide || description.bmHeight > kMaxStampIconSide) {
    stored = ShrunkToStampSize(bitmap, description);
    // Size, row length and depth all come from the description, so it must be read again for the
    // smaller copy.
    GetObjectA(stored, sizeof description, &description);
  }
  const size_t rows = size_t(description.bmWidthBytes) * size_t(description.bmHeight);
  // Zero-filled, which supplies the reserved bytes of the head and the closing zero byte after the
  // rows.
  std::vector<char> record(sizeof(StampIconHead) + rows + 1, 0);
  auto* head = reinterpret_cast<StampIconHead*>(record.data());
  head->key = NewStampKey();
  head->kind = kRegisteredStamp;
  head->category = category;
  head->bitmap = {description.bmType, description.bmWidth, description.bmHeight, description.bmWidthBytes,
                  description.bmPlanes, description.bmBitsPixel, 0};
  GetBitmapBits(stored, LONG(rows), record.data() + sizeof(StampIconHead));
  // Only the shrunken copy is deleted; the caller's bitmap stays the caller's. This comes before
  // the key check so that a failed key does not leak the copy.
  if (stored != bitmap) DeleteObject(stored);
  if (!IsRecordKeySet(head->key)) return false;
  return WriteDBRecord(kStampType, record.data(), DWORD(record.size())) == kRecordDone;
}

HBITMAP LoadStampPicture(const StampEntry& entry, SIZE* size) {
  if (entry.kind == kBuiltInStamp) {
    *size = {kBuiltInStampSize, kBuiltInStampSize};
    return LoadBitmapA(AfxGetStaticModuleState()->ModuleHandle(), MAKEINTRESOURCEA(int(entry.b)));
  }
  // For a registered icon the entry's a and b are the two words of its record key.
  RecKey key{{entry.a, entry.b}};
  HGLOBAL found = ReadDBRecord(kStampType, &key);
  if (found == 0) return 0;
  HBITMAP picture = 0;
  {
    LockedBlock block(found);
    const StampIconHead* icon = nullptr;
    if (ReadableIcon(block, &icon)) {
      const StoredBitmap& b = icon->bitmap;
      // The stored bits field is ignored; the pointer is set to the rows that follow the head in
      // the locked block.
      BITMAP description{b.type, b.width, b.height, b.widthBytes, b.planes, b.bitsPerPixel,
                         static_cast<char*>(block.data()) + sizeof(StampIconHead)};
      picture = CreateBitmapIndirect(&description);
      *size = {b.width, b.height};
    }
  }
  // The block can go now, because CreateBitmapIndirect copied the pixels.
  GlobalFree(found);
  return picture;
}

void DrawStampPicture(HDC dc, const StampEntry& entry, const RECT& square) {
  if (IsEmptySlot(entry)) return;
  SIZE size{};
  HBITMAP picture = LoadStampPicture(entry, &size);
  if (picture == 0) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  // Drops surplus pixel lines when shrinking instead of combining them, which would distort the
  // colours.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, square.left, square.top, square.right - square.left, square.bottom - square.top, source, 0, 0,
             size.cx, size.cy, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(picture);
}

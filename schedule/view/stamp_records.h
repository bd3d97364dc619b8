// The stamps of the data file (record type 6): a day's record of up to three stamps, and the
// icons the user registered, each a bitmap with its category; and the pictures of both kinds.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/ui/ui.h"
#include "util/record_dates.h"

#pragma pack(push, 1)
// One stamp picture: a built-in bitmap (kind 0, b its resource id) or a registered icon
// (kind 1, a and b its record key). b is 0 in an empty slot.
struct StampEntry {
  uint16_t kind;
  uint32_t a;
  uint32_t b;
};
static_assert(sizeof(StampEntry) == 10);

inline constexpr uint16_t kBuiltInStamp = 0;
inline constexpr uint16_t kRegisteredStamp = 1;
inline constexpr int kStampSlots = 3;

struct DayStampsRecord {
  RecKey key;
  uint16_t kind;  // 0
  RecordDate date;
  uint8_t zero16[8];
  StampEntry slots[kStampSlots];
  uint8_t zero54;
};
static_assert(sizeof(DayStampsRecord) == 55);
static_assert(offsetof(DayStampsRecord, date) == 10 && offsetof(DayStampsRecord, slots) == 24);

// The bitmap description as stored (the bits pointer means nothing in a file).
struct StoredBitmap {
  int32_t type;
  int32_t width;
  int32_t height;
  int32_t widthBytes;
  uint16_t planes;
  uint16_t bitsPerPixel;
  uint32_t bits;
};
static_assert(sizeof(StoredBitmap) == 24);

// A registered icon: this head, height x widthBytes bytes of pixel rows, one zero byte.
struct StampIconHead {
  RecKey key;
  uint16_t kind;  // 1
  int32_t category;
  uint8_t zero14[10];
  StoredBitmap bitmap;
};
static_assert(sizeof(StampIconHead) == 48);
static_assert(offsetof(StampIconHead, category) == 10 && offsetof(StampIconHead, bitmap) == 24);
#pragma pack(pop)

inline bool IsEmptySlot(const StampEntry& entry) { return entry.b == 0; }
inline bool operator==(const StampEntry& x, const StampEntry& y) { return x.kind == y.kind && x.a == y.a && x.b == y.b; }

// The day's stamps record; false when the day has none.
bool FindDayStamps(const RecordDate& date, DayStampsRecord* record);
// The keys of the icons registered in a category, in the order the data library gives them.
std::vector<RecKey> FindStampIcons(int category);

// Puts `entry` first on the day: the old first and second move on, the third is dropped; a day
// without a record gets a new one. False when the data library refused.
bool PutStampOnDay(const RecordDate& date, const StampEntry& entry);
// Takes the stamp of `slot` off the day; the record goes when no stamp is left. False when the
// day has no record or the data library refused.
bool RemoveStampFromDay(const RecordDate& date, int slot);

// The icon record of a bitmap in a category (1 to 13) under a new key; false when it cannot be
// made or written. Bitmaps larger than kMaxStampIconSide are stored at the stamp size.
inline constexpr int kMaxStampIconSide = 128;
bool RegisterStampIcon(int category, HBITMAP bitmap);

// The picture of a stamp and its size; 0 when it cannot be read (a missing or damaged icon
// record). The caller deletes the bitmap.
HBITMAP LoadStampPicture(const StampEntry& entry, SIZE* size);
// Draws the picture of a stamp stretched over `square`; nothing for an empty slot or an
// unreadable picture.
void DrawStampPicture(HDC dc, const StampEntry& entry, const RECT& square);

// Reading and writing the values of a fixed-layout preference record in a preference store,
// driven by tables of fields (section, key, place in the record, read default).
#pragma once

#include <string>

#include "platform/base/types.h"

// A store: a registry key path (registry nonzero) or an ini file path.
struct PrefsLocation {
  const char* location;
  BOOL registry;
};

// The longest entry text read from a store; longer values read as missing.
inline constexpr DWORD kPrefsTextLimit = 4096;

// The stored text of a key, or `defaultText` when it is missing.
std::string ReadPrefsText(const PrefsLocation& store, const char* section, const char* key,
                          const char* defaultText);
int ReadPrefsInt(const PrefsLocation& store, const char* section, const char* key,
                 int defaultValue);
// The number of consecutive entries name1, name2, ... of a list. Unlike RegKeyGetCount, a
// registry entry longer than 260 bytes still counts; in an ini file an empty entry ends it.
int CountPrefsEntries(const PrefsLocation& store, const char* section, const char* listName);
// "name" followed by the number.
std::string NumberedKey(const char* name, int number);

// Writes values, remembering whether every write succeeded. With `stopAtFailure` nothing more
// is written after the first failure.
class PrefsWriter {
 public:
  PrefsWriter(const PrefsLocation& store, bool stopAtFailure)
      : store_(store), stopAtFailure_(stopAtFailure) {}
  // Each returns whether this write succeeded.
  bool Text(const char* section, const char* key, const char* text);
  bool Int(const char* section, const char* key, int value);
  void Ints(const char* section, const char* key, const int32_t* values, int count,
            const char* separator);
  // Removes the entries of a numbered list above `kept` (a failure is not counted: the list is
  // written whatever the result).
  void DropSurplus(const char* section, const char* listName, int kept);
  bool ok() const { return ok_; }
  const PrefsLocation& store() const { return store_; }

 private:
  bool skip() const { return stopAtFailure_ && !ok_; }

  PrefsLocation store_;
  bool stopAtFailure_;
  bool ok_ = true;
};

enum class FieldKind { kText, kSigned, kUnsigned };

// One plain value: a text array or an integer of 1, 2 or 4 bytes.
struct PlainField {
  const char* section;
  const char* key;
  int offset;
  FieldKind kind;
  int size;  // bytes of the array or of the integer
  int intDefault;
  const char* textDefault;
};

// A list of integers stored as one text ("1,0,0" or "1965.03.04"): `count` numbers of `width`
// bytes each, `stride` bytes apart. A text without any digit leaves the read default.
struct IntListField {
  const char* section;
  const char* key;
  int offset;
  int count;
  int width;
  int stride;
  const char* separator;
  const char* textDefault;
};

void ReadPlainField(const PrefsLocation& store, void* record, const PlainField& field);
void WritePlainField(PrefsWriter& writer, const void* record, const PlainField& field);
// Every field of a table, in its order.
template <typename Table>
void ReadPlainFields(const PrefsLocation& store, void* record, const Table& fields) {
  for (const PlainField& field : fields) ReadPlainField(store, record, field);
}
template <typename Table>
void WritePlainFields(PrefsWriter& writer, const void* record, const Table& fields) {
  for (const PlainField& field : fields) WritePlainField(writer, record, field);
}
void ReadIntListField(const PrefsLocation& store, void* record, const IntListField& field);
void WriteIntListField(PrefsWriter& writer, const void* record, const IntListField& field);
// Splits a list text into `count` numbers; false when the text holds no digit.
bool ParseIntList(const std::string& text, const char* separator, int count, int32_t* values);

// A little-endian integer of 1, 2 or 4 bytes inside a record.
int32_t ReadRecordInt(const void* record, int offset, int width, bool isSigned);
void WriteRecordInt(void* record, int offset, int width, int32_t value);
// Copies a text into a record's array, cut at a character boundary to the array size - 1.
void WriteRecordText(void* record, int offset, int size, const char* text);
std::string ReadRecordText(const void* record, int offset, int size);

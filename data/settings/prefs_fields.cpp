#include "data/settings/prefs_fields.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/core/sjis_bytes.h"
#include "data/settings/int_list.h"
#include "data/settings/prefs_store.h"
#include "platform/base/global_memory.h"

namespace {

// A default no stored text can equal: the store holds no NUL-free text of this form.
constexpr char kMissing[] = "\x7f\x01missing";

}  // namespace

std::string NumberedKey(const char* name, int number) { return name + std::to_string(number); }

std::string ReadPrefsText(const PrefsLocation& store, const char* section, const char* key,
                          const char* defaultText) {
  std::vector<char> buffer(kPrefsTextLimit, '\0');
  RegKeyGetString(section, key, defaultText != nullptr ? defaultText : "", buffer.data(),
                  kPrefsTextLimit, store.location, store.registry);
  return buffer.data();
}

int ReadPrefsInt(const PrefsLocation& store, const char* section, const char* key,
                 int defaultValue) {
  return RegKeyGetInt(section, key, defaultValue, store.location, store.registry);
}

int CountPrefsEntries(const PrefsLocation& store, const char* section, const char* listName) {
  int count = 0;
  for (;;) {
    std::string text =
        ReadPrefsText(store, section, NumberedKey(listName, count + 1).c_str(), kMissing);
    if (text == kMissing || (!store.registry && text.empty())) return count;
    ++count;
  }
}

bool PrefsWriter::Text(const char* section, const char* key, const char* text) {
  if (skip()) return false;
  if (RegKeyWriteString(section, key, text, store_.location, store_.registry) == 0) return true;
  ok_ = false;
  return false;
}

bool PrefsWriter::Int(const char* section, const char* key, int value) {
  if (skip()) return false;
  if (RegKeyWriteInt(section, key, value, store_.location, store_.registry) == 0) return true;
  ok_ = false;
  return false;
}

void PrefsWriter::Ints(const char* section, const char* key, const int32_t* values, int count,
                       const char* separator) {
  std::vector<char> text(static_cast<size_t>(count) * 16 + 1, '\0');
  IntToString(text.data(), values, count, separator);
  Text(section, key, text.data());
}

void PrefsWriter::DropSurplus(const char* section, const char* listName, int kept) {
  if (skip()) return;
  DeleteSurplusEntries(section, listName, store_.location, kept, store_.registry);
}

int32_t ReadRecordInt(const void* record, int offset, int width, bool isSigned) {
  const auto* bytes = static_cast<const uint8_t*>(record) + offset;
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  if (isSigned && width < 4 && (value & (1u << (8 * width - 1))) != 0)
    value |= ~((1u << (8 * width)) - 1);
  return static_cast<int32_t>(value);
}

void WriteRecordInt(void* record, int offset, int width, int32_t value) {
  auto* bytes = static_cast<uint8_t*>(record) + offset;
  for (int i = 0; i < width; ++i)
    bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

void WriteRecordText(void* record, int offset, int size, const char* text) {
  char* field = static_cast<char*>(record) + offset;
  memset(field, 0, size);
  CopyTextCut(field, text, size);
}

std::string ReadRecordText(const void* record, int offset, int size) {
  const char* field = static_cast<const char*>(record) + offset;
  return std::string(field, strnlen(field, size));
}

void ReadPlainField(const PrefsLocation& store, void* record, const PlainField& field) {
  if (field.kind == FieldKind::kText) {
    WriteRecordText(record, field.offset, field.size,
                    ReadPrefsText(store, field.section, field.key, field.textDefault).c_str());
    return;
  }
  WriteRecordInt(record, field.offset, field.size,
                 ReadPrefsInt(store, field.section, field.key, field.intDefault));
}

void WritePlainField(PrefsWriter& writer, const void* record, const PlainField& field) {
  if (field.kind == FieldKind::kText) {
    writer.Text(field.section, field.key, ReadRecordText(record, field.offset, field.size).c_str());
    return;
  }
  writer.Int(field.section, field.key,
             ReadRecordInt(record, field.offset, field.size, field.kind == FieldKind::kSigned));
}

bool ParseIntList(const std::string& text, const char* separator, int count, int32_t* values) {
  if (text.find_first_of("0123456789") == std::string::npos) return false;
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  int found = count;
  HGLOBAL block = StringToInt(copy.data(), &found, separator[0]);
  if (block == 0) return false;
  const auto* numbers = static_cast<const int32_t*>(GlobalLock(block));
  for (int i = 0; i < count; ++i) values[i] = numbers[i];
  GlobalUnlock(block);
  GlobalFree(block);
  return true;
}

void ReadIntListField(const PrefsLocation& store, void* record, const IntListField& field) {
  std::vector<int32_t> values(field.count, 0);
  if (!ParseIntList(ReadPrefsText(store, field.section, field.key, field.textDefault),
                    field.separator, field.count, values.data()) &&
      !ParseIntList(field.textDefault, field.separator, field.count, values.data())) {
    return;
  }
  for (int i = 0; i < field.count; ++i)
    WriteRecordInt(record, field.offset + i * field.stride, field.width, values[i]);
}

void WriteIntListField(PrefsWriter& writer, const void* record, const IntListField& field) {
  std::vector<int32_t> values(field.count);
  for (int i = 0; i < field.count; ++i)
    values[i] = ReadRecordInt(record, field.offset + i * field.stride, field.width, true);
  writer.Ints(field.section, field.key, values.data(), field.count, field.separator);
}

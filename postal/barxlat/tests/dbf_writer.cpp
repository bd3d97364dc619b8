#include "postal/barxlat/tests/dbf_writer.h"

#include <cstring>
#include <stdexcept>

#include "postal/barxlat/dbase_format.h"

namespace {

struct Column {
  const char* name;
  uint8_t length;
};
const Column kColumns[] = {{"CODE", 5}, {"現郵便番号", 5}, {"新郵便番号", 7}, {"都道府県", 10},
                           {"郡", 20}, {"市区町村", 30}, {"町域", 120}};

template <typename T>
void Append(std::string* bytes, const T& value) {
  bytes->append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string DbfFile(const std::vector<DbfRow>& rows) {
  uint16_t recordSize = 1;
  for (const Column& column : kColumns) recordSize = uint16_t(recordSize + column.length);
  DBaseHeader header{};
  header.version = 0x03;
  header.year = 126, header.month = 12, header.day = 27;
  header.recordCount = uint32_t(rows.size());
  header.headerSize = uint16_t(sizeof header + sizeof(DBaseFieldDescriptor) * std::size(kColumns) + 1);
  header.recordSize = recordSize;
  std::string bytes;
  Append(&bytes, header);
  for (const Column& column : kColumns) {
    DBaseFieldDescriptor field{};
    std::strncpy(field.name, column.name, sizeof field.name - 1);
    field.type = 'C';
    field.length = column.length;
    Append(&bytes, field);
  }
  bytes += char(kDBaseFieldsEnd);
  int number = 0;
  for (const DbfRow& row : rows) {
    ++number;
    const std::string values[] = {std::to_string(number), row.postalCode.substr(0, 3), row.postalCode,
                                  row.prefecture, row.county, row.municipality, row.town};
    bytes += row.deleted ? char(kDBaseDeleted) : ' ';
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      if (values[i].size() > kColumns[i].length) throw std::length_error("DbfFile: value too long");
      bytes += values[i] + std::string(kColumns[i].length - values[i].size(), ' ');
    }
  }
  bytes += '\x1A';
  return bytes;
}

// Makes dBASE III postal tables with the seven columns of Yubin.DBF, for the tests of the table
// reader and of the strategy that uses it.
#pragma once

#include <string>
#include <vector>

struct DbfRow {
  std::string postalCode;    // 新郵便番号
  std::string prefecture;    // 都道府県
  std::string county;        // 郡
  std::string municipality;  // 市区町村
  std::string town;          // 町域, with its note
  bool deleted = false;
};

// The bytes of a table holding the rows (texts code page 932), its columns in this order:
// CODE, 現郵便番号, 新郵便番号, 都道府県, 郡, 市区町村, 町域.
std::string DbfFile(const std::vector<DbfRow>& rows);

// Byte offsets in such a file, for damaging it.
inline constexpr size_t kDbfRecordCountAt = 4;
inline constexpr size_t kDbfHeaderSizeAt = 8;
inline constexpr size_t kDbfRecordSizeAt = 10;
// The descriptor of column `index` (0 to 6) and the length byte inside one.
inline constexpr size_t DbfDescriptorAt(size_t index) { return 32 + 32 * index; }
inline constexpr size_t kDbfDescriptorLengthAt = 16;

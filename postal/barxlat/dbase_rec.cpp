#include "postal/barxlat/dbase_rec.h"

#include <cstring>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "postal/barxlat/dbase_format.h"

namespace {

constexpr const char* kColumnNames[kPostalColumns] = {"CODE", "現郵便番号", "新郵便番号", "都道府県", "郡", "市区町村", "町域"};
// Records read at once while scanning.
constexpr size_t kScanBytes = 256 * 1024;

bool ReadExactly(HANDLE file, void* buffer, size_t size) {
  DWORD got = 0;
  return ReadFile(file, buffer, DWORD(size), &got, nullptr) && got == size;
}

std::string Trimmed(const char* bytes, size_t length) {
  while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0')) --length;
  return std::string(bytes, strnlen(bytes, length));
}

}  // namespace

const char* PostalColumnName(PostalColumn column) { return kColumnNames[column]; }

CDBaseRec::~CDBaseRec() { Close(); }

void CDBaseRec::Close() {
  if (m_file != INVALID_HANDLE_VALUE) CloseHandle(m_file);
  m_file = INVALID_HANDLE_VALUE;
}

bool CDBaseRec::Open(const std::string& path, std::string* error) {
  Close();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) {
    *error = "ファイルを開けない: " + path;
    return false;
  }
  auto refuse = [&](const char* why) {
    CloseHandle(file);
    *error = std::string(why) + ": " + path;
    return false;
  };
  DWORD high = 0;
  DWORD low = GetFileSize(file, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != 0) return refuse("ファイルの大きさが分からない");
  uint64_t fileSize = (uint64_t(high) << 32) | low;
  if (fileSize > kLargestPostalTableFile) return refuse("ファイルが大きすぎる");
  DBaseHeader header;
  if (fileSize < sizeof header || !ReadExactly(file, &header, sizeof header)) return refuse("ヘッダーが足りない");
  if ((header.version & 0x07) != 0x03) return refuse("dBASE III の表ではない");
  if (header.headerSize < sizeof header + sizeof(DBaseFieldDescriptor) + 1) return refuse("ヘッダーが短すぎる");
  if (header.headerSize > fileSize) return refuse("ヘッダーがファイルより長い");
  if (header.recordSize == 0) return refuse("レコード長が0");
  if (header.headerSize + uint64_t(header.recordCount) * header.recordSize > fileSize) {
    return refuse("レコードがファイルの終わりを越える");
  }
  std::vector<char> descriptors(header.headerSize - sizeof header);
  if (!ReadExactly(file, descriptors.data(), descriptors.size())) return refuse("ヘッダーを読めない");

  std::array<Field, kPostalColumns> fields{};
  std::array<bool, kPostalColumns> found{};
  size_t offset = 1;  // after the deletion flag
  size_t at = 0;
  for (;; at += sizeof(DBaseFieldDescriptor)) {
    if (at < descriptors.size() && uint8_t(descriptors[at]) == kDBaseFieldsEnd) break;
    if (at + sizeof(DBaseFieldDescriptor) > descriptors.size()) return refuse("項目の並びが終わらない");
    DBaseFieldDescriptor field;
    std::memcpy(&field, descriptors.data() + at, sizeof field);
    if (field.length == 0) return refuse("長さ0の項目");
    if (offset + field.length > header.recordSize) return refuse("項目がレコードを越える");
    std::string name(field.name, strnlen(field.name, sizeof field.name));
    for (int column = 0; column < kPostalColumns; ++column) {
      if (found[column] || name != kColumnNames[column]) continue;
      if (field.type != 'C') return refuse("文字の項目ではない");
      fields[column] = {offset, field.length};
      found[column] = true;
    }
    offset += field.length;
  }
  for (int column = 0; column < kPostalColumns; ++column) {
    if (!found[column]) return refuse((std::string("項目がない: ") + kColumnNames[column]).c_str());
  }
  m_file = file;
  m_recordCount = header.recordCount;
  m_headerSize = header.headerSize;
  m_recordSize = header.recordSize;
  m_fields = fields;
  return true;
}

bool CDBaseRec::Scan(const std::function<bool(const PostalRecord&)>& visit, std::string* error) const {
  if (m_file == INVALID_HANDLE_VALUE) {
    *error = "開かれていない";
    return false;
  }
  if (SetFilePointer(m_file, LONG(m_headerSize), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    *error = "レコードの位置へ移れない";
    return false;
  }
  size_t perRead = kScanBytes / m_recordSize > 0 ? kScanBytes / m_recordSize : 1;
  std::vector<char> buffer(perRead * m_recordSize);
  PostalRecord record;
  for (uint32_t done = 0; done < m_recordCount;) {
    size_t count = std::min<size_t>(perRead, m_recordCount - done);
    if (!ReadExactly(m_file, buffer.data(), count * m_recordSize)) {
      *error = "レコードを読めない";
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      const char* bytes = buffer.data() + i * m_recordSize;
      if (uint8_t(bytes[0]) == kDBaseDeleted) continue;
      for (int column = 0; column < kPostalColumns; ++column) {
        record[column] = Trimmed(bytes + m_fields[column].offset, m_fields[column].length);
      }
      if (!visit(record)) return true;
    }
    done += uint32_t(count);
  }
  return true;
}

// CDBaseRec: the postal table Yubin.DBF read as a dBASE III file of our own reader. It binds the
// seven text columns by name and hands out the records' values; no query text is ever made, the
// callers compare field values. A file whose header, descriptors or size do not agree is
// refused at Open, before any record is read.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/base/types.h"

// The columns, in this order.
enum PostalColumn { kColumnCode, kColumnFormerCode, kColumnPostalCode, kColumnPrefecture, kColumnCounty,
                    kColumnMunicipality, kColumnTown, kPostalColumns };

using PostalRecord = std::array<std::string, kPostalColumns>;

// Largest table file opened.
inline constexpr uint64_t kLargestPostalTableFile = 1ull << 30;

class CDBaseRec {
 public:
  CDBaseRec() = default;
  ~CDBaseRec();
  CDBaseRec(const CDBaseRec&) = delete;
  CDBaseRec& operator=(const CDBaseRec&) = delete;

  // Opens the file (a system path) and checks it. False with `error` saying what is wrong.
  bool Open(const std::string& path, std::string* error);
  void Close();
  bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }

  // Calls `visit` with every record not marked deleted, in file order, its values without
  // trailing blanks; `visit` returns false to stop. False when the file cannot be read whole
  // (it changed since Open), with `error` set.
  bool Scan(const std::function<bool(const PostalRecord&)>& visit, std::string* error) const;

  uint32_t RecordCount() const { return m_recordCount; }

 private:
  struct Field {
    size_t offset = 0;
    size_t length = 0;
  };
  HANDLE m_file = INVALID_HANDLE_VALUE;
  uint32_t m_recordCount = 0;
  size_t m_headerSize = 0;
  size_t m_recordSize = 0;
  std::array<Field, kPostalColumns> m_fields{};
};

// The column names as the table spells them (code page 932).
const char* PostalColumnName(PostalColumn column);

/*
 * Feeds a file piece by piece, or bytes in memory at once, to the splitter and returns each record
 * in code page 932. Next takes from pending_ and calls Fill when that is used up; Fill may
 * overwrite the buffer because the splitter has copied what it needs by then. Open or OpenBytes
 * must come before Next, and after a fault or the end Next keeps returning false.
 */
#include "exchange/csv/csv_reader.h"

#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

// One read of the file; a record may span any number of them.
constexpr DWORD kPieceBytes = 256 * 1024;

}  // namespace

CsvReader::CsvReader(char separator, CsvEncoding encoding) : splitter_(separator), encoding_(encoding) {}

CsvReader::~CsvReader() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool CsvReader::Open(const char* path) {
  file_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
  if (file_ == INVALID_HANDLE_VALUE) {
    error_.kind = kCsvOpenFailed;
    error_.systemCode = GetLastError();
    return false;
  }
  DWORD high = 0;
  DWORD low = GetFileSize(file_, &high);
  // 0xFFFFFFFF is also a valid low half of a large size, so it means failure only together with an
  // error code; the total is then 0.
  totalBytes_ = low == 0xFFFFFFFFu && GetLastError() != 0 ? 0 : (uint64_t(high) << 32) | low;
  buffer_ = std::make_unique<char[]>(kPieceBytes);
  return true;
}

void CsvReader::OpenBytes(std::string_view bytes) {
  pending_ = bytes;
  totalBytes_ = bytes.size();
  bytesRead_ = bytes.size();
  // Keeps Fill from reading, as there is no file or buffer behind the bytes.
  atEnd_ = true;
  Decide(pending_, false);
}

void CsvReader::Decide(std::string_view piece, bool more) {
  if (atStart_) {
    atStart_ = false;
    if (piece.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
      // Dropped even when the caller chose the encoding; otherwise the mark would end up in the
      // first field.
      pending_.remove_prefix(kUtf8ByteOrderMark.size());
      piece.remove_prefix(kUtf8ByteOrderMark.size());
      if (encoding_ == kCsvEncodingUndecided) encoding_ = kCsvEncodingUtf8;
    }
  }
  if (encoding_ == kCsvEncodingUndecided) encoding_ = GuessCsvEncoding(piece, more);
}

bool CsvReader::Fill() {
  if (atEnd_) return false;
  DWORD read = 0;
  if (!ReadFile(file_, buffer_.get(), kPieceBytes, &read, nullptr)) {
    error_.kind = kCsvReadFailed;
    error_.systemCode = GetLastError();
    return false;
  }
  if (read == 0) {
    atEnd_ = true;
    return false;
  }
  bytesRead_ += read;
  pending_ = std::string_view(buffer_.get(), read);
  // A byte-order mark cut by a piece's end is not possible: the first piece is whole.
  Decide(pending_, true);
  return true;
}

bool CsvReader::Next(CsvRecord* record) {
  if (error_.kind != kCsvNoError || finished_) return false;
  for (;;) {
    CsvSplitter::Result result = splitter_.Take(&pending_, record);
    if (result == CsvSplitter::kNeedMore) {
      if (Fill()) continue;
      if (error_.kind != kCsvNoError) return false;
      // A last record without a line break comes out here, and finished_ keeps the next call from
      // asking again.
      result = splitter_.Finish(record);
      finished_ = true;
    }
    if (result == CsvSplitter::kFailed) {
      error_ = splitter_.error();
      return false;
    }
    if (result == CsvSplitter::kEnd) return false;
    // Only ASCII so far, and this record may hold the first other character: it decides.
    for (std::string& field : record->fields) {
      if (encoding_ == kCsvEncodingUndecided) encoding_ = GuessCsvEncoding(field, false);
      ConvertCsvField(encoding_, &field, &lacking_);
    }
    return true;
  }
}

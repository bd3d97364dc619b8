// The sizes a CSV or text file being read may reach. The files come from other programs and
// from users: a record past these is refused with a clear error instead of growing the
// importer's memory without end. No field of any record is larger than the memo text (32,767
// bytes), so the field limit leaves room for files that carry more than the system keeps.
#pragma once

#include <cstddef>

// Bytes of one field, as read from the file (quotes and line breaks counted).
inline constexpr size_t kMaxCsvFieldBytes = 1024 * 1024;
// Bytes of one record, all its fields together.
inline constexpr size_t kMaxCsvRecordBytes = 8 * 1024 * 1024;
// Fields of one record.
inline constexpr size_t kMaxCsvFields = 10000;

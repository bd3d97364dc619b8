// The sub-index cells of the table's index tabs: which of the 50 kana cells (10 rows of five,
// the rows of the tabs あ to わ) or of the 26 letters a reading starts with.
#pragma once

#include <cstdint>

#include "util/records/address_record.h"

inline constexpr uint16_t kNoCell = 0xFFFF;
inline constexpr int kKanaCells = 50;
inline constexpr int kLetterCells = 26;

// The kana cell (row * 5 + column) of the record's reading (`byName`) or company reading.
uint16_t GetKanaCellOfReading(int byName, const AddressRecord* records, int recordIndex);
// The letter cell (0 a to 25 z) of the same reading.
uint16_t GetLetterCellOfReading(int byName, const AddressRecord* records, int recordIndex);
// The same for a reading itself.
uint16_t KanaCellOf(const char* reading, size_t size);
uint16_t LetterCellOf(const char* reading, size_t size);
// The full-width kana a cell shows in its pop-up (empty for the two empty cells of the や row).
const char* KanaCellText(int cell);

// The rows of the detail list of one address: which of the 58 detail items it lists for the
// kind of the record (or the home or work form chosen), the phones grouped one block per
// telephone type, and how many rows each item takes (one per phone of a type, one per line of a
// multi-line item).
#pragma once

#include <string>
#include <vector>

#include "util/records/address_record.h"

inline constexpr int kDetailItemCount = 58;

struct DetailItem {
  char name[32];
  int firstRow;
  int multiLine;
  int rowCount;
  int16_t item;
  int shown;
};

// The item table as it stands after the last BuildDetailRows (names and item numbers of the
// phone entries follow the record).
const DetailItem* DetailItemTable();
// 1 when an entry of the table with that item number holds several lines.
int IsDetailMultiLineItem(int16_t item);

// One row: its item's table index, and the two texts it shows.
struct DetailRow {
  int entry;
  std::string name;   // the item's name on its first row, empty on the others
  std::string value;  // the line or phone of this row
};

// The rows of a record; `form` 0 follows the record's division, 1 the home form, 2 the work form.
std::vector<DetailRow> BuildDetailRows(const AddressRecord& record, int form);
// The detail kind the rows of the record use (0 home, 1 work, 2 group, 3 shop).
int DetailKindOf(const AddressRecord& record, int form);
// The text a desk memo gets: "%-15s%-s\r\n" of every row's name and value.
std::string DetailRowsText(const std::vector<DetailRow>& rows);

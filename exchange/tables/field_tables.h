// The columns of CSV and text exchange, named and numbered per data kind: the headings the
// export writes and the mapping dialogs list. A column is known everywhere by its id, its
// position in the table of its kind. The address table gains two telephone columns (home and
// company) per telephone type of the chosen server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/types.h"

enum ExchangeKind {
  kExchangeSchedule = 0,
  kExchangePeriodSchedule = 1,
  kExchangeToDo = 2,
  kExchangeAddress = 3,
  kExchangeMemo = 4,
  kExchangeAnniversary = 5,
};
inline constexpr int kExchangeKinds = 6;

#pragma pack(push, 1)
struct ExchangeFieldRow {
  char heading[32];
  int16_t id;
  // 1 for a code or a flag (division, secret flag, kind, level, yes/no columns).
  int32_t coded;
  // The longest text the record field holds, with its NUL; 0 where no limit is set.
  int32_t limit;
};
#pragma pack(pop)
static_assert(sizeof(ExchangeFieldRow) == 42);
static_assert(offsetof(ExchangeFieldRow, id) == 32 && offsetof(ExchangeFieldRow, coded) == 34 &&
              offsetof(ExchangeFieldRow, limit) == 38);

// The ids of the address columns that the writers and readers treat apart.
inline constexpr int kAddressFixedColumns = 54;
inline constexpr int kAddressFirstTelColumn = 54;
inline constexpr int kTelColumnLimit = 64;

// One telephone type taken into the address table: its key and its column number j (home id
// 54 + j, company id 54 + n + j).
struct TelColumn {
  DWORD key;
  int32_t column;
};

// The six tables in kind order, each ended by a row with an empty heading and id 0; the address
// table with the telephone columns of one server.
class ExchangeFieldTableSet {
 public:
  // Builds the tables for server number `server`: a telephone type belongs to it when its key
  // is non-zero and its top 8 bits equal the number. `prefs` null: no telephone types.
  ExchangeFieldTableSet(const struct DataPrefs* prefs, int server);

  const ExchangeFieldRow* Table(int kind) const;
  // Rows of the kind's table before its end row.
  int RowCount(int kind) const;
  // The telephone types taken, in the order of the data file's list.
  const std::vector<TelColumn>& telColumns() const { return telColumns_; }
  int telTypeCount() const { return int(telColumns_.size()); }

 private:
  std::vector<ExchangeFieldRow> address_;
  std::vector<TelColumn> telColumns_;
};

// Where each field of a record goes between the data file's layout and the exchange layout
// (exchange_layouts.h): one table per record type that changes, read forwards to fill an
// exchange record and backwards to fill a record of the file.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ExchangeFieldKind {
  kCopy,      // the same bytes in both layouts
  kKeys,      // keys of other records of the file: copied in clipboard mode, else zero
  kDivision,  // a division key in the file, its name in the exchange record
  kCategory,  // a category or class id in the file, its name in the exchange record
  kTelType,   // a telephone-type key in the file, its name and type in the exchange record
};

struct ExchangeField {
  ExchangeFieldKind kind;
  uint16_t exchangeAt;
  uint16_t fileAt;
  uint16_t bytes;          // kCopy and kKeys: the field's length; else unused
  uint16_t exchangeTypeAt; // kTelType: where the type's number travels
  int table;               // kCategory: the table of GetGroupName, 0 by the repeat's entry kind
};

struct ExchangeLayout {
  int16_t type;
  uint16_t fileFixed;      // the file record's fixed part
  uint16_t exchangeFixed;  // the exchange record's fixed part
  bool textFollows;        // a subject or body follows the fixed part (else the size is exact)
  const ExchangeField* fields;
  size_t fieldCount;
};

// The layout of a record type that changes between the two layouts, or null.
const ExchangeLayout* FindExchangeLayout(int type);

// The category table of a repeat master's entry kind: periods 2, to-dos 3, schedules 1.
int RepeatCategoryTable(uint16_t entryKind);

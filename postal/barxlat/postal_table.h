// CPostalTable: the dBASE postal table Yubin.DBF as the second lookup source. Its path comes
// from the settings (the key Path of section [Yubin] in barxlat.ini of the configuration
// folder; none by default, and then Open fails as for a missing data source). The two queries
// compare the field values with the given texts.
#pragma once

#include <string>
#include <vector>

#include "postal/barxlat/address_part_tables.h"
#include "postal/barxlat/barcode_trace.h"
#include "postal/barxlat/dbase_rec.h"

// A copy of one record's seven texts.
using PostalRow = PostalRecord;

// Where the table's path is set.
inline constexpr char kPostalTableSettings[] = "barxlat.ini";
inline constexpr char kPostalTableSection[] = "Yubin";
inline constexpr char kPostalTableKey[] = "Path";

class CPostalTable {
 public:
  CPostalTable(const CBarcodeTrace& trace, const CAddressPartTables& tables) : m_trace(trace), m_tables(tables) {}

  // 0 opened, 1 no table (not set, missing or damaged; traced with "Recordset open").
  int Open();
  void Close();

  // The rows of the seven digits, in code order; -1 when the table cannot be read.
  int QueryByCode(const char* digits);
  // The rows of the non-empty parts, in code order, up to the first row of another county or
  // municipality, those of another town area passed over; -1 when the table cannot be read.
  int QueryByArea(const std::string& prefecture, const std::string& county, const std::string& municipality,
                  const std::string& town);

  // Row `index` of each list; the outputs are emptied first.
  void GetCodeRow(int index, std::string* prefecture, std::string* county, std::string* municipality,
                  std::string* town) const;
  void GetAreaRow(int index, std::string* prefecture, std::string* county, std::string* municipality,
                  std::string* town, std::string* code) const;

  void ClearRows() { m_rowsByCode.clear(), m_rowsByArea.clear(); }

 private:
  void TraceRow(size_t number, const PostalRow& row) const;

  const CBarcodeTrace& m_trace;
  const CAddressPartTables& m_tables;
  CDBaseRec m_records;
  std::vector<PostalRow> m_rowsByCode;
  std::vector<PostalRow> m_rowsByArea;
};

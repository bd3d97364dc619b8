// The second strategy: the address checked against the dBASE postal table.
#include "postal/barxlat/barcode_app.h"

namespace {

// Closes the table at every exit of the strategy once it was opened.
class TableUse {
 public:
  explicit TableUse(CPostalTable& table) : m_table(table) {}
  ~TableUse() { m_table.Close(); }
  TableUse(const TableUse&) = delete;
  TableUse& operator=(const TableUse&) = delete;

 private:
  CPostalTable& m_table;
};

}  // namespace

int CBarcodeApp::VerifyWithPostalTable(const char* digits, const std::string& address, char* out) {
  WriteLog("<<< Yubin.DBF >>>");
  if (m_postalTable->Open() != 0) {
    WriteLog("Yubin.DBFの初期化エラー");
    return kSourceUnusable;
  }
  TableUse use(*m_postalTable);
  m_argument = m_tables->SplitByTables(address);
  TraceParts("*** 引数の住所 ***", m_argument);

  m_postalTable->ClearRows();
  m_dictionary->ResetCodeResults();
  int rows = m_postalTable->QueryByCode(digits);
  // A table that cannot be read is no source: the next strategy decides.
  if (rows < 0) return kSourceUnusable;
  if (rows == 0) {
    WriteLog("郵便番号から住所を取得できない", digits);
    m_builder->MakeCustomerBarcode(digits, m_argument.town.c_str(), out);
    return kCodeNotFound;
  }
  ChooseCandidate(rows, [this](int i) {
    std::string town;
    m_postalTable->GetCodeRow(i, &m_candidate.prefecture, &m_candidate.county, &m_candidate.municipality, &town);
    m_tables->GetTownNote(town, &m_candidate.other);
    m_tables->GetTownArea(town, &m_candidate.town);
  });
  SplitArgumentTown();
  int areaRows = m_postalTable->QueryByArea(m_argument.prefecture, m_argument.county, m_argument.municipality,
                                            m_argument.town);
  if (areaRows < 0) return kSourceUnusable;
  if (CompareAddressParts(m_argument, m_candidate, m_trace) != 0) return kAddressMismatch;
  if (CheckAddressNumberRange(m_candidate.other, m_argument.other, &m_ranges) != 0) {
    WriteLog("丁目、番地の範囲不正[1]", m_argument.other.c_str());
    return kAddressMismatch;
  }
  for (int j = 0; areaRows > 1 && j < areaRows; ++j) {
    AddressParts parts;
    std::string town, code;
    m_postalTable->GetAreaRow(j, &parts.prefecture, &parts.county, &parts.municipality, &town, &code);
    m_tables->GetTownNote(town, &parts.other);
    m_tables->GetTownArea(town, &parts.town);
    TraceParts("*** 住所から取得した住所 ***", parts);
    if (CheckAddressNumberRange(parts.other, m_argument.other, &m_ranges) != 0) continue;
    if (code == digits) break;
    // As with the dictionary: only a row whose range holds the number gives it to another code.
    if (m_ranges.count == 0) continue;
    WriteLog("丁目、番地の範囲不正[2]", m_argument.other.c_str());
    return kAddressMismatch;
  }
  m_builder->MakeCustomerBarcode(digits, m_argument.other.c_str(), out);
  return kBarcodeBuilt;
}

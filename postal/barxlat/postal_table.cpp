#include "postal/barxlat/postal_table.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/profile.h"

namespace {

bool ByCode(const PostalRow& a, const PostalRow& b) { return a[kColumnPostalCode] < b[kColumnPostalCode]; }

// What a query compares, for the trace: "column = value" joined by " AND ".
void AddCondition(std::string* text, PostalColumn column, const std::string& value) {
  if (!text->empty()) *text += " AND ";
  *text += std::string(PostalColumnName(column)) + " = " + value;
}

}  // namespace

int CPostalTable::Open() {
  char path[1024] = {};
  GetPrivateProfileStringA(kPostalTableSection, kPostalTableKey, "", path, sizeof path, kPostalTableSettings);
  std::string error = "郵便番号表が設定されていない";
  if (path[0] == '\0' || !m_records.Open(path, &error)) {
    m_trace.WriteLog("Recordset open", error.c_str());
    return 1;
  }
  m_trace.WriteLog((std::string(path) + " (" + std::to_string(m_records.RecordCount()) + ")").c_str());
  return 0;
}

void CPostalTable::Close() { m_records.Close(); }

void CPostalTable::TraceRow(size_t number, const PostalRow& row) const {
  char label[16];
  std::snprintf(label, sizeof label, "%04zu", number);
  std::string joined = row[kColumnPostalCode] + "," + row[kColumnPrefecture] + "," + row[kColumnCounty] + "," +
                       row[kColumnMunicipality] + "," + row[kColumnTown];
  m_trace.WriteLog(label, joined.c_str());
}

int CPostalTable::QueryByCode(const char* digits) {
  std::string condition;
  AddCondition(&condition, kColumnPostalCode, digits);
  m_trace.WriteLog("SQL 住所検索", condition.c_str());
  m_rowsByCode.clear();
  std::string error;
  bool read = m_records.Scan(
      [&](const PostalRecord& record) {
        if (record[kColumnPostalCode] == digits) m_rowsByCode.push_back(record);
        return true;
      },
      &error);
  if (!read) {
    m_rowsByCode.clear();
    m_trace.WriteLog("Recordset Requery", error.c_str());
    return -1;
  }
  std::stable_sort(m_rowsByCode.begin(), m_rowsByCode.end(), ByCode);
  for (size_t i = 0; i < m_rowsByCode.size(); ++i) TraceRow(i + 1, m_rowsByCode[i]);
  return int(m_rowsByCode.size());
}

int CPostalTable::QueryByArea(const std::string& prefecture, const std::string& county,
                              const std::string& municipality, const std::string& town) {
  std::string condition;
  if (!prefecture.empty()) AddCondition(&condition, kColumnPrefecture, prefecture);
  if (!county.empty()) AddCondition(&condition, kColumnCounty, county);
  if (!municipality.empty()) AddCondition(&condition, kColumnMunicipality, municipality);
  m_trace.WriteLog("SQL 郵便番号検索", condition.c_str());
  m_rowsByArea.clear();
  std::vector<PostalRow> matching;
  std::string error;
  bool read = m_records.Scan(
      [&](const PostalRecord& record) {
        if ((prefecture.empty() || record[kColumnPrefecture] == prefecture) &&
            (county.empty() || record[kColumnCounty] == county) &&
            (municipality.empty() || record[kColumnMunicipality] == municipality)) {
          matching.push_back(record);
        }
        return true;
      },
      &error);
  if (!read) {
    m_trace.WriteLog("Recordset Requery", error.c_str());
    return -1;
  }
  std::stable_sort(matching.begin(), matching.end(), ByCode);
  for (const PostalRow& row : matching) {
    if (row[kColumnCounty] != county || row[kColumnMunicipality] != municipality) break;
    std::string area;
    m_tables.GetTownArea(row[kColumnTown], &area);
    if (!town.empty() && area != town) continue;
    m_rowsByArea.push_back(row);
    TraceRow(m_rowsByArea.size(), row);
  }
  return int(m_rowsByArea.size());
}

void CPostalTable::GetCodeRow(int index, std::string* prefecture, std::string* county, std::string* municipality,
                              std::string* town) const {
  prefecture->clear(), county->clear(), municipality->clear(), town->clear();
  if (index < 0 || size_t(index) >= m_rowsByCode.size()) return;
  const PostalRow& row = m_rowsByCode[size_t(index)];
  *prefecture = row[kColumnPrefecture], *county = row[kColumnCounty];
  *municipality = row[kColumnMunicipality], *town = row[kColumnTown];
}

void CPostalTable::GetAreaRow(int index, std::string* prefecture, std::string* county, std::string* municipality,
                              std::string* town, std::string* code) const {
  code->clear();
  prefecture->clear(), county->clear(), municipality->clear(), town->clear();
  if (index < 0 || size_t(index) >= m_rowsByArea.size()) return;
  const PostalRow& row = m_rowsByArea[size_t(index)];
  *prefecture = row[kColumnPrefecture], *county = row[kColumnCounty];
  *municipality = row[kColumnMunicipality], *town = row[kColumnTown];
  *code = row[kColumnPostalCode];
}

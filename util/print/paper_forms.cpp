/*
 * Tells from a paper's name which form it is, and moves the paper table between the preferences
 * and a copy. FindFormIndex and FindPaper search a fresh copy from CopyPaperTable, whose names are
 * terminated and can be compared as plain strings. WritePaperTable puts entries back by position,
 * so a caller must keep the order in which the copy came.
 */
#include "util/print/paper_forms.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/settings/app_prefs.h"
#include "platform/base/locked_block.h"

namespace {

// The order follows the form constants. The first name begins all the others, so a test for
// kNotebookForm accepts every refill form, and a narrower form has to be tested by its own index.
const char* const kFormNames[kKnownFormCount] = {
    "ｼｽﾃﾑ手帳", "ｼｽﾃﾑ手帳(ｽﾘﾑ)", "ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)", "ｼｽﾃﾑ手帳(AVERY L7901)", "ｼｽﾃﾑ手帳(AVERY L7902)",
};

const PrinterPaper kPrinterPapers[] = {
    {8, "A3 297×420 mm"},  {9, "A4 210×297 mm"},  {11, "A5 148×210 mm"},
    {12, "B4 250×354 mm"}, {13, "B5 182×257 mm"},
};

bool BeginsWith(const char* text, const char* prefix) {
  return text != nullptr && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

const char* FormName(int form) { return form >= 0 && form < kKnownFormCount ? kFormNames[form] : nullptr; }

bool IsSystemNotebookForm(const char* paperName) { return BeginsWith(paperName, kFormNames[kNotebookForm]); }

bool IsForm(const char* paperName, int form) {
  const char* name = FormName(form);
  return name != nullptr && BeginsWith(paperName, name);
}

bool IsLabelSheetForm(const char* paperName, int kind) {
  switch (kind) {
    // The prefix stops before the sheet's number, so it takes L7901, L7902 and any other AVERY
    // sheet.
    case 0: return BeginsWith(paperName, "ｼｽﾃﾑ手帳(AVERY");
    case 1: return IsForm(paperName, kL7901Form);
    case 2: return IsForm(paperName, kL7902Form);
    default: return false;
  }
}

int FormsPerSheet(const char* paperName) {
  if (IsForm(paperName, kL7901Form)) return 3;
  if (IsForm(paperName, kL7902Form)) return 2;
  return 1;
}

bool IsBoundRefillForm(const char* paperName) {
  return IsSystemNotebookForm(paperName) && !IsLabelSheetForm(paperName, 0);
}

std::vector<PrintPaperEntry> CopyPaperTable(const AppPrefs* prefs) {
  std::vector<PrintPaperEntry> table;
  if (prefs == nullptr || prefs->papers == 0) return table;
  // The count field may claim more entries than the block holds.
  LockedBlock<const PrintPaperEntry> papers(prefs->papers);
  // The smaller of the two counts is used: a count field of 12 over a block of 10 entries gives
  // 10.
  const size_t count = std::min<size_t>(prefs->paperCount, papers.size());
  table.assign(papers.begin(), papers.begin() + count);
  // A name that fills its whole field loses its last byte to the terminator; without it, strcmp
  // would read on into the fields behind.
  for (PrintPaperEntry& paper : table) paper.name[sizeof paper.name - 1] = '\0';
  return table;
}

void WritePaperTable(AppPrefs* prefs, const std::vector<PrintPaperEntry>& table) {
  if (prefs == nullptr || prefs->papers == 0) return;
  LockedBlock<PrintPaperEntry> papers(prefs->papers);
  // With 10 entries in the preferences and 8 in the copy, the first 8 are overwritten and the last
  // 2 stay. The count field itself is never changed.
  const size_t count = std::min({size_t(prefs->paperCount), papers.size(), table.size()});
  std::copy(table.begin(), table.begin() + long(count), papers.begin());
}

PrintPaperEntry* FindPaperEntry(std::vector<PrintPaperEntry>& table, const char* name) {
  for (PrintPaperEntry& entry : table)
    if (std::strcmp(entry.name, name) == 0) return &entry;
  // A pointer returned above leads into the caller's table and is good only until that table is
  // resized or replaced.
  return nullptr;
}

namespace {

// The index of the first paper of the table that `match` accepts (its name NUL-terminated);
// -1 without a table, when it cannot be locked or when none matches.
template <typename Match>
int FindPaperWhere(const AppPrefs* prefs, Match match, PrintPaperEntry* found) {
  std::vector<PrintPaperEntry> table = CopyPaperTable(prefs);
  for (size_t i = 0; i < table.size(); ++i) {
    if (!match(table[i].name)) continue;
    // Filled on a match only; otherwise the caller's entry stays untouched.
    if (found != nullptr) *found = table[i];
    return int(i);
  }
  return -1;
}

}  // namespace

int FindFormIndex(const AppPrefs* prefs, int form) {
  const char* name = FormName(form);
  if (name == nullptr) return -1;
  return FindPaperWhere(prefs, [name](const char* paper) { return BeginsWith(paper, name); }, nullptr);
}

bool FindPaper(const AppPrefs* prefs, const char* name, PrintPaperEntry* paper) {
  if (name == nullptr) return false;
  return FindPaperWhere(prefs, [name](const char* entry) { return std::strcmp(entry, name) == 0; }, paper) >= 0;
}

const PrinterPaper* FindPrinterPaper(const char* paperName) {
  if (IsLabelSheetForm(paperName, 0)) paperName = "A4";
  // An empty name has to be stopped here, since as a prefix it would match the first row, A3.
  if (paperName == nullptr || *paperName == '\0') return nullptr;
  // The roles are turned round here: the row's long name is the text and the paper's name the
  // prefix. "A5" passes over the A3 and A4 rows and finds "A5 148×210 mm", code 11.
  for (const PrinterPaper& row : kPrinterPapers)
    if (BeginsWith(row.formName, paperName)) return &row;
  return nullptr;
}

// The papers and system-notebook refill forms schedules, to-dos and memos print on. The application
// preferences hold the table of named papers; the print code knows five refill forms by name
// and decides from a paper's name how many forms a sheet carries, whether binder holes are
// drawn and whether the printer's printing offset is taken off. Names are tested as prefixes.
#pragma once

#include <vector>

#include "data/settings/data_prefs.h"

struct AppPrefs;

// The refill forms the print pages know, by index.
inline constexpr int kNotebookForm = 0;  // "ｼｽﾃﾑ手帳"
inline constexpr int kSlimForm = 1;      // "ｼｽﾃﾑ手帳(ｽﾘﾑ)"
inline constexpr int kPocketForm = 2;    // "ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)"
inline constexpr int kL7901Form = 3;     // "ｼｽﾃﾑ手帳(AVERY L7901)": three forms a sheet
inline constexpr int kL7902Form = 4;     // "ｼｽﾃﾑ手帳(AVERY L7902)": two forms a sheet
inline constexpr int kKnownFormCount = 5;

// The name of a known form; null outside 0..4.
const char* FormName(int form);

// Any refill form, the label sheets included.
bool IsSystemNotebookForm(const char* paperName);
// The paper's name begins with the name of known form `form`.
bool IsForm(const char* paperName, int form);
// Kind 0: any AVERY label sheet; 1: L7901; 2: L7902.
bool IsLabelSheetForm(const char* paperName, int kind);
// Forms printed on one sheet: 3 on L7901, 2 on L7902, 1 otherwise.
int FormsPerSheet(const char* paperName);
// Refill forms other than the label sheets keep the printing offset (their millimetres count
// from the printable area) and get their outline and binder holes drawn.
bool IsBoundRefillForm(const char* paperName);

// The position in the application preferences' paper table of the first paper whose name
// begins with the name of known form `form`; -1 without a table or such a paper.
int FindFormIndex(const AppPrefs* prefs, int form);
// The paper of the table named exactly `name`; false when there is none.
bool FindPaper(const AppPrefs* prefs, const char* name, PrintPaperEntry* paper);

// The printer paper code and form name of an ordinary paper; label sheets print on A4.
struct PrinterPaper {
  short paperSize;  // dmPaperSize
  const char* formName;  // dmFormName
};
// The row for the paper's name; null for a paper the printers do not know (a refill form).
const PrinterPaper* FindPrinterPaper(const char* paperName);

// The application's paper table, copied (each name ends inside its field); empty without one.
std::vector<PrintPaperEntry> CopyPaperTable(const AppPrefs* prefs);
// Writes the copy back over the application's paper table (as many entries as it holds).
void WritePaperTable(AppPrefs* prefs, const std::vector<PrintPaperEntry>& table);
// The entry named `name` in the copy; null when there is none.
PrintPaperEntry* FindPaperEntry(std::vector<PrintPaperEntry>& table, const char* name);

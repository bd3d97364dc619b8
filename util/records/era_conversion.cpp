#include "util/records/era_conversion.h"

#include <algorithm>
#include <cstring>

#include "data/core/sjis_bytes.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "util/records/field_text.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of `text`, which must have `shortest` to `longest` decimal digits and nothing
// else; -1 otherwise. No digits give 0.
int Number(const std::string& text, size_t shortest, size_t longest) {
  if (text.size() < shortest || text.size() > longest || !std::all_of(text.begin(), text.end(), IsDigit)) return -1;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

// Cuts the part that begins `rest`: up to the character `unit` or else up to the first ".",
// "/" or blank, the separator dropped. False when there is neither.
bool CutPart(std::string* rest, const char* unit, std::string* part) {
  size_t end = 0, separator = 0;
  if (const ptrdiff_t at = FindText(rest->c_str(), unit); at >= 0) {
    end = size_t(at);
    separator = std::strlen(unit);
  } else if (const size_t at = rest->find_first_of("./ "); at != std::string::npos) {
    // These bytes lie below every trail byte, so the first one found is a character.
    end = at;
    separator = 1;
  } else {
    return false;
  }
  *part = rest->substr(0, end);
  rest->erase(0, end + separator);
  return true;
}

}  // namespace

std::vector<EraEntry> EraTable() {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr || prefs->eraCount == 0 || prefs->eras == 0) return {};
  const size_t count = std::min<size_t>(prefs->eraCount, GlobalSize(prefs->eras) / sizeof(EraEntry));
  const auto* entries = static_cast<const EraEntry*>(GlobalLock(prefs->eras));
  if (entries == nullptr) return {};
  std::vector<EraEntry> table(entries, entries + count);
  GlobalUnlock(prefs->eras);
  for (EraEntry& era : table) TerminateField(era.name);
  return table;
}

int EraIndexOf(const CalendarDate& date, const std::vector<EraEntry>& eras) {
  int found = -1;
  for (size_t i = 0; i < eras.size(); ++i) {
    if (DayNumberOf(EraStart(eras[i])) > DayNumberOf(date)) break;
    found = int(i);
  }
  return found;
}

int FindEraMark(const std::string& text, const std::vector<EraEntry>& eras, size_t* length) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < eras.size(); ++i) {
    const EraEntry& era = eras[i];
    // A letter only where it begins the text: further on it may be a trail byte.
    if (era.initial != '\0' && Lower(text[0]) == Lower(era.initial)) {
      *length = 1;
      return int(i);
    }
    const std::string name = FieldText(era.name);
    if (!name.empty() && text.compare(0, name.size(), name) == 0) {
      *length = name.size();
      return int(i);
    }
    const size_t first = CharLengthAt(name.c_str());
    if (name.size() > first && text.compare(0, first, name, 0, first) == 0) {
      *length = first;
      return int(i);
    }
  }
  return -1;
}

bool ReadEraDateText(const std::string& text, const std::vector<EraEntry>& eras, const EraDateReading& reading,
                     EraDateText* read) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  std::string rest = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  size_t mark = 0;
  const int era = FindEraMark(rest, eras, &mark);
  if (era >= 0) rest.erase(0, mark);

  std::string part;
  if (!CutPart(&rest, "年", &part)) return false;
  int year = Number(part, 1, era >= 0 ? reading.longestEraYear : 4);
  if (year < 0) return false;
  if (era >= 0) {
    year += eras[size_t(era)].year - 1;
  } else if (year < 100 && reading.lastTwoDigitYear > 0) {
    const int century = reading.lastTwoDigitYear - reading.lastTwoDigitYear % 100;
    year += year > reading.lastTwoDigitYear % 100 ? century - 100 : century;
  }
  if (!CutPart(&rest, "月", &part)) return false;
  const int month = Number(part, 1, 2);
  if (month < 0) return false;
  const ptrdiff_t dayMark = FindText(rest.c_str(), "日");
  const int day = Number(rest.substr(0, dayMark >= 0 && dayMark <= 2 ? size_t(dayMark) : rest.size()), 0, 2);
  if (day < 0) return false;
  read->era = era;
  read->date = {year, month, day};
  return true;
}

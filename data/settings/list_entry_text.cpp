#include "data/settings/list_entry_text.h"

#include <cstdlib>
#include <cstring>

// ',' and '"' lie below every trail byte of code page 932, so a byte scan never meets them
// inside a double-byte character.

std::string JoinEntryFields(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& field = fields[i];
    bool quote = field.find(',') != std::string::npos || (!field.empty() && field[0] == '"');
    if (!quote) {
      text += field;
      continue;
    }
    text += '"';
    for (char c : field) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::vector<std::string> SplitEntryFields(const char* text, size_t maxFields) {
  std::vector<std::string> fields;
  if (text == nullptr || maxFields == 0) return fields;
  const char* at = text;
  for (;;) {
    std::string field;
    if (*at == '"') {
      ++at;
      while (*at != '\0') {
        if (*at == '"' && at[1] == '"') {
          field += '"';
          at += 2;
        } else if (*at == '"') {
          ++at;
          break;
        } else {
          field += *at++;
        }
      }
      // Whatever follows a closing quote up to the next comma belongs to the field.
      while (*at != '\0' && *at != ',') field += *at++;
    } else if (fields.size() + 1 == maxFields) {
      field = at;
      at += field.size();
    } else {
      const char* comma = strchr(at, ',');
      size_t length = comma != nullptr ? static_cast<size_t>(comma - at) : strlen(at);
      field.assign(at, length);
      at += length;
    }
    fields.push_back(field);
    if (*at != ',' || fields.size() == maxFields) break;
    ++at;
  }
  return fields;
}

int EntryNumber(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? atoi(fields[index].c_str()) : 0;
}

const char* EntryText(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? fields[index].c_str() : "";
}

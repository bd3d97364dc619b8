/*
 * Parses ini text into classified lines and edits that list in place, so a change touches only the
 * lines it concerns. Classify gives each line its kind, name and value beside its raw text;
 * lookups go by the parsed parts, while Serialize writes the raw text. New and changed lines pass
 * through Classify, which keeps the two in step. A section is just a header index and the lines up
 * to the next header, so an insertion or removal shifts the indices after it.
 */
#include "platform/base/ini_document.h"

#include "platform/base/ascii_fold.h"
#include "platform/base/string_copy_warnings.h"

std::string_view TrimBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  // Without this, a text of blanks only would reach substr with npos as its start, which throws.
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

IniDocument::IniDocument(std::string_view bytes) {
  size_t firstNewline = bytes.find('\n');
  if (firstNewline != std::string_view::npos) {
    lineEnd_ = firstNewline > 0 && bytes[firstNewline - 1] == '\r' ? "\r\n" : "\n";
  }
  // A final newline makes no extra blank line: "a\n" gives one line and "a\n\nb" three. A last
  // line without a newline is kept too, and Serialize then gives it one.
  while (!bytes.empty()) {
    size_t newline = bytes.find('\n');
    std::string_view line = bytes.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(Classify(std::string(line)));
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
  }
}

IniDocument::Line IniDocument::Classify(std::string text) {
  Line line;
  std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    line.kind = Kind::Blank;
  } else if (trimmed[0] == ';') {
    line.kind = Kind::Comment;
  } else if (trimmed[0] == '[') {
    line.kind = Kind::Section;
    // Text after the bracket is left out of the name: "[ Fonts ] x" is named "Fonts". Without a
    // closing bracket the name runs to the line's end.
    std::string_view inside = trimmed.substr(1);
    line.name = std::string(TrimBlanks(inside.substr(0, inside.find(']'))));
  } else {
    line.kind = Kind::Key;
    // Only the first equals sign parts key from value, so "a = b=c" has the key "a" and the value
    // "b=c".
    size_t equals = trimmed.find('=');
    line.name = std::string(TrimBlanks(trimmed.substr(0, equals)));
    if (equals != std::string_view::npos) line.value = std::string(TrimBlanks(trimmed.substr(equals + 1)));
  }
  // Moved last, because the views above point into this text until name and value have been
  // copied.
  line.text = std::move(text);
  return line;
}

std::string IniDocument::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += lineEnd_;
  }
  return out;
}

size_t IniDocument::FindSection(std::string_view section, size_t from) const {
  std::string wanted = FoldAsciiCase(TrimBlanks(section));
  for (size_t i = from; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::Section && FoldAsciiCase(lines_[i].name) == wanted) return i;
  }
  return std::string::npos;
}

size_t IniDocument::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

// Stepping back over trailing blanks keeps the gap before the next section: with a header at 3,
// keys at 4 and 5, a blank at 6 and the next header at 7, the result is 6. A section with only
// blank lines gives the line right after its header.
size_t IniDocument::InsertionPoint(size_t header) const {
  size_t end = SectionEnd(header);
  while (end > header + 1 && lines_[end - 1].kind == Kind::Blank) --end;
  return end;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  std::vector<std::string> folded;
  for (const Line& line : lines_) {
    if (line.kind != Kind::Section) continue;
    std::string key = FoldAsciiCase(line.name);
    bool seen = false;
    for (const std::string& f : folded) seen = seen || f == key;
    if (seen) continue;
    folded.push_back(key);
    names.push_back(line.name);
  }
  return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  size_t header = FindSection(section);
  if (header == std::string::npos) return names;
  for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  }
  return names;
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
  std::vector<std::string> result;
  size_t header = FindSection(section);
  if (header == std::string::npos) return result;
  for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::Key) continue;
    // The raw text tells "key" from "key=", since both have an empty value.
    bool hasEquals = line.text.find('=') != std::string::npos;
    result.push_back(hasEquals ? line.name + "=" + line.value : line.name);
  }
  return result;
}

bool IniDocument::FindValue(std::string_view section, std::string_view key, std::string* value) const {
  size_t header = FindSection(section);
  if (header == std::string::npos) return false;
  std::string wanted = FoldAsciiCase(TrimBlanks(key));
  for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    if (lines_[i].kind == Kind::Key && FoldAsciiCase(lines_[i].name) == wanted) {
      *value = lines_[i].value;
      return true;
    }
  }
  return false;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  std::string keyName(TrimBlanks(key));
  size_t header = FindSection(section);
  if (header == std::string::npos) {
    VRN_STRING_COPY_WARNINGS_OFF
    lines_.push_back(Classify("[" + std::string(TrimBlanks(section)) + "]"));
    VRN_STRING_COPY_WARNINGS_ON
    lines_.push_back(Classify(keyName + "=" + std::string(value)));
    return true;
  }
  std::string wanted = FoldAsciiCase(keyName);
  for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    Line& line = lines_[i];
    if (line.kind == Kind::Key && FoldAsciiCase(line.name) == wanted) {
      // Compared with the raw text, not the parsed value, so setting "1" on "size = 1" rewrites it
      // as "size=1" and counts as a change. The key keeps the file's spelling.
      std::string text = line.name + "=" + std::string(value);
      if (text == line.text) return false;
      line = Classify(std::move(text));
      return true;
    }
  }
  lines_.insert(lines_.begin() + static_cast<long>(InsertionPoint(header)),
                Classify(keyName + "=" + std::string(value)));
  return true;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  bool removed = false;
  std::string wanted = FoldAsciiCase(TrimBlanks(key));
  for (size_t header = FindSection(section); header != std::string::npos;
       header = FindSection(section, header + 1)) {
    size_t end = SectionEnd(header);
    // Erasing moves the next line into place i, so i advances only when nothing was removed, and
    // the end shrinks instead.
    for (size_t i = header + 1; i < end;) {
      if (lines_[i].kind == Kind::Key && FoldAsciiCase(lines_[i].name) == wanted) {
        lines_.erase(lines_.begin() + static_cast<long>(i));
        --end;
        removed = true;
      } else {
        ++i;
      }
    }
  }
  return removed;
}

bool IniDocument::RemoveSection(std::string_view section) {
  bool removed = false;
  // The following header slides into the erased place, so the search resumes at the same index;
  // starting one further would miss a directly following section of the same name.
  for (size_t header = FindSection(section); header != std::string::npos;
       header = FindSection(section, header)) {
    lines_.erase(lines_.begin() + static_cast<long>(header),
                 lines_.begin() + static_cast<long>(SectionEnd(header)));
    removed = true;
  }
  return removed;
}

bool IniDocument::ReplaceSection(std::string_view section, const std::vector<std::string>& lines) {
  // Removing and inserting lines may restore the same text, so whether anything changed is judged
  // on the full text at the end.
  std::string before = Serialize();
  size_t header = FindSection(section);
  if (header == std::string::npos) {
    VRN_STRING_COPY_WARNINGS_OFF
    lines_.push_back(Classify("[" + std::string(TrimBlanks(section)) + "]"));
    VRN_STRING_COPY_WARNINGS_ON
    header = lines_.size() - 1;
  }
  // Blank lines that part this section from the next one stay where they are.
  size_t end = InsertionPoint(header);
  lines_.erase(lines_.begin() + static_cast<long>(header + 1), lines_.begin() + static_cast<long>(end));
  std::vector<Line> fresh;
  for (const std::string& text : lines) fresh.push_back(Classify(text));
  lines_.insert(lines_.begin() + static_cast<long>(header + 1), fresh.begin(), fresh.end());
  for (size_t other = FindSection(section, header + 1); other != std::string::npos;
       other = FindSection(section, other)) {
    lines_.erase(lines_.begin() + static_cast<long>(other),
                 lines_.begin() + static_cast<long>(SectionEnd(other)));
  }
  return Serialize() != before;
}

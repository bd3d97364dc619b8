// The text of an ini file as lines, with the lookups and changes the profile functions make.
// Every line that is not changed keeps its bytes (comments, blank lines, lines outside any
// section). Section and key names are code page 932, compared without regard to ASCII case.
//
// A line is a section header when its first non-blank byte is "[" (the name runs to the next
// "]"), a comment when it is ";", else a key line: the key before the first "=", the value after
// it, both without surrounding blanks; a line without "=" is a key with an empty value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class IniDocument {
 public:
  // Splits file bytes into lines; "\r\n" and "\n" line ends are both read, and the first one
  // found is the one written (a new file gets "\r\n").
  explicit IniDocument(std::string_view bytes);
  // The file bytes, each line with its line end.
  std::string Serialize() const;

  // Names of every section, each once, in file order.
  std::vector<std::string> SectionNames() const;
  // Key names of the first section of that name (empty when there is none).
  std::vector<std::string> KeyNames(std::string_view section) const;
  // The key lines of the first section of that name, as "key=value" without the surrounding
  // blanks of either part ("key" alone for a key line without "=").
  std::vector<std::string> SectionLines(std::string_view section) const;
  // The value of the first such key of the first such section, as stored but without
  // surrounding blanks; false when the section or the key is missing.
  bool FindValue(std::string_view section, std::string_view key, std::string* value) const;

  // Sets a key of the first such section, adding the section at the end and the key after the
  // section's last key when missing. Returns whether the text changed.
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes the key from every section of that name; whether anything was removed.
  bool RemoveKey(std::string_view section, std::string_view key);
  // Removes every section of that name with all its lines; whether anything was removed.
  bool RemoveSection(std::string_view section);
  // Makes `lines` the whole content of the first such section (added at the end when missing)
  // and removes the other sections of that name. Returns whether the text changed.
  bool ReplaceSection(std::string_view section, const std::vector<std::string>& lines);

 private:
  enum class Kind { Blank, Comment, Section, Key };
  struct Line {
    std::string text;
    Kind kind = Kind::Blank;
    std::string name;   // section name or key name, without surrounding blanks
    std::string value;  // key lines: the value without surrounding blanks
  };
  static Line Classify(std::string text);
  // Index of the header of the first section of that name at or after `from`, or npos.
  size_t FindSection(std::string_view section, size_t from = 0) const;
  // One past the last line that belongs to the section whose header is at `header`.
  size_t SectionEnd(size_t header) const;
  // One past the last key or comment line of the section, where a new key goes.
  size_t InsertionPoint(size_t header) const;

  std::vector<Line> lines_;
  std::string lineEnd_ = "\r\n";
};

// Blanks (space and tab) removed from both ends.
std::string_view TrimBlanks(std::string_view text);

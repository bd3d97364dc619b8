/*
 * Lets the tests run a Python script as a child process and exchange records with it as text. Each
 * record is a line and each field a word of hexadecimal digits, so separators, quotes and line
 * breaks in the fields cannot disturb the form. ReadWithPython has the script write its result to
 * a scratch file and decodes that file.
 */
#include "exchange/tests/csv/python_csv.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// An empty field becomes "-", since an empty word between blanks would be lost on reading; no
// hexadecimal text can be mistaken for it. "a," becomes "612c".
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 15]);
  }
  return hex.empty() ? "-" : hex;
}

std::string Unhex(const std::string& hex) {
  if (hex == "-") return std::string();
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace

std::string FindPython() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin");
  std::string folder;
  // The first executable in PATH order wins, as in a shell.
  while (std::getline(folders, folder, ':')) {
    std::string candidate = folder + "/python3";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

int RunPythonCsv(const std::vector<std::string>& args) {
  std::vector<std::string> all = {VRN_CSV_PYTHON_SCRIPT};
  all.insert(all.end(), args.begin(), args.end());
  ChildProcess python(FindPython(), all);
  return python.started() ? python.Wait(60000) : -1;
}

bool ReadWithPython(const std::string& path, const char* encoding, char separator, const std::string& scratchFile,
                    CsvRecords* records) {
  // On any exit code but 0, including the -1 of a failed start, `records` is left as it was.
  if (RunPythonCsv({"read", path, encoding, separator == ',' ? "comma" : "tab", scratchFile}) != 0) return false;
  *records = UnhexRecords(ReadWholeFile(scratchFile));
  return true;
}

std::string HexRecords(const CsvRecords& records) {
  std::string text;
  for (const auto& record : records) {
    for (size_t i = 0; i < record.size(); ++i) text += (i > 0 ? " " : "") + Hex(record[i]);
    text += "\n";
  }
  return text;
}

CsvRecords UnhexRecords(const std::string& text) {
  CsvRecords records;
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::stringstream words(line);
    std::string word;
    // Added before the words are read, so an empty line comes back as a record without fields,
    // just as HexRecords writes one.
    records.emplace_back();
    while (words >> word) records.back().push_back(Unhex(word));
  }
  return records;
}

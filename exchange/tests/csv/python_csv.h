// Python's csv module run by the tests as the independent reader and writer of CSV files
// (python_csv.py): records travel as lines of hexadecimal code page 932 fields.
#pragma once

#include <string>
#include <vector>

using CsvRecords = std::vector<std::vector<std::string>>;

// The python3 program on the PATH; empty when there is none.
std::string FindPython();
// Runs python_csv.py with `args`; its exit code, or -1 when it could not run.
int RunPythonCsv(const std::vector<std::string>& args);
// Reads `path` with Python's csv.reader (codec `encoding`, separator ',' or a tab) into
// records; false when Python failed.
bool ReadWithPython(const std::string& path, const char* encoding, char separator, const std::string& scratchFile,
                    CsvRecords* records);
// The records in the exchange form of python_csv.py, and back.
std::string HexRecords(const CsvRecords& records);
CsvRecords UnhexRecords(const std::string& text);

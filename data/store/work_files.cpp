/*
 * Builds the paths of the working files: a folder, a stem, the five-letter word of the record type
 * and an extension. GetWorkFolder makes the base for one of three modes and remembers it for the
 * data file in the library state, so later calls can get the same place; GetEngineFileNames adds
 * the extensions. GetPrefixedEngineFileNames does the same with a checked temp prefix. The
 * remaining functions take paths apart or change them, finding separators by character so that
 * Shift-JIS names are not split inside a character.
 */
#include "data/store/work_files.h"

#include <cstring>

#include "data/core/library_state.h"
#include "data/core/record_types.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"

namespace {

struct BaseWord {
  int type;
  const char* word;
};

// Each word has five characters, which kLongestWorkingName counts on; a longer word needs that sum
// changed as well.
constexpr BaseWord kBaseWords[] = {
    {1, "scjl4"},  {2, "evnt4"},  {3, "todo4"},  {4, "rept4"},  {5, "hori4"},  {6, "stmp4"},
    {7, "sund4"},  {11, "adrs4"}, {12, "reki4"}, {13, "pict4"}, {14, "renm4"}, {21, "memo4"},
    {22, "tree4"}, {31, "link4"}, {41, "synd4"}, {42, "synh4"}, {51, "dvsn4"}, {52, "gkey4"},
    {61, "srvr4"}, {71, "delt4"}, {72, "ntde4"}, {81, "btmp4"}, {91, "user4"}, {95, "rsve4"}};

const char* BaseWordOf(int type) {
  for (const BaseWord& entry : kBaseWords)
    if (entry.type == type) return entry.word;
  return nullptr;
}

// A plain byte comparison would take the second byte of a character such as 0x83 0x5C for a
// backslash.
bool IsSeparatorAt(const char* text, int at) {
  return IsSbcsCharAt(text, '\\', at) || IsSbcsCharAt(text, '/', at);
}

// The position just after the last separator, 0 when there is none.
size_t FileNameStart(const char* path) {
  for (int at = static_cast<int>(std::strlen(path)) - 1; at >= 0; --at)
    if (IsSeparatorAt(path, at)) return static_cast<size_t>(at) + 1;
  return 0;
}

// `dest` must be a buffer of MAX_PATH bytes; text that does not fit is cut without notice.
void AppendText(char* dest, const char* text) {
  size_t length = std::strlen(dest);
  CopyTextCut(dest + length, text, MAX_PATH - length);
}

// Adds a separator unless the text already ends with one (a lone one when it is empty), in
// the style the text already uses.
void EndWithSeparator(char* folder) {
  size_t length = std::strlen(folder);
  if (length != 0 && IsSeparatorAt(folder, static_cast<int>(length - 1))) return;
  // "C:/temp" gets a slash, "C:\temp" and an empty text get a backslash.
  AppendText(folder, std::strchr(folder, '/') != nullptr ? "/" : "\\");
}

bool FolderExists(const char* folder) {
  DWORD attributes = GetFileAttributesA(folder);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void TempFolderText(char* folder) {
  folder[0] = '\0';
  // A result of MAX_PATH or more is the size needed, not a path, so the buffer is emptied.
  if (GetTempPathA(MAX_PATH, folder) >= MAX_PATH) folder[0] = '\0';
}

// A temp prefix, the longest base word and an extension.
constexpr size_t kLongestWorkingName = 4 + 5 + 4;

bool HasVariableRecords(int type) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  return attr != nullptr && attr->variable == 1;
}

// Null outputs are skipped. For a type without variable-length records `vix` becomes an empty
// string, not a name.
void FileNamesFromBase(int type, const char* base, char* par, char* idx, char* rec, char* vix) {
  auto build = [&](char* out, const char* extension) {
    if (out == nullptr) return;
    CopyTextCut(out, base, MAX_PATH);
    AppendText(out, extension);
  };
  build(par, ".par");
  build(idx, ".idx");
  build(rec, ".rec");
  if (vix != nullptr) {
    if (HasVariableRecords(type)) build(vix, ".vix");
    else vix[0] = '\0';
  }
}

}  // namespace

// `dest` needs six bytes, and stays untouched for a type without a word.
bool GetTypeBaseName(int type, char* dest) {
  const char* word = BaseWordOf(type);
  if (word == nullptr) return false;
  std::strcpy(dest, word);
  return true;
}

void GetWorkFolder(int type, char* dest, BOOL useRemembered, int mode) {
  LibraryState& state = Library();
  char folder[MAX_PATH];
  // The remembered text is more than a folder: it already ends with `extension1`, so only the
  // type's word is added. If `extension1` were "ab", type 1 in C:\Temp would give C:\Temp\abscjl4.
  if (useRemembered && mode == kWorkDataFile && state.workingFolder[0] != '\0') {
    CopyTextCut(folder, state.workingFolder, sizeof folder);
  } else if (mode == kWorkDataFile) {
    TempFolderText(folder);
    size_t length = std::strlen(folder);
    // The separator is taken off for the existence test and put back afterwards; a lone separator
    // is kept.
    if (length > 1 && IsSeparatorAt(folder, static_cast<int>(length - 1))) folder[length - 1] = '\0';
    // Without a temporary folder the current folder is used, as the system would.
    if (folder[0] == '\0' || !FolderExists(folder)) std::strcpy(folder, ".");
    EndWithSeparator(folder);
    AppendText(folder, state.extension1);
    // Stored without the type's word, so it serves other types too. A call with `useRemembered`
    // false computes the text again and replaces the stored one.
    CopyTextCut(state.workingFolder, folder, sizeof state.workingFolder);
  } else {
    TempFolderText(folder);
    EndWithSeparator(folder);
    AppendText(folder, mode == kWorkFolderWork ? "work" : state.extension2);
  }
  const char* word = BaseWordOf(type);
  if (word != nullptr) AppendText(folder, word);
  CopyTextCut(dest, folder, MAX_PATH);
}

bool WorkingNamesFit() {
  char folder[MAX_PATH];
  DWORD length = GetTempPathA(MAX_PATH, folder);
  // Without a temporary folder the working files lie in the current one, under short names.
  if (length == 0) return true;
  // With MAX_PATH at 260 and 13 characters for the name, a temp path of 246 still fits and 247
  // does not. A return value giving the needed size is at least MAX_PATH and fails here too.
  return length + kLongestWorkingName < MAX_PATH;
}

void GetEngineFileNames(int type, char* par, char* idx, char* rec, char* vix, BOOL useRemembered,
                        int mode) {
  char base[MAX_PATH];
  GetWorkFolder(type, base, useRemembered, mode);
  FileNamesFromBase(type, base, par, idx, rec, vix);
}

void GetPrefixedEngineFileNames(int type, const char* prefix, char* par, char* idx, char* rec,
                                char* vix) {
  // Emptied before the prefix is checked, so a refused prefix leaves empty names and not old
  // contents. With prefix d012, type 21 gets names starting with d012memo4.
  for (char* out : {par, idx, rec, vix})
    if (out != nullptr) out[0] = '\0';
  if (!IsValidTempPrefix(prefix)) return;
  char base[MAX_PATH];
  TempFolderText(base);
  if (base[0] != '\0') EndWithSeparator(base);
  AppendText(base, prefix);
  const char* word = BaseWordOf(type);
  if (word != nullptr) AppendText(base, word);
  FileNamesFromBase(type, base, par, idx, rec, vix);
}

void MakeTypeFilePath(const char* path, int type, char* dest) {
  char result[MAX_PATH];
  size_t start = FileNameStart(path);
  CopyTextCut(result, path, start + 1 < sizeof result ? start + 1 : sizeof result);
  const char* word = BaseWordOf(type);
  if (word != nullptr) AppendText(result, word);
  AppendText(result, path + start);
  CopyTextCut(dest, result, MAX_PATH);
}

void GetFileNamePart(const char* path, char* dest) { CopyTextCut(dest, path + FileNameStart(path), MAX_PATH); }

void GetBackupFileName(const char* path, char* dest) { ReplaceFileExt(path, ".bk4", dest); }

void ReplaceFileExt(const char* path, const char* extension, char* dest) {
  char result[MAX_PATH];
  CopyTextCut(result, path, sizeof result);
  size_t start = FileNameStart(result);
  char* dot = nullptr;
  // Starts after the last separator, so a dot in a folder name is not taken for an extension. The
  // last dot wins: a.b.dat with .bk4 becomes a.b.bk4.
  for (size_t at = start; result[at] != '\0'; at += CharLengthAt(result + at))
    if (result[at] == '.') dot = result + at;
  if (dot != nullptr) *dot = '\0';
  // A null or empty extension just removes the old one.
  if (extension != nullptr && extension[0] != '\0') {
    if (extension[0] != '.') AppendText(result, ".");
    AppendText(result, extension);
  }
  CopyTextCut(dest, result, MAX_PATH);
}

// For "abc" and length 8, bytes 3 to 7 are cleared, so no old bytes remain behind the text. Text
// without a NUL within `length` stays as it is, unterminated; the result is `length` itself.
int ClearStringTail(char* text, int length) {
  int end = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
  if (end < length) std::memset(text + end, 0, static_cast<size_t>(length - end));
  return length;
}

bool IsValidTempPrefix(const char* prefix) {
  if (prefix == nullptr || prefix[0] != 'd') return false;
  // A NUL is below '0', so a short prefix such as d42 is refused at its end and nothing past it is
  // read.
  for (int at = 1; at <= 3; ++at)
    if (prefix[at] < '0' || prefix[at] > '9') return false;
  return prefix[4] == '\0';
}

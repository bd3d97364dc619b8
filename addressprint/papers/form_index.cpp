#include "addressprint/papers/form_index.h"

#include <algorithm>
#include <cstring>

#include "addressprint/forms/form_folders.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"

namespace {

AppPrefs* App() { return static_cast<AppPrefs*>(GetAppPrefsPtr()); }

// Runs `work` on the paper's record while the category list is locked; false when the paper
// is not there.
template <class Work>
bool WithPaper(int category, int paper, Work work) {
  AppPrefs* app = App();
  if (app == nullptr || category < 0 || paper < 0) return false;
  LockedBlock<PaperCategoryEntry> categories(app->categories, app->categoryCount);
  if (size_t(category) >= categories.size()) return false;
  PaperCategoryEntry& entry = categories[size_t(category)];
  LockedBlock<PaperRecord> papers(entry.papers, entry.paperCount);
  if (size_t(paper) >= papers.size()) return false;
  work(papers[size_t(paper)]);
  return true;
}

// Replaces the paper's index block by `entries`; false when memory fails (the old stays).
bool WriteIndex(PaperRecord& record, const std::vector<FormIndexEntry>& entries) {
  HGLOBAL block = 0;
  if (!entries.empty()) {
    block = NewBlockOf(entries.data(), entries.size() * sizeof(FormIndexEntry));
    if (block == 0) return false;
  }
  if (record.forms != 0) GlobalFree(record.forms);
  record.forms = block;
  record.formCount = uint16_t(entries.size());
  return true;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The format name of the form, or with the first counter that no file and no entry has.
std::string FreeFileName(int category, int paper, int form, const std::vector<FormIndexEntry>& entries) {
  const std::string user = UserFormFolder(category + 1, paper + 1) + "/";
  const std::string builtIn = BuiltInFormFolder(category + 1, paper + 1) + "/";
  auto taken = [&](const std::string& name) {
    for (const FormIndexEntry& entry : entries) {
      if (strnlen(entry.fileName, sizeof entry.fileName) == name.size() && name == entry.fileName) return true;
    }
    return Exists(user + name) || Exists(builtIn + name);
  };
  std::string name = FormFileName(category + 1, paper + 1, form);
  for (int counter = 0; taken(name) && counter < 100; ++counter) name = FormFileName(category + 1, paper + 1, form, counter);
  return name;
}

template <size_t N>
void CopyText(char (&to)[N], const char* from, size_t longest) {
  std::memset(to, 0, N);
  size_t length = from != nullptr ? strnlen(from, std::min(longest, N - 1)) : 0;
  std::memcpy(to, from, length);
}

}  // namespace

std::vector<FormIndexEntry> ReadFormIndex(int category, int paper) {
  std::vector<FormIndexEntry> entries;
  WithPaper(category, paper, [&](PaperRecord& record) {
    LockedBlock<FormIndexEntry> forms(record.forms, record.formCount);
    entries.assign(forms.begin(), forms.end());
  });
  for (FormIndexEntry& entry : entries) {
    entry.name[sizeof entry.name - 1] = '\0';
    entry.fileName[sizeof entry.fileName - 1] = '\0';
  }
  return entries;
}

int GetNextFormNumber(int category, int paper) {
  int highest = 0;
  WithPaper(category, paper, [&](PaperRecord& record) { highest = record.highestFormId; });
  // An index may hold a number past the stored highest; a new form must not take it again.
  for (const FormIndexEntry& entry : ReadFormIndex(category, paper)) highest = std::max<int>(highest, entry.id);
  return highest;
}

int FindFormIndexEntry(const std::vector<FormIndexEntry>& entries, int formIndex) {
  if (entries.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == formIndex + 1) return int(i);
  }
  return int(entries.size()) - 1;
}

std::string BuildFormFileName(int category, int paper, int formIndex) {
  const std::vector<FormIndexEntry> entries = ReadFormIndex(category, paper);
  const int at = FindFormIndexEntry(entries, formIndex);
  return at < 0 ? std::string() : std::string(entries[size_t(at)].fileName);
}

bool AddFormIndexEntry(int category, int paper, const char* name, FormIndexEntry* added) {
  std::vector<FormIndexEntry> entries = ReadFormIndex(category, paper);
  const int number = GetNextFormNumber(category, paper) + 1;
  if (number > 999 || entries.size() >= 0xFFFF) return false;  // the file name holds three digits
  FormIndexEntry entry{};
  entry.id = uint16_t(number);
  CopyText(entry.name, name, sizeof entry.name - 1);
  const std::string file = FreeFileName(category, paper, number, entries);
  CopyText(entry.fileName, file.c_str(), file.size());
  entries.push_back(entry);
  bool written = false;
  WithPaper(category, paper, [&](PaperRecord& record) {
    if (!WriteIndex(record, entries)) return;
    record.highestFormId = uint16_t(number);
    written = true;
  });
  if (written && added != nullptr) *added = entry;
  return written;
}

bool DeleteFormIndexEntry(int category, int paper, int formNumber) {
  if (formNumber <= PresetFormCount(category + 1, paper + 1)) return false;
  std::vector<FormIndexEntry> entries = ReadFormIndex(category, paper);
  auto it = std::find_if(entries.begin(), entries.end(), [&](const FormIndexEntry& e) { return e.id == formNumber; });
  if (it == entries.end()) return false;
  const std::string file = it->fileName;
  entries.erase(it);
  bool written = false;
  WithPaper(category, paper, [&](PaperRecord& record) { written = WriteIndex(record, entries); });
  if (!written) return false;
  // The index names the file; only a form file name of this category, in this paper's own
  // folder, is ever removed, so an index cannot delete anything else.
  if (IsFormFileName(category + 1, file)) {
    const std::string withFrm = file.size() >= 4 && file.compare(file.size() - 4, 4, ".frm") == 0 ? file : file + ".frm";
    DeleteFileA((UserFormFolder(category + 1, paper + 1) + "/" + withFrm).c_str());
  }
  return true;
}

bool StoreFormFileName(int category, int paper, int formNumber, const std::string& fileName) {
  if (fileName.empty() || fileName.size() >= sizeof(FormIndexEntry::fileName)) return false;
  bool stored = false;
  WithPaper(category, paper, [&](PaperRecord& record) {
    LockedBlock<FormIndexEntry> forms(record.forms, record.formCount);
    for (FormIndexEntry& entry : forms) {
      if (entry.id != formNumber) continue;
      CopyText(entry.fileName, fileName.c_str(), fileName.size());
      stored = true;
    }
  });
  return stored;
}

bool SetPaperOffsets(int category, int paper, int horizontal, int vertical) {
  return WithPaper(category, paper, [&](PaperRecord& record) {
    record.value1 = horizontal;
    record.value2 = vertical;
  });
}

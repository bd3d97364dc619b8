#include "postal/zip_dictionary.h"

#include "platform/base/modules.h"
#include "platform/ui/ui.h"
#include "postal/user_dictionary.h"
#include "postal/zip_dictionary_reader.h"

namespace {

constexpr char kDictionaryFile[] = "zipdic7.dat";

bool EndsInSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// Set when the dictionary's static object is destroyed at the program's end: a module that
// loaded the dictionary gives its load back at its own end, which may come after that.
bool ended = false;

struct DictionaryStore {
  ZipDictionary dictionary;
  ~DictionaryStore() { ended = true; }
};

}  // namespace

ZipDictionary& Dictionary() {
  static DictionaryStore store;
  return store.dictionary;
}

bool ZipDictionaryLoaded() { return !ended && Dictionary().references > 0; }

int InitZipDictionary(const std::string& folder, HWND progress) {
  if (ended) return 0;
  ZipDictionary& d = Dictionary();
  if (++d.references > 1) return 1;
  d.folder = folder;
  if (!EndsInSeparator(d.folder)) d.folder += '/';
  d.path = d.folder + kDictionaryFile;
  if (!ReadZipDictionaryFile(d.path, progress, &d)) {
    FreeZipDictionary();
    return 0;
  }
  LoadUserDictionary();
  if (progress != 0) SendMessageA(progress, PBM_SETPOS, 100, 0);
  return 1;
}

int FreeZipDictionary() {
  if (ended) return 1;  // freed with the program's static objects
  ZipDictionary& d = Dictionary();
  if (--d.references > 0) return 1;
  if (d.references < 0) {
    d.references = 0;
    return 1;
  }
  d = ZipDictionary{};
  FreeUserDictionary();
  return 1;
}

bool GetTableString(int table, uint32_t index, std::string* text) {
  if (table < 0 || table >= kZipStringTables) return false;
  const char* found = Dictionary().tables[table].String(index);
  if (found == nullptr) return false;
  *text = found;
  return true;
}

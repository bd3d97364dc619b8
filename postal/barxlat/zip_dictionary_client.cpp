#include "postal/barxlat/zip_dictionary_client.h"

#include <algorithm>
#include <cstring>

#include "platform/afx/data_exchange.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "platform/base/thread_storage.h"
#include "postal/barxlat/barxlat_ids.h"

namespace {

using InitProc = int (*)(HMODULE, HWND);
using FreeProc = int (*)();
using SearchProc = int (*)(HWND, char*);
using SplitProc = HGLOBAL (*)(const char*, int);

// A result item: "123-4567 : address", the address from this byte on.
constexpr size_t kItemAddress = 11;

std::string ItemText(const CListBox& list, int index) {
  int length = list.GetTextLen(index);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  int got = list.GetText(index, text.data());
  text.resize(got > 0 && got <= length ? size_t(got) : 0);
  return text;
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The text of an item from byte `from` on; empty when the item is shorter, or when `from`
// would cut a double-byte character of the name before it (the names did not match then).
std::string ItemTail(const std::string& item, size_t from) {
  return from <= item.size() ? WithoutTrailingBlanks(item.substr(from)) : std::string();
}

}  // namespace

CResultListsDlg::CResultListsDlg() : CDialog(IDD_RESULT_LISTS) {}

void CResultListsDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CODE_RESULTS, m_codeResults);
  DDX_Control(dx, IDC_ADDRESS_RESULTS, m_addressResults);
  DDX_Control(dx, IDC_DICTIONARY_PROGRESS, m_progress);
}

CZipDictionaryClient::CZipDictionaryClient(HMODULE self) : m_self(self) {
  WatchThreadStorage();
  m_lists.Create(IDD_RESULT_LISTS);
}

CZipDictionaryClient::~CZipDictionaryClient() {
  Unload();
  if (ThreadStorageEnded()) return;
  m_lists.DestroyWindow();
}

void* CZipDictionaryClient::Bind(const char* name) const {
  return m_library != 0 ? reinterpret_cast<void*>(GetProcAddress(m_library, name)) : nullptr;
}

int CZipDictionaryClient::Load() {
  if (m_initialised) return 0;
  if (m_library == 0) {
    // Only the copy beside barxlat: it is the one whose dictionary file lies there too.
    std::string folder = GetModuleFolder(m_self);
    if (folder.empty()) return 1;
    m_library = LoadLibraryA((folder + "postdic7.DLL").c_str());
    if (m_library == 0) return 1;
    // Bound once for the library's load: a conversion calls them several times.
    m_searchByCode = Bind("ZipAdr_Search_LB7");
    m_searchByAddress = Bind("AdrZip_Search_LB7");
    m_split = Bind("Separate_Address");
  }
  auto init = reinterpret_cast<InitProc>(Bind("InitZipAdrsData7"));
  if (init == nullptr) return 1;
  if (init(m_self, m_lists.m_progress.m_hWnd) == 0) return 2;
  m_initialised = true;
  return 0;
}

void CZipDictionaryClient::Unload() {
  if (m_library == 0) return;
  if (m_initialised) {
    if (auto release = reinterpret_cast<FreeProc>(Bind("FreeZipAdrsData7"))) release();
    m_initialised = false;
  }
  FreeLibrary(m_library);
  m_library = 0;
  m_searchByCode = m_searchByAddress = m_split = nullptr;
}

int CZipDictionaryClient::SearchByCode(const char* digits) {
  auto search = reinterpret_cast<SearchProc>(m_searchByCode);
  if (search == nullptr) return 0;
  char code[16] = {};
  std::strncpy(code, digits, sizeof code - 1);
  int found = search(m_lists.m_codeResults.m_hWnd, code);
  // The user's own entries stand before the dictionary's and are not counted: the results
  // are the last `found` items.
  m_firstCodeResult = std::max(0, m_lists.m_codeResults.GetCount() - std::max(found, 0));
  return found;
}

void CZipDictionaryClient::ReadResult(const CListBox& list, int index, std::string* code, std::string* address) {
  address->clear();
  if (index < 0 || index >= list.GetCount()) return;
  std::string item = ItemText(list, index);
  *code = item.size() >= 8 ? item.substr(0, 3) + item.substr(4, 4) : std::string();
  *address = ItemTail(item, kItemAddress);
}

void CZipDictionaryClient::GetCodeResult(int index, std::string* code, std::string* address) const {
  ReadResult(m_lists.m_codeResults, index < 0 ? index : m_firstCodeResult + index, code, address);
}

void CZipDictionaryClient::GetAddressResult(int index, std::string* code, std::string* address) const {
  ReadResult(m_lists.m_addressResults, index, code, address);
}

void CZipDictionaryClient::ResetCodeResults() {
  m_lists.m_codeResults.ResetContent();
  m_firstCodeResult = 0;
}

int CZipDictionaryClient::SearchByAddress(char* address) {
  auto search = reinterpret_cast<SearchProc>(m_searchByAddress);
  return search != nullptr ? search(m_lists.m_addressResults.m_hWnd, address) : 0;
}

int CZipDictionaryClient::FilterAddressResults(const std::string& prefecture, const std::string& county,
                                               const std::string& municipality, const std::string& town) {
  CListBox& list = m_lists.m_addressResults;
  size_t from = kItemAddress + prefecture.size() + county.size() + municipality.size();
  // The count is asked once; a deletion answers the count left.
  for (int index = 0, count = list.GetCount(); index < count;) {
    std::string tail = ItemTail(ItemText(list, index), from);
    if (town.empty() || tail.compare(0, town.size(), town) == 0) {
      ++index;
    } else {
      count = list.DeleteString(UINT(index));
    }
  }
  return list.GetCount();
}

int CZipDictionaryClient::SplitByDictionary(SeparatedAddress* out, const char* address, int designatedCity) {
  auto split = reinterpret_cast<SplitProc>(m_split);
  if (split == nullptr) return 1;
  HGLOBAL block = split(address, designatedCity);
  std::memset(out, 0, sizeof *out);
  if (block == 0) return 1;
  // The block comes from another library: only a whole one is taken, its texts cut to fit.
  const void* data = GlobalLock(block);
  bool whole = data != nullptr && GlobalSize(block) >= sizeof *out;
  if (whole) {
    std::memcpy(out, data, sizeof *out);
    out->prefecture[sizeof out->prefecture - 1] = '\0';
    out->town[sizeof out->town - 1] = '\0';
    out->rest[sizeof out->rest - 1] = '\0';
  }
  if (data != nullptr) GlobalUnlock(block);
  GlobalFree(block);
  return whole ? 0 : 1;
}

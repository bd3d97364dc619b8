// The postal dictionary library postdic7 as barxlat uses it: loaded from barxlat's own folder
// only (never by the ordinary library search, which could find another copy), bound by name,
// and searched into the hidden lists of a dialog of barxlat's own.
#pragma once

#include <string>

#include "platform/afx/cdialog.h"
#include "platform/afx/control_classes.h"
#include "postal/separated_address.h"

// The hidden window of the two result lists, by code (1000) and by address (1001), and the
// progress bar handed to the dictionary's loader.
class CResultListsDlg : public CDialog {
 public:
  CResultListsDlg();
  void DoDataExchange(CDataExchange* dx) override;

  CListBox m_codeResults;
  CListBox m_addressResults;
  CProgressCtrl m_progress;
};

class CZipDictionaryClient {
 public:
  // `self`: barxlat's module (its folder holds postdic7 and the dictionary file). Makes the
  // hidden dialog from the current module's template. The destructor destroys it unless
  // the thread's storage, and with it the window layer's state of the thread, has gone (at
  // process exit, before the library's objects end): the window then ends with the process.
  explicit CZipDictionaryClient(HMODULE self);
  ~CZipDictionaryClient();
  CZipDictionaryClient(const CZipDictionaryClient&) = delete;
  CZipDictionaryClient& operator=(const CZipDictionaryClient&) = delete;

  // 0 loaded (at once when it already is); 1 the library or its InitZipAdrsData7 is missing; 2
  // the dictionary is not available. The library stays loaded until Unload, whatever the
  // result.
  int Load();
  // Releases the dictionary and the library, if loaded.
  void Unload();

  // The number of dictionary entries of the seven digits, listed by code.
  int SearchByCode(const char* digits);
  // Code (seven digits) and address of result `index` (of the dictionary's, after the user's
  // own entries). The address is emptied first; the code is left as it was when the index
  // lies outside the list.
  void GetCodeResult(int index, std::string* code, std::string* address) const;
  void GetAddressResult(int index, std::string* code, std::string* address) const;
  void ResetCodeResults();
  // The entries the address names (`address` a buffer of 512 bytes, changed by the search).
  int SearchByAddress(char* address);
  // Keeps the address results whose town text, after the three names, begins with `town` (an
  // empty town keeps all); returns how many are left.
  int FilterAddressResults(const std::string& prefecture, const std::string& county,
                           const std::string& municipality, const std::string& town);
  // The dictionary's split of an address: 0 split; 1 not available (output zeroed when the
  // library answered nothing, untouched when it lacks the call).
  int SplitByDictionary(SeparatedAddress* out, const char* address, int designatedCity);

  // The windows the dictionary fills, for tests.
  HWND CodeResults() const { return m_lists.m_codeResults.m_hWnd; }
  HWND AddressResults() const { return m_lists.m_addressResults.m_hWnd; }
  HWND ResultListsWindow() const { return m_lists.m_hWnd; }

 private:
  void* Bind(const char* name) const;
  static void ReadResult(const CListBox& list, int index, std::string* code, std::string* address);

  HMODULE m_self;
  HMODULE m_library = 0;
  // The library's searches and split, bound when it is loaded (null: missing).
  void* m_searchByCode = nullptr;
  void* m_searchByAddress = nullptr;
  void* m_split = nullptr;
  bool m_initialised = false;  // InitZipAdrsData7 answered 1: one load to release
  int m_firstCodeResult = 0;    // the list item of the dictionary's first result by code
  CResultListsDlg m_lists;
};

// A page of the sender dialog: one of the data file's two senders, with the postal-code
// dictionary's lookups of the address for a code and of the codes for an address. The page
// edits its fields only; the dialog checks both pages and then writes both records.
#pragma once

#include "address/entry/reading_controls.h"
#include "address/settings/sender_ids.h"
#include "address/settings/settings_page.h"

// Loads the postal-code dictionary when it is not loaded yet (the frame's own load).
using ZipDictionaryLoader = int (*)();

class CSenderPage1 : public CSettingsPage {
 public:
  CSenderPage1();

  // Set by the dialog before the page window is made.
  void SetPrefs(DataPrefs* prefs) { m_prefs = prefs; }
  void SetDictionaryLoader(ZipDictionaryLoader loader) { m_loadDictionary = loader; }

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The record's fields into the controls.
  void Load();
  // Whether the postal code may be stored; FALSE after the warning.
  BOOL Validate();
  // The controls into the page's record, each text cut at a character to its field.
  void SaveToPrefs(DataPrefs& prefs) override;

  // The lookups as the "▼" buttons run them.
  void OnCodeToAddress();
  void OnAddressToCode();
  // Rewrites a typed postal code to its stored form, as leaving the field does.
  void NormalizePostalCode();
  const SenderPageIds& Ids() const { return m_ids; }
  // Which button opened the list last: true for postal code to address.
  bool ListServesAddress() const { return m_listServesAddress; }
  HWND LookupList() const { return m_lookupList.m_hWnd; }

 protected:
  CSenderPage1(const DialogTemplate* page, const SenderPageIds& ids, int index);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  bool DictionaryReady();
  void PlaceList(UINT below);
  void ShowList();
  void HideList();
  void OnTakeLine();
  void OnListTab();
  void OnListEscape();
  void OnListKillFocus();
  CString Text(UINT id) const;
  void Warn(const char* text);

  const SenderPageIds& m_ids;
  int m_index;
  DataPrefs* m_prefs = nullptr;
  ZipDictionaryLoader m_loadDictionary = nullptr;
  CReadingEdit m_edits[7 + kSenderJointNames];
  CLookupListBox m_lookupList;
  bool m_listServesAddress = true;
};

// The second sender: the same page with its own control ids.
class CSenderPage2 : public CSenderPage1 {
 public:
  CSenderPage2();
};

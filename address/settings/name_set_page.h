// A page of the item-names dialog that edits a name table one set at a time: a list of the
// shown set's names, the set chosen in the 登録先 combo, a name edit, a second attribute chosen
// in a combo, and buttons to add, change, delete and move entries. Only the local set and the
// set of the server logged in to may be changed; any set may be reordered.
#pragma once

#include <string>
#include <vector>

#include "address/entry/reading_controls.h"
#include "address/settings/name_sets.h"
#include "address/settings/settings_page.h"
#include "address/view/sort_list_ctrl.h"
#include "util/combo/local_group_combo.h"

struct NameSetControls {
  int list, target, targetLabel, edit, second, add, change, remove, up, down;
};

template <class Entry>
class CNameSetPage : public CSettingsPage {
 public:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // Writes the records and then the table.
  void SaveToPrefs(DataPrefs& prefs) override;

  const NameSets<Entry>& Sets() const { return m_sets; }
  // The number of the server logged in to when the page started (0 none).
  int LoggedInServer() const { return m_target.m_serverId; }

 protected:
  CNameSetPage(const DialogTemplate* page, const NameSetControls& ids, int nameLimit);

  // Prepares the second combo as the page starts.
  virtual void StartSecond() = 0;
  // Makes the second combo show the entry's attribute (null: the set is empty).
  virtual void ShowSecond(const Entry* entry) = 0;
  // The attribute the second combo chooses; false when it chooses none and an add must stop.
  virtual bool SecondValue(DWORD* value) = 0;
  virtual void AddColumns(int listWidth) = 0;
  // The texts of a row after its first column.
  virtual void FillRow(int row, const Entry& entry) { (void)row, (void)entry; }
  // Whether one more entry may go into the table besides the limit of a set; says why not.
  virtual bool RoomInTable() { return true; }
  virtual void WriteTable(DataPrefs& prefs, const std::vector<Entry>& table, uint32_t counter) = 0;
  // Commands of the page's own controls.
  virtual bool OnOwnCommand(int control) { (void)control; return false; }

  // An empty name may be added (the second attribute is the name then).
  bool m_emptyNameAdds = false;
  // Change stores the entry even when neither name nor attribute differs.
  bool m_changeAlwaysStores = false;

  NameSets<Entry> m_sets;
  // The table as it stood when the dialog was made, against which the save compares.
  std::vector<Entry> m_loadedTable;
  CSortListCtrl m_list;
  CReadingEdit m_edit;

 private:
  void ShowSet();
  void UpdateButtons();
  void OnSelectionChange();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnMove(int step);
  bool CheckDuplicate(const std::string& name, int set, DWORD id);
  bool CheckLimit();
  bool MayChangeShownSet() const;
  std::vector<int> SelectedRows() const;
  void SelectOnly(int row);
  void InsertRow(int row, const Entry& entry);
  std::string EditText();

  NameSetControls m_ids;
  int m_nameLimit;
  CLocalGroupCombo m_target{0};
};

extern template class CNameSetPage<ClassNameRecord>;
extern template class CNameSetPage<TelTypeItem>;

// The two drop-down editors of list-edit mode: kind 1 with an edit field (company name, title,
// honorific), kind 2 a list to choose from (classification, blood type, addressee). Loaded with
// the cell's choices, they hand the table a change with Enter or Alt + arrows.
#pragma once

#include <string>
#include <vector>

#include "address/table/in_place_edit.h"
#include "platform/afx/afx.h"
#include "util/records/address_record.h"

class CInPlaceCombo : public CComboBox {
 public:
  explicit CInPlaceCombo(int kind) : m_kind(kind) {}
  // Makes the hidden combo on the table.
  BOOL Make(CWnd* table);
  int Kind() const { return m_kind; }
  CInPlaceEdit& Edit() { return m_edit; }
  // Fills the list and the edit field for a cell (-1: the new-address row).
  void LoadItem(int recordIndex, int item);
  // Writes the choice or the typed text into the record.
  void StoreItem(AddressRecord* record, int item) const;
  // Whether the text differs from the entry selected at load.
  bool Changed() const;
  // The texts of the list, top first.
  std::vector<std::string> Entries() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The keys of the combo and of its edit field: true when taken.
  bool OnKey(UINT key, bool systemKey);
  // The combo or its edit field lost the focus to a window outside them.
  void OnFocusLost(HWND next);

 private:
  void Send(UINT command) const;
  std::string CurrentText() const;

  int m_kind;
  CWnd* m_table = nullptr;
  CInPlaceEdit m_edit;
  int m_item = -1;
  std::string m_loadedText;
  // The values of the entries: classification keys, positions.
  std::vector<int32_t> m_values;
};

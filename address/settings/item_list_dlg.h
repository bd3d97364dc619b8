// The item list the list-columns page opens to add columns (several items) or change one (a
// single item): the candidates by name, and after OK which of them were chosen.
#pragma once

#include <vector>

#include "address/settings/item_catalog.h"
#include "platform/afx/afx.h"

class CItemListDlg : public CDialog {
 public:
  enum Mode { kAdd = 1, kChange = 2 };
  struct Candidate {
    uint16_t item;
    int chosen;
  };

  explicit CItemListDlg(CWnd* parent = nullptr);

  // The window the list is modal to.
  void SetOwner(CWnd* owner) { m_pParentWnd = owner; }
  // Before each run: the mode, the kind's catalog and the items offered, none chosen.
  void Prepare(Mode mode, const ItemCatalog& catalog, const std::vector<uint16_t>& items);
  const std::vector<Candidate>& Candidates() const { return m_candidates; }
  int ChosenCount() const { return m_chosenCount; }
  // The chosen items in candidate order.
  std::vector<uint16_t> ChosenItems() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  Mode m_mode = kAdd;
  ItemCatalog m_catalog;
  std::vector<Candidate> m_candidates;
  // The candidate each list row shows.
  std::vector<size_t> m_rowCandidates;
  int m_chosenCount = 0;
  HWND m_list = 0;
};

// The list columns of each kind of address: column 1 (the name or the company name, which
// orders the rows) and the columns after it, added from the kind's catalog, changed, removed
// and moved. Every kind keeps at least two columns and at most kMaxListColumns.
#pragma once

#include "address/settings/column_layout.h"
#include "address/settings/display_options_page.h"
#include "address/settings/item_list_dlg.h"

class CDisplayColumnsPage : public CDisplayOptionsPage {
 public:
  CDisplayColumnsPage();

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void Apply(DataPrefs& prefs) override;

  const ColumnLayout& Layout(int kind) const { return m_layouts[kind]; }
  const ItemCatalog& Catalog(int kind) const { return kind == kShopKind ? m_shopCatalog : m_catalog; }

 private:
  int CurrentKind() const;
  void Refresh();
  void UpdateMoveButtons();
  void OnKindClicked(int radio);
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnMove(int step);
  void OnColumn1Changed();
  void PrepareItemList(CItemListDlg::Mode mode);
  int SelectedRow() const;
  void SelectRow(int row);

  ItemCatalog m_catalog;
  ItemCatalog m_shopCatalog;
  ColumnLayout m_layouts[kKindCount];
  // The layout position each list row stands for.
  std::vector<size_t> m_rowPositions;
  CItemListDlg m_itemList;
};

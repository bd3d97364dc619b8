/*
 * Edits the list columns of four kinds on one page, with radio buttons to choose the kind shown.
 * The constructor copies the layouts into m_layouts, and the handlers change that copy; Apply
 * writes it to the preferences. Refresh rebuilds the controls from the copy and renews
 * m_rowPositions, which turns a list row into a position in the layout. As rebuilding loses the
 * selection, a handler that calls Refresh goes on to select a row where one applies and then calls
 * UpdateMoveButtons.
 */
#include "address/settings/display_columns_page.h"

#include <cstdio>

#include "address/settings/display_options_ids.h"
#include "address/table/list_column_layouts.h"
#include "address/table/list_columns.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

const DialogTemplate kTemplate = {
    kPage, 0, 0, 236, 158, "",
    {
        {kColumnKindGroup, "Button", "区分", BS_GROUPBOX, 6, 2, 224, 26},
        {kColumnPersonRadio, "Button", "個人(&P)", kRadio | WS_GROUP | WS_TABSTOP, 14, 13, 44, 10},
        {kColumnCompanyRadio, "Button", "会社(&U)", kRadio, 62, 13, 44, 10},
        {kColumnGroupRadio, "Button", "ｸﾞﾙｰﾌﾟ(&G)", kRadio, 110, 13, 52, 10},
        {kColumnShopRadio, "Button", "社名・店名(&I)", kRadio, 164, 13, 62, 10},
        {kStatic, "Static", "列１(&M)：", SS_LEFT | WS_GROUP, 6, 34, 60, 8},
        {kFirstColumnCombo, "ComboBox", "", kDropList, 6, 44, 150, 80},
        {kStatic, "Static", "列２～(&S)：", SS_LEFT, 6, 62, 60, 8},
        {kColumnList, "ListBox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 72, 150, 82},
        {kColumnUp, "Button", "１つ上に(&U)", kPush, 164, 72, 66, 14},
        {kColumnDown, "Button", "１つ下に(&W)", kPush, 164, 88, 66, 14},
        {kColumnAdd, "Button", "追加(&A)", kPush, 164, 108, 66, 14},
        {kColumnChange, "Button", "変更(&C)", kPush, 164, 124, 66, 14},
        {kColumnDelete, "Button", "削除(&D)", kPush, 164, 140, 66, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

// Indexed by kind: CurrentKind returns the index of the checked button, which also selects the
// layout, so the order must match the kind numbers.
constexpr int kKindRadios[kKindCount] = {kColumnPersonRadio, kColumnCompanyRadio, kColumnGroupRadio, kColumnShopRadio};

bool ListEditLayoutShown(const DataPrefs& prefs) { return prefs.addressEditMode != 0; }

}  // namespace

CDisplayColumnsPage::CDisplayColumnsPage() : CDisplayOptionsPage(&kTemplate) {
  DataPrefs* prefs = CurrentDataPrefs();
  // Without preferences the layouts stay empty; Refresh then lists nothing and disables the add
  // button.
  if (prefs == nullptr) return;
  m_catalog = ListColumnCatalog(kPersonKind, *prefs);
  m_shopCatalog = ListColumnCatalog(kShopKind, *prefs);
  // The page edits the user's own layout, never the one of list-edit mode.
  const bool listEdit = ListEditLayoutShown(*prefs);
  // The layouts are loaded between these two calls, while the preferences hold the user's own
  // columns; afterwards the list-edit columns are put back.
  if (listEdit) RestoreListColumns();
  LoadColumnLayouts(*prefs, m_layouts);
  if (listEdit) ResetListColumns();
}

// A radio button must be checked before Refresh, which asks CurrentKind what to show.
BOOL CDisplayColumnsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  ::CheckRadioButton(m_hWnd, kColumnPersonRadio, kColumnShopRadio, kColumnPersonRadio);
  Refresh();
  UpdateMoveButtons();
  return TRUE;
}

int CDisplayColumnsPage::CurrentKind() const {
  for (int kind = 0; kind < kKindCount; ++kind)
    if (::IsDlgButtonChecked(m_hWnd, kKindRadios[kind]) == BST_CHECKED) return kind;
  return kPersonKind;
}

// Gives -1 (LB_ERR) when no row is selected, which the callers test for.
int CDisplayColumnsPage::SelectedRow() const {
  return int(::SendDlgItemMessageA(m_hWnd, kColumnList, LB_GETCURSEL, 0, 0));
}

void CDisplayColumnsPage::SelectRow(int row) { ::SendDlgItemMessageA(m_hWnd, kColumnList, LB_SETCURSEL, WPARAM(row), 0); }

// Must follow a change of kind or of the listed columns; otherwise m_rowPositions would point at
// the wrong ones.
void CDisplayColumnsPage::Refresh() {
  const int kind = CurrentKind();
  const ItemCatalog& catalog = Catalog(kind);
  const ColumnLayout& layout = m_layouts[kind];
  HWND combo = ::GetDlgItem(m_hWnd, kFirstColumnCombo);
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Shops have a single choice for column 1, so the combo gets one line and is disabled.
  if (kind == kShopKind) {
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("社名・店名"));
  } else {
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("氏名"));
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("会社名"));
  }
  ::EnableWindow(combo, kind != kShopKind);
  int shown = -1;
  if (!layout.columns.empty() && layout.columns[0].item == kNameItem) shown = 0;
  if (!layout.columns.empty() && layout.columns[0].item == kCompanyNameItem && kind != kShopKind) shown = 1;
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(shown), 0);

  m_rowPositions = layout.ListedPositions(catalog);
  HWND list = ::GetDlgItem(m_hWnd, kColumnList);
  ::ShowWindow(list, SW_HIDE);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // The catalog entry is used without a null test because ListedPositions returns only positions
  // whose item the catalog has.
  for (size_t position : m_rowPositions)
    ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(FindCatalogEntry(catalog, layout.columns[position].item)->name));
  ::ShowWindow(list, SW_SHOW);
  ::EnableWindow(::GetDlgItem(m_hWnd, kColumnDelete), m_rowPositions.size() >= 2);
  // Without a column 1 there is nothing to add after (a damaged file's empty layout).
  ::EnableWindow(::GetDlgItem(m_hWnd, kColumnAdd), !layout.columns.empty());
}

// With three rows, row 0 allows only down and row 2 only up.
void CDisplayColumnsPage::UpdateMoveButtons() {
  const int rows = int(m_rowPositions.size());
  const int row = SelectedRow();
  ::EnableWindow(::GetDlgItem(m_hWnd, kColumnUp), row > 0);
  ::EnableWindow(::GetDlgItem(m_hWnd, kColumnDown), row < rows - 1 && rows > 0);
}

void CDisplayColumnsPage::OnKindClicked(int radio) {
  // Clears the other buttons of the range, so that CurrentKind finds this one alone.
  if (::IsDlgButtonChecked(m_hWnd, radio) == BST_CHECKED) ::CheckRadioButton(m_hWnd, kColumnPersonRadio, kColumnShopRadio, radio);
  Refresh();
  UpdateMoveButtons();
}

// Needed before each run of the item list: the candidates are the items that are not columns yet,
// and they change with the layout and the kind.
void CDisplayColumnsPage::PrepareItemList(CItemListDlg::Mode mode) {
  const int kind = CurrentKind();
  m_itemList.Prepare(mode, Catalog(kind), m_layouts[kind].Candidates(Catalog(kind)));
}

void CDisplayColumnsPage::OnAdd() {
  const int kind = CurrentKind();
  const int row = SelectedRow();
  // An item added to an empty layout would land at position 0 and become column 1.
  if (m_layouts[kind].columns.empty()) return;
  PrepareItemList(CItemListDlg::kAdd);
  m_itemList.SetOwner(GetParent());
  if (m_itemList.DoModal() != IDOK || m_itemList.ChosenCount() == 0) return;
  ColumnLayout& layout = m_layouts[kind];
  // New columns go before the selected row's column, or to the end without a selection. With row
  // positions 1, 3 and row 1 selected, they are inserted at 3.
  const size_t position = row >= 0 && size_t(row) < m_rowPositions.size() ? m_rowPositions[size_t(row)]
                                                                           : layout.columns.size();
  // Over the limit nothing is inserted, not even the part that would fit.
  if (!layout.Insert(position, m_itemList.ChosenItems())) {
    char text[128];
    std::snprintf(text, sizeof text, "表示できる列は%d列までです｡", int(kMaxListColumns));
    MessageBox(text, "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Refresh();
  // The same row number now shows the first of the added items, which pushed the old one down.
  if (row >= 0) SelectRow(row);
  UpdateMoveButtons();
}

void CDisplayColumnsPage::OnChange() {
  const int kind = CurrentKind();
  const int row = SelectedRow();
  if (row < 0 || size_t(row) >= m_rowPositions.size()) return;
  // Change leaves the last row alone.
  if (size_t(row) + 1 == m_rowPositions.size()) return;
  PrepareItemList(CItemListDlg::kChange);
  m_itemList.SetOwner(GetParent());
  // Only the first chosen item counts, as one column is replaced by one other.
  if (m_itemList.DoModal() == IDOK && m_itemList.ChosenCount() > 0)
    m_layouts[kind].Change(m_rowPositions[size_t(row)], m_itemList.ChosenItems().front());
  Refresh();
  SelectRow(row);
  UpdateMoveButtons();
}

void CDisplayColumnsPage::OnDelete() {
  const int kind = CurrentKind();
  const int row = SelectedRow();
  // A kind keeps column 1 and at least one listed column.
  if (row < 0 || size_t(row) >= m_rowPositions.size() || m_rowPositions.size() < 2) return;
  m_layouts[kind].Remove(m_rowPositions[size_t(row)]);
  Refresh();
  const int rows = int(m_rowPositions.size());
  // The row that moved up is selected, or the new last one: deleting row 2 of 3 rows selects row
  // 1.
  if (rows > 0) SelectRow(row < rows ? row : rows - 1);
  UpdateMoveButtons();
}

// Swaps the columns of two neighbouring rows, which need not be neighbours in the layout: with row
// positions 1, 3, moving row 0 down swaps 1 and 3, and the unlisted column at 2 stays in place.
void CDisplayColumnsPage::OnMove(int step) {
  const int row = SelectedRow();
  const int other = row + step;
  if (row < 0 || other < 0 || size_t(row) >= m_rowPositions.size() || size_t(other) >= m_rowPositions.size()) return;
  m_layouts[CurrentKind()].Swap(m_rowPositions[size_t(row)], m_rowPositions[size_t(other)]);
  Refresh();
  SelectRow(other);
  UpdateMoveButtons();
}

// Keeps an item from being column 1 and a lower column at once. A refused choice sets the combo
// back to its other line; CB_SETCURSEL sends no CBN_SELCHANGE, so this does not run again.
void CDisplayColumnsPage::OnColumn1Changed() {
  const int kind = CurrentKind();
  ColumnLayout& layout = m_layouts[kind];
  HWND combo = ::GetDlgItem(m_hWnd, kFirstColumnCombo);
  const int chosen = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (layout.columns.empty()) return;
  if (chosen == 1) {
    if (layout.ShowsBelowFirst(kCompanyNameItem)) {
      MessageBox("会社名は列２～に選択されています｡", "エラー", MB_OK | MB_ICONEXCLAMATION);
      ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
    } else {
      layout.SetFirst(kCompanyNameItem);
    }
  } else if (layout.ShowsBelowFirst(kNameItem) && chosen == 0) {
    char first[64] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, 0, LPARAM(first));
    char text[128];
    std::snprintf(text, sizeof text, "%sは列２～に選択されています｡", first);
    MessageBox(text, "エラー", MB_OK | MB_ICONEXCLAMATION);
    ::SendMessageA(combo, CB_SETCURSEL, 1, 0);
  } else {
    layout.SetFirst(kNameItem);
  }
  UpdateMoveButtons();
}

BOOL CDisplayColumnsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // A click from a control not named in the switch drops through to the base class below.
  if (code == BN_CLICKED) {
    switch (id) {
      case kColumnPersonRadio:
      case kColumnCompanyRadio:
      case kColumnGroupRadio:
      case kColumnShopRadio:
        OnKindClicked(id);
        return TRUE;
      case kColumnAdd:
        OnAdd();
        return TRUE;
      case kColumnChange:
        OnChange();
        return TRUE;
      case kColumnDelete:
        OnDelete();
        return TRUE;
      case kColumnUp:
        OnMove(-1);
        return TRUE;
      case kColumnDown:
        OnMove(1);
        return TRUE;
    }
  }
  if (id == kColumnList && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    return TRUE;
  }
  if (id == kFirstColumnCombo && code == CBN_SELCHANGE) {
    OnColumn1Changed();
    return TRUE;
  }
  return CDisplayOptionsPage::OnCommand(wParam, lParam);
}

// In list-edit mode the user's own columns are brought back first, so that the edited layouts
// replace those and not the list-edit ones. SaveListColumns has to run after the store and before
// the reset, while the preferences hold the edited columns.
void CDisplayColumnsPage::Apply(DataPrefs& prefs) {
  const bool listEdit = ListEditLayoutShown(prefs);
  if (listEdit) RestoreListColumns();
  StoreColumnLayouts(prefs, m_layouts);
  if (listEdit) {
    SaveListColumns();
    ResetListColumns();
  }
}

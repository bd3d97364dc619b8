// The stamp icon window: a modeless tool window with the icon category chooser, the palette of
// the category's built-in bitmaps and registered icons (all categories for "全て"), and the
// button that registers the clipboard's bitmap as an icon of the chosen category.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/stamp_palette.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_STAMP_ICONS = 517;
inline constexpr UINT IDC_STAMP_CATEGORY = 1001;
inline constexpr UINT IDC_STAMP_PALETTE = 2639;
inline constexpr UINT IDC_STAMP_REGISTER = 2718;

class CStampIconDlg : public CBaseDialog {
 public:
  CStampIconDlg();

  BOOL OnInitDialog() override;
  // The palette anew from the chosen category (every category for line 0).
  void Reload();
  // The controls placed in the client area.
  void Layout();
  CStampPalette& Palette() { return m_palette; }
  CComboBox& Categories() { return m_categories; }

 protected:
  void OnCategoryChange();
  void OnSize(UINT type, int cx, int cy);
  void OnRegister();
  void OnClose();
  void OnGetMinMaxInfo(MINMAXINFO* info);
  LRESULT OnRefresh(WPARAM, LPARAM);
  const DWORD* HelpPairs() const override;
  void OnOK() override {}
  void OnCancel() override { OnClose(); }
  DECLARE_MESSAGE_MAP()

 private:
  void AddCategory(int category, const int* bitmaps);

  const int* m_bitmaps;
  CButton m_register;
  CComboBox m_categories;
  CStampPalette m_palette;
};

// The window's template, for the module's resources.
const struct DialogTemplate* StampIconTemplate();

// CConvertListBox: the units of one category with their amounts, in two columns, and an edit
// over the amount column in which the user types an amount for the selected unit to see it in
// every other unit.
#pragma once

#include "main/dialogs/unit_tables.h"
#include "platform/afx/afx.h"

// The in-place editor: shown while it has the focus, hidden when it loses it or on Enter.
class CConvertValueEdit : public CEdit {
 protected:
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};

class CConvertListBox : public CListBox {
 public:
  CConvertListBox() = default;
  ~CConvertListBox() override;

  // Lists the units of a category (0 to 7) and selects the first.
  void FillUnits(int category);
  // Opens the editor over the selected unit's amount.
  void StartEdit();
  // Converts `amount` of the selected unit into every unit of the category.
  void Convert(double amount);
  CConvertValueEdit& Editor() { return m_editor; }
  int Category() const { return m_category; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnEditorUpdate();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kEditorId = 100;
  int m_category = 0;
  int m_nameWidth = 0;
  HFONT m_boldFont = 0;
  CConvertValueEdit m_editor;
};

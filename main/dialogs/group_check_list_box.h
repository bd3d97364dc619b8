// CGroupCheckListBox: the group picker's list, one row per group with a check mark that says
// whether the group's entries are shown. A row's item data packs the group's index in the
// division list, its shown flag when the picker opened and its flag now.
#pragma once

#include <functional>

#include "platform/afx/afx.h"

class CGroupCheckListBox : public CListBox {
 public:
  // Loads the check marks from the program's resources; the picker calls it as it opens, while
  // its own resources are the current ones.
  void LoadCheckPictures();
  // Called with the row under a left button press (not for a press below the last row).
  void SetRowClick(std::function<void(int row)> click) { m_rowClick = std::move(click); }

  static DWORD_PTR RowData(int index, BOOL shownAtOpening, BOOL shown) {
    return DWORD_PTR((index << 16) | (shownAtOpening ? 0x100 : 0) | (shown ? 1 : 0));
  }
  static int RowIndex(DWORD_PTR data) { return int(data >> 16); }
  static BOOL RowShownAtOpening(DWORD_PTR data) { return (data & 0x100) != 0; }
  static BOOL RowShown(DWORD_PTR data) { return (data & 0xFF) == 1; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  std::function<void(int row)> m_rowClick;
  CBitmap m_checks;
};

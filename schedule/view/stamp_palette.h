// The palette of the stamp icon window: an owner-drawn list box whose lines are rows of stamp
// pictures, as many across as fit; a press on a picture starts dragging it.
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/stamp_popup.h"

class CStampPalette : public CListBox {
 public:
  void AddStamp(uint16_t kind, uint32_t a, uint32_t b);
  // Empties the lines and the entries.
  void Clear();
  // Columns and rows from the client size and the icon size; one line per row of entries.
  void Layout();
  const std::vector<StampEntry>& Entries() const { return m_entries; }
  int Columns() const { return m_columns; }
  // The entry under a client point; -1 when none.
  int EntryAt(CPoint point) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<StampEntry> m_entries;
  CStampPopup m_popup;
  int m_rows = 5;
  int m_columns = 10;
};

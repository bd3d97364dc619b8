// The detail list of the address screen: every item of the current address configured for its
// kind, one row per line (the item's name on its first row, the value beside it), followed by
// 50 filler rows, scrolled by a scroll bar of the view. It copies its rows as text for a desk
// memo, asks for the entry dialog on a double-click or Enter, and a row dragged onto the host's
// trash deletes the address.
#pragma once

#include <vector>

#include "address/detail/detail_rows.h"
#include "address/view/pane_list_box.h"
#include "address/view/record_pane.h"

inline constexpr UINT kDetailPaneId = 40007;

class CAdrsDetailPane : public CPaneListBox, public RecordPane {
 public:
  CAdrsDetailPane(CWnd* view, CScrollBar* scrollBar);

  void SetCurrentRecord(int recordIndex) override { m_currentRecord = int16_t(recordIndex); }
  int16_t CurrentRecord() const { return m_currentRecord; }
  // 0 the record's own kind, 1 the home form, 2 the work form (the view's address tabs).
  void SetFormOverride(int form) { m_formOverride = form; }
  int FormOverride() const { return m_formOverride; }
  // The kind the rows use: 0 home, 1 work, 2 group, 3 shop; -1 without a record.
  int DetailKind() const;
  void Rebuild();
  // Puts the rows on the clipboard as text; FALSE when the clipboard could not take them.
  BOOL CopyAsText();
  const std::vector<DetailRow>& Rows() const { return m_rows; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  int NameColumnWidth() const;

  int16_t m_currentRecord = -1;
  int m_formOverride = 0;
  std::vector<DetailRow> m_rows;
};

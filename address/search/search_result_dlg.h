// The modeless window that shows the hits of a search: it holds the module's working result
// list while it is shown, and "終了(&X)" gives the list up and hides it.
#pragma once

#include "address/data/address_book.h"
#include "platform/afx/afx.h"

inline constexpr int kResultList = 20589;
inline constexpr int kResultCount = 20590;
inline constexpr int kResultClose = 20588;

class CSearchResultDlg : public CDialog, public SearchResultRows {
 public:
  explicit CSearchResultDlg(CWnd* parent = nullptr);
  ~CSearchResultDlg() override;

  // Makes the window, hidden.
  BOOL Make(CWnd* parent);
  // Takes the list of hits (DisplayListEntry rows) and its count; the block stays the
  // module's working result list.
  void TakeList(HGLOBAL list, int16_t count);
  // Fills the rows from the list; false when there is nothing to show.
  bool FillList();
  // Whether it holds a list (it is shown).
  bool HoldsList() const { return m_list != 0; }
  // Lets go of the list without freeing it (it has become another list) and hides.
  void Release();
  // Frees the list, clears the working result list and hides the window.
  void Finish();

  HGLOBAL ResultRows(int16_t* count) const override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override { Finish(); }

 private:
  CListBox m_rows;
  HGLOBAL m_list = 0;
  int16_t m_count = 0;
};

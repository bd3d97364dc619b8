// The search results window: the hits of the last search or narrowing, one row each, ticked by
// a click; the ticked hits are narrowed, replaced, jumped to, deleted or handed to another
// module as data to send. A modeless window the frame object makes for each new search.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/search/hit_list.h"
#include "util/controls/ime_controls.h"
#include "schedule/view/sort_list_ctrl.h"
#include "util/dialogs/base_dialog.h"

// Row states: the state image of a row.
inline constexpr UINT kHitNotTicked = 1;
inline constexpr UINT kHitTicked = 2;

class CScheduleSearchResultDlg : public CBaseDialog {
 public:
  CScheduleSearchResultDlg();
  ~CScheduleSearchResultDlg() override;

  // Makes the window, hidden, as a child of `parent`.
  BOOL Create(CWnd* parent);
  BOOL OnInitDialog() override;

  // Rebuilds every row from the hit list, then the count and the buttons.
  void FillList();
  CHitList& GetHitList() { return m_hits; }
  // The find dialogs' choice of groups, one byte per division entry plus one; empty until the
  // first find dialog on this window.
  std::vector<uint8_t>& GroupSelection() { return m_groups; }
  CSortListCtrl& List() { return m_list; }
  // The hit a row stands for.
  CHitEntry* HitOfRow(int row) const;

 protected:
  DWORD HelpContext() const override { return 5250; }
  const DWORD* HelpPairs() const override;
  void OnNarrow();
  void OnReplace();
  void OnJump();
  void OnDelete();
  void OnCloseButton() { DestroyWindow(); }
  void OnOK() override {}
  void OnCancel() override { DestroyWindow(); }
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnClick(NMHDR* header, LRESULT* result);
  LRESULT OnGetSendData(WPARAM kind, LPARAM scope);
  DECLARE_MESSAGE_MAP()

 private:
  // The ticked hits in row order.
  std::vector<CHitEntry*> TickedHits() const;
  void UpdateCountAndButtons();
  // False after telling the user that a ticked hit is secret; `operation` 0 replace, 1 jump,
  // 2 delete.
  bool CheckSecret(int operation) const;
  // The warning for several hits, the undo store emptied and, for one, its record kept there;
  // false when the user cancels or the one record cannot be read.
  bool PrepareUndo(const std::vector<CHitEntry*>& ticked) const;
  // The window's main window, as the module's dialogs find it.
  HWND MainWindow() const;

  CHitList m_hits;
  std::vector<uint8_t> m_groups;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  SIZE m_initialSize{0, 0};
  bool m_initialised = false;
  CSortListCtrl m_list;
  CButton m_delete;
  CButton m_jump;
  CButton m_replace;
  CButton m_narrow;
  CImageList m_ticks;
  int m_ticked = 0;
};

// The replace dialog: asks for the text that replaces the search text.
class CScheduleReplaceDlg : public CBaseDialog {
 public:
  CScheduleReplaceDlg(CString* replacement, const char* searchText, CWnd* parent);

  BOOL OnInitDialog() override;

 protected:
  DWORD HelpContext() const override { return 5260; }
  const DWORD* HelpPairs() const override;
  void OnOK() override;

 private:
  CString* m_replacement;
  CImeEdit m_edit;
  CString m_searchText;
};

// The subject with every occurrence of `text` replaced by `replacement`, searched from the
// start and continued after each replaced occurrence; the result stops growing once it
// reaches `limit` bytes.
std::string ReplaceText(const std::string& subject, const std::string& text, const std::string& replacement,
                        size_t limit);

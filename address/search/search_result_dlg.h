// The modeless window that shows the hits of a search as a table beside the module window. The
// user ticks rows and acts on the ticked records: shows one in the module window, opens one in
// the entry dialog, prints, deletes them, or starts a new search. It holds the module's working
// result list while it is shown; "終了(&X)" gives the list up and hides it.
#pragma once

#include <functional>
#include <vector>

#include "address/data/address_book.h"
#include "platform/afx/afx.h"
#include "platform/afx/cimagelist.h"
#include "util/dialogs/help_dialog.h"
#include "util/records/address_record.h"

inline constexpr UINT kSearchResultTemplate = 20523;
inline constexpr int kResultList = 20538;
inline constexpr int kResultCount = 20539;
inline constexpr int kResearchButton = 20600;
inline constexpr int kResultClose = 20588;
inline constexpr int kResultPrint = 20598;
inline constexpr int kResultJump = 20597;
inline constexpr int kResultDelete = 20596;
inline constexpr int kResultReplace = 20599;
// The tick images of the rows.
inline constexpr UINT kResultTicksBitmap = 195;
inline constexpr int kRowUnticked = 1;
inline constexpr int kRowTicked = 2;
// Posted when the window is shown: it comes above the module window once the search dialogs
// have given the activation back.
inline constexpr UINT kRaiseResults = WM_APP + 0x52;

class AddressBookAccess;

class CSearchResultDlg : public CHelpDialog, public SearchResultRows {
 public:
  // `book` is what the window reads of the loaded records; it must outlive the window.
  explicit CSearchResultDlg(AddressBookAccess& book, CWnd* parent = nullptr);
  ~CSearchResultDlg() override;

  // What the window asks of the module's view: a refresh that reselects the record (null: no
  // record), the postal dictionary for the entry dialog, printing of the ticked rows and a new
  // find.
  std::function<void(const RecKey*)> m_refreshView;
  std::function<bool()> m_loadZipDictionary;
  std::function<void(HWND)> m_print;
  std::function<void()> m_research;

  // Makes the window, hidden.
  BOOL Make(CWnd* parent);
  // Takes the list of hits (DisplayListEntry rows) and its count; the block stays the
  // module's working result list.
  void TakeList(HGLOBAL list, int16_t count);
  // Fills the rows from the list; false when there is nothing to show or the user stopped.
  bool FillList();
  // Whether it holds a list (it is shown).
  bool HoldsList() const { return m_resultList != 0; }
  // Lets go of the list without freeing it (it has become another list) and hides.
  void Release();
  // Frees the list, clears the working result list and hides the window.
  void Finish();
  // The ticks of the rows into the check states of their entries.
  void StoreCheckStates();

  HGLOBAL ResultRows(int16_t* count) const override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override { Finish(); }

  // The actions, as their buttons run them.
  void OnJump();
  void OnDelete();
  void OnPrint();
  void OnReplace();
  void OnResearch();
  void OnRowDoubleClick();
  void ToggleRowCheck(int row);
  int TickedCount() const { return m_ticked; }

 protected:
  DWORD HelpContext() const override { return 6190; }
  const DWORD* HelpPairs() const override;

 private:
  // A ticked row and the entry of its record (-1: the record is gone).
  struct TickedRow {
    int row;
    int entry;
  };
  std::vector<TickedRow> TickedRows() const;
  int EntryOfKey(DWORD keyWord) const;
  bool LockResultData() const;
  bool CheckSecretRows(int action) const;
  void ShowNotFound(int action, bool noneTicked) const;
  // Marks the ticked rows' entries as chosen for the action; false, having said so, when no
  // ticked row has its record still.
  bool MarkTickedRows(int action);
  int Warn(const char* text, const char* caption, UINT icon) const;
  void UseTickImages();
  void BuildColumns();
  void SetRowTexts(int row, const AddressRecord& record, bool first);
  void UpdateCheckCount();
  void SortByColumn(int column);
  void RebuildResultList();
  int32_t DeleteOneRecord(const AddressRecord& record);
  void OnSize(int width, int height);

  AddressBookAccess& m_book;
  CListCtrl m_rows;
  CImageList m_ticks;
  std::vector<uint16_t> m_columnItems;
  std::vector<int> m_sortDirections;
  HGLOBAL m_resultList = 0;
  int16_t m_resultCount = 0;
  int m_messageFlag = 1;
  int m_ticked = 0;
  SIZE m_minimumSize{};
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  bool m_ready = false;
  RecKey m_jumpKey{};  // the key the last jump posted; it outlives the message
};

// The address module's frame object: built on the host's frame window (which it never creates
// or destroys), it owns the view, places it in the host's client area for the function on
// screen, loads the address records when a data file is made or opened, loads the postal
// dictionary once, routes the address book's commands and answers their update queries.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "address/frame/frame_layout.h"
#include "address/view/adrs_view.h"
#include "data/core/rec_key.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/control_classes.h"
#include "util/records/address_record.h"

class CMainWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMainWnd)

 public:
  explicit CMainWnd(HWND host);
  ~CMainWnd() override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* message) override;

  void InitZipDictionary();
  BOOL IsZipDictionaryLoaded() const { return m_zipLoaded; }
  // Lays out and shows or hides the view for the current function; 0 after a repaint.
  BOOL ShowModuleView(UINT commandId);
  CAdrsView* View() const { return m_view.get(); }
  const RECT& ViewRect() const { return m_viewRect; }

  LPARAM m_lastCommandParam = 0;
  RecKey m_pendingKey{};
  int m_hasPending = 0;
  int m_layoutPending = 0;
  // The entry dialog the link target dialog runs for a new address (null: the module's own);
  // replaceable for tests.
  std::function<INT_PTR(CWnd* parent, RecKey* saved)> m_runNewAddress;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnSetFocus(CWnd* old);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnDestroy();
  void OnFileNewOpenCommand(UINT commandId) { OnFileNewOpen(commandId); }
  BOOL OnFileNewOpen(UINT commandId);
  void OnFileImport();
  void OnViewCommand(UINT commandId) { ShowModuleView(commandId); }
  void OnPaperSettings();
  void OnPrinterSettings();
  void OnPrint();
  void OnPostcardPrint();
  // The sender dialog; after OK the address image shows the sender now used.
  void OnSender();
  void OnSwallowed() {}
  // The entry dialog for a new address and for the current one; after a save the view shows
  // the record last saved.
  void OnNewEntry();
  void OnChangeEntry();
  void OnItemNames();
  void OnDisplayOptions();
  void ShowSavedRecord(const RecKey& key);
  void OnSendToView(UINT command);
  void OnPostToView(UINT command);
  void OnPostUnlessLinkPane(UINT command);
  void OnUpdatePrinting(CCmdUI* ui);
  void OnUpdateUndo(CCmdUI* ui);
  void OnUpdateUnlessLinkPane(CCmdUI* ui);
  void OnUpdatePaste(CCmdUI* ui);
  void OnUpdateDeskMemo(CCmdUI* ui);
  void OnUpdateReplace(CCmdUI* ui);
  void OnUpdateAlwaysEnabled(CCmdUI* ui);
  void OnUpdateViewRule(CCmdUI* ui);
  // The private messages of the host and the other modules.
  LRESULT OnShowRecordRequest(WPARAM type, LPARAM key);
  LRESULT OnEditLinkRequest(WPARAM link, LPARAM requester);
  LRESULT OnFindByNameRequest(WPARAM function, LPARAM name);
  LRESULT OnGetLinkSourceRequest(WPARAM link, LPARAM);
  LRESULT OnSelectRecordRequest(WPARAM, LPARAM key);
  LRESULT OnRecordChangedRequest(WPARAM, LPARAM);
  LRESULT OnGetSendDataRequest(WPARAM, LPARAM scope);
  LRESULT OnLayoutRequest(WPARAM, LPARAM size);
  LRESULT OnGetSenderRequest(WPARAM window, LPARAM);
  LRESULT OnImageRecordChangedRequest(WPARAM, LPARAM);
  LRESULT OnShowImageRequest(WPARAM, LPARAM);
  LRESULT OnImageCommand(UINT message, WPARAM wParam, LPARAM lParam);
  // Opens the printing library's address-image window, or brings the open one forward.
  void OnOpenImageWindow();
  // Opens (or brings forward) the printing library's address-image window; 0 when it cannot.
  HWND OpenImageWindow();
  DECLARE_MESSAGE_MAP()

 private:
  // Makes the loaded record the view's record to show and selects its row (rebuilding the
  // table when it does not list it).
  void SelectShownRecord(const std::vector<AddressRecord>& records, int index, bool focus);
  // Keeps the key until the module gets its next command, and asks the host for the address book.
  void ParkRecord(const RecKey& key);

  // The function on screen and the split words of the data-file preferences.
  SplitState CurrentSplit() const;
  // Whether the link pane has the focus.
  bool LinkPaneFocused() const { return m_view != nullptr && m_view->LinkPaneFocused(); }

  CToolTipCtrl m_toolTip;
  RECT m_viewRect{};
  BOOL m_viewWasVisible = FALSE;
  BOOL m_zipLoaded = FALSE;
  std::unique_ptr<CAdrsView> m_view;
  UINT m_clipboardFormat = 0;
  // The record last shown for a request; the view and the host read it after the request.
  RecKey m_shownKey{};
};

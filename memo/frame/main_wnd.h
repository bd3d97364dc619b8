// The memo module's frame object: built on the host's frame window (which it attaches, never
// creates or destroys), it owns the memo window, places it in the host's client area for the
// function on screen, passes every command on to it, keeps the states of the memo pad's menu
// commands and answers the other modules' requests.
#pragma once

#include <memory>

#include "memo/frame/command_states.h"
#include "memo/frame/memo_placement.h"
#include "memo/view/memo_view.h"
#include "platform/afx/cframewnd.h"

class CMainWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMainWnd)

 public:
  explicit CMainWnd(HWND host);
  ~CMainWnd() override;

  // Every command is placed first, then passed to the memo window; the rest goes to the
  // message map.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* message) override;
  BOOL OnCmdMsg(UINT id, UINT code, void* extra) override;

  // Places the memo window for the command; 1 when it is shown.
  BOOL PlaceMemoView(UINT command);
  // What the panes report for the command states.
  MemoCommandContext CommandContext() const;

  CMemoView* View() const { return m_view.get(); }
  const RECT& MemoArea() const { return m_area; }

  int m_lastPrintedPage = 0;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void OnSize(UINT type, int cx, int cy);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  LRESULT OnGetSendData(WPARAM kind, LPARAM scope);
  LRESULT OnShowRecord(WPARAM, LPARAM key);
  LRESULT OnEditLink(WPARAM link, LPARAM);
  LRESULT OnFindByName(WPARAM, LPARAM title);
  LRESULT OnGetLinkSource(WPARAM link, LPARAM);
  LRESULT OnSaveCurrent(WPARAM, LPARAM);
  LRESULT OnLinksAdded(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void OnDestroyFrame();
  MemoSplitState CurrentSplit() const;

  RECT m_area{};
  std::unique_ptr<CMemoView> m_view;
};

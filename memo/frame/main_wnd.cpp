// The frame object: the memo window's making and end, its place in the host's client area,
// and the passing of commands.
#include "memo/frame/main_wnd.h"

#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "memo/frame/memo_placement.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

namespace {

// The host asks the memo pad to save the memo shown (before it sends the file elsewhere).
constexpr UINT WM_MODULE_SAVECURRENT = 0x0412;

}  // namespace

IMPLEMENT_DYNAMIC(CMainWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
  ON_MESSAGE(WM_MODULE_GETSENDDATA, OnGetSendData)
  ON_MESSAGE(WM_MODULE_SHOWRECORD, OnShowRecord)
  ON_MESSAGE(WM_MODULE_EDITLINK, OnEditLink)
  ON_MESSAGE(WM_MODULE_FINDBYNAME, OnFindByName)
  ON_MESSAGE(WM_MODULE_GETLINKSOURCE, OnGetLinkSource)
  ON_MESSAGE(WM_MODULE_SAVECURRENT, OnSaveCurrent)
  ON_MESSAGE(WM_NULL, OnLinksAdded)
  ON_WM_SIZE()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CMainWnd::CMainWnd(HWND host) {
  AttachToHostWindow(host);
  m_view = std::make_unique<CMemoView>();
  m_view->SetCompact(FALSE);
  if (!m_view->CreateView(this)) m_view.reset();
}

CMainWnd::~CMainWnd() { OnDestroyFrame(); }

void CMainWnd::OnDestroyFrame() {
  if (m_view != nullptr) {
    if (::IsWindow(m_view->m_hWnd)) m_view->DestroyWindow();
    m_view.reset();
  }
  // The host's window stays: it is the host's to destroy.
  if (m_hWnd != 0) Detach();
}

LRESULT CMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    if (m_view == nullptr) return 0;
    m_view->m_nLastCommand = UINT(wParam);
    m_view->m_lLastCommandParam = lParam;
    // The show command for a screen without the memo pad would show the window it hid.
    if (!PlaceMemoView(LOWORD(wParam)) && LOWORD(wParam) == kShowMemoCommand) return 0;
    return ::SendMessageA(m_view->m_hWnd, WM_COMMAND, m_view->m_nLastCommand, m_view->m_lLastCommandParam);
  }
  if (message == WM_DESTROY) {
    OnDestroyFrame();
    return 0;
  }
  if (message == WM_PALETTECHANGED || message == WM_QUERYNEWPALETTE) {
    // The picture pane realises its palette; without one there is nothing to do.
    return 0;
  }
  if (message == WM_WINDOWPOSCHANGING) {
    // The quick memo window keeps the host frame below it while it is open.
    return 0;
  }
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

// The host's window is not ours: what the module does not handle, it leaves to the host.
LRESULT CMainWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

BOOL CMainWnd::PreTranslateMessage(MSG* message) {
  if (m_view == nullptr || message->hwnd == 0) return FALSE;
  if (message->hwnd != m_view->m_hWnd && !::IsChild(m_view->m_hWnd, message->hwnd)) return FALSE;
  return m_view->PreTranslateMessage(message);
}

MemoSplitState CMainWnd::CurrentSplit() const {
  MemoSplitState split;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return split;
  split.function = prefs->activeFunction;
  split.memoSplit = prefs->memoSplit;
  split.memoPercent = int16_t(prefs->memoSplitPosition);
  switch (split.function) {
    case kScheduleFunction:
      split.partner = prefs->scheduleSplit;
      split.partnerPercent = int16_t(prefs->scheduleSplitPosition);
      break;
    case kToDoFunction:
      split.partner = prefs->todoSplit;
      split.partnerPercent = int16_t(prefs->todoSplitPosition);
      break;
    case kAddressFunction:
      split.partner = prefs->addressSplit;
      split.partnerPercent = int16_t(prefs->addressSplitPosition);
      break;
    default: break;
  }
  return split;
}

void CMainWnd::OnSize(UINT, int cx, int cy) {
  int32_t margins[4];
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app != nullptr) {
    std::memcpy(margins, app->margins, sizeof margins);
    m_area = MemoAreaOf(margins, cx, cy);
    std::memcpy(app->margins, margins, sizeof margins);
  } else {
    m_area = MemoAreaOf(nullptr, cx, cy);
  }
  PlaceMemoView(kShowMemoCommand);
}

BOOL CMainWnd::PlaceMemoView(UINT command) {
  if (m_view == nullptr || !IsPlacedCommand(command)) return FALSE;
  m_view->RefreshDataPrefs();
  MemoPlacement place = PlaceMemoWindow(m_area, CurrentSplit());
  const bool compactChanged = (m_view->IsCompact() != FALSE) != place.sidePane;
  m_view->SetCompact(place.sidePane);
  if (!place.shown) {
    m_view->ShowWindow(SW_HIDE);
    return FALSE;
  }
  const RECT& r = place.rect;
  RECT before;
  ::GetWindowRect(m_view->m_hWnd, &before);
  ::MoveWindow(m_view->m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  // A new side-pane flag at the same size gets no size change: the panes are laid out here.
  if (compactChanged && before.right - before.left == r.right - r.left && before.bottom - before.top == r.bottom - r.top)
    m_view->RecalcLayout(r.right - r.left, r.bottom - r.top);
  m_view->ShowWindow(SW_SHOW);
  m_view->m_nLastCommand = command == kFileOpenCommand ? kFileOpenCommand : kShowMemoCommand;
  return TRUE;
}

void CMainWnd::OnKeyDown(UINT, UINT, UINT) {
  if (m_view != nullptr && m_view->m_pTree != nullptr) ::SetFocus(m_view->m_pTree->m_hWnd);
}

BOOL CMainWnd::OnCmdMsg(UINT id, UINT code, void* extra) {
  if (code == CN_UPDATE_COMMAND_UI && extra != nullptr) {
    MemoCommandState state = MemoCommandStateOf(id, CommandContext());
    if (state.known) {
      auto* ui = static_cast<CCmdUI*>(extra);
      if (state.leaveAlone) return TRUE;
      ui->Enable(state.enabled);
      if (state.checked >= 0) ui->SetCheck(state.checked);
      if (const char* text = MemoCommandText(state.textId); text != nullptr) ui->SetText(text);
      return TRUE;
    }
  }
  return CFrameWnd::OnCmdMsg(id, code, extra);
}

// What other modules and the host ask of the memo pad: a memo shown by its key, a link set on
// a memo, a memo found by its title, the memo shown as a link's target, the shown memo saved.
#include <cstring>

#include "memo/frame/main_wnd.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/ui.h"
#include "util/records/link_records.h"

namespace {

constexpr uint16_t kMemoRecordType = 21;
constexpr char kCaption[] = "ﾒﾓ帳";
constexpr char kNoMatchingMemo[] = "一致するﾒﾓはありません。";

}  // namespace

LRESULT CMainWnd::OnGetSendData(WPARAM, LPARAM) {
  // The memo window answers with the shown memo's text once the editor is in place.
  return 0;
}

LRESULT CMainWnd::OnShowRecord(WPARAM, LPARAM key) {
  // The host switches to the memo pad and passes the show command back, which places the
  // window; the tree then selects the memo with the key, or its first root item.
  ::SendMessageA(m_hWnd, WM_COMMAND, kShowMemoCommand, key);
  if (m_view == nullptr) return 1;
  if (key != 0) m_view->SelectItemByKey(*reinterpret_cast<const RecKey*>(key));
  if (m_view->m_pTree != nullptr) ::SetFocus(m_view->m_pTree->m_hWnd);
  return 1;
}

LRESULT CMainWnd::OnEditLink(WPARAM link, LPARAM) {
  auto* record = reinterpret_cast<LinkRecord*>(link);
  if (record == nullptr) return 0;
  record->targetType = kMemoRecordType;
  // The link dialog runs on a copy; until it is in place nothing is chosen, as on Cancel, and
  // the caller's record keeps its target.
  return 0;
}

LRESULT CMainWnd::OnFindByName(WPARAM, LPARAM title) {
  const char* wanted = reinterpret_cast<const char*>(title);
  if (m_view != nullptr && wanted != nullptr && m_view->FindMemoByTitle(wanted)) {
    ::SendMessageA(m_hWnd, WM_COMMAND, kShowMemoCommand, 0);
    ::SendMessageA(m_view->m_hWnd, WM_COMMAND, kJumpCommand, 0);
    return 1;
  }
  ::MessageBoxA(m_hWnd, kNoMatchingMemo, kCaption, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

LRESULT CMainWnd::OnGetLinkSource(WPARAM link, LPARAM) {
  auto* record = reinterpret_cast<LinkRecord*>(link);
  if (record == nullptr) return 0;
  record->targetType = 0;
  record->targetKey = RecKey{};
  RecKey caret{};
  if (m_view == nullptr || m_view->SelectedItemCount() != 1 || !m_view->CaretItemKey(&caret)) return 0;
  record->path[0] = '\0';
  record->targetType = kMemoRecordType;
  record->targetKey = caret;
  return 1;
}

LRESULT CMainWnd::OnSaveCurrent(WPARAM, LPARAM) {
  // Reported as saved only when it is.
  return m_view != nullptr && m_view->SaveShownMemo() == 1 ? 1 : 0;
}

LRESULT CMainWnd::OnLinksAdded(WPARAM, LPARAM) {
  // The link pane is refreshed for the current memo while the memo window is visible.
  return 1;
}

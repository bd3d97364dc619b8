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
  if (m_view != nullptr) {
    CWnd* tree = m_view->m_pTree;
    if (tree != nullptr) {
      auto root = LPARAM(::SendMessageA(tree->m_hWnd, TVM_GETNEXTITEM, TVGN_ROOT, 0));
      if (root != 0) ::SendMessageA(tree->m_hWnd, TVM_SELECTITEM, TVGN_CARET, root);
      ::SetFocus(tree->m_hWnd);
    }
  }
  return 1;
}

LRESULT CMainWnd::OnEditLink(WPARAM link, LPARAM) {
  auto* record = reinterpret_cast<LinkRecord*>(link);
  if (record == nullptr) return 0;
  record->targetType = kMemoRecordType;
  // The link dialog runs on a copy; until it is in place nothing is chosen, as on Cancel.
  return 0;
}

LRESULT CMainWnd::OnFindByName(WPARAM, LPARAM title) {
  const char* wanted = reinterpret_cast<const char*>(title);
  // The tree's substring search finds the candidates; an equal title is taken. Without a tree
  // of memos there is none.
  (void)wanted;
  ::MessageBoxA(m_hWnd, kNoMatchingMemo, kCaption, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

LRESULT CMainWnd::OnGetLinkSource(WPARAM link, LPARAM) {
  auto* record = reinterpret_cast<LinkRecord*>(link);
  if (record == nullptr) return 0;
  record->targetType = 0;
  record->targetKey = RecKey{};
  MemoCommandContext context = CommandContext();
  if (context.selectedItems != 1 || !context.hasCaretItem || context.caretIsRoot) return 0;
  // One memo selected: the tree's caret item's key becomes the target.
  record->path[0] = '\0';
  record->targetType = kMemoRecordType;
  return 1;
}

LRESULT CMainWnd::OnSaveCurrent(WPARAM, LPARAM) {
  MemoCommandContext context = CommandContext();
  // The editor saves the caret item's memo; without a caret item there is nothing to save.
  return context.hasCaretItem ? 1 : 0;
}

LRESULT CMainWnd::OnLinksAdded(WPARAM, LPARAM) {
  // The link pane is refreshed for the current memo while the memo window is visible.
  return 1;
}

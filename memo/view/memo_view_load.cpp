// The memo window filled from the data file: both trees from the memo records when a file is
// made, opened or imported and when the division display changes, the shown memo stored first.
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/settings/prefs_handles.h"
#include "memo/view/memo_view.h"
#include "memo/view/memo_view_ids.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"

namespace {

constexpr char kPersonalName[] = "個人";
constexpr char kCompanyName[] = "会社";
// The memo pad among the host's functions.
constexpr int kMemoFunction = 4;
// A listed division no longer in use.
constexpr uint16_t kDivisionExcluded = 1;

}  // namespace

MemoDivisions CMemoView::DivisionsOfFile() const {
  MemoDivisions divisions{{1, kPersonalName, true}, {2, kCompanyName, true}};
  const DataPrefs* prefs = m_pDataPrefs;
  if (prefs == nullptr || prefs->divisions == 0 || prefs->divisionCount == 0) return divisions;
  // The list is the file's: never read past its block.
  const size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return divisions;
  for (size_t i = 0; i < count; ++i) {
    const DivisionInf& entry = entries[i];
    if (entry.state == kDivisionExcluded) continue;
    divisions.push_back({int32_t(entry.key), std::string(entry.name, strnlen(entry.name, sizeof entry.name)),
                         entry.onServer == 1});
  }
  GlobalUnlock(prefs->divisions);
  return divisions;
}

BOOL CMemoView::ReloadMemoData(BOOL recover, BOOL otherFile) {
  if (m_pTree == nullptr) return FALSE;
  // The host stored the memo before it left that file: its key means nothing in this one.
  if (otherFile && m_pEdit != nullptr) m_pEdit->GetRichEditCtrl().SetModify(FALSE);
  else SaveShownMemo();
  m_bMemoDataLoaded = FALSE;
  RefreshDataPrefs();
  m_divisions = DivisionsOfFile();
  m_rule = MemoShowRule();
  m_rule.divisions = &m_divisions;
  if (m_pDataPrefs != nullptr) {
    m_rule.flags = m_pDataPrefs->memoDivisionFlags;
    m_rule.secret = m_pDataPrefs->showSecret != 0;
  }
  // The host's progress bar comes with the command.
  const auto progress = HWND(m_lLastCommandParam);
  m_load.progress = m_lLastCommandParam != 0 && ::IsWindow(progress) ? progress : HWND(0);
  if (m_pEdit != nullptr) m_pEdit->ReleaseServerLock();
  m_changeLock.Release();
  const bool opened = ReloadMemoTree(m_load, m_divisions, m_rule, recover != FALSE);
  m_load.progress = 0;
  m_bMemoDataLoaded = opened;
  if (!opened) return FALSE;
  ApplyTreeFont();
  m_pTree->SelectSetFirstVisible(m_pTree->GetRootItem());
  ShowMemoOf(m_pTree->GetRootItem());
  if (m_pDataPrefs != nullptr && m_pDataPrefs->activeFunction == kMemoFunction && ::IsWindowVisible(m_hWnd))
    ::SetFocus(m_pTree->m_hWnd);
  return TRUE;
}

void CMemoView::OnReloadCommand(UINT id) {
  // Shift and Ctrl held: the chain is mended before the load.
  const bool mend = (::GetKeyState(VK_SHIFT) & 0x8000) && (::GetKeyState(VK_CONTROL) & 0x8000) &&
                    ::MessageBoxA(m_hWnd, "ﾁｪｰﾝﾘｶﾊﾞｰ処理を行いますか？", "ﾒﾓ帳", MB_YESNO | MB_ICONQUESTION) == IDYES;
  ReloadMemoData(mend, id == kFileNewCommand || id == kFileReopenCommand);
}

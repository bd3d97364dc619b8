// Following and removing the links of the selected record through the link list, and the host's
// link target question for a schedule, period schedule or to-do, answered by the link target
// dialog.
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/window_tree.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/link/link_list_dlg.h"
#include "schedule/link/link_settings_dlg.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/link_list.h"
#include "schedule/view/group_access.h"
#include "util/records/stored_entry.h"

namespace {

// The one selected line of a list that has links ("L" at the end of its text): its record type
// and key; false otherwise.
bool LinkedSelection(CWnd* list, int16_t* type, RecKey* key) {
  std::vector<int> lines = SelectedLines(list);
  if (lines.size() != 1) return false;
  const std::string text = LineText(list, lines[0]);
  *type = LineRecordType(text);
  if (*type < kScheduleType || *type > kTodoType || text.empty() || text.back() != 'L') return false;
  HGLOBAL record = LineRecord(list, lines[0]);
  if (record == 0) return false;
  *key = KeyOfBlock(record);
  return true;
}

}  // namespace

void CMainWnd::OnLinkJump() {
  int16_t type = 0;
  RecKey key{};
  if (!LinkedSelection(GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0), &type, &key)) return;
  CLinkList links(1);
  links.Read(type, key);
  CLinkListDlg dialog(&links, this);
  if (dialog.DoModal() != IDOK || dialog.GetChosenLink() == nullptr) return;
  const LinkRecord chosen = *dialog.GetChosenLink();
  if (chosen.targetType == kDocumentLink) {
    // The stored path need not end inside its field.
    char path[sizeof chosen.path + 1] = {};
    std::memcpy(path, chosen.path, sizeof chosen.path);
    ::SendMessageA(m_hWnd, WM_MODULE_SHOWRECORD, kDocumentLink, LPARAM(path));
  } else {
    RecKey target;
    std::memcpy(&target, reinterpret_cast<const char*>(&chosen) + offsetof(LinkRecord, targetKey), sizeof target);
    ::SendMessageA(m_hWnd, WM_MODULE_SHOWRECORD, chosen.targetType, LPARAM(&target));
  }
}

void CMainWnd::OnLinkRemove() {
  int16_t type = 0;
  RecKey key{};
  if (!LinkedSelection(GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0), &type, &key)) return;
  StoredEntry owner = StoredEntry::Read(type, key);
  if (owner.empty()) return;
  CLinkList links(2);
  links.Read(type, key);
  CLinkListDlg dialog(&links, this);
  if (dialog.DoModal() != IDOK) return;
  if (!ConfirmGroupAccess(m_hWnd, owner.division())) return;
  links.Write(type, key, TRUE);
  SchedApp().FreeBuffers();
  BroadcastRecordsChanged();
}

void CMainWnd::OnUpdateLinkRule(CCmdUI* ui) {
  int16_t type = 0;
  RecKey key{};
  ui->Enable(LinkedSelection(GetSelectionList(0), &type, &key));
}

LRESULT CMainWnd::OnEditLink(WPARAM linkPointer, LPARAM requester) {
  auto* link = reinterpret_cast<LinkRecord*>(linkPointer);
  if (link == nullptr) return 0;
  HWND parent = ::IsWindow(HWND(requester)) ? HWND(requester) : 0;
  CLinkSettingsDlg dialog(link, parent == 0 ? TRUE : FALSE, parent != 0 ? CWnd::FromHandle(parent) : nullptr);
  return dialog.DoModal() == IDOK ? 1 : 0;
}

BOOL CMainWnd::RunNewLinkedEntry(int type, LinkRecord* link, CWnd* parent) {
  if (type < kScheduleType || type > kTodoType) return FALSE;
  const CTime now = CTime::GetCurrentTime();
  const CTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
  CScheduleEntryDlg dialog(type, 0, today, today, link, 0, FALSE, TRUE, parent);
  return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

// Setting a link from the selected record to another record or a document: the host's link
// target question fills the target, then the link and, for a record, its reverse are written.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/pda_marks.h"
#include "data/store/record_write.h"
#include "platform/afx/cmdui.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbstring.h"
#include "platform/base/message_box.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/record_lists.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/link_list.h"
#include "schedule/view/group_access.h"
#include "util/records/stored_entry.h"

namespace {

constexpr char kWarningCaption[] = "警告";
constexpr char kDocumentLinkedAlready[] = "選択されたドキュメントはリンク済みです。[%s]";
// The data library's message mode that asks no question again after the first write.
constexpr int kQuietMessages = 3;

// Link targets by the command's place among the five of its group.
constexpr uint16_t kTargetTypes[] = {1, 3, 11, 21, kDocumentLink};

// Writes a link under a new key; whether it was written.
bool WriteLink(LinkRecord* link, DWORD division) {
  RecKey key{};
  if (!MakeNewRecKey(kLinkType, &key, int(division), nullptr, nullptr)) return false;
  link->key = key;
  return WriteDBRecord(kLinkType, link, sizeof *link) == kRecordDone;
}

// The keys of a link record, which lie unaligned in it.
RecKey OwnerKeyOf(const LinkRecord& link) {
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, ownerKey), sizeof key);
  return key;
}
RecKey TargetKeyOf(const LinkRecord& link) {
  RecKey key;
  std::memcpy(&key, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof key);
  return key;
}

bool DocumentLinked(const LinkRecord& link) {
  for (const LinkRecord& known : FindLinks(LinkFindKey{link.ownerType, OwnerKeyOf(link), kDocumentLink, RecKey{}})) {
    if (known.targetType != kDocumentLink) continue;
    char a[sizeof known.path + 1] = {};
    char b[sizeof link.path + 1] = {};
    std::memcpy(a, known.path, sizeof known.path);
    std::memcpy(b, link.path, sizeof link.path);
    if (_mbsicmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b)) == 0) return true;
  }
  return false;
}

}  // namespace

void CMainWnd::OnSetLink(UINT command) {
  UINT first = command >= kFirstToDoLinkCommand ? kFirstToDoLinkCommand : kFirstLinkCommand;
  uint16_t targetType = kTargetTypes[command - first];
  CWnd* list = GetSelectionList(::IsWindow(HWND(m_lastLParam)) ? HWND(m_lastLParam) : 0);
  std::vector<int> lines = SelectedLines(list);
  if (lines.size() != 1) return;
  int16_t type = LineRecordType(LineText(list, lines[0]));
  if (type < kScheduleType || type > kTodoType) return;
  StoredEntry owner = StoredEntry::Read(type, KeyOfBlock(LineRecord(list, lines[0])));
  if (owner.empty()) return;
  // The owner may be rewritten and its links are written under its division.
  if (!ConfirmGroupAccess(m_hWnd, owner.division())) return;
  HWND focus = ::GetFocus();

  // An occurrence of a repeat becomes an entry of its own before it is linked.
  if (IsRecordKeySet(owner.repeatKey())) {
    owner.SetRepeatKey(RecKey{});
    if (type == kPeriodScheduleType) SetSynchroInf(owner.data(), type, 0, kSynchroChanged, 0);
    if (RewriteDBRecord(type, owner.data(), owner.size()) != kRecordDone) return;
  }
  LinkRecord link{};
  link.ownerType = uint16_t(type);
  link.ownerKey = owner.key();
  link.targetType = targetType;
  if (::SendMessageA(m_hWnd, WM_MODULE_EDITLINK, WPARAM(&link), 0) == 0) {
    if (::IsWindow(focus)) ::SetFocus(focus);
    return;
  }
  // The host's answer is checked before it is stored: a known target type, a record target's
  // key, a document's path ended inside its field.
  link.path[sizeof link.path - 1] = '\0';
  bool recordTarget = link.targetType == 1 || link.targetType == 2 || link.targetType == 3 ||
                      link.targetType == 11 || link.targetType == 21;
  if (!(recordTarget && IsRecordKeySet(TargetKeyOf(link))) && !(link.targetType == kDocumentLink && link.path[0] != '\0')) {
    return;
  }
  if (recordTarget) {
    if (WriteLink(&link, owner.division())) {
      SetMessageEnable(kQuietMessages);
      LinkRecord reverse{};
      reverse.ownerType = link.targetType;
      reverse.ownerKey = TargetKeyOf(link);
      reverse.targetType = link.ownerType;
      reverse.targetKey = OwnerKeyOf(link);
      WriteLink(&reverse, owner.division());
    }
  } else if (DocumentLinked(link)) {
    MessageBeep(MB_ICONINFORMATION);
    char text[sizeof kDocumentLinkedAlready + sizeof link.path];
    std::snprintf(text, sizeof text, kDocumentLinkedAlready, link.path);
    MessageBoxA(m_hWnd, text, kWarningCaption, MB_OK | MB_ICONINFORMATION);
  } else {
    WriteLink(&link, owner.division());
  }
  SchedApp().FreeBuffers();
  BroadcastRecordsChanged();
  SetMessageEnable(1);
}

// The folder tree's context menu ("TREE_EDIT"): copy, paste, delete, jump, new memo and title
// change, and above them, for a memo of a server's group, who changed it last and when.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/store/division_table.h"
#include "data/store/user_id_file.h"
#include "memo/records/memo_record.h"
#include "memo/records/record_read_mode.h"
#include "memo/tree/memo_tree_ctrl.h"
#include "memo/tree/memo_tree_messages.h"

namespace {

// The memo pad's own clipboard format of memos and folders.
constexpr const char* kMemoClipboardFormat = "CF_VRNMEMO4";
constexpr size_t kUserNameSize = 64;

// CTime breaks the seconds down in local time: 0 on a machine at UTC+9 gives 1970年1月1日 9時0分0秒.
std::string UpdateTimeText(int32_t time) {
  CTime at{time_t(time)};
  char text[80];
  std::snprintf(text, sizeof text, "%d年%d月%d日 %d時%d分%d秒", at.GetYear(), at.GetMonth(), at.GetDay(), at.GetHour(),
                at.GetMinute(), at.GetSecond());
  return text;
}

}  // namespace

// Default() is not called, so a right click moves neither caret nor marks: the menu acts on what
// was chosen before. TrackPopupMenu takes screen coordinates, hence the conversion.
void CMemoTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  ShowContextMenu(screen);
}

// Copy and delete depend on the collected selection, paste and title change on the caret alone.
void CMemoTreeCtrl::ShowContextMenu(CPoint point) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  MemoDragList marked;
  CollectSelection(&marked);
  HTREEITEM caret = GetSelectedItem();
  UINT some = marked.empty() ? MF_GRAYED : MF_ENABLED;
  bool atRoot = caret == 0 || caret == GetRootItem();
  UINT paste = MF_GRAYED;
  if (!atRoot) {
    // Registering the same name again returns the same format number; 0 means it failed, and paste
    // stays grey.
    UINT format = ::RegisterClipboardFormatA(kMemoClipboardFormat);
    if (format != 0 && ::IsClipboardFormatAvailable(format)) paste = MF_ENABLED;
    int32_t division = GetItemDivision(caret);
    if (IsServerDivision(division) != 0) {
      MemoRecord head;
      {
        // The inner block ends the read mode right after this one read.
        ScopedRecordReadMode headOnly(1);
        head = MemoRecord::ReadHead(GetItemKey(caret));
      }
      if (!head.empty()) {
        DWORD updater = 0;
        std::memcpy(&updater, head.bytes().data() + kMemoUpdaterAt, sizeof updater);
        char name[kUserNameSize + 1] = {};
        // An answer of 0 blanks the name, and the line is still shown.
        if (GetLoginUserName(division, updater, name) == 0) name[0] = 0;
        menu.AppendMenu(MF_STRING, kMemoUpdaterLine, (std::string("[最終更新者　:") + name + "]").c_str());
        // A stored time of 0 leaves the date empty instead of showing 1970.
        std::string time = head.UpdateTime() != 0 ? UpdateTimeText(head.UpdateTime()) : std::string();
        menu.AppendMenu(MF_STRING, kMemoUpdateTimeLine, ("[最終更新日時:" + time + "]").c_str());
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
      }
    }
  }
  menu.AppendMenu(MF_STRING | some, kMemoCopyCommand, "ｺﾋﾟｰ");
  menu.AppendMenu(MF_STRING | paste, kMemoPasteCommand, "貼り付け");
  menu.AppendMenu(MF_STRING | some, kMemoDeleteCommand, "削除");
  menu.AppendMenu(MF_STRING, kMemoJumpCommand, "ｼﾞｬﾝﾌﾟ");
  menu.AppendMenu(MF_STRING, kMemoNewCommand, "ﾒﾓの新規入力...");
  menu.AppendMenu(MF_STRING | (caret != 0 && IsRootLevel(caret) ? MF_GRAYED : MF_ENABLED), kMemoTitleCommand,
                  "ﾀｲﾄﾙの変更...");
  // TPM_RETURNCMD hands back the chosen id instead of sending it; 0 means the menu was dismissed.
  UINT chosen = UINT(::TrackPopupMenu(menu.GetSafeHmenu(), TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0,
                                      m_hWnd, nullptr));
  // Posting lets this function and its menu finish before the command runs, which may delete the
  // very items the menu was opened for.
  if (chosen != 0 && chosen != kMemoUpdaterLine && chosen != kMemoUpdateTimeLine)
    ::PostMessageA(CommandWindow(), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

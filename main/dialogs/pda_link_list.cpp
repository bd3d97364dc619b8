#include "main/dialogs/pda_link_list.h"

#include "data/store/pda_marks.h"
#include "main/main_wnd.h"
#include "platform/base/cp932.h"

namespace {

// What a cleared slot holds, and the PDA type kept for the data file's own marks.
constexpr int kNoPda = 0;
constexpr int kOwnPdaType = 1;

bool Listed(const CMainWnd* frame, int type, PdaLinkFilter filter) {
  if (type == kNoPda) return false;
  if (filter == PdaLinkFilter::kEveryLink) return true;
  if (type == kOwnPdaType) return false;
  if (filter == PdaLinkFilter::kCheckableLinks && frame != nullptr &&
      frame->FindModuleByKey(type, kOnDemandKind) >= 0 && !frame->HasModuleFlag(type, FALSE))
    return false;
  return true;
}

CString SyncTimeText(int pdaType) {
  int32_t time = 0;
  GetSynchroTime(int16_t(pdaType), &time, nullptr);
  if (time == 0) return "ｼﾝｸﾛﾅｲｽﾞ未実行";
  return CTime(time).Format("%Y/%m/%d %H:%M:%S");
}

}  // namespace

CString PdaLinkName(const CMainWnd* frame, int pdaType) {
  CString text;
  int type = frame != nullptr ? frame->FindModuleByKey(pdaType, kOnDemandKind) : -1;
  if (type < 0 || !frame->GetModuleMenuText(type, text, FALSE)) return "不明なPDA接続";
  int cut = -1;
  for (int i = 0; i < text.GetLength() && cut < 0; ++i) {
    if (IsDBCSLeadByte(BYTE(text[i]))) {
      ++i;
    } else if (text[i] == '(' || text[i] == '\t') {
      cut = i;
    }
  }
  return cut < 0 ? text : text.Left(cut);
}

void FillPdaLinkList(HWND list, const CMainWnd* frame, PdaLinkFilter filter) {
  RECT client;
  ::GetClientRect(list, &client);
  int width = (client.right - client.left - 5) / 2;
  const char* headings[] = {"PDA接続名称", "ｼﾝｸﾛﾅｲｽﾞ時間"};
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNA entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    entry.fmt = LVCFMT_LEFT;
    entry.cx = width;
    entry.pszText = const_cast<char*>(headings[column]);
    ::SendMessageA(list, LVM_INSERTCOLUMNA, WPARAM(column), LPARAM(&entry));
  }
  int row = 0;
  for (int slot = 0; slot < kPdaSlotCount; ++slot) {
    int type = CheckPDAInstall(slot);
    if (!Listed(frame, type, filter)) continue;
    CString name = PdaLinkName(frame, type);
    CString time = SyncTimeText(type);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<char*>(static_cast<const char*>(name));
    item.lParam = type;
    int at = int(::SendMessageA(list, LVM_INSERTITEMA, 0, LPARAM(&item)));
    LVITEMA sub{};
    sub.iSubItem = 1;
    sub.pszText = const_cast<char*>(static_cast<const char*>(time));
    ::SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(at), LPARAM(&sub));
    ++row;
  }
}

int SelectedPdaType(HWND list) {
  int row = int(::SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), MAKELPARAM(LVNI_SELECTED, 0)));
  if (row < 0) return 0;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  ::SendMessageA(list, LVM_GETITEMA, 0, LPARAM(&item));
  return int(item.lParam);
}

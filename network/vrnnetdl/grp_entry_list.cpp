#include "network/vrnnetdl/grp_entry_list.h"

BEGIN_MESSAGE_MAP(CGrpEntryList, CListBox)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CGrpEntryList::OnLButtonDown(UINT flags, CPoint point) {
  bool onItem = false;
  for (int i = 0; i < GetCount() && !onItem; ++i) {
    RECT item{};
    onItem = GetItemRect(i, &item) != LB_ERR && ::PtInRect(&item, point);
  }
  if (!onItem) {
    CPoint at = point;
    ClientToScreen(&at);
    GetParent()->ScreenToClient(&at);
    GetParent()->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(at.x, at.y));
  }
  Default();
}

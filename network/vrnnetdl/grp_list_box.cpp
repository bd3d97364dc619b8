#include "network/vrnnetdl/grp_list_box.h"

#include "network/vrnnetdl/netdl_ids.h"

void CGrpListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  HBRUSH back = ::CreateSolidBrush(::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  ::FillRect(dc, &row, back);
  ::DeleteObject(back);
  if ((item->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(dc, &row);

  int height = row.bottom - row.top;
  RECT square = {row.left + 1, row.top + 1, row.left + height - 1, row.bottom - 1};
  HINSTANCE resources = AfxGetResourceHandle();
  if (mode_ == Mode::kRelease) {
    if (item->itemData != 0) ::DrawIcon(dc, square.left, square.top, ::LoadIconA(resources, MAKEINTRESOURCEA(IDI_GRP_WRITABLE)));
  } else if (HIWORD(item->itemData) != 0) {
    // Inside the icon square: a larger icon would run into the name.
    int side = square.right - square.left;
    ::DrawIconEx(dc, square.left, square.top, ::LoadIconA(resources, MAKEINTRESOURCEA(IDI_GRP_SHOWN)), side, side, 0,
                 0, DI_NORMAL);
  }

  char text[64] = "";
  if (::SendMessageA(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0) < LRESULT(sizeof text)) {
    ::SendMessageA(item->hwndItem, LB_GETTEXT, item->itemID, LPARAM(text));
  }
  RECT textRect = {square.right + 1, row.top, row.right, row.bottom};
  int oldMode = ::SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ::DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
}

void FitListToItems(CListBox* list) {
  int itemHeight = list->GetItemHeight(0);
  if (itemHeight <= 0) return;
  CRect rect;
  list->GetWindowRect(&rect);
  list->GetParent()->ScreenToClient(&rect);
  int height = rect.Height() - rect.Height() % itemHeight + 2;
  list->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

#include "postal/search_list.h"

#include <algorithm>

#include "platform/ui/ui.h"

void SearchList::Clear() const { SendMessageA(window_, combo_ ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0); }

void SearchList::Add(const std::string& item) {
  std::string text = item.substr(0, kLongestSearchItem);
  if (combo_) {
    SendMessageA(window_, CB_INSERTSTRING, WPARAM(-1), LPARAM(text.c_str()));
  } else {
    SendMessageA(window_, LB_ADDSTRING, 0, LPARAM(text.c_str()));
  }
  if (text.size() > longest_.size()) longest_ = text;
}

void SearchList::FitExtent() const {
  if (!combo_) FitListHorizontalExtent(window_, longest_.c_str());
}

void FitListHorizontalExtent(HWND list, const char* text) {
  RECT client;
  GetClientRect(list, &client);
  int extent = client.right - client.left;
  if (text != nullptr && *text != '\0') {
    HDC dc = GetDC(list);
    HFONT font = HFONT(SendMessageA(list, WM_GETFONT, 0, 0));
    HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
    RECT measured = client;
    DrawTextA(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    if (old != 0) SelectObject(dc, old);
    ReleaseDC(list, dc);
    extent = std::max(extent, int(measured.right - measured.left));
  }
  SendMessageA(list, LB_SETHORIZONTALEXTENT, WPARAM(extent), 0);
}

bool SelectedItemText(HWND window, bool combo, std::string* text) {
  LRESULT selected = SendMessageA(window, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  if (selected < 0) return false;
  LRESULT length = SendMessageA(window, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, WPARAM(selected), 0);
  if (length < 0 || size_t(length) > kLongestSearchItem) return false;
  char buffer[kLongestSearchItem + 1] = {};
  SendMessageA(window, combo ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(selected), LPARAM(buffer));
  *text = buffer;
  return true;
}

std::string ItemCode(const std::string& item) {
  return item.substr(0, item.size() > 3 && item[3] == '-' ? 8 : 3);
}

#include "platform/ui/list_view.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/item_list.h"
#include "platform/ui/ui.h"

namespace {

struct Column {
  std::string text;
  int width = 60;
  int format = LVCFMT_LEFT;
};

struct Row {
  std::vector<std::string> texts;  // the item's text, then its sub-items'
  LPARAM data = 0;
  UINT state = 0;
};

struct ListViewState {
  std::vector<Column> columns;
  std::vector<Row> rows;
  int top = 0;
  int anchor = -1;
  DWORD extended = 0;
  int rowHeight = 16;
};

std::map<HWND, std::unique_ptr<ListViewState>>& States() {
  static auto* states = new std::map<HWND, std::unique_ptr<ListViewState>>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
bool HasHeader(HWND hwnd) { return !(StyleOf(hwnd) & LVS_NOCOLUMNHEADER); }
int HeaderHeight(HWND hwnd, const ListViewState& s) { return HasHeader(hwnd) ? s.rowHeight + 4 : 0; }
bool Valid(const ListViewState& s, int i) { return i >= 0 && i < int(s.rows.size()); }

RECT RowRect(HWND hwnd, const ListViewState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  int top = HeaderHeight(hwnd, s) + (index - s.top) * s.rowHeight;
  return RECT{0, top, client.right, top + s.rowHeight};
}

void Notify(HWND hwnd, UINT code, int item, UINT newState = 0, UINT oldState = 0, UINT changed = 0) {
  auto it = States().find(hwnd);
  NMLISTVIEW n{};
  n.hdr = NMHDR{hwnd, UINT_PTR(GetDlgCtrlID(hwnd)), code};
  n.iItem = item;
  n.uNewState = newState;
  n.uOldState = oldState;
  n.uChanged = changed;
  if (it != States().end() && Valid(*it->second, item)) n.lParam = it->second->rows[size_t(item)].data;
  SendMessageA(GetParent(hwnd), WM_NOTIFY, WPARAM(n.hdr.idFrom), LPARAM(&n));
}

// Changes the state bits in `mask` of one item, telling the parent when they change.
void SetState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask) {
  if (!Valid(s, index)) return;
  Row& row = s.rows[size_t(index)];
  UINT next = (row.state & ~mask) | (state & mask);
  if (next == row.state) return;
  UINT old = row.state;
  row.state = next;
  Notify(hwnd, LVN_ITEMCHANGED, index, next, old, LVIF_STATE);
}

void Changed(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void Paint(HWND hwnd, ListViewState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  int header = HeaderHeight(hwnd, s);
  if (header > 0) {
    int x = 0;
    for (const Column& c : s.columns) {
      RECT cell{x, 0, x + c.width, header};
      DrawFrameControl(dc, &cell, DFC_BUTTON, DFCS_BUTTONPUSH);
      RECT label{cell.left + 4, cell.top, cell.right - 4, cell.bottom};
      SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
      DrawTextA(dc, c.text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      x += c.width;
    }
  }
  bool owner = (StyleOf(hwnd) & LVS_OWNERDRAWFIXED) != 0;
  for (int i = s.top; i < int(s.rows.size()); ++i) {
    RECT row = RowRect(hwnd, s, i);
    if (row.top >= client.bottom) break;
    const Row& r = s.rows[size_t(i)];
    bool selected = (r.state & LVIS_SELECTED) != 0;
    if (owner) {
      DRAWITEMSTRUCT item{ODT_LISTVIEW, UINT(GetDlgCtrlID(hwnd)), UINT(i), ODA_DRAWENTIRE,
                          (selected ? ODS_SELECTED : 0) | ((r.state & LVIS_FOCUSED) ? ODS_FOCUS : 0), hwnd, dc,
                          row, ULONG_PTR(r.data)};
      int saved = SaveDC(dc);
      SendMessageA(GetParent(hwnd), WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
      RestoreDC(dc, saved);
      continue;
    }
    if (selected) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int x = 0;
    for (size_t c = 0; c < std::max<size_t>(s.columns.size(), 1); ++c) {
      int width = s.columns.empty() ? client.right : s.columns[c].width;
      RECT cell{x + 4, row.top, x + width - 4, row.bottom};
      UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
      if (!s.columns.empty() && s.columns[c].format == LVCFMT_RIGHT) format |= DT_RIGHT;
      if (!s.columns.empty() && s.columns[c].format == LVCFMT_CENTER) format |= DT_CENTER;
      if (c < r.texts.size()) DrawTextA(dc, r.texts[c].c_str(), -1, &cell, format);
      x += width;
    }
  }
  EndPaint(hwnd, &ps);
}

int CopyText(const std::string& text, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  return int(CopyOut(text, buffer, size_t(size)));
}

int ItemAt(HWND hwnd, const ListViewState& s, POINT p) {
  int header = HeaderHeight(hwnd, s);
  if (p.y < header) return -1;
  int index = s.top + (p.y - header) / std::max(s.rowHeight, 1);
  return Valid(s, index) ? index : -1;
}

void ClickRow(HWND hwnd, ListViewState& s, int index, WPARAM keys) {
  bool single = (StyleOf(hwnd) & LVS_SINGLESEL) != 0;
  if (!single && (keys & MK_CONTROL)) {
    SetState(hwnd, s, index, s.rows[size_t(index)].state ^ LVIS_SELECTED, LVIS_SELECTED);
    s.anchor = index;
  } else if (!single && (keys & MK_SHIFT) && s.anchor >= 0) {
    int from = std::min(s.anchor, index), to = std::max(s.anchor, index);
    for (int i = 0; i < int(s.rows.size()); ++i) SetState(hwnd, s, i, (i >= from && i <= to) ? LVIS_SELECTED : 0, LVIS_SELECTED);
  } else {
    for (int i = 0; i < int(s.rows.size()); ++i) {
      if (i != index) SetState(hwnd, s, i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetState(hwnd, s, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    s.anchor = index;
  }
  Changed(hwnd);
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) States()[hwnd] = std::make_unique<ListViewState>();
  auto found = States().find(hwnd);
  if (found == States().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  ListViewState& s = *found->second;
  switch (message) {
    case WM_CREATE: {
      HDC dc = GetDC(hwnd);
      TEXTMETRICA tm;
      GetTextMetricsA(dc, &tm);
      ReleaseDC(hwnd, dc);
      s.rowHeight = tm.tmHeight + 2;
      if (StyleOf(hwnd) & LVS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT m{ODT_LISTVIEW, UINT(GetDlgCtrlID(hwnd)), 0, 0, UINT(s.rowHeight), 0};
        SendMessageA(GetParent(hwnd), WM_MEASUREITEM, WPARAM(m.CtlID), LPARAM(&m));
        if (m.itemHeight > 0) s.rowHeight = int(m.itemHeight);
      }
      return 0;
    }
    case WM_NCDESTROY:
      States().erase(found);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case LVM_INSERTCOLUMNA: {
      auto* c = reinterpret_cast<const LVCOLUMNA*>(lParam);
      if (c == nullptr) return -1;
      int at = std::clamp(int(wParam), 0, int(s.columns.size()));
      Column column;
      if ((c->mask & LVCF_TEXT) && c->pszText != nullptr) column.text = c->pszText;
      if (c->mask & LVCF_WIDTH) column.width = c->cx;
      if (c->mask & LVCF_FMT) column.format = c->fmt & 3;
      s.columns.insert(s.columns.begin() + at, column);
      for (Row& r : s.rows) {
        if (at > 0 && size_t(at) <= r.texts.size()) r.texts.insert(r.texts.begin() + at, "");
      }
      Changed(hwnd);
      return at;
    }
    case LVM_DELETECOLUMN:
      if (wParam >= s.columns.size()) return FALSE;
      s.columns.erase(s.columns.begin() + long(wParam));
      for (Row& r : s.rows) {
        if (wParam < r.texts.size()) r.texts.erase(r.texts.begin() + long(wParam));
      }
      Changed(hwnd);
      return TRUE;
    case LVM_GETCOLUMNWIDTH:
      return wParam < s.columns.size() ? s.columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
      if (wParam >= s.columns.size()) return FALSE;
      s.columns[wParam].width = int(SHORT(LOWORD(lParam)));
      Changed(hwnd);
      return TRUE;
    case LVM_GETCOLUMNA:
    case LVM_SETCOLUMNA: {
      auto* c = reinterpret_cast<LVCOLUMNA*>(lParam);
      if (c == nullptr || wParam >= s.columns.size()) return FALSE;
      Column& column = s.columns[wParam];
      if (message == LVM_GETCOLUMNA) {
        if (c->mask & LVCF_WIDTH) c->cx = column.width;
        if (c->mask & LVCF_FMT) c->fmt = column.format;
        if (c->mask & LVCF_TEXT) CopyText(column.text, c->pszText, c->cchTextMax);
      } else {
        if (c->mask & LVCF_WIDTH) column.width = c->cx;
        if (c->mask & LVCF_FMT) column.format = c->fmt & 3;
        if ((c->mask & LVCF_TEXT) && c->pszText != nullptr) column.text = c->pszText;
        Changed(hwnd);
      }
      return TRUE;
    }
    case LVM_INSERTITEMA: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr || item->iSubItem != 0) return -1;
      int at = std::clamp(item->iItem, 0, int(s.rows.size()));
      Row row;
      row.texts.assign(std::max<size_t>(s.columns.size(), 1), "");
      if ((item->mask & LVIF_TEXT) && item->pszText != nullptr) row.texts[0] = item->pszText;
      if (item->mask & LVIF_PARAM) row.data = item->lParam;
      if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
      s.rows.insert(s.rows.begin() + at, row);
      if (s.anchor >= at) ++s.anchor;
      Notify(hwnd, LVN_INSERTITEM, at);
      Changed(hwnd);
      return at;
    }
    case LVM_SETITEMA:
    case LVM_GETITEMA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (item == nullptr || !Valid(s, item->iItem) || item->iSubItem < 0) return FALSE;
      Row& row = s.rows[size_t(item->iItem)];
      size_t sub = size_t(item->iSubItem);
      if (message == LVM_GETITEMA) {
        if (item->mask & LVIF_TEXT) CopyText(sub < row.texts.size() ? row.texts[sub] : "", item->pszText, item->cchTextMax);
        if (item->mask & LVIF_PARAM) item->lParam = row.data;
        if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
        return TRUE;
      }
      if ((item->mask & LVIF_TEXT) && item->pszText != nullptr) {
        if (row.texts.size() <= sub) row.texts.resize(sub + 1);
        row.texts[sub] = item->pszText;
      }
      if (item->mask & LVIF_PARAM) row.data = item->lParam;
      if (item->mask & LVIF_STATE) SetState(hwnd, s, item->iItem, item->state, item->stateMask);
      Changed(hwnd);
      return TRUE;
    }
    case LVM_SETITEMTEXTA:
    case LVM_GETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (item == nullptr || !Valid(s, int(wParam)) || item->iSubItem < 0) return message == LVM_GETITEMTEXTA ? 0 : FALSE;
      Row& row = s.rows[wParam];
      size_t sub = size_t(item->iSubItem);
      if (message == LVM_GETITEMTEXTA) return CopyText(sub < row.texts.size() ? row.texts[sub] : "", item->pszText, item->cchTextMax);
      if (row.texts.size() <= sub) row.texts.resize(sub + 1);
      row.texts[sub] = item->pszText != nullptr ? item->pszText : "";
      Changed(hwnd);
      return TRUE;
    }
    case LVM_DELETEITEM: {
      int index = int(wParam);
      if (!Valid(s, index)) return FALSE;
      Notify(hwnd, LVN_DELETEITEM, index);
      s.rows.erase(s.rows.begin() + index);
      if (s.anchor == index) s.anchor = -1;
      else if (s.anchor > index) --s.anchor;
      Changed(hwnd);
      return TRUE;
    }
    case LVM_DELETEALLITEMS:
      Notify(hwnd, LVN_DELETEALLITEMS, -1);
      s.rows.clear();
      s.top = 0;
      s.anchor = -1;
      Changed(hwnd);
      return TRUE;
    case LVM_GETITEMCOUNT:
      return LRESULT(s.rows.size());
    case LVM_SETITEMSTATE: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr) return FALSE;
      if (int(wParam) == -1) {
        for (int i = 0; i < int(s.rows.size()); ++i) SetState(hwnd, s, i, item->state, item->stateMask);
      } else {
        if (!Valid(s, int(wParam))) return FALSE;
        SetState(hwnd, s, int(wParam), item->state, item->stateMask);
      }
      Changed(hwnd);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      return Valid(s, int(wParam)) ? LRESULT(s.rows[wParam].state & UINT(lParam)) : 0;
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(s.rows.begin(), s.rows.end(), [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; });
    case LVM_GETNEXTITEM: {
      UINT want = UINT(LOWORD(lParam)) & (LVNI_SELECTED | LVNI_FOCUSED);
      for (int i = int(LONG(wParam)) + 1; i < int(s.rows.size()); ++i) {
        if ((s.rows[size_t(i)].state & want) == want) return i;
      }
      return -1;
    }
    case LVM_FINDITEMA: {
      auto* find = reinterpret_cast<const LVFINDINFOA*>(lParam);
      if (find == nullptr) return -1;
      for (int i = int(LONG(wParam)) + 1; i < int(s.rows.size()); ++i) {
        const Row& r = s.rows[size_t(i)];
        if ((find->flags & LVFI_PARAM) && r.data == find->lParam) return i;
        if ((find->flags & (LVFI_STRING | LVFI_PARTIAL)) && find->psz != nullptr) {
          std::string wanted = find->psz;
          const std::string& text = r.texts.empty() ? std::string() : r.texts[0];
          bool partial = (find->flags & LVFI_PARTIAL) != 0;
          std::string head = partial ? text.substr(0, wanted.size()) : text;
          if (CompareItemText(head, wanted) == 0) return i;
        }
      }
      return -1;
    }
    case LVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || !Valid(s, int(wParam))) return FALSE;
      *rect = RowRect(hwnd, s, int(wParam));
      return TRUE;
    }
    case LVM_HITTEST: {
      auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (hit == nullptr) return -1;
      hit->iItem = ItemAt(hwnd, s, hit->pt);
      hit->flags = hit->iItem >= 0 ? LVHT_ONITEM : LVHT_NOWHERE;
      hit->iSubItem = 0;
      return hit->iItem;
    }
    case LVM_ENSUREVISIBLE: {
      int index = int(wParam);
      if (!Valid(s, index)) return FALSE;
      RECT client;
      GetClientRect(hwnd, &client);
      int perPage = std::max(1, int(client.bottom - HeaderHeight(hwnd, s)) / std::max(s.rowHeight, 1));
      if (index < s.top) s.top = index;
      else if (index >= s.top + perPage) s.top = index - perPage + 1;
      Changed(hwnd);
      return TRUE;
    }
    case LVM_GETTOPINDEX:
      return s.top;
    case LVM_GETCOUNTPERPAGE: {
      RECT client;
      GetClientRect(hwnd, &client);
      return std::max(1, int(client.bottom - HeaderHeight(hwnd, s)) / std::max(s.rowHeight, 1));
    }
    case LVM_SORTITEMS: {
      auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
      if (compare == nullptr) return FALSE;
      LPARAM sortData = LPARAM(wParam);
      std::stable_sort(s.rows.begin(), s.rows.end(),
                       [&](const Row& a, const Row& b) { return compare(a.data, b.data, sortData) < 0; });
      Changed(hwnd);
      return TRUE;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = s.extended;
      DWORD mask = wParam != 0 ? DWORD(wParam) : 0xFFFFFFFFu;
      s.extended = (s.extended & ~mask) | (DWORD(lParam) & mask);
      Changed(hwnd);
      return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return LRESULT(s.extended);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(hwnd);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (message == WM_LBUTTONDOWN && p.y < HeaderHeight(hwnd, s)) {
        int x = 0;
        for (size_t c = 0; c < s.columns.size(); ++c) {
          if (p.x >= x && p.x < x + s.columns[c].width && !(StyleOf(hwnd) & LVS_NOSORTHEADER)) {
            NMLISTVIEW n{};
            n.hdr = NMHDR{hwnd, UINT_PTR(GetDlgCtrlID(hwnd)), LVN_COLUMNCLICK};
            n.iItem = -1;
            n.iSubItem = int(c);
            SendMessageA(GetParent(hwnd), WM_NOTIFY, WPARAM(n.hdr.idFrom), LPARAM(&n));
            return 0;
          }
          x += s.columns[c].width;
        }
        return 0;
      }
      int index = ItemAt(hwnd, s, p);
      if (index >= 0 && message != WM_LBUTTONDBLCLK) ClickRow(hwnd, s, index, wParam);
      UINT code = message == WM_LBUTTONDOWN ? NM_CLICK : message == WM_RBUTTONDOWN ? NM_RCLICK : NM_DBLCLK;
      NMHDR n{hwnd, UINT_PTR(GetDlgCtrlID(hwnd)), code};
      SendMessageA(GetParent(hwnd), WM_NOTIFY, WPARAM(n.idFrom), LPARAM(&n));
      return 0;
    }
    case WM_KEYDOWN: {
      int focus = -1;
      for (int i = 0; i < int(s.rows.size()); ++i) {
        if (s.rows[size_t(i)].state & LVIS_FOCUSED) focus = i;
      }
      int next = focus;
      if (wParam == VK_DOWN) next = std::min(focus + 1, int(s.rows.size()) - 1);
      else if (wParam == VK_UP) next = std::max(focus - 1, 0);
      else if (wParam == VK_HOME) next = 0;
      else if (wParam == VK_END) next = int(s.rows.size()) - 1;
      if (next != focus && Valid(s, next)) {
        ClickRow(hwnd, s, next, 0);
        SendMessageA(hwnd, LVM_ENSUREVISIBLE, WPARAM(next), FALSE);
      }
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterListViewClass() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ListViewProc;
  wc.lpszClassName = WC_LISTVIEWA;
  RegisterBuiltInClass(wc, nullptr);
}

#include "address/card/adrs_card_pane.h"

#include <algorithm>
#include <cstring>

#include "address/data/address_book.h"
#include "platform/afx/module_state.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

BEGIN_MESSAGE_MAP(CAdrsCardPane, CStatic)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CAdrsCardPane::CAdrsCardPane(CWnd* view) {
  Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{0, 0, 32, 32}, view, kCardPaneId);
  std::strcpy(m_face, "ＭＳ 明朝");
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr && prefs->addressFonts[1].faceName[0] != '\0') {
    std::memcpy(m_face, prefs->addressFonts[1].faceName, sizeof m_face);
    m_face[sizeof m_face - 1] = '\0';
    m_italic = prefs->addressFonts[1].style[1];
    m_underline = prefs->addressFonts[1].style[2];
    m_strikeOut = prefs->addressFonts[1].style[3];
  }
}

CAdrsCardPane::~CAdrsCardPane() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

RECT CAdrsCardPane::CardRect(const RECT& client) {
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  int margin = height > width ? height / 36 : width / 22;
  RECT inner = client;
  if (inner.left + margin < inner.right - margin) {
    inner.left += margin;
    inner.right -= margin;
  }
  if (inner.top + margin < inner.bottom - margin) {
    inner.top += margin;
    inner.bottom -= margin;
  }
  int w = inner.right - inner.left;
  int h = inner.bottom - inner.top;
  if (h * 90 < w * 55) {
    w = h * 90 / 55;
  } else {
    h = w * 55 / 90;
  }
  int left = client.left + (width - w) / 2;
  int top = client.top + (height - h) / 2;
  return RECT{left, top, left + w, top + h};
}

void CAdrsCardPane::OnPaint() {
  PAINTSTRUCT paint;
  HDC screen = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  if (client.right > 0 && client.bottom > 0) {
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &client, window);
    DeleteObject(window);
    DrawCard(dc, client);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  ::EndPaint(m_hWnd, &paint);
}

void CAdrsCardPane::DrawCard(HDC dc, const RECT& client) {
  RECT card = CardRect(client);
  RECT text = card;
  HBITMAP picture = LoadBitmapA(AfxGetStaticModuleState()->ModuleHandle(), MAKEINTRESOURCEA(kCardPictureResource));
  if (picture != 0) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, card.left, card.top, card.right - card.left, card.bottom - card.top, source, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
    int W = card.right - card.left;
    int H = card.bottom - card.top;
    int c = W * 8 / 10;
    int f = H * 7 / 10;
    text.left = card.left + (W - c) / 5;
    text.top = card.top + (H - f) / 6;
    text.right = card.right + ((c + text.left - card.right) * 2) / 3;
    text.bottom = card.bottom + ((f + text.top - card.bottom) * 5) / 6;
  } else {
    Rectangle(dc, card.left, card.top, card.right, card.bottom);
  }
  int oldMode = SetBkMode(dc, TRANSPARENT);
  m_slots.clear();
  HGLOBAL records = GetRecordsHandle();
  if (GetDisplayCount() > 0 && m_currentRecord >= 0 && m_currentRecord < GetRecordCount() && records != 0) {
    LockedBlock<const AddressRecord> loaded(records, size_t(GetRecordCount()));
    if (size_t(m_currentRecord) < loaded.size()) m_slots = FillCardSlots(loaded[m_currentRecord]);
  }
  int h = text.bottom - text.top;
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const CardSlot& slot = m_slots[i];
    if (slot.heightLimit == 0) break;
    if (slot.text.empty()) continue;
    int x1 = text.left + (slot.left / 100) * h / 55;
    int y1 = text.top + h * (slot.top / 100) / 55;
    int x2 = x1 + (slot.right / 100 - slot.left / 100) * h / 55;
    int y2 = y1 + h * (slot.bottom / 100 - slot.top / 100) / 55;
    DrawSlot(dc, i, RECT{x1, y1, x2, y2});
  }
  SetBkMode(dc, oldMode);
}

void CAdrsCardPane::DrawSlot(HDC dc, size_t index, const RECT& box) {
  CardSlot& slot = m_slots[index];
  int w = box.right - box.left;
  int h = box.bottom - box.top;
  if (w < h) return;  // no built-in layout has an upright box
  std::string text = slot.text;
  if (slot.format & DT_SINGLELINE) {
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p)) text.replace(p, 2, "  ");
  }
  int cap = std::min(h, slot.heightLimit);
  if (slot.linkKind != 0 && index >= size_t(slot.linkDistance)) {
    const CardSlot& linked = m_slots[index - size_t(slot.linkDistance)];
    if (!linked.text.empty()) {
      cap = std::min(h, linked.heightLimit);
      if (slot.linkKind == 1) cap -= 2;
    }
  }
  UINT format = slot.format | DT_NOCLIP | DT_VCENTER | DT_NOPREFIX;
  int found = 0;
  for (int height = cap; height > 0 && found == 0; --height) {
    HFONT font = CreateFontA(-height, 0, 0, 0, 0, m_italic, m_underline, m_strikeOut, SHIFTJIS_CHARSET,
                             OUT_TT_PRECIS, 0, PROOF_QUALITY, 0, m_face);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT measured{0, 0, w, h};
    DrawTextA(dc, text.c_str(), int(text.size()), &measured, format | DT_CALCRECT);
    if (metrics.tmHeight - metrics.tmInternalLeading <= height && measured.right - measured.left < w &&
        measured.bottom - measured.top < h)
      found = height;
    SelectObject(dc, old);
    DeleteObject(font);
  }
  if (found == 0) return;
  slot.heightLimit = found;
  slot.widthLimit = 0;
  HFONT font = CreateFontA(-found, 0, 0, 0, 0, m_italic, m_underline, m_strikeOut, SHIFTJIS_CHARSET, OUT_TT_PRECIS,
                           0, PROOF_QUALITY, 0, m_face);
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT target = box;
  DrawTextA(dc, text.c_str(), int(text.size()), &target, format);
  SelectObject(dc, old);
  DeleteObject(font);
}

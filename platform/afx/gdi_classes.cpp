/*
 * Ties wrapper objects to GDI handles: an object gains a handle through Attach, and its destructor
 * deletes what it still holds. Handles that are only borrowed, such as those a typed selection
 * returns or FromHandle is given, get temporary wrappers kept in two static maps. DeleteTempMap
 * empties both, so pointers to such wrappers must not be kept beyond it. CPaintDC and CClientDC
 * detach their context before the base destructor runs, because it has to go back through EndPaint
 * or ReleaseDC and not DeleteDC.
 */
#include "platform/afx/gdi_classes.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/afx/cwnd.h"
#include "platform/afx/module_state.h"

namespace {

std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>& TemporaryObjects() {
  // The map is never destroyed, so no temporary wrapper's destructor runs at program exit and
  // deletes a borrowed handle.
  static auto* objects = new std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>;
  return *objects;
}

std::map<HDC, std::unique_ptr<CDC>>& TemporaryContexts() {
  static auto* contexts = new std::map<HDC, std::unique_ptr<CDC>>;
  return *contexts;
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (object == 0 || m_hObject != 0) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, 0); }

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == 0) return FALSE;
  // Detach runs first, so the object is empty afterwards even if GDI refuses the deletion.
  return ::DeleteObject(Detach());
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
  return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                              charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

BOOL CFont::CreatePointFont(int tenthsOfPoints, LPCSTR face, CDC* dc) {
  LOGFONTA font{};
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = tenthsOfPoints;
  // The structure starts zeroed and the copy stops one byte short, so the name stays terminated.
  if (face != nullptr) std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* font, CDC* dc) {
  LOGFONTA scaled = *font;
  HDC context = dc != nullptr ? dc->m_hDC : ::GetDC(0);
  // Tenths of a point to device pixels, then to the context's logical units.
  int pixels = (::GetDeviceCaps(context, LOGPIXELSY) * font->lfHeight + 360) / 720;
  // At 96 dots per inch, 90 tenths give (8640 + 360) / 720 = 12 pixels. The height and the zero
  // point are both converted, so their difference cancels any origin set on the context.
  POINT size{0, pixels};
  POINT origin{0, 0};
  ::DPtoLP(context, &size, 1);
  ::DPtoLP(context, &origin, 1);
  // A negative lfHeight asks for the character height and not the cell height; abs also covers
  // mapping modes whose y axis points up.
  scaled.lfHeight = -std::abs(size.y - origin.y);
  if (dc == nullptr) ::ReleaseDC(0, context);
  return CreateFontIndirect(&scaled);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc != nullptr ? dc->m_hDC : 0, width, height));
}

CDC::~CDC() {
  if (m_hDC != 0) ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC dc) {
  if (dc == 0) return nullptr;
  auto& temporary = TemporaryContexts()[dc];
  if (!temporary) {
    temporary = std::make_unique<CDC>();
    temporary->m_hDC = dc;
  }
  return temporary.get();
}

void CDC::DeleteTempMap() {
  // Handles are zeroed before the maps are cleared, since the wrappers' destructors would
  // otherwise delete contexts and objects that belong to others.
  for (auto& [dc, object] : TemporaryContexts()) object->m_hDC = 0;
  TemporaryContexts().clear();
  for (auto& [handle, object] : TemporaryObjects()) object->m_hObject = 0;
  TemporaryObjects().clear();
}

BOOL CDC::Attach(HDC dc) {
  if (dc == 0 || m_hDC != 0) return FALSE;
  m_hDC = dc;
  m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  m_hAttribDC = 0;
  return std::exchange(m_hDC, 0);
}

BOOL CDC::DeleteDC() {
  if (m_hDC == 0) return FALSE;
  return ::DeleteDC(Detach());
}

// 0 and HGDI_ERROR both mean that the selection failed. The wrapper returned is not the caller's
// own CPen or CFont, even when it holds the same handle.
template <class T>
T* CDC::Previous(HGDIOBJ previous) {
  if (previous == 0 || previous == HGDI_ERROR) return nullptr;
  auto& temporary = TemporaryObjects()[previous];
  if (!temporary) {
    temporary = std::make_unique<T>();
    temporary->m_hObject = previous;
  }
  return static_cast<T*>(temporary.get());
}

CPen* CDC::SelectObject(CPen* pen) { return Previous<CPen>(::SelectObject(m_hDC, pen->m_hObject)); }
CBrush* CDC::SelectObject(CBrush* brush) { return Previous<CBrush>(::SelectObject(m_hDC, brush->m_hObject)); }
CFont* CDC::SelectObject(CFont* font) { return Previous<CFont>(::SelectObject(m_hDC, font->m_hObject)); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return Previous<CBitmap>(::SelectObject(m_hDC, bitmap->m_hObject)); }

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
  HPALETTE handle = palette != nullptr ? HPALETTE(palette->m_hObject) : HPALETTE(::GetStockObject(DEFAULT_PALETTE));
  return Previous<CPalette>(::SelectPalette(m_hDC, handle, forceBackground));
}

CPoint CDC::SetWindowOrg(int x, int y) {
  POINT old{};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  POINT old{};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  POINT old{};
  ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
  return old;
}

CPoint CDC::SetBrushOrg(int x, int y) {
  POINT old{};
  ::SetBrushOrgEx(m_hDC, x, y, &old);
  return old;
}

CSize CDC::SetWindowExt(int x, int y) {
  SIZE old{};
  ::SetWindowExtEx(m_hDC, x, y, &old);
  return old;
}

CSize CDC::SetViewportExt(int x, int y) {
  SIZE old{};
  ::SetViewportExtEx(m_hDC, x, y, &old);
  return old;
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old{};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

void CDC::FillSolidRect(const RECT* r, COLORREF color) {
  // ETO_OPAQUE without text paints the rectangle in the background colour, so no brush is needed;
  // the old colour is put back afterwards.
  COLORREF old = ::SetBkColor(m_hDC, color);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, r, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight) {
  int w = r->right - r->left, h = r->bottom - r->top;
  FillSolidRect(r->left, r->top, w - 1, 1, topLeft);
  FillSolidRect(r->left, r->top, 1, h - 1, topLeft);
  FillSolidRect(r->right - 1, r->top, 1, h, bottomRight);
  FillSolidRect(r->left, r->bottom - 1, w, 1, bottomRight);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(m_hDC, text, length, &size);
  return size;
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

// With a null window m_hWnd is 0, and GetDC and ReleaseDC then work on the whole screen.
CClientDC::CClientDC(CWnd* window) : m_hWnd(window != nullptr ? window->m_hWnd : 0) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

BOOL CBitmap::LoadBitmap(LPCSTR name) { return Attach(::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name)); }

// MAKEINTRESOURCEA packs the id into a pointer value, so both overloads share one lookup; such a
// name must not be read as text.
BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEA(int(id))); }

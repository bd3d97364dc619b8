// The class library's GDI objects and device contexts: CGdiObject and its pens, brushes, fonts,
// bitmaps, regions and palettes; CDC with CPaintDC (WM_PAINT) and CClientDC (GetDC).
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/geometry.h"
#include "platform/ui/ui.h"

class CWnd;

// Owns at most one GDI handle, with 0 meaning empty. An object must be selected out of every
// device context before it is destroyed or DeleteObject is called, because GDI does not delete
// what is still in use there.
class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  // Copying is ruled out because two objects holding one handle would both delete it.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = 0;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Lends the handle to a GDI call; ownership stays with this object.
  operator HGDIOBJ() const { return m_hObject; }
  // Takes over a handle; FALSE for 0 or when the object holds one already.
  BOOL Attach(HGDIOBJ object);
  // Hands the handle to the caller, who then has to delete it; gives 0 when the object is empty.
  HGDIOBJ Detach();
  // Deletes the held object (stock objects are left alone); FALSE when there is none.
  BOOL DeleteObject();
  // Returns the number of bytes written to buffer, or 0 on failure.
  int GetObject(int size, LPVOID buffer) const { return ::GetObjectA(m_hObject, size, buffer); }
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // A constructor cannot return the result of CreatePen, so a failure shows only as a zero
  // m_hObject.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  // As with the other Create functions here, the object must be empty first: a second call without
  // DeleteObject returns FALSE and the first pen stays in place.
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
  operator HPEN() const { return HPEN(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  // Explicit, so that a plain colour number is not silently turned into a brush where a CBrush is
  // expected.
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
  // The brush comes from the system's own set and is not newly created for this object.
  BOOL CreateSysColorBrush(int index) { return Attach(::GetSysColorBrush(index)); }
  operator HBRUSH() const { return HBRUSH(m_hObject); }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONTA* font) { return Attach(::CreateFontIndirectA(font)); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, LPCSTR face);
  // A font of `tenthsOfPoints` / 10 points, measured for `dc` (the screen when null).
  BOOL CreatePointFont(int tenthsOfPoints, LPCSTR face, class CDC* dc = nullptr);
  // lfHeight is read as tenths of a point, so 90 means 9 points. The caller's structure is copied
  // and not changed; its other fields are used as given.
  BOOL CreatePointFontIndirect(const LOGFONTA* font, class CDC* dc = nullptr);
  // Anything but a full LOGFONTA counts as failure, including an empty object.
  BOOL GetLogFont(LOGFONTA* font) const { return GetObject(sizeof(LOGFONTA), font) == int(sizeof(LOGFONTA)); }
  operator HFONT() const { return HFONT(m_hObject); }
};

class CBitmap : public CGdiObject {
 public:
  // The bitmap takes the colour format of `dc`. A new memory context holds a monochrome bitmap, so
  // pass the window's or screen's context to get a colour one.
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
  }
  BOOL GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap) != 0; }
  // The bitmap resource of the current resource module (AfxFindResourceHandle).
  BOOL LoadBitmap(UINT id);
  BOOL LoadBitmap(LPCSTR name);
  operator HBITMAP() const { return HBITMAP(m_hObject); }
};

class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
  BOOL CreateRectRgnIndirect(const RECT* rect) { return Attach(::CreateRectRgnIndirect(rect)); }
  BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
  // Stores the result in this object's region, which must already exist, if only as an empty
  // rectangle. `b` may be null for RGN_COPY, which uses `a` alone. The return value is the kind of
  // region made, or ERROR.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    return ::CombineRgn(HRGN(m_hObject), HRGN(a->m_hObject), b != nullptr ? HRGN(b->m_hObject) : 0, mode);
  }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion(HRGN(m_hObject), x, y); }
  operator HRGN() const { return HRGN(m_hObject); }
};

class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
  // The number of entries (0 without a palette).
  int GetEntryCount() const { return int(::GetPaletteEntries(HPALETTE(m_hObject), 0, 0, nullptr)); }
  // Returns how many entries were copied, which can be fewer than `count` when the range runs past
  // the end of the palette.
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
    return ::GetPaletteEntries(HPALETTE(m_hObject), start, count, entries);
  }
  operator HPALETTE() const { return HPALETTE(m_hObject); }
};

// Holds one device context and passes calls on to GDI. The base destructor calls DeleteDC, which
// suits contexts made by CreateDC or CreateCompatibleDC; a context obtained in another way has to
// be detached before that destructor runs.
class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = 0;
  HDC m_hAttribDC = 0;      // what measurements ask: m_hDC's own, as Attach sets it
  // Nothing in this class sets it from the context itself; code that prints or previews has to do
  // so.
  BOOL m_bPrinting = FALSE;  // the context prints (or previews) pages
  HDC GetSafeHdc() const { return m_hDC; }
  BOOL IsPrinting() const { return m_bPrinting; }
  operator HDC() const { return m_hDC; }
  // A temporary object for a handle (lives until DeleteTempMap); null for 0.
  static CDC* FromHandle(HDC dc);
  static void DeleteTempMap();
  // Fails for 0 and when a context is already held, so CreateDC and CreateCompatibleDC need an
  // empty object.
  BOOL Attach(HDC dc);
  // Clears both handles and returns the drawing one, which the caller must then release or delete.
  HDC Detach();
  // Null means compatible with the screen. The new context starts with a bitmap of one pixel, so a
  // real bitmap must be selected before drawing.
  BOOL CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : 0)); }
  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODEA* devMode) {
    return Attach(::CreateDCA(driver, device, port, devMode));
  }

  // Printing (printer_dc.h).
  int StartDoc(const DOCINFOA* info) { return ::StartDocA(m_hDC, info); }
  int StartPage() { return ::StartPage(m_hDC); }
  int EndPage() { return ::EndPage(m_hDC); }
  int EndDoc() { return ::EndDoc(m_hDC); }
  int AbortDoc() { return ::AbortDoc(m_hDC); }
  int SetAbortProc(ABORTPROC procedure) { return ::SetAbortProc(m_hDC, procedure); }
  int Escape(int escape, int inputBytes, LPCSTR input, LPVOID output) {
    return ::Escape(m_hDC, escape, inputBytes, input, output);
  }
  BOOL PlayMetaFile(HMETAFILE metafile) { return ::PlayMetaFile(m_hDC, metafile); }
  BOOL PlayMetaFile(HENHMETAFILE metafile, const RECT* rect) { return ::PlayEnhMetaFile(m_hDC, metafile, rect); }
  BOOL DeleteDC();

  // Keep the returned object and select it again before `pen` is destroyed. It is a temporary
  // wrapper, good until DeleteTempMap, and null when the selection failed. `pen` itself must not
  // be null; the three overloads below follow the same rules.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  // Returns the bare handle and makes no temporary wrapper, so the result can be kept past
  // DeleteTempMap.
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  // Selects `palette` (the stock palette for null); returns the previous one as a temporary
  // object, null on failure.
  CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
  // Has to follow SelectPalette, since it maps the currently selected palette's entries to the
  // system palette.
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }
  // Selecting a stock object is a simple way to free a pen, brush or font of one's own for
  // deletion.
  HGDIOBJ SelectStockObject(int index) { return ::SelectObject(m_hDC, ::GetStockObject(index)); }
  int SaveDC() { return ::SaveDC(m_hDC); }
  // Takes the level SaveDC returned, or a negative number counted back from the latest save: -1
  // undoes the last one.
  BOOL RestoreDC(int level) { return ::RestoreDC(m_hDC, level); }

  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetViewportOrg(int x, int y);
  // Moves the viewport origin by (dx, dy); returns the old origin.
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint SetBrushOrg(int x, int y);
  // Extents have an effect only in the MM_ISOTROPIC and MM_ANISOTROPIC modes, so SetMapMode comes
  // first. In MM_ISOTROPIC the window extent must be set before the viewport extent.
  CSize SetWindowExt(int x, int y);
  CSize SetViewportExt(int x, int y);
  void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hDC, points, count); }
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
  // Treats the RECT as two points, left-top and right-bottom. If the mapping flips an axis, top
  // can come out greater than bottom.
  void LPtoDP(LPRECT rect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
  void DPtoLP(LPRECT rect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
  // Can only shrink the clipping area; to widen it again, use SelectClipRgn or restore a saved
  // state.
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
  int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
  int ExcludeClipRect(const RECT* r) { return ::ExcludeClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
  // Null removes the clipping region. GDI works with a copy, so `region` may be deleted
  // afterwards; its coordinates are device units.
  int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region != nullptr ? HRGN(region->m_hObject) : 0); }
  int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  // Draws up to the end point but not the point itself, then makes it the current position.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  // `corner` is the width and height of the ellipse that rounds the corners, not its radii.
  BOOL RoundRect(const RECT* r, POINT corner) { return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, corner.x, corner.y); }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  void FillRect(const RECT* r, CBrush* brush) { ::FillRect(m_hDC, r, brush != nullptr ? HBRUSH(brush->m_hObject) : 0); }
  void FillSolidRect(const RECT* r, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(const RECT* r, CBrush* brush) { ::FrameRect(m_hDC, r, HBRUSH(brush->m_hObject)); }
  void InvertRect(const RECT* r) { ::InvertRect(m_hDC, r); }
  // Drawn by XOR, so a second call with the same rectangle removes it.
  void DrawFocusRect(const RECT* r) { ::DrawFocusRect(m_hDC, r); }
  void Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight);
  BOOL DrawEdge(LPRECT r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
  BOOL DrawFrameControl(LPRECT r, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, r, type, state); }
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  // A null source is meant for raster operations that read no source, such as BLACKNESS or
  // PATCOPY.
  BOOL BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, source != nullptr ? source->m_hDC : 0, sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, int sw, int sh, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, w, h, source != nullptr ? source->m_hDC : 0, sx, sy, sw, sh, rop);
  }
  COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

  BOOL TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  // `dx` gives the distance from each character cell to the next; null keeps the font's own
  // spacing.
  BOOL ExtTextOut(int x, int y, UINT options, const RECT* r, LPCSTR text, UINT length, const INT* dx) {
    return ::ExtTextOutA(m_hDC, x, y, options, r, text, length, dx);
  }
  // A length of -1 means zero-terminated text. With DT_CALCRECT nothing is drawn and `r` is
  // changed to fit the text.
  int DrawText(LPCSTR text, int length, LPRECT r, UINT format) { return ::DrawTextA(m_hDC, text, length, r, format); }
  int DrawText(const CString& text, LPRECT r, UINT format) { return DrawText(text, text.GetLength(), r, format); }
  CSize GetTextExtent(LPCSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRICA metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }

 private:
  // The objects a SelectObject of the class forms hands back, made temporary as needed.
  template <class T>
  T* Previous(HGDIOBJ previous);
};

// The context of a WM_PAINT: BeginPaint when made, EndPaint when destroyed.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;
  // Filled by BeginPaint in the constructor, so rcPaint can be read from then on; EndPaint needs
  // the same structure back.
  PAINTSTRUCT m_ps{};

 private:
  HWND m_hWnd;
};

// The context of a window's client area outside WM_PAINT: GetDC / ReleaseDC.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window);
  ~CClientDC() override;

 private:
  // Kept because ReleaseDC must name the same window as GetDC did; 0 stands for the screen.
  HWND m_hWnd;
};

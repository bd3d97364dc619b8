#include "main/splash_dlg.h"

#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/resource_ids.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "util/dib/dib_helpers.h"

namespace {

constexpr char kDefaultPicture[] = "START256.BMP";
constexpr char kResourcePicture[] = "START256";

}  // namespace

BEGIN_MESSAGE_MAP(CSplashDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_NCPAINT()
  ON_WM_PALETTECHANGED()
  ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CSplashDlg::CSplashDlg(CWnd* owner, const char* pictureFile) : CDialog(IDD_SPLASH, owner), m_owner(owner) {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  // Effect 1 shows no picture from a file.
  if (prefs == nullptr || prefs->startupEffect != 1) {
    std::string path = SystemPath(ProgramFolder()) + "\\" + (pictureFile != nullptr && *pictureFile != '\0' ? pictureFile : kDefaultPicture);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
    if (file != INVALID_HANDLE_VALUE) {
      m_picture = LoadDIBFromFile(file);
      CloseHandle(file);
    }
  }
  if (m_picture != 0) {
    const void* dib = GlobalLock(m_picture);
    m_width = GetDIBWidth(dib);
    m_height = GetDIBHeight(dib);
    GlobalUnlock(m_picture);
    m_palette = new CPalette;
    if (!CreateDIBPalette(m_picture, m_palette)) {
      delete m_palette;
      m_palette = nullptr;
    }
    m_fromFile = TRUE;
    return;
  }
  // No picture file: the resource library's picture, drawn at its own size.
  if (m_bitmap.Attach(::LoadBitmapA(AfxGetResourceHandle(), kResourcePicture))) {
    BITMAP info{};
    m_bitmap.GetBitmap(&info);
    m_width = info.bmWidth;
    m_height = info.bmHeight;
  }
}

CSplashDlg::~CSplashDlg() {
  if (m_picture != 0) GlobalFree(m_picture);
  delete m_palette;
}

BOOL CSplashDlg::Show(const char* title) {
  if (!Create(IDD_SPLASH, m_owner)) return FALSE;
  SetWindowText(title);
  // The first child gives the size; the dialog frame goes around it.
  if (CWnd* child = GetWindow(GW_CHILD); child != nullptr) {
    RECT inner;
    child->GetWindowRect(&inner);
    int width = inner.right - inner.left + 2 * GetSystemMetrics(SM_CXDLGFRAME);
    int height = inner.bottom - inner.top + 2 * GetSystemMetrics(SM_CYDLGFRAME);
    SetWindowPos(nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(SW_SHOW);
  UpdateWindow();
  return TRUE;
}

void CSplashDlg::Close() {
  if (m_picture != 0) {
    GlobalFree(m_picture);
    m_picture = 0;
  }
  delete m_palette;
  m_palette = nullptr;
  if (m_hWnd != 0) DestroyWindow();
}

bool CSplashDlg::RealizeOwnPalette(CDC* dc) {
  if (m_palette == nullptr || m_palette->m_hObject == 0) return false;
  CPalette* previous = dc->SelectPalette(m_palette, FALSE);
  bool changed = dc->RealizePalette() != 0;
  dc->SelectPalette(previous, FALSE);
  return changed;
}

void CSplashDlg::PaintPicture(CDC* dc) {
  if (m_picture != 0) {
    RECT client;
    GetClientRect(&client);
    CPalette* previous = m_palette != nullptr ? dc->SelectPalette(m_palette, FALSE) : nullptr;
    if (m_palette != nullptr) dc->RealizePalette();
    PaintDIB(dc->m_hDC, &client, m_picture, nullptr, m_palette);
    if (previous != nullptr) dc->SelectPalette(previous, FALSE);
    return;
  }
  if (m_bitmap.m_hObject == 0) return;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* previous = memory.SelectObject(&m_bitmap);
  dc->BitBlt(0, 0, m_width, m_height, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}

void CSplashDlg::OnPaint() {
  CPaintDC dc(this);
  if (RealizeOwnPalette(&dc)) Invalidate(FALSE);
  PaintPicture(&dc);
}

BOOL CSplashDlg::OnEraseBkgnd(CDC* dc) {
  PaintPicture(dc);
  return 0;
}

void CSplashDlg::OnNcPaint() {
  // The resource picture decides the size, once.
  if (m_picture == 0 && !m_resized && m_width > 0) {
    m_resized = TRUE;
    SetWindowPos(nullptr, 0, 0, m_width + 1, m_height + 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Default();
}

void CSplashDlg::OnPaletteChanged(CWnd* focusWindow) {
  if (focusWindow == this) return;
  CClientDC dc(this);
  if (RealizeOwnPalette(&dc)) Invalidate(FALSE);
}

BOOL CSplashDlg::OnQueryNewPalette() {
  CClientDC dc(this);
  if (!RealizeOwnPalette(&dc)) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

#include "main/area_dlg.h"

#include "main/bitmap_painter.h"
#include "main/resource_ids.h"

BEGIN_MESSAGE_MAP(CAreaDlg, CDialog)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CAreaDlg::CAreaDlg() : CDialog(IDD_AREA) {}

BOOL CAreaDlg::CreateArea(CWnd* frame) { return Create(IDD_AREA, frame); }

BOOL CAreaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SIZE size;
  HMODULE resources = AfxGetResourceHandle();
  if (CWnd* picture = GetDlgItem(IDC_AREA_PICTURE);
      picture != nullptr && CBitmapPainter::ResourceBitmapSize(IDB_AREA_PICTURE, resources, &size)) {
    picture->MoveWindow(0, 0, size.cx, size.cy);
  }
  return TRUE;
}

void CAreaDlg::CenterFirstChild() {
  CWnd* child = GetWindow(GW_CHILD);
  if (child == nullptr) return;
  RECT area, own;
  GetClientRect(&area);
  child->GetWindowRect(&own);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  child->MoveWindow((area.right - width) / 2, (area.bottom - height) / 2, width, height);
}

void CAreaDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  if (UINT(id) != IDC_AREA_PICTURE) {
    Default();
    return;
  }
  CDC* dc = CDC::FromHandle(item->hDC);
  CPalette palette;
  CBitmapPainter::DrawResourceBitmap(dc, IDB_AREA_PICTURE, &palette, AfxGetResourceHandle());
  Default();
}

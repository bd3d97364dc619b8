/*
 * Gives each attached image list handle a single owning object. Attach records the pair in
 * m_hImageList and in the Holders table, and Detach undoes both. Create and DeleteImageList go
 * through these two, which keeps member and table in step as long as nobody writes the member
 * directly.
 */
#include "platform/afx/cimagelist.h"

#include <map>

namespace {

std::map<HIMAGELIST, CImageList*>& Holders() {
  // The table is never destroyed, so an object with static lifetime can still unregister itself at
  // program end.
  static auto* holders = new std::map<HIMAGELIST, CImageList*>;
  return *holders;
}

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow) {
  if (m_hImageList != 0) return FALSE;
  return Attach(ImageList_Create(width, height, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int width, int grow, COLORREF mask) {
  return Create(MAKEINTRESOURCEA(int(bitmapId)), width, grow, mask);
}

BOOL CImageList::Create(LPCSTR bitmapName, int width, int grow, COLORREF mask) {
  CBitmap bitmap;
  BITMAP size{};
  // A width of 0 must be stopped here, as it is a divisor below.
  if (m_hImageList != 0 || width <= 0 || !bitmap.LoadBitmap(bitmapName) || !bitmap.GetBitmap(&size)) return FALSE;
  UINT flags = ILC_COLOR24 | (mask != CLR_NONE ? ILC_MASK : 0);
  // A bitmap 64 wide with pictures 16 wide makes room for 4 at first.
  if (!Create(width, size.bmHeight, flags, size.bmWidth / width, grow)) return FALSE;
  int first = mask != CLR_NONE ? Add(&bitmap, mask) : Add(&bitmap, static_cast<CBitmap*>(nullptr));
  // The empty list is given up, so that Create can be tried again on this object.
  if (first < 0) DeleteImageList();
  return first >= 0 ? TRUE : FALSE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  // Two objects on one handle would destroy it twice.
  if (list == 0 || m_hImageList != 0 || FromHandle(list) != nullptr) return FALSE;
  m_hImageList = list;
  Holders()[list] = this;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  if (list != 0) Holders().erase(list);
  m_hImageList = 0;
  return list;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == 0) return FALSE;
  // Detach runs first, so the table no longer names the handle when it is destroyed.
  return ImageList_Destroy(Detach());
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  auto it = Holders().find(list);
  return it != Holders().end() ? it->second : nullptr;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
  if (bitmap == nullptr) return -1;
  return ImageList_Add(m_hImageList, HBITMAP(bitmap->m_hObject), mask != nullptr ? HBITMAP(mask->m_hObject) : 0);
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  if (bitmap == nullptr) return -1;
  return ImageList_AddMasked(m_hImageList, HBITMAP(bitmap->m_hObject), mask);
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT style) {
  if (dc == nullptr) return FALSE;
  return ImageList_Draw(m_hImageList, image, dc->m_hDC, at.x, at.y, style);
}

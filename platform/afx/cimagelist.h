// CImageList: the class library's object over an image list. It owns the list it made or was
// given and destroys it with itself.
#pragma once

#include "platform/afx/gdi_classes.h"
#include "platform/ui/image_list.h"

class CImageList {
 public:
  CImageList() = default;
  virtual ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  HIMAGELIST m_hImageList = 0;
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  operator HIMAGELIST() const { return m_hImageList; }

  // An empty list of width x height pictures; FALSE when the object holds a list already.
  BOOL Create(int width, int height, UINT flags, int initial, int grow);
  // A list of the pictures of a bitmap resource of the current resource module, each `width`
  // wide and as high as the bitmap, with the pixels of `mask` transparent (none for
  // CLR_NONE); FALSE when there is no such bitmap.
  BOOL Create(UINT bitmapId, int width, int grow, COLORREF mask);
  BOOL Create(LPCSTR bitmapName, int width, int grow, COLORREF mask);
  // Takes over a list; FALSE for 0 or when the object holds one already.
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  // Destroys the held list; FALSE when there is none.
  BOOL DeleteImageList();
  // The object that holds a list, null when no CImageList holds it.
  static CImageList* FromHandle(HIMAGELIST list);

  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  // Appends the pictures of a bitmap, with a mask bitmap (may be null) or a mask colour;
  // returns the index of the first, -1 when nothing was added.
  int Add(CBitmap* bitmap, CBitmap* mask);
  int Add(CBitmap* bitmap, COLORREF mask);
  int Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
  // Draws picture `image` with its top left at `at` (ILD_ styles).
  BOOL Draw(CDC* dc, int image, POINT at, UINT style);
};

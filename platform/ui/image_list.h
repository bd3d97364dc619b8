// Image lists: rows of equally sized pictures taken from bitmaps, drawn by index, optionally
// with the pixels of a mask colour left transparent. A list view draws its state images (check
// boxes) and small icons from them.
#pragma once

#include "platform/ui/ui_types.h"

using HIMAGELIST = HANDLE;

// Colours meaning "none" and "the system's".
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

// Creation flags.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;

// Drawing styles.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;
inline constexpr UINT ILD_BLEND25 = 0x0002;
inline constexpr UINT ILD_BLEND50 = 0x0004;
inline constexpr UINT ILD_FOCUS = ILD_BLEND25;
inline constexpr UINT ILD_SELECTED = ILD_BLEND50;

// An empty list of `width` x `height` pictures; 0 for a size that is not positive.
VRN_API HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
VRN_API BOOL ImageList_Destroy(HIMAGELIST list);
// Appends the pictures of a bitmap, cut left to right at the list's width; a monochrome
// `mask` marks with white the pixels left transparent. Returns the index of the first
// picture added, -1 when nothing was added.
VRN_API int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// ImageList_Add with the pixels of `maskColor` transparent.
VRN_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor);
// Puts an icon, scaled to the list's size, in place of picture `index` or, for -1, after the
// last; what the icon leaves transparent stays so in a masked list and is black in another.
// Returns the picture's index, -1 on failure.
VRN_API int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }
VRN_API int ImageList_GetImageCount(HIMAGELIST list);
VRN_API BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
// Draws picture `index` with its top left at (x, y): masked pixels show what is beneath;
// ILD_BLEND25/50 mix the picture with the highlight colour.
VRN_API BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// ImageList_Draw into a width x height area (0: the picture's size); `blend` is the colour
// mixed in for ILD_BLEND25/50 (CLR_DEFAULT: the highlight colour); `background` fills masked
// pixels unless it is CLR_NONE.
VRN_API BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width,
                              int height, COLORREF background, COLORREF blend, UINT style);

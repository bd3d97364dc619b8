// Icons and cursors: the standard ones, and those of a module's resources (RT_GROUP_ICON holds
// a PNG or ICO image, RT_GROUP_CURSOR a CursorResource). An icon is drawn at its image's own
// size unless a size is given.
#pragma once

#include "platform/base/resources.h"
#include "platform/ui/ui_types.h"

inline constexpr uintptr_t IDI_APPLICATION = 32512;
inline constexpr uintptr_t IDI_HAND = 32513;
inline constexpr uintptr_t IDI_QUESTION = 32514;
inline constexpr uintptr_t IDI_EXCLAMATION = 32515;
inline constexpr uintptr_t IDI_ASTERISK = 32516;
inline constexpr uintptr_t IDI_ERROR = IDI_HAND;
inline constexpr uintptr_t IDI_WARNING = IDI_EXCLAMATION;
inline constexpr uintptr_t IDI_INFORMATION = IDI_ASTERISK;

inline constexpr UINT DI_MASK = 0x0001;
inline constexpr UINT DI_IMAGE = 0x0002;
inline constexpr UINT DI_NORMAL = 0x0003;
inline constexpr UINT DI_DEFAULTSIZE = 0x0008;

// The block of an RT_GROUP_CURSOR resource: the hot spot and the cursor's PNG image.
struct CursorResource {
  WORD hotX;
  WORD hotY;
  const void* image;
  DWORD imageSize;
};

// A module's icon (0: the program's; 0 with IDI_xxx: a standard icon). The handle is the module's and
// needs no destroying; 0 with ERROR_RESOURCE_NAME_NOT_FOUND or ERROR_INVALID_DATA.
VRN_API HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// A module's cursor (0: the program's; 0 with IDC_xxx of focus_capture.h: a standard one).
VRN_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Draws the icon with its top-left corner at (x, y), at its own size.
VRN_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Draws the icon scaled to width x height (0, 0: its own size; DI_DEFAULTSIZE: 32 x 32),
// first filling the rectangle with `background` when it is given.
VRN_API BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                        HBRUSH background, UINT flags);
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
inline constexpr UINT LR_SHARED = 0x8000;

// A module's icon (IMAGE_ICON; no other type) at width x height (0: its image's own size): a
// new icon that DestroyIcon frees. With LR_SHARED, the module's shared icon as LoadIconA gives it.
VRN_API HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
// The icon at `index` among the icons of a library file's resources (named ones first, then by
// number, as EnumResourceNamesA lists them): a new icon that DestroyIcon frees, or 0 when the
// file is no library of this system or holds no such icon. UINT(-1) gives the number of icons
// instead. A library not loaded yet is loaded for the look-up and freed again; programs are
// never loaded.
VRN_API HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index);
// Icons and cursors loaded from resources are shared and stay; these only check the handle
// (DestroyIcon frees an icon of LoadImageA's own).
VRN_API BOOL DestroyIcon(HICON icon);
VRN_API BOOL DestroyCursor(HCURSOR cursor);

// The pixel size of an icon, for the layer and tests; false for a handle that is not one.
bool GetIconSize(HICON icon, SIZE* size);

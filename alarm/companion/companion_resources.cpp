// The library's resources: the about box (dialog 100, Japanese) and the analog dial's
// pictures, drawn at build time.
#include "alarm/companion/world_cities.h"
#include "generated/clock_picture_dibs.h"
#include "platform/base/resources.h"
#include "platform/ui/dialog_item_styles.h"

namespace {

// Position and size are in dialog units. DS_CENTER places the box, so the zero position has no
// effect, and DS_SETFONT makes the font name and size at the end take part. The button is centred
// by hand: (220 - 50) / 2 = 85, to be worked out again if the width changes.
const DialogTemplate kAboutBox = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    0,
    0,
    220,
    92,
    "ﾊﾞｰｼﾞｮﾝ情報",
    {
        {IDC_ABOUT_PRODUCT, "Static", "dazi&zododu", SS_LEFT | SS_NOPREFIX, 12, 10, 196, 10},
        {IDC_ABOUT_VERSION, "Static", "ﾊﾞｰｼﾞｮﾝ 4.0", SS_LEFT, 12, 24, 196, 10},
        {IDC_ABOUT_DESCRIPTION, "Static", "ｱﾗｰﾑ、世界時計とﾃﾞｽｸﾒﾓ", SS_LEFT, 12, 38, 196, 10},
        {IDC_ABOUT_COPYRIGHT, "Static", "Copyright (C) Tessavornalium", SS_LEFT, 12, 52, 196, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 70, 50, 14},
    },
    "ＭＳ Ｐゴシック",
    9};

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

// The ids must stay those of the header, since a resource is found by type and id. Only the dialog
// carries a language; the pictures hold no text.
const ModuleResources kResources({
    {RT_DIALOG, MAKEINTRESOURCEA(kAboutBoxTemplate), &kAboutBox, DWORD(sizeof kAboutBox), kJapanese},
    {RT_BITMAP, MAKEINTRESOURCEA(kDialBackgroundBitmap), kDialBackgroundDib, DWORD(kDialBackgroundDib_size)},
    {RT_BITMAP, MAKEINTRESOURCEA(kDialPictureBitmap), kDialPictureDib, DWORD(kDialPictureDib_size)},
    {RT_BITMAP, MAKEINTRESOURCEA(kDialMaskBitmap), kDialMaskDib, DWORD(kDialMaskDib_size)},
});

}  // namespace

// The frame's own dialog templates: the picture behind the module area of the initial screen
// and the group picker.
#include "main/resources/vornaprc_tables.h"

#include "main/resource_ids.h"

namespace {

const DialogTemplate kAreaDialog = {
    WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER | DS_SETFONT | DS_3DLOOK,
    0,
    0,
    261,
    186,
    "",
    {
        {int(IDC_AREA_PICTURE), "Button", "", BS_OWNERDRAW, 0, 0, 261, 185, WS_EX_DLGMODALFRAME},
    },
    "ＭＳ Ｐゴシック",
    9};

// A small tool window at the pointer listing the groups in use: a caption bar without a title
// (the pin sits beside it, over the list's top), the list and its scroll buttons.
const DialogTemplate kGroupPicker = {
    WS_POPUP | WS_CAPTION | WS_BORDER | DS_SETFONT,
    0,
    0,
    100,
    96,
    "",
    {
        {int(IDC_GROUP_LIST), "ListBox", "",
         LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP, 2, 16, 96, 60},
        {int(IDC_GROUP_UP), "Button", "▲", BS_PUSHBUTTON, 76, 2, 22, 12},
        {int(IDC_GROUP_DOWN), "Button", "▼", BS_PUSHBUTTON, 76, 80, 22, 12},
    },
    "ＭＳ Ｐゴシック",
    9,
    WS_EX_TOOLWINDOW};

// The start-up picture: a centred tool window whose hidden static gives the picture's place.
const DialogTemplate kSplash = {
    WS_POPUP | WS_BORDER | DS_CENTER | DS_SETFONT,
    0,
    0,
    247,
    172,
    "",
    {
        {int(IDC_SPLASH_PICTURE), "Static", "", 0, 0, 0, 247, 172, 0, true},
    },
    "ＭＳ Ｐゴシック",
    9,
    WS_EX_TOOLWINDOW};

}  // namespace

std::vector<ResourceEntry> DialogResources() {
  return {
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_SPLASH)), &kSplash, DWORD(sizeof kSplash)},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_AREA)), &kAreaDialog, DWORD(sizeof kAreaDialog)},
      {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_GROUP_PICKER)), &kGroupPicker, DWORD(sizeof kGroupPicker)},
  };
}

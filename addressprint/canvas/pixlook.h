// The picture viewer the canvas asks for an illustration. The outside viewer does not exist
// here: its stand-in is the layer's file dialog on the first album's folder. A picked bitmap
// reaches the picked callback as a packed DIB block, a placeable metafile as a block of its
// bytes; both are read with every size checked, and a damaged file is refused with a message
// and never reaches the callback.
#pragma once

#include "platform/base/types.h"

struct PixlookAlbum {
  const char* folder;  // null ends the list
  const char* name;
};

// The block belongs to the callback's side; the path is the picked file's.
using PixlookPickedProc = int (*)(HGLOBAL picture, const char* path, void* data);
using PixlookClosedProc = int (*)(int code, void* data);

// Runs the viewer modally on `owner`'s behalf; with `modal` 1 one pick ends it. 0 when it ran.
int OpenPixlook(HWND owner, const char* activeAlbum, const PixlookAlbum* albums, int modal, PixlookPickedProc picked,
                PixlookClosedProc closed, void* data);

// Shown when a picked file is not a picture that can be read whole.
inline constexpr char kDamagedIllustrationMessage[] = "選択されたファイルはイラストとして読み込めません。";

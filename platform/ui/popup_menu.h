// The Qt side of showing a menu handle, for the layer's own sources.
#pragma once

#include <QPoint>
#include <functional>

#include "platform/ui/ui_types.h"

class QMenu;

// Shows a menu at a screen point, aligned by the TPM_ flags, and waits in Qt's nested loop
// until it closes. Unless TPM_NONOTIFY is given, the owner gets WM_INITMENUPOPUP with `index`
// (the menu's position in the menu above) before the menu is built. `prepare` gets the built
// Qt menu before it is shown. Returns the chosen command id, 0 when nothing was chosen.
UINT RunPopupMenu(HMENU menu, UINT flags, QPoint at, HWND owner, int index,
                  const std::function<void(QMenu&)>& prepare = {});

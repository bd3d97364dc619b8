// The Qt side of the notification area, for the layer and its tests.
#pragma once

#include <QImage>
#include <QSystemTrayIcon>

#include "platform/ui/ui_types.h"

// The picture an icon shows; a null image when there is no such icon or it has none.
QImage NotifyIconImage(HWND window, UINT id);
// What the tray reports of a click on an icon, turned into the callback messages posted to
// its window (the mouse messages in lParam). False for no such icon or no callback message.
bool DeliverTrayActivation(HWND window, UINT id, QSystemTrayIcon::ActivationReason reason);

// The list view control ("SysListView32") in report view: its messages, styles and
// notifications are in list_view_messages.h, its pictures come from image lists
// (image_list.h). Notifications go to the parent as WM_NOTIFY.
#pragma once

#include "platform/ui/list_view_messages.h"

// Registers the class; RegisterStandardControls calls it.
void RegisterListViewClass();

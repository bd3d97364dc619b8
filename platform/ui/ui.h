// The window layer: windows, messages, painting and drawing.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/rect.h"
#include "platform/ui/timers.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"

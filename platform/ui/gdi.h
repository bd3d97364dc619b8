// The drawing interface: device contexts, objects, shapes, text and bitmaps.
#pragma once

#include "platform/ui/device_context.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_palette.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/metafile.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_paint.h"

// The class library the system's windows and dialogs derive from.
#pragma once

#include "platform/afx/cdialog.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cimagelist.h"
#include "platform/afx/cmenu.h"
#include "platform/afx/cpropertysheet.h"
#include "platform/afx/control_classes.h"
#include "platform/afx/collections.h"
#include "platform/afx/cstring.h"
#include "platform/afx/ctime.h"
#include "platform/afx/ctreectrl.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/geometry.h"
#include "platform/afx/message_map.h"

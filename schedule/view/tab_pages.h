// The child pages of the module's tabbed dialogs: children of the dialog, placed over its tab
// control's display area.
#pragma once

#include "platform/afx/afx.h"

// Centres the page, a child of the tab control's parent, in the tab's display area.
void CentrePageInTab(CTabCtrl& tabs, CWnd& page);

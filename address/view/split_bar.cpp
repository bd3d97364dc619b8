/*
 * Supplies the address view's rules and colours to the shared split bar and creates it at
 * construction; the destructor destroys a window still there.
 */
#include "address/view/split_bar.h"

#include "address/view/view_colours.h"
#include "platform/ui/ui.h"

CSplitBar::CSplitBar(CWnd* view, UINT command, int orientation) {
  SplitBarRules rules;
  rules.limitsBoundTheDistance = false;
  rules.reportsTheRawRelease = false;
  rules.barColour = &GetShadeColor;
  rules.lineColour = GetSysColor(COLOR_WINDOWTEXT);
  CreateBar(view, command, orientation, rules);
}

CSplitBar::~CSplitBar() {
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

#include "memo/view/splitter_bar.h"

#include "platform/ui/ui.h"

namespace {

COLORREF Grey(HDC) { return RGB(192, 192, 192); }

}  // namespace

BOOL CSplitterBar::Create(CWnd* parent, UINT commandId, BOOL horizontal) {
  SplitBarRules rules;
  rules.limitsBoundTheDistance = true;
  rules.reportsTheRawRelease = true;
  rules.barColour = &Grey;
  rules.lineColour = RGB(0, 0, 0);
  return CreateBar(parent, commandId, horizontal ? 1 : 0, rules);
}

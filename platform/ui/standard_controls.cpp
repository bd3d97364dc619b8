#include <mutex>

#include "platform/ui/animate_control.h"
#include "platform/ui/combo_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/up_down.h"

void RegisterStandardControls() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterButtonClass();
    RegisterStaticClasses();
    RegisterListBoxClass();
    RegisterComboBoxClass();
    RegisterComboListClass();
    RegisterEditClass();
    RegisterRichEditClass();
    RegisterListViewClass();
    RegisterTabControlClass();
    RegisterUpDownClass();
    RegisterScrollBarClass();
    RegisterTooltipClass();
    RegisterToolbarClass();
    RegisterTreeViewClass();
    RegisterAnimateClass();
  });
}

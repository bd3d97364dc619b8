#include <mutex>

#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/standard_control_classes.h"

void RegisterStandardControls() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterButtonClass();
    RegisterStaticClasses();
    RegisterListBoxClass();
    RegisterComboBoxClass();
    RegisterEditClass();
    RegisterListViewClass();
  });
}

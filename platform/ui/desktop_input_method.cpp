#include "platform/ui/desktop_input_method.h"

#include <QGuiApplication>
#include <optional>

#include "platform/ui/fcitx_input_method.h"
#include "platform/ui/ibus_input_method.h"
#include "platform/ui/input_context.h"
#include "platform/ui/message_queue.h"

namespace {

// The input method Qt's fields speak to: the one QT_IM_MODULE names; with none named, Fcitx 5
// where it runs, else IBus. Platforms that draw into memory have none.
std::unique_ptr<DesktopInputMethod> ChooseDesktopInputMethod() {
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") return nullptr;
  const QByteArray module = qgetenv("QT_IM_MODULE");
  if (module == "ibus") return ConnectIBus();
  if (module == "fcitx" || module == "fcitx5") return ConnectFcitx5();
  if (!module.isEmpty()) return nullptr;
  if (std::unique_ptr<DesktopInputMethod> fcitx = ConnectFcitx5()) return fcitx;
  return ConnectIBus();
}

struct DesktopHandover {
  bool chosen = false;
  std::unique_ptr<DesktopInputMethod> method;
  std::optional<DesktopInputState> handed;
  bool everHanded = false;
};

DesktopHandover& Handover() {
  static DesktopHandover handover;
  return handover;
}

}  // namespace

namespace {

// The handover with its input method chosen on first use.
DesktopHandover& ChosenHandover() {
  DesktopHandover& handover = Handover();
  if (!handover.chosen) {
    handover.chosen = true;
    handover.method = ChooseDesktopInputMethod();
    // Its connection ends with the application, before Qt's D-Bus does.
    qAddPostRoutine([] { Handover() = DesktopHandover{}; });
  }
  return handover;
}

}  // namespace

bool DesktopInputMethodFollowsContext() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || !OnQtThread()) return true;
  const DesktopHandover& handover = ChosenHandover();
  return !handover.method || handover.everHanded;
}

void BringDesktopInputMethodInLine() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || !OnQtThread()) return;
  DesktopHandover& handover = ChosenHandover();
  if (!handover.method) return;
  std::shared_ptr<InputContext> context = ThreadInputContext();
  DesktopInputState wanted{context->Composes(), context->conversion};
  if (handover.handed == wanted) return;
  // Not answered: tried again at the next change rather than taken as done.
  if (handover.method->Apply(wanted)) handover.handed = wanted;
  else handover.handed.reset();
  handover.everHanded = true;
}

void HandDesktopInputMethodAgain() {
  if (!Handover().everHanded) return;
  Handover().handed.reset();
  BringDesktopInputMethodInLine();
}

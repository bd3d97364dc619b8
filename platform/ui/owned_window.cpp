#include "platform/ui/owned_window.h"

#include <QWidget>
#include <QWindow>

void StayAboveOwner(QWidget* owned, QWidget* owner) {
  if (owned == nullptr || owner == nullptr) return;
  owner = owner->window();
  owned->winId();  // makes the Qt windows, which carry the relation
  owner->winId();
  owned->windowHandle()->setTransientParent(owner->windowHandle());
}

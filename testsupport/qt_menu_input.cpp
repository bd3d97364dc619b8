#include "testsupport/qt_menu_input.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "platform/base/text_encoding.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"
#include "testsupport/qt_input.h"

namespace {

void Record(QMenu& menu, std::vector<ShownMenuItem>& shown) {
  QImage image = menu.grab().toImage();
  for (QAction* action : menu.actions()) {
    ShownMenuItem item;
    item.text = Utf8ToCp932(action->text().toStdString());
    item.separator = action->isSeparator();
    item.enabled = action->isEnabled();
    item.checked = action->isChecked();
    item.subMenu = action->menu() != nullptr;
    QRect area = menu.actionGeometry(action);
    item.width = area.width();
    item.height = area.height();
    QPoint corner = menu.mapToGlobal(area.topLeft());
    item.onScreen = POINT{corner.x(), corner.y()};
    QPoint centre = area.center() * image.devicePixelRatio();
    if (image.valid(centre)) {
      QColor c = image.pixelColor(centre);
      item.centre = COLORREF(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
    shown.push_back(item);
  }
}

void Click(QMenu& menu, QAction* action) {
  QPoint at = menu.actionGeometry(action).center();
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(menu.mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&menu, &move);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(menu.mapToGlobal(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&menu, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(menu.mapToGlobal(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&menu, &release);
}

}  // namespace

void PickInNextPopupMenu(int position, MenuPick how, std::vector<ShownMenuItem>* shown) {
  PickInNextPopupMenu(std::vector<int>{position}, how, shown);
}

void PickInNextPopupMenu(const std::vector<int>& path, MenuPick how, std::vector<ShownMenuItem>* shown,
                         const std::string& snapshot) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, path, how, shown, snapshot] {
    QPointer<QMenu> top = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (top == nullptr) return;
    timer->stop();
    timer->deleteLater();
    QPointer<QMenu> menu = top;
    QAction* chosen = nullptr;
    for (size_t step = 0; step < path.size() && menu != nullptr; ++step) {
      QList<QAction*> actions = menu->actions();
      int position = path[step];
      chosen = position >= 0 && position < actions.size() ? actions[position] : nullptr;
      if (chosen != nullptr) menu->setActiveAction(chosen);
      if (step + 1 == path.size() || chosen == nullptr || chosen->menu() == nullptr) break;
      QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &right);
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      chosen = nullptr;
    }
    if (menu == nullptr) return;
    if (shown != nullptr) Record(*menu, *shown);
    const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
    if (!snapshot.empty() && folder != nullptr && *folder != '\0') {
      menu->grab().toImage().save(QString::fromStdString(std::string(folder) + "/" + snapshot + ".png"));
    }
    if (chosen != nullptr && how == MenuPick::Enter) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &press);
    } else if (chosen != nullptr && how == MenuPick::Click) {
      Click(*menu, chosen);
    }
    if (top == nullptr || !top->isVisible()) return;
    // Nothing was picked: every open level closes, the deepest first.
    while (QWidget* open = QApplication::activePopupWidget()) {
      open->close();
      if (open == top) break;
    }
  });
  timer->start();
}

void OnNextPopupMenu(std::function<void()> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    if (QApplication::activePopupWidget() == nullptr) return;
    timer->stop();
    timer->deleteLater();
    act();
  });
  timer->start();
}

namespace {

class FirstWorkOfPopup : public QObject {
 public:
  explicit FirstWorkOfPopup(std::function<void()> act) : act_(std::move(act)) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() != QEvent::MetaCall || receiver != QApplication::activePopupWidget()) return false;
    qApp->removeEventFilter(this);
    deleteLater();
    act_();
    return false;
  }

 private:
  std::function<void()> act_;
};

}  // namespace

void OnNextPopupMenuFirstWork(std::function<void()> act) { new FirstWorkOfPopup(std::move(act)); }

void PressKeySteps(std::vector<KeyStep> steps, bool* done, bool* stuck) {
  *done = false;
  *stuck = false;
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto next = std::make_shared<size_t>(0);
  auto waited = std::make_shared<int>(0);  // ticks since the last keys
  QObject::connect(timer, &QTimer::timeout, [timer, steps, done, stuck, next, waited] {
    bool menuOpen = QApplication::activePopupWidget() != nullptr;
    if (++*waited > 2000) {
      *stuck = true;
      while (QWidget* open = QApplication::activePopupWidget()) open->close();
      PressKeyAsUser(VK_ESCAPE);
    } else if (*next < steps.size()) {
      if ((steps[*next].shows == Shows::Menu) == menuOpen) {
        *waited = 0;
        steps[(*next)++].press();
      }
      return;
    } else if (menuOpen) {
      return;
    }
    *done = true;
    timer->stop();
    timer->deleteLater();
    PostMessageA(0, WM_NULL, 0, 0);
  });
  timer->start();
}

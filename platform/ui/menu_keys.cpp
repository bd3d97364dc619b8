#include "platform/ui/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/base/message_box.h"
#include "platform/ui/control_support.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_widget.h"
#include "platform/ui/window_tree.h"

namespace {

// How the keyboard left a title's menu without choosing.
enum class BarKey { None, Left, Right, Escape, Leave };

Qt::KeyboardModifiers QtModifiers(BYTE held) {
  Qt::KeyboardModifiers modifiers;
  if (held & kShiftDown) modifiers |= Qt::ShiftModifier;
  if (held & kControlDown) modifiers |= Qt::ControlModifier;
  if (held & kAltDown) modifiers |= Qt::AltModifier;
  return modifiers;
}

// Keys typed before the menu is up wait in the queue for the windows; they are the menu's, as
// they would have been had it opened at once. They are taken out as the menu opens (before
// the queue would hand them to the windows) and given to it once it shows; what is left when
// it closes goes back to the front of the queue, for the windows.
class KeysTypedAhead {
 public:
  KeysTypedAhead() {
    std::lock_guard guard(queue_->lock);
    for (auto it = queue_->posted.begin(); it != queue_->posted.end();) {
      if (it->msg.message >= WM_KEYFIRST && it->msg.message <= WM_KEYLAST) {
        keys_.push_back(std::move(*it));
        it = queue_->posted.erase(it);
      } else {
        ++it;
      }
    }
  }
  ~KeysTypedAhead() {
    std::lock_guard guard(queue_->lock);
    queue_->posted.insert(queue_->posted.begin(), keys_.begin(), keys_.end());
  }
  KeysTypedAhead(const KeysTypedAhead&) = delete;
  KeysTypedAhead& operator=(const KeysTypedAhead&) = delete;

  // Presses the keys in the open menu, one after another while it stays open.
  void HandToMenu() {
    while (!keys_.empty()) {
      QWidget* open = QApplication::activePopupWidget();
      if (open == nullptr) return;
      QueuedMessage key = std::move(keys_.front());
      keys_.pop_front();
      bool down = key.msg.message == WM_KEYDOWN || key.msg.message == WM_SYSKEYDOWN;
      int qtKey = down ? QtKeyOfVirtualKey(UINT(key.msg.wParam)) : 0;
      if (qtKey == 0) continue;
      QKeyEvent press(QEvent::KeyPress, qtKey, QtModifiers(key.modifiers), QtText(key.text));
      QCoreApplication::sendEvent(open, &press);
    }
  }

 private:
  std::shared_ptr<ThreadQueue> queue_ = CurrentThreadQueue();
  std::deque<QueuedMessage> keys_;
};

// A menu the keyboard opens starts on its first item that can be chosen, as Down would make
// it (a sub-menu there stays closed), and takes the keys typed ahead. That is done once the menu
// shows, or at its first key if that comes sooner: a key the user presses on the fresh menu
// acts from the first item, after the keys typed before it.
class KeyboardStart {
 public:
  explicit KeyboardStart(QMenu& menu) : menu_(menu) {}
  void Run() {
    if (done_) return;
    done_ = true;
    if (menu_.activeAction() == nullptr) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(&menu_, &down);
    }
    ahead_.HandToMenu();
  }

 private:
  QMenu& menu_;
  KeysTypedAhead ahead_;
  bool done_ = false;
};

std::shared_ptr<KeyboardStart> StartFromTheKeyboard(QMenu& menu) {
  auto start = std::make_shared<KeyboardStart>(menu);
  QTimer::singleShot(0, &menu, [start] { start->Run(); });
  return start;
}

// Watches the keys of a title's menu while it is open: Left on its top level and Right where
// the current item opens no sub-menu move to the title beside it, Escape on the top level
// goes back to the bar, Alt and F10 leave the menus. The rest is the Qt menu's own (Up, Down,
// Enter, access keys, the sub-menus). A menu the keyboard opened is started before its first key.
class TitleMenuKeys : public QObject {
 public:
  TitleMenuKeys(QMenu& top, BarKey* key, std::weak_ptr<KeyboardStart> start)
      : QObject(&top), top_(top), key_(key), start_(std::move(start)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (open == nullptr) return false;
    if (std::shared_ptr<KeyboardStart> start = open == &top_ ? start_.lock() : nullptr) {
      start_.reset();
      start->Run();
      // The keys typed ahead may have moved on to a sub-menu or closed the menu.
      open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (open == nullptr) return false;
    }
    switch (static_cast<QKeyEvent*>(e)->key()) {
      case Qt::Key_Left:
        return open == &top_ && Leave(BarKey::Left);
      case Qt::Key_Right: {
        QAction* current = open->activeAction();
        if (current != nullptr && current->menu() != nullptr && current->isEnabled()) return false;
        return Leave(BarKey::Right);
      }
      case Qt::Key_Escape:
        if (open == &top_) *key_ = BarKey::Escape;
        return false;
      case Qt::Key_Alt:
      case Qt::Key_F10:
        return Leave(BarKey::Leave);
      default:
        return false;
    }
  }

 private:
  bool Leave(BarKey key) {
    *key_ = key;
    // Every open level closes, the deepest first.
    while (QWidget* open = QApplication::activePopupWidget()) {
      open->close();
      if (open == &top_) break;
    }
    return true;
  }

  QMenu& top_;
  BarKey* key_;
  std::weak_ptr<KeyboardStart> start_;  // held by the start's own call until it has run
};

bool IsButtonMessage(UINT message) {
  return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
}

bool IsTitleEnabled(HMENU bar, int position) {
  UINT state = GetMenuState(bar, UINT(position), MF_BYPOSITION);
  return state != UINT(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

// The bar is selected and no menu is open: the keys move the selection until a title is to be
// opened (true) or the bar is left (false). The keys go nowhere else meanwhile; a mouse button
// leaves the bar and does what it does.
bool ChooseTitle(HWND frame, HMENU bar, int& position) {
  bool leaving = false;  // Alt or F10 went down: their release leaves the bar
  for (;;) {
    SelectMenuBarTitle(frame, position);
    MSG msg;
    if (!GetMessageA(&msg, 0, 0, 0)) {
      PostQuitMessage(int(msg.wParam));
      return false;
    }
    if (!IsWindow(frame) || GetMenu(frame) != bar) return false;
    int count = GetMenuItemCount(bar);
    if (IsButtonMessage(msg.message)) {
      SelectMenuBarTitle(frame, -1);
      DispatchMessageA(&msg);
      return false;
    }
    if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
      if (leaving && (msg.wParam == VK_MENU || msg.wParam == VK_F10)) return false;
      continue;
    }
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) continue;
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
      DispatchMessageA(&msg);
      continue;
    }
    UINT key = UINT(msg.wParam);
    if (key == VK_LEFT) position = (position + count - 1) % count;
    if (key == VK_RIGHT) position = (position + 1) % count;
    if (key == VK_DOWN || key == VK_UP || key == VK_RETURN) return true;
    if (key == VK_ESCAPE) return false;
    if (key == VK_MENU || key == VK_F10) leaving = true;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
      int found = MenuBarItemOfKey(bar, char(key));
      if (found >= 0) {
        position = found;
        return true;
      }
      MessageBeep(0);
    }
  }
}

// Runs the frame's bar from the keyboard: from the title at `position`, its menu open or the
// bar only selected; `pointer` names the title when the pointer opened it.
void RunMenuBar(HWND frame, int position, bool open, TitleSwitch pointer = {}) {
  HMENU bar = GetMenu(frame);
  SendMessageA(frame, WM_INITMENU, WPARAM(bar), 0);
  while (IsWindow(frame) && GetMenu(frame) == bar && position < GetMenuItemCount(bar)) {
    if (!open && !ChooseTitle(frame, bar, position)) break;
    // A disabled title is selected, never opened.
    open = IsTitleEnabled(bar, position);
    if (!open) continue;
    SelectMenuBarTitle(frame, -1);
    BarKey key = BarKey::None;
    const bool byMouse = pointer.to >= 0;
    if (!byMouse) pointer.pressed = true;  // opened by a key: a press on its title closes it
    UINT id = RunMenuBarTitle(
        frame, position,
        [&key, byMouse](QMenu& menu) {
          std::shared_ptr<KeyboardStart> start = byMouse ? nullptr : StartFromTheKeyboard(menu);
          new TitleMenuKeys(menu, &key, start);
        },
        &pointer);
    if (id != 0) {
      PostMessageA(frame, WM_COMMAND, MAKEWPARAM(int(id), 0), 0);
      break;
    }
    // The pointer went on to another title: its menu opens as the mouse opens it.
    if (pointer.to >= 0) {
      position = pointer.to;
      continue;
    }
    int count = GetMenuItemCount(bar);
    if (key == BarKey::Left) position = (position + count - 1) % count;
    else if (key == BarKey::Right) position = (position + 1) % count;
    else if (key == BarKey::Escape) open = false;
    else break;  // Alt, F10, or a click elsewhere
  }
  SelectMenuBarTitle(frame, -1);
}

}  // namespace

void OpenMenuBarTitleByPointer(HWND frame, int position) {
  HMENU bar = GetMenu(frame);
  if (bar == 0 || position < 0 || position >= GetMenuItemCount(bar) || !IsTitleEnabled(bar, position)) return;
  RunMenuBar(frame, position, true, TitleSwitch{position, true});
}

bool IsMenuKeyMessage(UINT message, WPARAM wParam) {
  if (message == WM_SYSCOMMAND) return (wParam & 0xFFF0) == SC_KEYMENU;
  return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

LRESULT DefMenuKeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND root = GetAncestor(hwnd, GA_ROOT);
  switch (message) {
    case WM_SYSKEYDOWN:
      // Posted: the window may go while its key is still being handled.
      if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29))) PostMessageA(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && GetKeyState(VK_SHIFT) >= 0) {
        SendMessageA(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      if (wParam > ' ' && wParam < 0x80) SendMessageA(root, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
      return 0;
    default:
      break;
  }
  HMENU bar = GetMenu(hwnd);
  if (bar == 0 || GetMenuItemCount(bar) <= 0) {
    if (lParam != 0) MessageBeep(0);
    return 0;
  }
  if (lParam == 0) {
    RunMenuBar(hwnd, 0, false);
    return 0;
  }
  int position = MenuBarItemOfKey(bar, char(lParam));
  if (position < 0) {
    MessageBeep(0);
    return 0;
  }
  RunMenuBar(hwnd, position, true);
  return 0;
}

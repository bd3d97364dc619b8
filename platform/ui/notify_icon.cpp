#include "platform/ui/notify_icon.h"

#include <QApplication>
#include <QPointer>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/icon_object.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/notify_icon_tray.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"

namespace {

using IconKey = std::pair<HWND, UINT>;

// The image is null until a call gives one with NIF_ICON. The tray pointer is null before the GUI
// thread has made the tray icon, and turns null by itself if Qt deletes that object.
struct Icon {
  UINT callbackMessage = 0;
  QImage image;
  std::string tip;
  QPointer<QSystemTrayIcon> tray;  // the desktop's icon; made and changed on the GUI thread
};

// The lock guards the map and the icons in it; the two flags are atomic and are read without it.
struct Area {
  std::mutex lock;
  std::map<IconKey, Icon> icons;
  std::atomic<bool> standIn{false};
  std::atomic<bool> loggedNoTray{false};
};

// Never deleted, so a call that comes late in the program's end still finds the lock and the map.
Area& TheArea() {
  static auto* area = new Area;
  return *area;
}

bool TrayAvailable() {
  Area& area = TheArea();
  if (area.standIn) return true;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
      QSystemTrayIcon::isSystemTrayAvailable()) {
    return true;
  }
  // exchange returns the old value, so just one caller prints the line, even when several threads
  // get here together.
  if (!area.loggedNoTray.exchange(true)) {
    std::fprintf(stderr, "notification area: the desktop has none; notification icons are not shown\n");
  }
  return false;
}

// Runs `work` on the GUI thread: at once there, else queued (the mail callbacks change the
// icon from worker threads).
template <class Work>
void OnGuiThread(Work work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  if (OnQtThread()) {
    work();
  } else {
    // The queued call keeps its own copy of `work` and runs when the GUI thread's event loop
    // reaches it, so `work` must not hold references to the caller's locals.
    QMetaObject::invokeMethod(app, work, Qt::QueuedConnection);
  }
}

// Brings the desktop's icon in line with what the area holds for `key` (made, changed, or
// taken away when the area holds nothing for it any more).
void ShowOnDesktop(IconKey key) {
  Area& area = TheArea();
  if (area.standIn) return;
  OnGuiThread([key] {
    // The work carries the key, not the icon, and looks it up when it runs. An icon deleted in the
    // meantime is then not made, and one changed several times shows its latest state.
    Area& area = TheArea();
    std::unique_lock guard(area.lock);
    auto it = area.icons.find(key);
    if (it == area.icons.end()) return;
    Icon& icon = it->second;
    if (icon.tray.isNull()) {
      icon.tray = new QSystemTrayIcon(QCoreApplication::instance());
      QObject::connect(icon.tray.data(), &QSystemTrayIcon::activated,
                       [key](QSystemTrayIcon::ActivationReason reason) {
                         DeliverTrayActivation(key.first, key.second, reason);
                       });
    }
    icon.tray->setIcon(QIcon(QPixmap::fromImage(icon.image)));
    icon.tray->setToolTip(QString::fromStdString(Cp932ToUtf8(icon.tip)));
    icon.tray->show();
  });
}

// The pointer is tested again inside the work because the tray icon may go while the work is
// queued. deleteLater is needed since this can run from within the tray icon's own activated
// signal, by way of DeliverTrayActivation.
void RemoveFromDesktop(QPointer<QSystemTrayIcon> tray) {
  if (tray.isNull()) return;
  OnGuiThread([tray] {
    if (tray.isNull()) return;
    tray->hide();
    tray->deleteLater();
  });
}

// A field whose flag is missing keeps its old value: a NIM_MODIFY with only NIF_TIP leaves the
// message and the image alone. The caller holds the area's lock. A tip that fills all 64 bytes
// with no terminator is cut to 63.
void Apply(Icon& icon, const NOTIFYICONDATAA& data) {
  if (data.uFlags & NIF_MESSAGE) icon.callbackMessage = data.uCallbackMessage;
  if (data.uFlags & NIF_ICON) icon.image = IconImageOf(data.hIcon);
  if (data.uFlags & NIF_TIP) icon.tip.assign(data.szTip, strnlen(data.szTip, sizeof data.szTip - 1));
}

}  // namespace

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data) {
  if (data == nullptr || message > NIM_DELETE) return FailWith(ERROR_INVALID_PARAMETER);
  Area& area = TheArea();
  const IconKey key{data->hWnd, data->uID};
  switch (message) {
    case NIM_ADD: {
      if (!IsWindow(data->hWnd)) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
      if (!TrayAvailable()) return FALSE;
      {
        std::lock_guard guard(area.lock);
        if (area.icons.count(key) != 0) return FailWith(ERROR_INVALID_PARAMETER);
        Apply(area.icons[key], *data);
      }
      // Called after the guard's block has ended: on the GUI thread ShowOnDesktop does its work at
      // once and takes the same lock, which is not recursive.
      ShowOnDesktop(key);
      return TRUE;
    }
    case NIM_MODIFY: {
      {
        std::lock_guard guard(area.lock);
        auto it = area.icons.find(key);
        if (it == area.icons.end()) return FailWith(ERROR_INVALID_PARAMETER);
        Apply(it->second, *data);
      }
      ShowOnDesktop(key);
      return TRUE;
    }
    default: {
      QPointer<QSystemTrayIcon> tray;
      {
        std::lock_guard guard(area.lock);
        auto it = area.icons.find(key);
        if (it == area.icons.end()) return FailWith(ERROR_INVALID_PARAMETER);
        // Erasing the entry does not delete the Qt object, so its pointer is copied out first for
        // RemoveFromDesktop.
        tray = it->second.tray;
        area.icons.erase(it);
      }
      RemoveFromDesktop(tray);
      return TRUE;
    }
  }
}

bool GetNotifyIconState(HWND window, UINT id, NotifyIconState* state) {
  Area& area = TheArea();
  std::lock_guard guard(area.lock);
  auto it = area.icons.find({window, id});
  if (it == area.icons.end() || state == nullptr) return false;
  const Icon& icon = it->second;
  state->callbackMessage = icon.callbackMessage;
  state->iconSize = SIZE{icon.image.width(), icon.image.height()};
  state->tip = icon.tip;
  state->onDesktop = !icon.tray.isNull();
  return true;
}

bool UseStandInNotificationArea(bool on) { return TheArea().standIn.exchange(on); }

QImage NotifyIconImage(HWND window, UINT id) {
  Area& area = TheArea();
  std::lock_guard guard(area.lock);
  auto it = area.icons.find({window, id});
  return it != area.icons.end() ? it->second.image : QImage();
}

bool DeliverTrayActivation(HWND window, UINT id, QSystemTrayIcon::ActivationReason reason) {
  UINT callbackMessage;
  QPointer<QSystemTrayIcon> gone;
  {
    Area& area = TheArea();
    std::lock_guard guard(area.lock);
    auto it = area.icons.find({window, id});
    if (it == area.icons.end()) return false;
    if (!IsWindow(window)) {
      // Its window went without taking the icon away: the icon goes now, as the shell drops
      // such an icon when the pointer comes to it.
      gone = it->second.tray;
      area.icons.erase(it);
      // Zero also stands for an icon without a callback message, so both cases leave by the same
      // return below, after the stale icon is removed.
      callbackMessage = 0;
    } else {
      callbackMessage = it->second.callbackMessage;
    }
  }
  if (gone) RemoveFromDesktop(gone);
  if (callbackMessage == 0) return false;
  // The mouse messages the shell sends for each kind of click (a double click follows the
  // first click's down and up).
  UINT down, up;
  switch (reason) {
    case QSystemTrayIcon::Trigger: down = WM_LBUTTONDOWN; up = WM_LBUTTONUP; break;
    case QSystemTrayIcon::DoubleClick: down = WM_LBUTTONDBLCLK; up = WM_LBUTTONUP; break;
    case QSystemTrayIcon::Context: down = WM_RBUTTONDOWN; up = WM_RBUTTONUP; break;
    case QSystemTrayIcon::MiddleClick: down = WM_MBUTTONDOWN; up = WM_MBUTTONUP; break;
    default: return false;
  }
  // Both messages are posted, so the window handles them later from its queue and not inside Qt's
  // signal. A plain click on icon 7 gives wParam 7 twice, with WM_LBUTTONDOWN and then
  // WM_LBUTTONUP in lParam.
  PostMessageA(window, callbackMessage, WPARAM(id), LPARAM(down));
  PostMessageA(window, callbackMessage, WPARAM(id), LPARAM(up));
  return true;
}

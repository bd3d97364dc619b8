#include "platform/ui/session_end.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <vector>

#include "platform/ui/message_loop.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"

void WatchSessionEnd() {
  static QPointer<QGuiApplication> watched;
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr || watched == application) return;
  watched = application;
  QObject::connect(application, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
    // A window that asks the user (save changes?) needs the manager's leave to show a dialog;
    // without it the windows are asked all the same, and a refusal cannot stop the session.
    bool mayRefuse = manager.allowsInteraction();
    if (!QueryEndSession() && mayRefuse) manager.cancel();
    manager.release();
  });
}

bool QueryEndSession() {
  std::vector<HWND> asked;
  bool ending = true;
  for (const std::shared_ptr<Window>& window : AllWindowObjects()) {
    if (window->parent != 0 || window->destroying) continue;
    asked.push_back(window->hwnd);
    if (!SendMessageA(window->hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)) {
      ending = false;
      break;
    }
  }
  for (HWND hwnd : asked) {
    if (FindWindowObject(hwnd)) SendMessageA(hwnd, WM_ENDSESSION, ending ? TRUE : FALSE, ENDSESSION_LOGOFF);
  }
  return ending;
}

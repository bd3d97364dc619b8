#include "platform/ui/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/message_queue.h"

bool DesktopClipboardReachable() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app != nullptr && OnQtThread();
}

bool DesktopClipboardIsTheSystems() {
  QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::string DesktopClipboardText() {
  return QGuiApplication::clipboard()->text().toUtf8().toStdString();
}

void SetDesktopClipboardText(const std::string& utf8) {
  if (utf8.empty()) {
    QGuiApplication::clipboard()->clear();
  } else {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  }
}

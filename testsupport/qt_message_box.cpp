#include "testsupport/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

#include "platform/base/text_encoding.h"

void PressNextQtMessageBoxButton(int button, std::string* caption, std::string* text, const char* snapshot) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, button, caption, text, snapshot] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      if (caption != nullptr) *caption = Utf8ToCp932(box->windowTitle().toStdString());
      if (text != nullptr) *text = Utf8ToCp932(box->text().toStdString());
      const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
      if (snapshot != nullptr && folder != nullptr)
        box->grab().save(QString::fromUtf8(folder) + "/" + QString::fromUtf8(snapshot) + ".png");
      for (QAbstractButton* b : box->buttons()) {
        if (b->property("vrnButtonId").toInt() == button) b->click();
      }
      timer->stop();
      timer->deleteLater();
      return;
    }
  });
  timer->start();
}

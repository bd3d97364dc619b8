#include "testsupport/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/base/text_encoding.h"

void PressNextQtMessageBoxButton(int button, std::string* caption, std::string* text) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, button, caption, text] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      if (caption != nullptr) *caption = Utf8ToCp932(box->windowTitle().toStdString());
      if (text != nullptr) *text = Utf8ToCp932(box->text().toStdString());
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

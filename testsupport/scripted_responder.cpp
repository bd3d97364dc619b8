#include "testsupport/scripted_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/base/text_encoding.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_tree.h"

ScriptedResponder::ScriptedResponder() {
  previous_ = SetMessageBoxResponder([this](const MessageBoxQuestion& question) {
    questions_.push_back(question);
    HWND top = question.owner != 0 ? GetAncestor(question.owner, GA_ROOT) : 0;
    ownerEnabled_.push_back(top != 0 && IsWindowEnabled(top));
    if (answers_.empty()) return DefaultMessageBoxAnswer(question.type);
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

ScriptedResponder::~ScriptedResponder() { SetMessageBoxResponder(std::move(previous_)); }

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

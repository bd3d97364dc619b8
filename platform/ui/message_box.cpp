#include "platform/ui/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_lifetime.h"

namespace {

std::vector<int> ButtonsOf(UINT type) {
  int buttons[3];
  int n = MessageBoxButtons(type, buttons);
  return std::vector<int>(buttons, buttons + n);
}

QMessageBox::StandardButton QtButtonOf(int id) {
  switch (id) {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

// Button texts as a Japanese system shows them.
QString LabelOf(int id) {
  switch (id) {
    case IDCANCEL: return QStringLiteral(u"キャンセル");
    case IDABORT: return QStringLiteral(u"中止(&A)");
    case IDRETRY: return QStringLiteral(u"再試行(&R)");
    case IDIGNORE: return QStringLiteral(u"無視(&I)");
    case IDYES: return QStringLiteral(u"はい(&Y)");
    case IDNO: return QStringLiteral(u"いいえ(&N)");
    default: return QStringLiteral("OK");
  }
}

bool HasDisplay() {
  if (QGuiApplication::instance() == nullptr) return false;
  QString platform = QGuiApplication::platformName();
  return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

}  // namespace

int QtQuestionResponder::Answer(const MessageBoxRequest& question) {
  EnsureApplication();
  QMessageBox box;
  box.setWindowTitle(QtText(question.caption));
  box.setText(QtText(question.text));
  switch (question.type & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  std::vector<int> ids = ButtonsOf(question.type);
  std::vector<QAbstractButton*> buttons;
  for (int id : ids) {
    QPushButton* button = box.addButton(QtButtonOf(id));
    button->setText(LabelOf(id));
    button->setProperty("vrnButtonId", id);
    buttons.push_back(button);
  }
  size_t defaultIndex = std::min<size_t>((question.type & MB_DEFMASK) >> 8, ids.size() - 1);
  box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex]));
  // Escape and the close button mean Cancel where there is one, OK on a lone OK button.
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == IDCANCEL || ids.size() == 1) box.setEscapeButton(buttons[i]);
  }
  if (question.type & (MB_TOPMOST | MB_SYSTEMMODAL)) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  {
    ModalOwner owner(question.owner);
    box.exec();
    box.hide();  // gone before the owner takes the activation back
  }
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return ids.size() == 1 ? IDOK : IDCANCEL;
  return clicked->property("vrnButtonId").toInt();
}

void QtQuestionResponder::Beep(UINT) { QApplication::beep(); }

void InstallQtQuestionResponder() {
  if (GetQuestionResponder() != nullptr || !HasDisplay()) return;
  static QtQuestionResponder responder;
  SetQuestionResponder(&responder);
}

#include "platform/ui/tests/qt_dialog_answers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "platform/base/text_encoding.h"

namespace {

// Calls `answer` with the active modal dialog of type T once there is one.
template <typename T, typename F>
void WhenOpen(F answer) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    answer(dialog);
  });
  timer->start();
}

std::string Cp932(const QString& text) { return Utf8ToCp932(text.toStdString()); }

void NoteFileDialog(QFileDialog* dialog, QtDialogSeen* seen) {
  seen->title = Cp932(dialog->windowTitle());
  for (const QString& filter : dialog->nameFilters()) seen->filters.push_back(Cp932(filter));
  seen->folder = dialog->directory().absolutePath().toStdString();
  seen->save = dialog->acceptMode() == QFileDialog::AcceptSave;
  seen->enabled = dialog->isEnabled();
  seen->done = true;
}

}  // namespace

void AnswerNextQtFileDialog(const std::string& path, QtDialogSeen* seen) {
  WhenOpen<QFileDialog>([path, seen](QFileDialog* dialog) {
    NoteFileDialog(dialog, seen);
    if (path.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides QDialog's public accept
  });
}

void TypeNameInNextQtFileDialog(const std::string& name, QtDialogSeen* seen) {
  WhenOpen<QFileDialog>([name, seen](QFileDialog* dialog) {
    NoteFileDialog(dialog, seen);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (edit == nullptr || buttons == nullptr) {
      dialog->reject();
      return;
    }
    edit->setFocus();
    // The desktop's input method hands its text only to a widget that says it takes it.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(edit, &query);
    seen->nameTakesInputMethod = query.value(Qt::ImEnabled).toBool();
    if (seen->nameTakesInputMethod) {
      QInputMethodEvent commit;
      commit.setCommitString(QString::fromStdString(name));
      QCoreApplication::sendEvent(edit, &commit);
    }
    // What the user sees before pressing, kept beside the windows' snapshots.
    if (const char* folder = std::getenv("VRN_SNAPSHOT_DIR"); folder != nullptr && folder[0] != '\0') {
      dialog->grab().save(QString::fromStdString(std::string(folder) + "/qt_file_dialog_typed_name.png"));
    }
    QPushButton* press = buttons->button(seen->save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    if (press != nullptr && press->isEnabled()) press->click();
    if (dialog->isVisible()) dialog->reject();
  });
}

void AnswerNextQtColorDialog(COLORREF color, bool accept, int slot, COLORREF custom) {
  WhenOpen<QColorDialog>([=](QColorDialog* dialog) {
    QColorDialog::setCustomColor(slot, QColor(GetRValue(custom), GetGValue(custom), GetBValue(custom)));
    if (!accept) {
      dialog->reject();
      return;
    }
    dialog->setCurrentColor(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    dialog->accept();
  });
}

void LookAtNextQtDialog(std::function<void(QDialog*)> look) {
  WhenOpen<QDialog>([look](QDialog* dialog) {
    look(dialog);
    dialog->reject();
  });
}

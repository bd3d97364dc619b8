#include "platform/ui/tests/qt_dialog_answers.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTimer>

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

}  // namespace

void AnswerNextQtFileDialog(const std::string& path, QtDialogSeen* seen) {
  WhenOpen<QFileDialog>([path, seen](QFileDialog* dialog) {
    seen->title = Cp932(dialog->windowTitle());
    for (const QString& filter : dialog->nameFilters()) seen->filters.push_back(Cp932(filter));
    seen->folder = dialog->directory().absolutePath().toStdString();
    seen->save = dialog->acceptMode() == QFileDialog::AcceptSave;
    seen->enabled = dialog->isEnabled();
    seen->done = true;
    if (path.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides QDialog's public accept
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

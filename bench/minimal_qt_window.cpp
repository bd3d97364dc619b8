// The yardstick of the start-up benchmark: a Qt Widgets program that shows one window and,
// like the main program, leaves a file named by VRN_FIRST_PAINT_FILE once it has painted.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(214, 222, 232));
    if (painted_) return;
    painted_ = true;
    if (const char* marker = std::getenv("VRN_FIRST_PAINT_FILE")) {
      QFile file(QString::fromLocal8Bit(marker));
      file.open(QIODevice::WriteOnly);
    }
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Window window;
  window.resize(796, 796);
  window.show();
  return application.exec();
}

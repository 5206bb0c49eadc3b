// The yardstick of the start-up benchmark: a bare Qt main window of the game's size that paints
// one black frame, started and probed as the game is.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

#include "platform/StartupProbe.h"

namespace {

class Face : public QWidget {
 public:
  Face() { setFixedSize(611, 441); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::black);
    velmora::ReportFirstPaintIfProbed();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new Face);
  window.show();
  return app.exec();
}

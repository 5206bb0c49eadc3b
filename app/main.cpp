// The program's entry: the application, the game, and the main window until it closes.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}

/*
 * Polls for the modal widget from a timer, because exec() blocks its caller but runs an event loop
 * in which the timer still fires.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace velmora::testing {

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
  auto timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      // Stopped before the action, which may run a nested event loop where another tick would act
      // again; deleteLater spares the timer while its own lambda runs.
      timer->stop();
      timer->deleteLater();
      action(modal);
    } else if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

bool ClickButton(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    // text() returns a copy, so the button keeps its '&'.
    if (button->text().remove(QLatin1Char('&')) == text) {
      button->click();
      return true;
    }
  }
  return false;
}

void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace velmora::testing

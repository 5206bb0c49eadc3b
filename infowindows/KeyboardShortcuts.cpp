// The keyboard overview: one row per key of the key table, in its order, and an OK button.
#include "KeyboardShortcuts.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "windowkit/KeyTable.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

KeyboardShortcuts::KeyboardShortcuts(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Keyboard Shortcuts"));
  const std::span<const KeyBinding> rows = KeyBindings();
  Table1 = new QTableWidget(static_cast<int>(rows.size()), 3, this);
  Table1->setHorizontalHeaderLabels({tr("Window"), tr("Keys"), tr("What they do")});
  Table1->verticalHeader()->hide();
  Table1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table1->setSelectionMode(QAbstractItemView::SingleSelection);
  Table1->setWordWrap(false);
  // Tab leaves the list for OK; the arrows move within it.
  Table1->setTabKeyNavigation(false);
  int row = 0;
  for (const KeyBinding& binding : rows) {
    Table1->setItem(row, 0, new QTableWidgetItem(WindowText(binding)));
    Table1->setItem(row, 1, new QTableWidgetItem(KeysText(binding)));
    Table1->setItem(row, 2, new QTableWidgetItem(ActionText(binding)));
    ++row;
  }
  Table1->resizeColumnsToContents();
  Table1->horizontalHeader()->setStretchLastSection(true);

  Command1 = new QPushButton(tr("&OK"), this);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table1);
  layout->addWidget(Command1, 0, Qt::AlignRight);

  // Wide enough for every column, as tall as the screen comfortably allows.
  int width = Table1->frameWidth() * 2 + 24;
  for (int c = 0; c < 3; ++c) width += Table1->columnWidth(c);
  QSize size(width + 24, 520);
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() -
                          QSize(kFrameWidth, FrameAndPanelsHeight()));
  resize(size);
  CentreOnScreen(this);
}

}  // namespace velmora

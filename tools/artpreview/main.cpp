// Writes every sheet of the machine's artwork to PNG files, at size and enlarged three times,
// together with a sample of how the symbols look on a strip and the lamps on black.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "art/Art.h"
#include "engine/GameState.h"

namespace {

bool Save(const QDir& folder, const QString& name, const QImage& image) {
  const QImage large =
      image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const bool ok = image.save(folder.filePath(name + QStringLiteral(".png"))) &&
                  large.save(folder.filePath(name + QStringLiteral("-x3.png")));
  if (!ok) std::fprintf(stderr, "velmora-artpreview: cannot write %s\n", qPrintable(name));
  return ok;
}

// Three symbols stacked as a wheel window shows them: white strip, two white rows between.
QImage StripSample(const QImage& sheet) {
  QImage strip(64 * 4 + 3 * 8, 66 * 3, QImage::Format_RGB32);
  strip.fill(qRgb(0, 0, 0));
  QPainter painter(&strip);
  for (int code = 0; code < 12; ++code) {
    const int column = code / 3, row = code % 3;
    const int x = column * 72, y = row * 66;
    painter.fillRect(x, y, 64, 66, Qt::white);
    painter.drawImage(x, y + 1, sheet, 64 * (code % 4), 64 * (code / 4), 64, 64);
  }
  return strip;
}

// The status panel's lamps: bell, cherry and bar cells of the small sheet on the black window.
QImage LampSample(const QImage& small) {
  QImage lamps(100, 40, QImage::Format_RGB32);
  lamps.fill(qRgb(0, 0, 0));
  QPainter painter(&lamps);
  painter.drawImage(3, 4, small, 32, 32, 32, 32);
  painter.drawImage(33, 4, small, 32, 64, 32, 32);
  painter.drawImage(63, 4, small, 96, 0, 32, 32);
  return lamps;
}

// All nine button faces side by side: rows Spin, Bet 1, Bet 8; columns up, pressed, dimmed.
QImage ButtonSample() {
  QImage sample(3 * 127 + 2 * 6, 3 * 75 + 2 * 6, QImage::Format_RGB32);
  sample.fill(qRgb(0, 0, 0));
  QPainter painter(&sample);
  for (int button = 0; button < 3; ++button)
    for (int face = 0; face < 3; ++face)
      painter.drawImage(face * 133, button * 81, velmora::art::ButtonFace(button, face));
  return sample;
}

// A rough face of the machine with the art at its places (console, wheels, lamps, digits,
// coin markers, buttons, logo), to judge the sheets together as the player sees them.
QImage MachineSample(const QImage& large, const QImage& small) {
  using namespace velmora::art;
  QImage face(611, 460, QImage::Format_RGB32);
  face.fill(qRgb(0, 0, 0));
  QPainter painter(&face);
  painter.fillRect(121, 22, 324, 406, QColor(192, 192, 192));
  const int codes[9] = {0, 5, 9, 7, 1, 6, 11, 4, 10};
  for (int wheel = 0; wheel < 9; ++wheel) {
    const auto [x, y] = velmora::WheelPlaceOf(wheel);
    painter.fillRect(x, y, 64, 96, Qt::white);
    const int code = codes[wheel];
    painter.drawImage(x, y + 16, large, 64 * (code % 4), 64 * (code / 4), 64, 64);
  }
  const QImage digits = DigitSheet(), coins = CoinSheet();
  const auto number = [&](int x, int y, int row, const QString& text) {
    for (const QChar ch : text) {
      int cell = 160, width = 16;
      if (ch == QLatin1Char('.'))
        cell = 176, width = 6;
      else if (ch == QLatin1Char(':'))
        cell = 182, width = 6;
      else if (ch.isDigit())
        cell = 16 * ch.digitValue();
      painter.drawImage(x, y, digits, cell, 21 * row, width, 21);
      x += width;
    }
  };
  number(458, 50, 4, QStringLiteral("0.25"));
  number(538, 50, 2, QStringLiteral(" 2.00"));
  number(458, 100, 2, QStringLiteral("   1234.50"));
  number(512, 150, 2, QStringLiteral("    17"));
  number(0, 50, 2, QStringLiteral("  25.00"));
  for (int i = 0; i < 3; ++i) painter.drawImage(5 + 30 * i, 97, small, 32, 32, 32, 32);
  for (int i = 0; i < 6; ++i)
    painter.drawImage(5 + 30 * (i % 3), 177 + 30 * (i / 3), small, 32, 64, 32, 32);
  for (int i = 0; i < 3; ++i) painter.drawImage(5 + 30 * i, 282, small, 96, 0, 32, 32);
  const int markers[8][2] = {{410, 106}, {410, 218}, {410, 330}, {188, 403},
                             {268, 403}, {348, 403}, {410, 403}, {410, 27}};
  for (int line = 0; line < 8; ++line) {
    const int n = line;  // every count once, to compare them side by side
    painter.drawImage(markers[line][0], markers[line][1], coins, 31 * (n / 5), 21 * (n % 5), 31,
                      21);
  }
  painter.drawImage(472, 192, ButtonFace(1, 0));
  painter.drawImage(472, 272, ButtonFace(2, 1));
  painter.drawImage(472, 352, ButtonFace(0, 2));
  painter.drawImage(3, 314, Logo());
  return face;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-artpreview <output folder>\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "velmora-artpreview: cannot create %s\n", argv[1]);
    return 1;
  }
  using namespace velmora::art;
  bool ok = true;
  const QImage large = SymbolSheet(64), small = SymbolSheet(32);
  ok &= Save(folder, QStringLiteral("symbols64"), large);
  ok &= Save(folder, QStringLiteral("symbols32"), small);
  ok &= Save(folder, QStringLiteral("strip-sample"), StripSample(large));
  ok &= Save(folder, QStringLiteral("lamps-sample"), LampSample(small));
  ok &= Save(folder, QStringLiteral("digits"), DigitSheet());
  ok &= Save(folder, QStringLiteral("coins"), CoinSheet());
  const char* buttons[] = {"spin", "bet1", "bet8"};
  for (int button = 0; button < 3; ++button)
    for (int face = 0; face < 3; ++face)
      ok &=
          Save(folder, QStringLiteral("button-%1-%2").arg(QLatin1String(buttons[button])).arg(face),
               ButtonFace(button, face));
  ok &= Save(folder, QStringLiteral("buttons-sample"), ButtonSample());
  ok &= Save(folder, QStringLiteral("machine-sample"), MachineSample(large, small));
  ok &= Save(folder, QStringLiteral("logo"), Logo());
  const QIcon icon = AppIcon();
  for (int size : {16, 32, 48, 64})
    ok &= Save(folder, QStringLiteral("icon-%1").arg(size), icon.pixmap(size, size).toImage());
  if (ok) QTextStream(stdout) << "wrote the artwork to " << folder.absolutePath() << "\n";
  return ok ? 0 : 1;
}

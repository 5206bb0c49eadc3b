// velmora-iconrender: draws the program's SVG icon into the PNG sizes of the desktop's icon theme.
// Usage: velmora-iconrender ICON.svg OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Parses the SVG once, then draws it anew for each size, so no icon is scaled from another. Sizes
// are checked as they are reached, so a bad size or a failed write ends the run with the earlier
// files already written. The exit status is 2 for bad arguments and 1 for a file that cannot be
// read or written.
int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: velmora-iconrender ICON.svg OUTPUT_DIR NAME SIZE...\n");
    return 2;
  }
  // Drawing into images needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "velmora-iconrender: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir output(QString::fromLocal8Bit(argv[2]));
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    bool ok = false;
    const int size = QByteArray(argv[i]).toInt(&ok);
    if (!ok || size < 1 || size > 4096) {
      std::fprintf(stderr, "velmora-iconrender: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is converted and saved, so no drawing is
      // still under way on it.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      svg.render(&painter, QRectF(0, 0, size, size));
    }
    // One arg call fills both %1 marks: 48 gives "48x48/apps".
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!output.mkpath(folder) || !image.convertToFormat(QImage::Format_ARGB32).save(file)) {
      std::fprintf(stderr, "velmora-iconrender: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

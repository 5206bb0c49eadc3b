// velmora-artbake OUT.cpp: renders the machine's artwork sheets once, at build time, and writes
// their pixels into a C++ source, so the game starts without rendering any SVG or decoding any
// picture. The SVG stays the source: the sheets are baked again whenever the artwork changes.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>
#include <vector>

#include "art/Art.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-artbake OUT.cpp\n");
    return 2;
  }
  namespace art = velmora::art;
  // At the two device pixel ratios screens mostly have; the game renders any other at first use.
  std::vector<std::pair<QByteArray, QImage>> sheets;
  for (int ratio : {1, 2}) {
    const QByteArray suffix = ratio == 1 ? QByteArray() : "@" + QByteArray::number(ratio) + "x";
    sheets.emplace_back("symbols64" + suffix, art::SymbolSheet(64, ratio));
    sheets.emplace_back("symbols32" + suffix, art::SymbolSheet(32, ratio));
    sheets.emplace_back("digits" + suffix, art::DigitSheet(ratio));
    sheets.emplace_back("coins" + suffix, art::CoinSheet(ratio));
    sheets.emplace_back("logo" + suffix, art::Logo(ratio));
    for (int button = 0; button < 3; ++button)
      for (int face = 0; face < 3; ++face)
        sheets.emplace_back(
            "button" + QByteArray::number(button) + '-' + QByteArray::number(face) + suffix,
            art::ButtonFace(button, face, ratio));
  }
  for (int size : {16, 32, 48, 64})
    sheets.emplace_back("icon" + QByteArray::number(size), art::AppIconImage(size));

  QByteArray out =
      "// Generated at build time by velmora-artbake from the artwork: do not edit.\n"
      "#include <QImage>\n#include <cstdint>\n#include <cstring>\n\n"
      "namespace velmora {\nnamespace {\n\n";
  for (size_t i = 0; i < sheets.size(); ++i) {
    QImage& image = sheets[i].second;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
      image = image.convertToFormat(QImage::Format_RGB32);
    // 32-bit pixels, aligned so that a QImage can stand on the array without a copy.
    out += "alignas(4) const unsigned char kSheet" + QByteArray::number(qulonglong(i)) + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const uchar* line = image.constScanLine(y);
      for (int b = 0; b < image.width() * 4; ++b) {
        if (b % 24 == 0) out += "\n   ";
        out += ' ' + QByteArray::number(line[b]) + ',';
      }
    }
    out += "\n};\n";
  }
  out +=
      "\nstruct Sheet {\n  const char* name;\n  const unsigned char* pixels;\n  int width;\n"
      "  int height;\n  QImage::Format format;\n  int ratio;\n};\n\nconst Sheet kSheets[] = {\n";
  for (size_t i = 0; i < sheets.size(); ++i) {
    const QImage& image = sheets[i].second;
    out += "    {\"" + sheets[i].first + "\", kSheet" + QByteArray::number(qulonglong(i)) + ", " +
           QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", " +
           (image.format() == QImage::Format_RGB32 ? "QImage::Format_RGB32"
                                                   : "QImage::Format_ARGB32_Premultiplied") +
           ", " + QByteArray::number(qRound(image.devicePixelRatio())) + "},\n";
  }
  out +=
      "};\n\n}  // namespace\n\n"
      "// The pixels stay where the program was loaded: an image over them is only copied when\n"
      "// something draws into it.\n"
      "QImage BakedSheet(const char* name) {\n"
      "  for (const Sheet& sheet : kSheets)\n"
      "    if (std::strcmp(sheet.name, name) == 0) {\n"
      "      QImage image(sheet.pixels, sheet.width, sheet.height, sheet.width * 4, "
      "sheet.format);\n"
      "      image.setDevicePixelRatio(sheet.ratio);\n"
      "      return image;\n"
      "    }\n"
      "  return QImage();\n}\n\n}  // namespace velmora\n";

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "velmora-artbake: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

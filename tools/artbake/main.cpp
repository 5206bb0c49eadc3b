// velmora-artbake OUT.cpp: renders the machine's artwork sheets once, at build time, and writes
// them as PNG bytes into a C++ source, so the game starts without rendering any SVG. The SVG
// stays the source: the sheets are baked again whenever the artwork changes.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>
#include <vector>

#include "art/Art.h"

namespace {

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-artbake OUT.cpp\n");
    return 2;
  }
  using velmora::art::ButtonFace;
  std::vector<std::pair<QByteArray, QImage>> sheets = {{"symbols64", velmora::art::SymbolSheet(64)},
                                                       {"symbols32", velmora::art::SymbolSheet(32)},
                                                       {"digits", velmora::art::DigitSheet()},
                                                       {"coins", velmora::art::CoinSheet()},
                                                       {"logo", velmora::art::Logo()}};
  for (int button = 0; button < 3; ++button)
    for (int face = 0; face < 3; ++face)
      sheets.emplace_back(
          QByteArray("button") + QByteArray::number(button) + '-' + QByteArray::number(face),
          ButtonFace(button, face));

  QByteArray out =
      "// Generated at build time by velmora-artbake from the artwork: do not edit.\n"
      "#include \"mainwindow/BakedArt.h\"\n\n"
      "#include <cstring>\n\n"
      "namespace velmora {\nnamespace {\n\n";
  for (size_t i = 0; i < sheets.size(); ++i) {
    const QByteArray png = PngOf(sheets[i].second);
    out += "const unsigned char kSheet" + QByteArray::number(qulonglong(i)) + "[] = {";
    for (qsizetype b = 0; b < png.size(); ++b) {
      if (b % 16 == 0) out += "\n   ";
      out += ' ' + QByteArray::number(static_cast<unsigned char>(png[b])) + ',';
    }
    out += "\n};\n";
  }
  out +=
      "\nstruct Sheet {\n  const char* name;\n  const unsigned char* png;\n  int size;\n};\n\n"
      "const Sheet kSheets[] = {\n";
  for (size_t i = 0; i < sheets.size(); ++i)
    out += "    {\"" + sheets[i].first + "\", kSheet" + QByteArray::number(qulonglong(i)) +
           ", int(sizeof kSheet" + QByteArray::number(qulonglong(i)) + ")},\n";
  out +=
      "};\n\n}  // namespace\n\n"
      "QImage BakedSheet(const char* name) {\n"
      "  for (const Sheet& sheet : kSheets)\n"
      "    if (std::strcmp(sheet.name, name) == 0)\n"
      "      return QImage::fromData(sheet.png, sheet.size, \"PNG\")"
      ".convertToFormat(QImage::Format_RGB32);\n"
      "  return QImage();\n}\n\n}  // namespace velmora\n";

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "velmora-artbake: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// velmora-pseudotr IN.ts OUT.ts: a pseudo-translation of a catalogue, for the tests that look
// for texts left out of the translation system and for texts too wide for their controls.
// Every text becomes "[...]" with its letters accented and 40 % more of them; what a program
// fills in or reads (%1, markup, line breaks, the & of a mnemonic) stays as it is.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QChar Accented(QChar c) {
  static const QHash<QChar, QChar> kAccents = [] {
    const QString plain = QStringLiteral("AaCcEeIiNnOoUuYySsZz");
    const QString accented = QString::fromUtf8("ÅáÇçÉéÎíÑñÖóÛúÝýŠšŽž");
    QHash<QChar, QChar> map;
    for (qsizetype i = 0; i < plain.size(); ++i) map.insert(plain[i], accented[i]);
    return map;
  }();
  return kAccents.value(c, c);
}

// The pseudo form of one text. Letters that a program reads are kept: an argument's digit after
// %, everything inside <...> and &...; markup.
QString Pseudo(const QString& text) {
  // Leading and trailing blanks and line breaks stay outside the brackets.
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin].isSpace()) ++begin;
  while (end > begin && text[end - 1].isSpace()) --end;
  if (begin == end) return text;
  QString body;
  QString letters;  // the accented letters, from which the text is made longer
  for (qsizetype i = begin; i < end; ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('%') && i + 1 < end && text[i + 1].isDigit()) {
      body += c;
      body += text[++i];
    } else if (c == QLatin1Char('<') && text.indexOf(QLatin1Char('>'), i) > i) {
      const qsizetype stop = text.indexOf(QLatin1Char('>'), i);
      body += text.mid(i, stop - i + 1);
      i = stop;
    } else if (c.isLetter()) {
      body += Accented(c);
      letters += Accented(c);
    } else {
      body += c;
    }
  }
  // 40 % more letters, taken from the text's own, after a blank so they read as one more word.
  const qsizetype more = (letters.size() * 4 + 9) / 10;
  QString extra;
  while (extra.size() < more) extra += letters.left(more - extra.size());
  if (!extra.isEmpty()) body += QLatin1Char(' ') + extra;
  return text.left(begin) + QLatin1Char('[') + body + QLatin1Char(']') + text.mid(end);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-pseudotr IN.ts OUT.ts\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "velmora-pseudotr: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  QXmlStreamReader reader(&in);
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  writer.writeStartElement(QStringLiteral("TS"));
  writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
  QString source;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const auto name = reader.name();
      if (name == QLatin1String("context")) {
        writer.writeStartElement(QStringLiteral("context"));
      } else if (name == QLatin1String("name")) {
        writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
      } else if (name == QLatin1String("message")) {
        writer.writeStartElement(QStringLiteral("message"));
      } else if (name == QLatin1String("source")) {
        source = reader.readElementText();
        writer.writeTextElement(QStringLiteral("source"), source);
      } else if (name == QLatin1String("comment")) {
        writer.writeTextElement(QStringLiteral("comment"), reader.readElementText());
      } else if (name == QLatin1String("translation")) {
        reader.skipCurrentElement();
        writer.writeTextElement(QStringLiteral("translation"), Pseudo(source));
      }
    } else if (reader.isEndElement()) {
      const auto name = reader.name();
      if (name == QLatin1String("context") || name == QLatin1String("message"))
        writer.writeEndElement();
    }
  }
  writer.writeEndDocument();
  if (reader.hasError()) {
    std::fprintf(stderr, "velmora-pseudotr: %s: %s\n", argv[1], qPrintable(reader.errorString()));
    return 1;
  }
  return out.flush() ? 0 : 1;
}

// The program's languages: the choice from the desktop's list, and the catalogues installed.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace velmora {

namespace {

// Where the build embeds the program's catalogues (velmora_<language>.qm).
const QString kCatalogueFolder = QStringLiteral(":/i18n");

QString& CurrentLanguage() {
  static QString language = QStringLiteral("en");
  return language;
}

}  // namespace

QStringList ShippedLanguages() {
  return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it")};
}

QString ChooseLanguage(const QStringList& uiLanguages) {
  const QStringList shipped = ShippedLanguages();
  for (const QString& name : uiLanguages) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) return QStringLiteral("en");
    // An unknown name gives the C locale, whose language is none of ours.
    const QString code = QLocale::languageToCode(locale.language());
    if (shipped.contains(code)) return code;
  }
  return QStringLiteral("en");
}

QLocale DisplayLocale() {
  const QString& language = CurrentLanguage();
  return language == QLatin1String("en") ? QLocale::c() : QLocale(language);
}

Translations::Translations(const QStringList& uiLanguages)
    : language_(ChooseLanguage(uiLanguages)) {
  if (language_ != QLatin1String("en") &&
      ours_.load(QStringLiteral("velmora_") + language_, kCatalogueFolder)) {
    oursInstalled_ = QCoreApplication::installTranslator(&ours_);
    // Qt's own texts follow only when the program's do; a missing Qt catalogue leaves its
    // standard buttons in English.
    if (qts_.load(QStringLiteral("qtbase_") + language_,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qtsInstalled_ = QCoreApplication::installTranslator(&qts_);
  } else {
    language_ = QStringLiteral("en");
  }
  CurrentLanguage() = language_;
}

Translations::~Translations() {
  if (qtsInstalled_) QCoreApplication::removeTranslator(&qts_);
  if (oursInstalled_) QCoreApplication::removeTranslator(&ours_);
  CurrentLanguage() = QStringLiteral("en");
}

}  // namespace velmora

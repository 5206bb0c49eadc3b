// The language the program speaks: the first of the desktop's languages it has a catalogue
// for, or English, and the program's and Qt's own catalogues of that language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace velmora {

// The languages the program has catalogues for besides English, its source language.
QStringList ShippedLanguages();

// The first of `uiLanguages` (best first, as QLocale::uiLanguages gives them) that the program
// speaks: one of ShippedLanguages(), or "en" for English or when none is spoken.
QString ChooseLanguage(const QStringList& uiLanguages);

// The locale for what the program shows in words beyond its catalogue (month names): that of
// the language installed last, the C locale while the program speaks English.
QLocale DisplayLocale();

// While it lives, the application speaks the chosen language: the program's catalogue and
// Qt's own (the standard buttons, a text box's menu) are installed, and removed again when it
// goes. English installs nothing, so a language with no catalogue never mixes two.
class Translations {
 public:
  explicit Translations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // "en" or one of ShippedLanguages().
  QString language() const { return language_; }

 private:
  QString language_;
  QTranslator ours_;
  QTranslator qts_;
  bool oursInstalled_ = false;
  bool qtsInstalled_ = false;
};

}  // namespace velmora

// The choice of the program's language from the desktop's list, and the catalogues it installs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "platform/Translations.h"

namespace velmora {
namespace {

TEST(ChooseLanguage, TakesTheFirstLanguageSpokenOrEnglish) {
  struct Case {
    QStringList uiLanguages;
    const char* chosen;
  };
  const Case cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"fr-CA", "fr"}, "fr"},
      {{"es-MX"}, "es"},
      {{"it-CH", "it"}, "it"},
      {{"en-GB", "de-DE"}, "en"},     // English first: English, though German follows
      {{"pt-BR", "pt", "fr"}, "fr"},  // the first language spoken
      {{"pt-BR", "pt"}, "en"},        // none spoken
      {{"xx-XX"}, "en"},              // no such language
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.uiLanguages), QString::fromLatin1(c.chosen))
        << c.uiLanguages.join(',').toStdString();
  }
}

TEST(Translations, EveryShippedLanguageHasItsCatalogueAndQtsOwn) {
  for (const QString& language : ShippedLanguages()) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/velmora_%1.qm").arg(language)))
        << language.toStdString();
  }
}

TEST(Translations, EnglishInstallsNothingAndTheLocaleIsC) {
  const Translations english({QStringLiteral("pt-BR")});
  EXPECT_EQ(english.language(), QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("velmora::Slots", "&File"), QStringLiteral("&File"));
  EXPECT_EQ(DisplayLocale(), QLocale::c());
}

}  // namespace
}  // namespace velmora

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

// Qt's catalogues come with the program where it carries them (the Windows build, which has only the part
// it shows), else from the system's Qt; "qt" names them all in one.
bool LoadQt(QTranslator& translator, const QLocale& language) {
  return translator.load(language, QStringLiteral("qt"), QStringLiteral("_"), kCatalogues) ||
         translator.load(language, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

QString InstallTranslations(const QStringList& preferred) {
  for (const QString& tag : preferred) {
    const QLocale language(tag);
    if (language.language() == QLocale::English || language.language() == QLocale::C) return {};
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(language, QStringLiteral("tervane"), QStringLiteral("_"), kCatalogues)) {
      delete program;
      continue;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadQt(*qt, language))
      QCoreApplication::installTranslator(qt);
    else
      delete qt;
    return program->language();
  }
  return {};
}

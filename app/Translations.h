// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// Installs the program's texts and Qt's own in the first of the user's languages, in order of preference
// (such as QLocale::system().uiLanguages()), that the program speaks; English, the language the program is
// written in, ends the search, as does the end of the list. Gives the language chosen, or "" for English.
QString InstallTranslations(const QStringList& preferred);

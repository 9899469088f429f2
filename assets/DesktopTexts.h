// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the desktop entry, of the software centre's page and of the Windows installer, as
// tervane.desktop.in, tervane.metainfo.xml.in and packaging/installer-strings.nsh.in have them, here for
// lupdate to put in the catalogues; localize.py writes them translated into those files. The program itself
// never shows them.
#pragma once
#include <QtGlobal>

inline constexpr const char* kDesktopTexts[] = {
    //: The desktop entry's generic name, under the program's name in a menu.
    QT_TRANSLATE_NOOP("DesktopEntry", "Relative Humidity Calculator"),
    //: The desktop entry's tip.
    QT_TRANSLATE_NOOP("DesktopEntry", "Relative humidity of the same air at another temperature, and its dew point"),
    //: Words a user may search the menu with, each ending in a semicolon.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "humidity;dew point;psychrometry;temperature;Celsius;Fahrenheit;Kelvin;Rankine;"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("DesktopEntry", "Relative humidity of the same air at another temperature"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Tervane is a small calculator of relative humidity. Give it the temperature of some air, one "
                      "or two relative humidities the air has there, and a second temperature: it shows the relative "
                      "humidity the same air has at the second temperature, for each humidity."),
    //: The software centre's description, second paragraph.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "It also finds the dew point of the air, and it works in Celsius, Fahrenheit, Kelvin or "
                      "Rankine. The saturation vapour pressure over water comes from the Goff-Gratch equation. "
                      "Slider windows set the temperatures and humidities and recalculate as they move."),
    //: The caption of the software centre's screenshot.
    QT_TRANSLATE_NOOP("DesktopEntry", "The main window with its default air"),
    //: The Windows installer's refusal on an older Windows.
    QT_TRANSLATE_NOOP("DesktopEntry", "Tervane needs Windows 10 or later."),
    //: The Start menu's entry that removes the program, made by the Windows installer; also a file name.
    QT_TRANSLATE_NOOP("DesktopEntry", "Uninstall Tervane"),
};

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Module1 {

enum Scale : qint16 { Celsius = 1, Fahrenheit = 2, Kelvin = 3, Rankine = 4 };

extern qint16 TempScale;
extern QString TempUnit;

// Puts the symbol of TempScale into TempUnit (unchanged for an unknown code); returns TempScale.
qint16 SetTempUnit();
std::optional<QString> UnitSymbol(qint16 scale);

double CelsiusToFahrenheit(double c);
double FahrenheitToCelsius(double f);
double CelsiusToKelvin(double c);
double KelvinToCelsius(double k);
double FahrenheitToKelvin(double f);
double KelvinToFahrenheit(double k);
double FahrenheitToRankine(double f);
double RankineToFahrenheit(double r);
double CelsiusToRankine(double c);
double RankineToCelsius(double r);
double RankineToKelvin(double r);
double KelvinToRankine(double k);

using Conversion = double (*)(double);

// The direct conversion between two scales; nullptr when they are the same or either is unknown.
Conversion ConversionBetween(qint16 from, qint16 to);

// A temperature of the given scale in Celsius, and back; nullopt for an unknown scale.
std::optional<double> ToCelsius(qint16 scale, double t);
std::optional<double> FromCelsius(qint16 scale, double c);

}  // namespace Module1

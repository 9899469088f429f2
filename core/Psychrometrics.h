// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>
#include <optional>

namespace Module1 {

constexpr double kAbsoluteZeroCelsius = -273.15;

// ln(x) / ln(10) for x > 0; 1 otherwise.
double Log10(double x);

// Saturation vapour pressure over water by Goff-Gratch, hPa, at a Celsius temperature.
// 0 at and below absolute zero, where there is no vapour.
double SatVaporPressure(double t);

// The dew point of air with vapour pressure e (hPa), searched downward from t in steps of
// 0.001 degrees Celsius; t and the result are in the scale TempScale.
double DewPointTemp(double t, double e);
double DewPointInScale(qint16 scale, double t, double e);

// The same search in Celsius: the first point of the grid x, x - 0.001, ... (each formed by
// subtracting from the one before) whose saturation pressure is at or below e, found by bisection in
// a few dozen evaluations. A negative e has no dew point: the search floor, absolute zero, comes back
// at once.
double DewPointCelsius(double x, double e);

// Where the saturation curve falls to e, in Celsius, near enough that the search above asks about a few
// grid points only: the inverse of a Magnus-type curve, then a Newton step with its slope and a secant
// step, both on the Goff-Gratch curve itself (two evaluations). Nothing outside the airs that the Magnus
// form describes, from about -100 to 180 degrees.
std::optional<double> ContinuousDewPoint(double e);

}  // namespace Module1

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>
#include <optional>

namespace Module1 {

// Nearest hundredth; a tie only when the double lies exactly halfway, and then to the even hundredth.
// Non-finite values come back as they are.
double RoundToHundredths(double x);

// Nearest whole number, an exact half to the even one.
double RoundToWhole(double x);

// The same as a signed 32-bit number, or nothing when it does not fit (or x is not finite).
std::optional<qint32> RoundToInt32(double x);

}  // namespace Module1

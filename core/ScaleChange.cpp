#include "core/ScaleChange.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {
std::optional<QString> Converted(Conversion convert, const QString& text) {
  if (!convert || text.isEmpty()) return text;
  const auto value = TextToNumber(text);
  if (!value) return std::nullopt;
  const double result = convert(*value);
  if (!std::isfinite(result)) return std::nullopt;
  return NumberToText(result);
}
}  // namespace

ScaleChangeResult ConvertTemperatureFields(qint16 from, qint16 to, const QString& first, const QString& second) {
  const Conversion convert = ConversionBetween(from, to);
  const auto newFirst = Converted(convert, first);
  const auto newSecond = Converted(convert, second);
  if (newFirst && newSecond) return {ConvertedTemperatures{*newFirst, *newSecond}, {}};
  return {std::nullopt, {!newFirst, !newSecond}};
}

}  // namespace Module1

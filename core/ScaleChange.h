#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Module1 {

// The two temperature fields after a change of scale.
struct ConvertedTemperatures {
  QString first;   // Text1
  QString second;  // Text3
};

// Which of the two fields stopped a change of scale.
struct UnconvertibleFields {
  bool first = false;
  bool second = false;
};

// Converts both fields from one scale to the other; an empty field stays empty, and the same scale
// leaves both exactly as typed. A non-empty field that is not a number, or whose conversion leaves the
// double range, stops the whole change: the result then names the fields at fault.
struct ScaleChangeResult {
  std::optional<ConvertedTemperatures> converted;
  UnconvertibleFields faults;
};
ScaleChangeResult ConvertTemperatureFields(qint16 from, qint16 to, const QString& first, const QString& second);

}  // namespace Module1

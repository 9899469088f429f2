// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGroupBox>

namespace platform {

// A captioned box drawn behind the controls that lie inside it.
class Frame : public QGroupBox {
 public:
  Frame(const QString& caption, QWidget* parent, const QColor& background);
};

}  // namespace platform

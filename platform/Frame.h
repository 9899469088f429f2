#pragma once
#include <QGroupBox>

namespace platform {

// A captioned box drawn behind the controls that lie inside it.
class Frame : public QGroupBox {
 public:
  Frame(const QString& caption, QWidget* parent, const QColor& background);
};

}  // namespace platform

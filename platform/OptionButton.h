#pragma once
#include <QRadioButton>

namespace platform {

// One of an exclusive group of choices. Selecting it from the program raises Click, as a user's click does.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& caption, QWidget* parent);

  bool Value() const { return isChecked(); }
  void setValue(bool selected);

 signals:
  void Click();
};

}  // namespace platform

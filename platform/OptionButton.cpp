/*
 * Passes a user's click on as Click and raises Click itself when the program selects the option,
 * because setChecked does not raise clicked.
 */
#include "platform/OptionButton.h"

namespace platform {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  connect(this, &QRadioButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool selected) {
  setChecked(selected);
  if (selected) emit Click();
}

}  // namespace platform

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/window/Form.h"

namespace platform {

// Each window has exactly one instance, made and loaded on its first reference.
template <class F>
class SingleInstance {
 public:
  // The instance, created and run through Form_Load first if there is none.
  static F& Get() {
    if (!instance_) {
      instance_ = new F;
      instance_->forget_ = [] { instance_ = nullptr; };
      instance_->Form_Load();
    }
    return *instance_;
  }

  static bool IsLoaded() { return instance_ != nullptr; }

  // Shows the window modeless and without an owner: loads it if need be, else brings it forward.
  static void Show() {
    F& form = Get();
    form.show();
    form.raise();
    form.activateWindow();
  }

 private:
  static inline F* instance_ = nullptr;
};

}  // namespace platform

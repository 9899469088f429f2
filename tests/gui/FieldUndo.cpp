// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldUndo.h"

void FieldUndo::Replace(const QString& before, const QString& typed) {
  // Over an empty text there is no selection to replace: what is typed is typed at the cursor.
  if (before.isEmpty()) {
    if (!typed.isEmpty()) Type(before);
    return;
  }
  Add(before, typed.isEmpty() ? Last::SelectionRemoved : Last::Typed, true);
}

void FieldUndo::Paste(const QString& before) {
  Add(before, Last::Pasted, true);
  separation_ = true;
}

void FieldUndo::Forget() {
  runs_.clear();
  undone_.clear();
  endsInSeparation_ = false;
}

// A keystroke joins the last run unless it starts one anew or follows a separation, and where that run's
// last keystroke was of its kind or removed a selection.
void FieldUndo::Add(const QString& before, Last last, bool anew) {
  const bool separated = !runs_.empty() && (anew || separation_ || endsInSeparation_);
  const bool joins =
      !runs_.empty() && !separated && (runs_.back().last == last || runs_.back().last == Last::SelectionRemoved);
  if (joins)
    runs_.back().last = last;
  else
    runs_.push_back({before, last, separated});
  separation_ = endsInSeparation_ = false;
  undone_.clear();
}

std::optional<QString> FieldUndo::Undo(const QString& now) {
  if (runs_.empty()) return std::nullopt;
  undone_.push_back({runs_.back(), now});
  runs_.pop_back();
  endsInSeparation_ = undone_.back().run.separated;
  return undone_.back().run.before;
}

std::optional<QString> FieldUndo::Redo() {
  if (undone_.empty()) return std::nullopt;
  const Undone redone = undone_.back();
  undone_.pop_back();
  runs_.push_back(redone.run);
  endsInSeparation_ = !undone_.empty() && undone_.back().run.separated;
  return redone.after;
}

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <vector>

// What Ctrl+Z takes back in a field, and Redo puts again, as a line edit remembers it: runs of keystrokes,
// each with the text before it. Characters typed one after another are one run, and so are Backspaces; a selection
// replaced by what is typed over it is one, and so is a paste. A keystroke of the other kind starts a new run; so does
// any keystroke that follows a separation, which a paste, a replaced selection and a move of the cursor make, and which
// Ctrl+Z leaves in place when it takes back a run that began with one. Redo puts the runs taken back again, the last
// first, and goes on past the separation that begins the next one; a keystroke forgets them. The program's own writing
// forgets every run.
class FieldUndo {
 public:
  // Keys typed over the whole text (selected first), or Delete over it when nothing is typed.
  void Replace(const QString& before, const QString& typed);
  // The clipboard's text put over the whole text.
  void Paste(const QString& before);
  // Characters typed at the cursor, or Backspaces there that erased something.
  void Type(const QString& before) { Add(before, Last::Typed, false); }
  void Erase(const QString& before) { Add(before, Last::Erased, false); }
  // The cursor moved to another place in the text, or the context menu's Delete took the selection away:
  // the next keystroke starts a run of its own.
  void Separate() { separation_ = true; }
  // The program wrote the field.
  void Forget();
  // Whether Ctrl+Z has anything to take back.
  bool CanUndo() const { return !runs_.empty(); }
  // Ctrl+Z over the text now shown: the text before the last run, which it takes back; nothing where no run
  // is left.
  std::optional<QString> Undo(const QString& now);
  bool CanRedo() const { return !undone_.empty(); }
  // Redo: the text after the run last taken back, which it puts again; nothing where none is.
  std::optional<QString> Redo();

 private:
  enum class Last { Typed, Erased, SelectionRemoved, Pasted };
  void Add(const QString& before, Last last, bool anew);

  struct Run {
    QString before;
    Last last;       // the kind of its last keystroke
    bool separated;  // it began after a separation
  };
  std::vector<Run> runs_;
  struct Undone {
    Run run;
    QString after;
  };
  std::vector<Undone> undone_;     // the last taken back at the end
  bool separation_ = false;        // made, and waiting for the next keystroke
  bool endsInSeparation_ = false;  // left by Ctrl+Z at the end of what it remembers
};

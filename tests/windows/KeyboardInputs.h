// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>
#include <vector>
#include <windows.h>

// What a keyboard puts into Windows' input queue, for SendInput: a key with its modifiers held, as the keyboard
// sends it, and text as a keyboard layout's characters arrive.

// The navigation keys a keyboard sends from its own block, which Windows flags as extended; the same keys
// from the keypad (NumLock off) come without the flag.
inline bool FromOwnBlock(WORD key) { return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_APPS; }

inline INPUT KeyInput(WORD key, bool up, bool extended) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

inline std::vector<INPUT> Pressed(WORD key, const std::vector<WORD>& modifiers, bool keypad = false) {
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false, false));
  for (bool up : {false, true}) inputs.push_back(KeyInput(key, up, !keypad && FromOwnBlock(key)));
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, true, false));
  return inputs;
}

inline std::vector<INPUT> Typed(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (wchar_t c : text)
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  return inputs;
}

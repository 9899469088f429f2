// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader finds: starts the program given, opens each of its windows with keys sent
// through Windows' input queue, and reads every window through UI Automation's core API, as Narrator, NVDA
// and JAWS do. Each control the program provides must be in this file's table of the windows' design, with
// its name in the program as its AutomationId, its control type and its name; the element UI Automation
// reports as focused must be the one the keyboard is on after every Tab, Shift+Tab and opening; a field's
// help text must carry its mark's reason. Prints each window's tree; exits 1 on the first difference.
// Usage: uia_walk.exe PROGRAM
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <uiautomation.h>
#include <vector>
#include <windows.h>

#include "tests/windows/KeyboardInputs.h"

namespace {

// A control as the design has it: its name in the program, its control type and its name.
struct Element {
  std::wstring id;
  long type;
  std::wstring name;
  bool operator==(const Element&) const = default;
};

// A control as UI Automation reports it.
struct Found {
  Element element;
  std::wstring framework, help;
  bool focused = false;
  POINT middle{};  // on the screen
};

const std::wstring kPercent = L"%", kFahrenheit = L"\u00BAF";

// The windows' design: what each shows at start, with the scale Fahrenheit and the default fields.
const std::vector<Element> kMain{
    {L"Text1", UIA_EditControlTypeId, L"First temperature"},
    {L"Label5", UIA_TextControlTypeId, kFahrenheit},
    {L"Text3", UIA_EditControlTypeId, L"Second temperature"},
    {L"Label3", UIA_TextControlTypeId, kFahrenheit},
    {L"Text2", UIA_EditControlTypeId, L"First humidity"},
    {L"Label6", UIA_TextControlTypeId, kPercent},
    {L"Picture1", UIA_ImageControlTypeId, L"Arrow to the humidities at the second temperature"},
    {L"Label1", UIA_TextControlTypeId, L"First humidity at the second temperature: 59 %"},
    {L"Label4", UIA_TextControlTypeId, kPercent},
    {L"Text4", UIA_EditControlTypeId, L"Second humidity"},
    {L"Label7", UIA_TextControlTypeId, kPercent},
    {L"Label8", UIA_TextControlTypeId, L"Second humidity at the second temperature: 74 %"},
    {L"Label9", UIA_TextControlTypeId, kPercent},
    {L"Command1", UIA_ButtonControlTypeId, L"Calculate"},
    {L"View", UIA_MenuItemControlTypeId, L"View"},
    {L"DewPoint", UIA_MenuItemControlTypeId, L"DewPoint"},
    {L"About", UIA_MenuItemControlTypeId, L"About"},
};
const std::vector<Element> kViewMenu{
    {L"mnuTopmost", UIA_MenuItemControlTypeId, L"Always On Top"},
    {L"Transparency", UIA_MenuItemControlTypeId, L"Density"},
    {L"Settings", UIA_MenuItemControlTypeId, L"Settings"},
};
const std::vector<Element> kDensity{{L"Slider1", UIA_SliderControlTypeId, L"Opacity of the main window"}};
const std::vector<Element> kSettings{
    {L"Frame1", UIA_GroupControlTypeId, L"Temperature scale"}, {L"Option1", UIA_RadioButtonControlTypeId, L"Celsius"},
    {L"Option2", UIA_RadioButtonControlTypeId, L"Fahrenheit"}, {L"Option3", UIA_RadioButtonControlTypeId, L"Kelvin"},
    {L"Option4", UIA_RadioButtonControlTypeId, L"Rankine"},    {L"Button1", UIA_ButtonControlTypeId, L"OK"},
};
const std::vector<Element> kTemperature{
    {L"Slider1", UIA_SliderControlTypeId, L"First temperature"},
    {L"Label1", UIA_TextControlTypeId, L"64.4" + kFahrenheit},
    {L"Label3", UIA_TextControlTypeId, L"18\u00BAC"},
    {L"Slider2", UIA_SliderControlTypeId, L"Second temperature"},
    {L"Label2", UIA_TextControlTypeId, L"22\u00BAC"},
    {L"Label4", UIA_TextControlTypeId, L"71.6" + kFahrenheit},
};
const std::vector<Element> kHumidity{
    {L"Slider1", UIA_SliderControlTypeId, L"First humidity"},
    {L"Slider2", UIA_SliderControlTypeId, L"Second humidity"},
    {L"Label1", UIA_TextControlTypeId, L"75%"},
    {L"Label2", UIA_TextControlTypeId, L"95%"},
};
const std::vector<Element> kAbout{
    {L"lblTitle", UIA_TextControlTypeId, L"Tervane"},
    {L"lblVersion", UIA_TextControlTypeId, L"Version 2.0.20"},
    {L"lblDescription", UIA_HyperlinkControlTypeId, L"By the Tervane team"},
    {L"cmdOK", UIA_ButtonControlTypeId, L"OK"},
};

// A line on the standard output, in UTF-8 whatever the console's code page.
void Print(const std::wstring& line) {
  const std::wstring text = line + L"\n";
  std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr), 0);
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), int(bytes.size()), nullptr, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::wstring& what) {
  Print(L"uia: " + what);
  std::exit(1);
}

std::wstring Shown(const Element& e) { return e.id + L" (type " + std::to_wstring(e.type) + L") \"" + e.name + L"\""; }

// One property of a node: a string, a number or a truth, or nothing where the element has none.
VARIANT Property(HUIANODE node, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(UiaGetPropertyValue(node, property, &value))) VariantInit(&value);
  return value;
}
std::wstring Text(HUIANODE node, PROPERTYID property) {
  VARIANT value = Property(node, property);
  std::wstring text = value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L"";
  VariantClear(&value);
  return text;
}
long Number(HUIANODE node, PROPERTYID property) {
  VARIANT value = Property(node, property);
  const long number = value.vt == VT_I4 ? value.lVal : 0;
  VariantClear(&value);
  return number;
}
// The middle of the element's rectangle on the screen.
POINT Middle(HUIANODE node) {
  VARIANT value = Property(node, UIA_BoundingRectanglePropertyId);
  POINT middle{};
  double* box = nullptr;
  if (value.vt == (VT_R8 | VT_ARRAY) && SUCCEEDED(SafeArrayAccessData(value.parray, reinterpret_cast<void**>(&box)))) {
    middle = {LONG(box[0] + box[2] / 2), LONG(box[1] + box[3] / 2)};
    SafeArrayUnaccessData(value.parray);
  }
  VariantClear(&value);
  return middle;
}
bool Truth(HUIANODE node, PROPERTYID property) {
  VARIANT value = Property(node, property);
  const bool truth = value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
  VariantClear(&value);
  return truth;
}

// The node next to this one in a direction, or none; UI Automation hands it over as the first cell of its
// cache.
HUIANODE Navigate(HUIANODE node, NavigateDirection direction) {
  UiaCondition any{ConditionType_True};
  UiaCacheRequest request{&any, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
  SAFEARRAY* data = nullptr;
  BSTR structure = nullptr;
  if (FAILED(UiaNavigate(node, direction, &any, &request, &data, &structure)) || !data) return nullptr;
  LONG index[2] = {0, 0};
  VARIANT cell;
  VariantInit(&cell);
  HUIANODE next = nullptr;
  if (SUCCEEDED(SafeArrayGetElement(data, index, &cell))) UiaHUiaNodeFromVariant(&cell, &next);
  SafeArrayDestroy(data);
  SysFreeString(structure);
  return next;
}

void Walk(HUIANODE node, int depth, std::vector<Found>& into, bool print) {
  for (HUIANODE child = Navigate(node, NavigateDirection_FirstChild); child;) {
    Found found{{Text(child, UIA_AutomationIdPropertyId), Number(child, UIA_ControlTypePropertyId),
                 Text(child, UIA_NamePropertyId)},
                Text(child, UIA_FrameworkIdPropertyId),
                Text(child, UIA_HelpTextPropertyId),
                Truth(child, UIA_HasKeyboardFocusPropertyId),
                Middle(child)};
    if (print) Print(std::wstring(depth * 2, L' ') + Shown(found.element) + (found.focused ? L" [focused]" : L""));
    into.push_back(found);
    Walk(child, depth + 1, into, print);
    HUIANODE next = Navigate(child, NavigateDirection_NextSibling);
    UiaNodeRelease(child);
    child = next;
  }
}

// The containers a screen reader passes through; the program's other elements it stops at.
bool Container(long type) {
  return type == UIA_WindowControlTypeId || type == UIA_PaneControlTypeId || type == UIA_MenuBarControlTypeId ||
         type == UIA_MenuControlTypeId || type == UIA_TitleBarControlTypeId;
}

// The open menu's window, which has no caption: the program's visible popup.
const wchar_t* const kOpenMenu = L"the open menu";
DWORD program = 0;

HWND OpenMenu() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND window, LPARAM into) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t kind[128] = {};
        GetClassNameW(window, kind, 128);
        if (process != program || !IsWindowVisible(window) || !std::wcsstr(kind, L"Popup")) return TRUE;
        *reinterpret_cast<HWND*>(into) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A window of the program by its caption, or its open menu.
HWND WindowTitled(const wchar_t* title) {
  for (int i = 0; i < 100; ++i) {
    HWND window = title == kOpenMenu ? OpenMenu() : FindWindowW(nullptr, title);
    if (window && IsWindowVisible(window)) return window;
    Sleep(100);
  }
  Fail(std::wstring(L"no window \"") + title + L"\" within 10 s");
}

// The window's elements that the program provides, as UI Automation reads them now.
std::vector<Found> Tree(const wchar_t* title, bool print = false) {
  HUIANODE root = nullptr;
  if (FAILED(UiaNodeFromHandle(WindowTitled(title), &root)) || !root)
    Fail(std::wstring(L"UI Automation cannot read \"") + title + L"\"");
  std::vector<Found> found;
  Walk(root, 1, found, print);
  UiaNodeRelease(root);
  std::erase_if(found, [](const Found& f) { return f.framework != L"Qt"; });
  return found;
}

// Every control of the window is in the design and every control of the design is there, as designed.
void ExpectDesign(const wchar_t* title, const std::vector<Element>& design) {
  Print(title);
  const std::vector<Found> found = Tree(title, true);
  for (const Element& expected : design)
    if (std::none_of(found.begin(), found.end(), [&](const Found& f) { return f.element == expected; }))
      Fail(std::wstring(title) + L": missing " + Shown(expected));
  for (const Found& f : found)
    if (!Container(f.element.type) && std::find(design.begin(), design.end(), f.element) == design.end())
      Fail(std::wstring(title) + L": not in the design: " + Shown(f.element));
}

// Polls until a condition on the window's tree holds, for up to five seconds.
void Await(const wchar_t* title, const std::wstring& what,
           const std::function<bool(const std::vector<Found>&)>& holds) {
  for (int i = 0; i < 50; ++i) {
    if (holds(Tree(title))) return;
    Sleep(100);
  }
  Fail(std::wstring(title) + L": " + what);
}

std::optional<Found> Focused(const std::vector<Found>& tree) {
  for (const Found& f : tree)
    if (f.focused) return f;
  return std::nullopt;
}

void ExpectFocus(const wchar_t* title, const std::wstring& id) {
  Await(title, L"the focus is not reported on " + id, [&](const std::vector<Found>& tree) {
    const std::optional<Found> focused = Focused(tree);
    return focused && focused->element.id == id;
  });
}

std::optional<Found> WithId(const std::vector<Found>& tree, const std::wstring& id) {
  for (const Found& f : tree)
    if (f.element.id == id) return f;
  return std::nullopt;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(300);
}

void Press(WORD key, std::initializer_list<WORD> modifiers = {}) { Send(Pressed(key, modifiers)); }

// A click of the mouse's left or right button at a point on the screen, as the mouse sends it.
void Click(POINT at, bool right = false) {
  SetCursorPos(at.x, at.y);
  std::vector<INPUT> inputs(2);
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  Send(inputs);
}
void Type(const std::wstring& text) { Send(Typed(text)); }

// Alt takes the menu bar to its first command (View); then the keys walk it.
void Menu(std::initializer_list<WORD> path) {
  Press(VK_MENU);
  for (WORD key : path) Press(key);
}

void AwaitClosed(const wchar_t* title) {
  for (int i = 0; i < 50; ++i) {
    HWND window = title == kOpenMenu ? OpenMenu() : FindWindowW(nullptr, title);
    if (!window || !IsWindowVisible(window)) return;
    Sleep(100);
  }
  Fail(std::wstring(L"\"") + title + L"\" did not close");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) Fail(L"usage: uia_walk.exe PROGRAM");
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  std::wstring command = std::wstring(L"\"") + argv[1] + L"\"";
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    Fail(L"cannot start " + std::wstring(argv[1]));
  program = process.dwProcessId;
  const wchar_t* main = L"Tervane";
  SetForegroundWindow(WindowTitled(main));

  ExpectDesign(main, kMain);
  // Tab walks the fields and Calculate in the designed order, Shift+Tab back.
  ExpectFocus(main, L"Text1");
  for (const wchar_t* id : {L"Text3", L"Text2", L"Text4", L"Command1", L"Text1"}) {
    Press(VK_TAB);
    ExpectFocus(main, id);
  }
  for (const wchar_t* id : {L"Command1", L"Text4"}) {
    Press(VK_TAB, {VK_SHIFT});
    ExpectFocus(main, id);
  }

  // A humidity that is no number: the field's help text says why, and the result it blanks says what it is.
  Press(VK_TAB, {VK_SHIFT});
  ExpectFocus(main, L"Text2");
  Press('A', {VK_CONTROL});
  Type(L"abc");
  Press(VK_TAB);
  Press(VK_TAB);
  ExpectFocus(main, L"Command1");
  Press(VK_RETURN);
  Await(main, L"Text2's help text does not give its mark's reason", [](const std::vector<Found>& tree) {
    const std::optional<Found> field = WithId(tree, L"Text2");
    return field && field->help == L"Not a number. F4 opens the Relative Humidity window";
  });
  Await(main, L"the blank result does not say what it is", [](const std::vector<Found>& tree) {
    const std::optional<Found> result = WithId(tree, L"Label1");
    return result && result->element.name == L"First humidity at the second temperature";
  });
  Press(VK_TAB, {VK_SHIFT});
  Press(VK_TAB, {VK_SHIFT});
  ExpectFocus(main, L"Text2");
  Press('A', {VK_CONTROL});
  Type(L"75");
  Await(main, L"the help text keeps a mark that editing cleared", [](const std::vector<Found>& tree) {
    const std::optional<Found> field = WithId(tree, L"Text2");
    return field && field->help == L"F4 opens the Relative Humidity window";
  });
  Press(VK_TAB);
  Press(VK_TAB);
  Press(VK_RETURN);
  ExpectDesign(main, kMain);

  // F4 opens a field's window with the focus on the field's own slider; Alt+F4 gives the focus back.
  const struct {
    const wchar_t* field;
    const wchar_t* title;
    const wchar_t* slider;
    const std::vector<Element>* design;
  } adjusters[] = {{L"Text2", L"Relative Humidity", L"Slider1", &kHumidity},
                   {L"Text4", L"Relative Humidity", L"Slider2", &kHumidity},
                   {L"Text1", L"Temperature", L"Slider1", &kTemperature},
                   {L"Text3", L"Temperature", L"Slider2", &kTemperature}};
  for (const auto& adjuster : adjusters) {
    for (int i = 0; i < 6 && Focused(Tree(main)).value_or(Found{}).element.id != adjuster.field; ++i) Press(VK_TAB);
    ExpectFocus(main, adjuster.field);
    Press(VK_F4);
    ExpectFocus(adjuster.title, adjuster.slider);
    ExpectDesign(adjuster.title, *adjuster.design);
    Press(VK_TAB);
    ExpectFocus(adjuster.title, std::wstring(adjuster.slider) == L"Slider1" ? L"Slider2" : L"Slider1");
    Press(VK_F4, {VK_MENU});
    AwaitClosed(adjuster.title);
    ExpectFocus(main, adjuster.field);
  }
  // The same window from the first entry of the field's context menu, opened by the Menu key, and by the
  // right button and chosen with the left.
  ExpectFocus(main, L"Text3");
  Press(VK_APPS);
  Press(VK_DOWN);
  Press(VK_RETURN);
  ExpectFocus(L"Temperature", L"Slider2");
  Press(VK_F4, {VK_MENU});
  AwaitClosed(L"Temperature");
  ExpectFocus(main, L"Text3");
  Click(WithId(Tree(main), L"Text3")->middle, true);
  const std::vector<Found> menu = Tree(kOpenMenu);
  if (menu.empty() || menu.front().element.name != L"Open the Temperature window")
    Fail(L"the context menu does not start with its window");
  Click(menu.front().middle);
  ExpectFocus(L"Temperature", L"Slider2");
  Press(VK_F4, {VK_MENU});
  AwaitClosed(L"Temperature");

  // The View menu: Alt and Down open it at its first command; Down walks it; Esc twice leaves the menus.
  Menu({VK_DOWN});
  ExpectDesign(kOpenMenu, kViewMenu);
  ExpectFocus(kOpenMenu, L"mnuTopmost");
  Press(VK_DOWN);
  ExpectFocus(kOpenMenu, L"Transparency");
  Press(VK_ESCAPE);
  Press(VK_ESCAPE);
  AwaitClosed(kOpenMenu);

  // Density: its slider has the focus.
  Menu({VK_DOWN, VK_DOWN, VK_RETURN});
  ExpectFocus(L"Transparency", L"Slider1");
  ExpectDesign(L"Transparency", kDensity);
  Press(VK_F4, {VK_MENU});
  AwaitClosed(L"Transparency");

  // Settings: the focus on OK, Tab to the chosen scale, Shift+Tab back; Enter closes.
  Menu({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  ExpectFocus(L"Settings", L"Button1");
  ExpectDesign(L"Settings", kSettings);
  Press(VK_TAB);
  ExpectFocus(L"Settings", L"Option2");
  Press(VK_TAB, {VK_SHIFT});
  ExpectFocus(L"Settings", L"Button1");
  Press(VK_RETURN);
  AwaitClosed(L"Settings");

  // About: the focus on OK; Esc closes.
  Menu({VK_RIGHT, VK_RIGHT, VK_RETURN});
  ExpectFocus(L"About Tervane", L"cmdOK");
  ExpectDesign(L"About Tervane", kAbout);
  Press(VK_ESCAPE);
  AwaitClosed(L"About Tervane");

  PostMessageW(WindowTitled(main), WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 10000);
  Print(L"uia: every window and menu reads as designed, the focus as the keyboard moves it");
  return 0;
}

// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form1.h"

#include <QMenuBar>

#include "core/Module1.h"
#include "forms/FieldMarks.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/Recalculate.h"
#include "forms/frmAbout.h"
#include "platform/controls/DesignFont.h"
#include "platform/controls/SystemColors.h"
#include "platform/desktop/DisplayPlatform.h"
#include "platform/desktop/WindowServices.h"
#include "platform/window/Twips.h"

using namespace platform;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightYellow(255, 255, 192);

// Creates an entry field without position or signals; CreateControls adds both.
TextBox* Field(QWidget* client, const QString& name, const QString& controls) {
  auto* field = new TextBox(client, name, Form1::tr("Double click for controls"));
  field->setControls(controls);
  return field;
}

// A window opened from the keyboard has the focus on the slider that belongs to the field.
void FocusOn(QWidget* slider) {
  // The window is activated first, because Qt gives a widget the keyboard focus only once its
  // window is active.
  slider->activateWindow();
  slider->setFocus(Qt::OtherFocusReason);
}

// Only the background is set here. A caption on a system colour, such as Label5, needs the
// matching system text colour set by its caller.
Label* Caption(QWidget* client, const QString& text, const QColor& background, const QString& role) {
  auto* label = new Label(client, text);
  label->setBackColor(background);
  label->setFont(DesignFont("Arial", 8.25));
  label->setRole(role);
  return label;
}

// A result starts without text; ShowResults fills it in. The unit set here belongs to the label's
// own description, while the visible percent sign is a separate caption next to it.
Label* Result(QWidget* client, const QString& role) {
  auto* label = new Label(client);
  label->setBackColor(kLightYellow);
  label->setForeColor(SystemColor(COLOR_WINDOWTEXT));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setRole(role);
  label->setUnit(QStringLiteral("%"));
  return label;
}

}  // namespace

// Sizes and positions are in twips, 15 to a pixel at 96 dpi: the client area of 2430 by 1335 is
// 162 by 89 pixels.
Form1::Form1()
    : Form({.caption = QStringLiteral("Tervane"),
            .clientWidth = 2430,
            .clientHeight = 1335,
            .taskbarButton = true,
            .picture = QStringLiteral(":/water_drops.png"),
            .startTwips = QPoint(7905, 2790)}) {
  QIcon icon;
  // The same icon in three sizes, so that Qt can choose the nearest one instead of scaling a
  // single picture.
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/tervane-%1.png").arg(size));
  setWindowIcon(icon);
  // Controls and menu must exist before NameControls, which takes the pointers these two calls
  // fill in and already uses View to get its action.
  CreateControls();
  CreateMenu();
  NameControls({{Text1, "Text1"},
                {Label5, "Label5"},
                {Text3, "Text3"},
                {Label3, "Label3"},
                {Text2, "Text2"},
                {Label6, "Label6"},
                {Picture1, "Picture1"},
                {Label1, "Label1"},
                {Label4, "Label4"},
                {Text4, "Text4"},
                {Label7, "Label7"},
                {Label8, "Label8"},
                {Label9, "Label9"},
                {Command1, "Command1"},
                {View->menuAction(), "View"},
                {mnuTopmost, "mnuTopmost"},
                {Transparency, "Transparency"},
                {Settings, "Settings"},
                {DewPoint, "DewPoint"},
                {About, "About"}});
}

void Form1::CreateControls() {
  QWidget* c = client();
  const QString degreesF = QStringLiteral(u"\u00BAF");
  //: The names of the two slider windows, as a field's help and context menu name them.
  const QString temperature = tr("Temperature"), humidity = tr("Relative Humidity");
  Text1 = Field(c, tr("First temperature"), temperature);
  Label5 = Caption(c, degreesF, SystemColor(COLOR_WINDOW), tr("Unit of the first temperature"));
  Label5->setForeColor(SystemColor(COLOR_WINDOWTEXT));
  Text3 = Field(c, tr("Second temperature"), temperature);
  Label3 = Caption(c, degreesF, kWhite, tr("Unit of the second temperature"));
  Text2 = Field(c, tr("First humidity"), humidity);
  Label6 = Caption(c, "%", kWhite, tr("Unit of the first humidity"));
  Picture1 = new PictureBox(c, QStringLiteral(":/arrow.bmp"), SystemColor(COLOR_WINDOW));
  Picture1->setAccessibleName(tr("Arrow to the humidities at the second temperature"));
  //: A result's name; a screen reader reads it before the value and its unit.
  Label1 = Result(c, tr("First humidity at the second temperature"));
  Label4 = Caption(c, "%", kLightYellow, tr("Unit of the first result"));
  Text4 = Field(c, tr("Second humidity"), humidity);
  Label7 = Caption(c, "%", kWhite, tr("Unit of the second humidity"));
  Label8 = Result(c, tr("Second humidity at the second temperature"));
  Label9 = Caption(c, "%", kLightYellow, tr("Unit of the second result"));
  //: A button: a verb.
  Command1 = new QPushButton(tr("Calculate"), c);

  // Left, top, width and height in twips. The entries of the first air start at 49; the second
  // temperature and the two results start at 1470. The rows start at 98 for the temperatures and
  // at 392 and 680 for the humidities, so each result stands in the row of the humidity it comes
  // from.
  Place(Text1, 49, 98, 693, 252);
  Place(Label5, 735, 98, 210, 252);
  Place(Text3, 1470, 98, 693, 252);
  Place(Label3, 2165, 98, 203, 252);
  Place(Text2, 49, 392, 693, 252);
  Place(Label6, 735, 392, 203, 252);
  Place(Picture1, 1028, 360, 375, 375);
  Place(Label1, 1470, 392, 693, 252);
  Place(Label4, 2165, 392, 203, 252);
  Place(Text4, 49, 680, 693, 252);
  Place(Label7, 735, 680, 203, 252);
  Place(Label8, 1470, 680, 693, 252);
  Place(Label9, 2165, 680, 203, 252);
  Place(Command1, 686, 1029, 1036, 252);

  // Each call puts its second widget after its first, so the calls must follow the order of the
  // chain: both temperatures, both humidities, then the button.
  setTabOrder(Text1, Text3);
  setTabOrder(Text3, Text2);
  setTabOrder(Text2, Text4);
  setTabOrder(Text4, Command1);

  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Text1, &TextBox::DblClick, this, &Form1::Text1_DblClick);
  connect(Text2, &TextBox::DblClick, this, &Form1::Text2_DblClick);
  connect(Text3, &TextBox::DblClick, this, &Form1::Text3_DblClick);
  connect(Text4, &TextBox::DblClick, this, &Form1::Text4_DblClick);
  // The keyboard's way to the same windows: the double click's handler, then the field's own slider.
  connect(Text1, &TextBox::OpenControls, this, [this] {
    // The window is opened first, so that its slider can take the focus. Form4 serves both
    // temperatures: Slider1 belongs to Text1 and Slider2 to Text3.
    Text1_DblClick();
    FocusOn(Form4::Get().Slider1);
  });
  connect(Text3, &TextBox::OpenControls, this, [this] {
    Text3_DblClick();
    FocusOn(Form4::Get().Slider2);
  });
  connect(Text2, &TextBox::OpenControls, this, [this] {
    // Form3 serves both humidities in the same way: Slider1 belongs to Text2 and Slider2 to Text4.
    Text2_DblClick();
    FocusOn(Form3::Get().Slider1);
  });
  connect(Text4, &TextBox::OpenControls, this, [this] {
    Text4_DblClick();
    FocusOn(Form3::Get().Slider2);
  });
}

void Form1::CreateMenu() {
  //: The menu bar: a menu of window commands, a command and the About box. Keep all three short: the bar is
  //: 162 pixels wide.
  View = addMenu(tr("View"));
  mnuTopmost = new MenuItem(tr("Always On Top"), this);
  // The initial state matches the MakeTopmost call in Form_Load.
  mnuTopmost->setChecked(true);
  //: Opens the window that sets the main window's opacity.
  Transparency = new MenuItem(tr("Density"), this);
  Settings = new MenuItem(tr("Settings"), this);
  //: Finds the dew point and puts it in the second temperature.
  DewPoint = new MenuItem(tr("DewPoint"), this);
  About = new MenuItem(tr("About"), this);
  View->addActions({mnuTopmost, Transparency, Settings});
  // These two are commands placed directly on the bar, so one click runs them without opening a
  // menu.
  menuBar()->addActions({DewPoint, About});
  // Must follow the creation of the items it changes, and also the check mark set above, which it
  // may have to clear.
  ShowWhatTheDesktopCannotDo();

  connect(mnuTopmost, &MenuItem::Click, this, &Form1::mnuTopmost_Click);
  connect(Transparency, &MenuItem::Click, this, &Form1::Transparency_Click);
  connect(Settings, &MenuItem::Click, this, &Form1::Settings_Click);
  connect(DewPoint, &MenuItem::Click, this, &Form1::DewPoint_Click);
  connect(About, &MenuItem::Click, this, &Form1::About_Click);
}

// Where the window system cannot do what a command asks, the command says so instead of pretending.
void Form1::ShowWhatTheDesktopCannotDo() {
  const WindowSystemAbilities abilities = CurrentAbilities();
  if (!abilities.keepOnTop) {
    // A check mark would claim a state that the desktop does not grant.
    mnuTopmost->setChecked(false);
    mnuTopmost->setUnavailable(tr("This desktop does not let a program keep its window above the others"));
  }
  if (!abilities.setOpacity)
    Transparency->setUnavailable(tr("This desktop does not let a program change the opacity of its window"));
}

// The start values are Fahrenheit: 64.4 and 71.6 are 18 and 22 degrees Celsius. Fields and scale
// therefore have to be set together, and the calculation runs last, when both are in place.
void Form1::Form_Load() {
  MakeTopmost();
  // Written through NumberToText because the field is read back in the user's locale: where the
  // decimal separator is a comma, a literal "64.4" would be refused.
  Text1->setText(Module1::NumberToText(64.4));
  Text3->setText(Module1::NumberToText(71.6));
  Text2->setText(Module1::WholeToText(75));
  Text4->setText(Module1::WholeToText(95));
  // The symbol is set directly and not through SetTempUnit, so this line and the next must name
  // the same scale.
  Module1::TempUnit = QStringLiteral(u"\u00B0F");
  Module1::TempScale = Module1::Fahrenheit;
  // Loaded anew while Settings stays open, the window resets the scale that Settings shows.
  if (Form5::IsLoaded()) Form5::Get().ShowCurrentScale();
  Recalculate();
}

void Form1::Form_LostFocus() { MakeTopmost(); }

void Form1::Command1_Click() { Recalculate(); }

void Form1::mnuTopmost_Click() {
  // The mark is switched first; the band below is then chosen from the new state.
  mnuTopmost->setChecked(!mnuTopmost->Checked());
  const InsertAfter band = mnuTopmost->Checked() ? HWND_TOPMOST : HWND_NOTOPMOST;
  // The flags make the call ignore the zero position and size, so only the stacking order changes,
  // and the window is not activated.
  SetWindowPos(hWnd(), band, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Replaces the second temperature with the dew point of the first air. For a first humidity from
// above 0 up to 100, the first result then comes out at about 100 percent, since the air is
// saturated there.
void Form1::DewPoint_Click() {
  const auto dewPoint = Module1::DewPointOfAir(Module1::TempScale, Text1->Text(), Text2->Text());
  // Without a dew point the second temperature stays as typed. The new text must be in place
  // before Recalculate, so that the results belong to it.
  if (dewPoint.temperature) Text3->setText(Module1::NumberToText(*dewPoint.temperature));
  Recalculate();
  // Comes last because the two operations judge an empty field differently: the calculation
  // accepts it, the dew point does not. Marks set before Recalculate could be cleared by it.
  MarkFieldFaults(dewPoint.faults);
}

void Form1::Transparency_Click() { Form2::Show(); }
void Form1::Settings_Click() { Form5::Show(); }
void Form1::About_Click() { frmAbout::Show(); }
// Both temperatures open the same window, and so do both humidities below. Only the keyboard's
// way, connected in CreateControls, goes on to choose the field's own slider.
void Form1::Text1_DblClick() { Form4::Show(); }
void Form1::Text3_DblClick() { Form4::Show(); }
void Form1::Text2_DblClick() { Form3::Show(); }
void Form1::Text4_DblClick() { Form3::Show(); }

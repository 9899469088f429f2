// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form2.h"

#include "core/Module1.h"
#include "forms/Form1.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/SystemColors.h"
#include "platform/desktop/WindowServices.h"
#include "platform/window/Twips.h"

using namespace platform;

Form2::Form2()
    //: The title of the window that sets the main window's opacity.
    : Form({.caption = tr("Transparency"),
            .clientWidth = 2295,
            .clientHeight = 615,
            .picture = QStringLiteral(":/blue_light_droplets.jpg")}) {
  SetBackColor(client(), SystemColor(COLOR_WINDOW));

  Slider1 = new Slider(client(), {Qt::Horizontal, 0, 100, 1, 5, 100});
  Slider1->setAccessibleName(tr("Opacity of the main window"));
  Place(Slider1, 147, 147, 1967, 301);
  NameControls({{Slider1, "Slider1"}});
  connect(Slider1, &Slider::Scroll, this, &Form2::Slider1_Scroll);
  connect(Slider1, &Slider::LostFocus, this, &Form2::Slider1_LostFocus);
}

void Form2::Form_Load() { MakeTopmost(); }

void Form2::Slider1_Scroll() {
  // The position is read afresh on each Scroll, so the percentage shown on the slider and the
  // opacity set below come from the same value.
  const qint32 p = Slider1->Value();
  Slider1->setText(Module1::WholeToText(Slider1->Value()) + "%");
  // Position is a percentage while alpha is a byte from 0 to 255, so position 20 gives 51 and
  // position 100 gives 255.
  const double opacity = p * (255.0 / 100);
  const LONG exStyle = GetWindowLongA(Form1::Get().hWnd(), GWL_EXSTYLE);
  // An alpha takes effect only on a layered window, so this style must be set before the call
  // below. Or-ing it into the style just read keeps the window's other extended styles, and
  // setting it again on a later Scroll changes nothing more.
  SetWindowLongA(Form1::Get().hWnd(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  SetLayeredWindowAttributes(Form1::Get().hWnd(), 0, static_cast<BYTE>(Module1::RoundToWhole(opacity)), LWA_ALPHA);
}

void Form2::Slider1_LostFocus() { Unload(); }

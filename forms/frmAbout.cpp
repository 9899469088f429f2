// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/frmAbout.h"

#include <QCursor>
#include <QPixmap>

#include "platform/controls/DesignFont.h"
#include "platform/controls/SystemColors.h"
#include "platform/desktop/AppInfo.h"
#include "platform/desktop/WindowServices.h"
#include "platform/window/Twips.h"

using namespace platform;

frmAbout::frmAbout()
    : Form({.caption = QStringLiteral("About MyApp"),
            .clientWidth = 5250,
            .clientHeight = 2025,
            .picture = QStringLiteral(":/blue_light_droplets.jpg")}) {
  // This text and the version's below are placeholders that Form_Load replaces with the program's
  // own title and version.
  lblTitle = new Label(client(), QStringLiteral("Application Title"));
  lblTitle->setFont(DesignFont("Tahoma", 12, true));
  lblTitle->setForeColor(QColor(0, 0, 0));
  lblVersion = new Label(client(), QStringLiteral("Version"));
  lblVersion->setFont(DesignFont("Tahoma", 12, true));
  lblVersion->setForeColor(SystemColor(COLOR_BTNTEXT));
  lblDescription = new Label(client(), tr("By the Tervane team"));
  lblDescription->setFont(DesignFont("Tahoma", 9.75, true, true));
  lblDescription->setForeColor(QColor(0, 0, 255));
  lblDescription->setAlignment(Qt::AlignCenter);
  // The cursor's hot spot lies 10 pixels from the left and 10 from the top of the picture; that
  // point, not the picture's corner, decides what is clicked.
  lblDescription->setCursor(QCursor(QPixmap(QStringLiteral(":/hand.png")), 10, 10));
  lblDescription->setToolTip(tr("Click to visit the author's web profile"));
  lblDescription->setRole(tr("Link to the author's web page"));
  cmdOK = new QPushButton(tr("OK"), client());
  Place(lblTitle, 683, 240, 3885, 480);
  Place(lblVersion, 690, 660, 3885, 345);
  Place(lblDescription, 690, 1020, 3285, 315);
  Place(cmdOK, 1995, 1560, 1260, 345);
  NameControls(
      {{lblTitle, "lblTitle"}, {lblVersion, "lblVersion"}, {lblDescription, "lblDescription"}, {cmdOK, "cmdOK"}});
  // One button serves as both default and cancel button, so Enter and Escape both close the
  // window.
  setDefaultButton(cmdOK);
  setCancelButton(cmdOK);
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(lblDescription, &Label::Click, this, &frmAbout::lblDescription_Click);
}

void frmAbout::Form_Load() {
  MakeTopmost();
  //: The About window's title; %1 is the program's name.
  setWindowTitle(tr("About %1").arg(AppInfo::Title()));
  const QString version =
      QStringLiteral("%1.%2.%3").arg(AppInfo::Major()).arg(AppInfo::Minor()).arg(AppInfo::Revision());
  //: %1 is the program's version, such as 2.0.20.
  lblVersion->setCaption(tr("Version %1").arg(version));
  lblTitle->setCaption(AppInfo::Title());
}

void frmAbout::lblDescription_Click() {
  // The "open" verb leaves it to the system to pick the program registered for web addresses, and
  // the last argument asks for that program's window to be maximized.
  ShellExecuteA(nullptr, "open", kAuthorPage, nullptr, nullptr, SW_SHOWMAXIMIZED);
}

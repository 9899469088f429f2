// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Tervane as its entry point does and tells which platform it runs on and what its View menu offers,
// as screen readers learn it.
#include <QAccessible>
#include <QApplication>
#include <QTextStream>

#include "app/Main.h"
#include "forms/Form1.h"
#include "platform/desktop/DisplayPlatform.h"

int main(int argc, char** argv) {
  platform::CommandLine commandLine(argc, argv);
  QApplication app(commandLine.argc(), commandLine.argv());
  Main();
  Form1& main = Form1::Get();
  QTextStream out(stdout);
  out << "platform: " << QGuiApplication::platformName() << "\n";
  for (platform::MenuItem* item : {main.mnuTopmost, main.Transparency, main.Settings}) {
    out << item->text() << ": " << (item->isEnabled() ? "enabled" : "disabled");
    if (item->isChecked()) out << ", checked";
    const QString why = QAccessible::queryAccessibleInterface(item)->text(QAccessible::Description);
    if (!why.isEmpty()) out << ", " << why;
    out << "\n";
  }
  return 0;
}

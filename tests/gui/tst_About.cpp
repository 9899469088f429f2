// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "GuiTest.h"
#include "forms/Form1.h"
#include "forms/frmAbout.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

// Checks the About box: its texts, its link and the keys that close it. The init slot runs before
// each test function and each data row, so every test starts with the box freshly asked for
// through the menu and active. The tests then read the box's controls directly or send clicks and
// keys to them, and the main window is looked at again once the box has closed.
class AboutTest : public GuiTest {
  Q_OBJECT

  frmAbout& box() { return frmAbout::Get(); }

 private slots:
  void init() override {
    // The base class goes first, as the next line already uses the main window.
    GuiTest::init();
    ClickOnMenuBar(main().menuBar(), main().About);
    QVERIFY(frmAbout::IsLoaded());
    QVERIFY(QTest::qWaitForWindowActive(&box()));
  }
  void showsTitleAndVersion() {
    QCOMPARE(box().windowTitle(), QString("About Tervane"));
    QCOMPARE(box().lblTitle->Caption(), QString("Tervane"));
    QCOMPARE(box().lblVersion->Caption(), QString("Version 2.0.20"));
    QVERIFY(box().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The OK button has to hold the focus from the start, because enterAndEscClose sends its keys
    // to the focused widget.
    QCOMPARE(QApplication::focusWidget(), box().cmdOK);
  }

  void theCreditLineLooksLikeALink() {
    QVERIFY(box().lblDescription->font().underline());
    QCOMPARE(box().lblDescription->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(box().lblDescription->cursor().hotSpot(), QPoint(10, 10));
    QVERIFY(!box().lblDescription->toolTip().isEmpty());
  }

  void theCreditLineOpensTheAuthorsPage() {
    if (platform::os::Native())
      QSKIP("On Windows' own platform the page goes to the shell, where no test can catch it");
    // The catcher stands in for the browser and records each address it is given.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QTest::mouseClick(box().lblDescription, Qt::LeftButton);
    // The second click shows that the link works again after its first use and that the box stayed
    // open for it.
    QTest::mouseClick(box().lblDescription, Qt::LeftButton);
    // The handler is removed before the comparison, which leaves the function on failure and would
    // otherwise leave Qt pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl(kAuthorsPage), QUrl(kAuthorsPage)}));
    QVERIFY(box().isVisible());
  }

  void enterAndEscClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("esc") << int(Qt::Key_Escape);
  }
  void enterAndEscClose() {
    QFETCH(int, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!frmAbout::IsLoaded());
    // Closing the box by either key leaves the first temperature as it was.
    QCOMPARE(main().Text1->Text(), QString("64.4"));
  }

  void theShellOpensOnlyWebAddresses() {
    // Each call breaks one condition only: here the verb is right and the address is no web
    // address, below the address is right and the verb is not "open". ShellExecute reports failure
    // by a value of 32 or less.
    QCOMPARE(ShellExecuteA(nullptr, "open", "file:///etc/passwd", nullptr, nullptr, SW_SHOWMAXIMIZED), qintptr(2));
    QCOMPARE(ShellExecuteA(nullptr, "print", kAuthorsPage, nullptr, nullptr, SW_SHOWMAXIMIZED), qintptr(2));
  }
};

GUI_TEST_MAIN(AboutTest)
#include "tst_About.moc"

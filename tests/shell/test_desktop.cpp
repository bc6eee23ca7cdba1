// The main window on a desktop with a window manager, which draws the
// windows' frames itself and tells the program of them when it has: an X
// server of the test's own with openbox.
#include "frmmain.h"
#include "programfixture.h"
#include "stepwindows.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

class TestDesktop : public QObject {
    Q_OBJECT

    // The window and the frame the window manager draws round it.
    static QRect frame(const QWidget* window) { return window->windowHandle()->frameGeometry(); }
    static QString describe(const QRect& r)
    {
        return QString("%1 by %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server with a window manager");
        RegisterStepWindows();
    }

    // The window is kept on the screen with the frame the window manager
    // draws round it, also one it draws only after the window has its size.
    void aFrameDrawnLaterIsFittedToo()
    {
        ProgramFixture program;
        frmMain* main = program.main();
        main->setWindowFlag(Qt::FramelessWindowHint);
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        const QRect room = main->screen()->availableGeometry();
        QTRY_COMPARE(main->windowHandle()->frameGeometry(), room);
        main->windowHandle()->setFlag(Qt::FramelessWindowHint, false);
        QTRY_VERIFY_WITH_TIMEOUT(main->windowHandle()->frameMargins().top() > 0, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(room.contains(frame(main)), qPrintable(describe(frame(main))), 10000);
    }

    // Restored from maximised, the window is fitted to the frame the window
    // manager draws for a window at its own size, frame and all.
    void aRestoredWindowFitsTheScreenFrameAndAll()
    {
        ProgramFixture program;
        frmMain* main = program.main();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->showNormal();
        // openbox draws a border round a window at its own size, none round a maximised one.
        QTRY_VERIFY_WITH_TIMEOUT(!main->isMaximized() && main->windowHandle()->frameMargins().left() > 0, 10000);
        const QRect room = main->screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(room.contains(frame(main)), qPrintable(describe(frame(main))), 10000);
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"

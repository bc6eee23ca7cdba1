// Where the keys go in the steps, as the user meets it with the keyboard: the
// box the user stands in keeps the keyboard and its selection when its window
// is restored or maximised, when the program comes back from another one, and
// when the user leaves the menu; only a move to a box selects its text.
#include "frmmain.h"
#include "programfixture.h"
#include "stepwindows.h"
#include "wizard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

struct Place {
    QWidget* box = nullptr;
    QString selected;
    int cursor = -1;
    bool operator==(const Place&) const = default;
};

Place keyboardPlace()
{
    Place p;
    p.box = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(p.box)) {
        p.selected = line->selectedText();
        p.cursor = line->cursorPosition();
    }
    return p;
}

char* describe(const Place& p)
{
    return qstrdup(qPrintable(QString("%1 selected \"%2\" cursor %3")
                                  .arg(p.box ? p.box->objectName() : QString("nothing"), p.selected)
                                  .arg(p.cursor)));
}

} // namespace

namespace QTest {
template <> char* toString(const Place& p)
{
    return describe(p);
}
} // namespace QTest

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    frmMain* main() const { return m_program->main(); }
    QWindow* window() const { return main()->windowHandle(); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QWidget* open(const char* tool, const char* className)
    {
        QWidget* w = m_program->openFromMenu(tool, className);
        settle();
        return w;
    }

    static QLineEdit* box(QWidget* step, const QString& name) { return step->findChild<QLineEdit*>(name); }

    // A click on one of the buttons of the step's title bar, through the main
    // window, as the user restores or maximises the step.
    void clickTitleBarButton(QMdiSubWindow* sub, QStyle::SubControl button)
    {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        option.subControls = QStyle::SC_All;
        option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        const QRect place = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, button, sub);
        QVERIFY(place.isValid());
        const QPoint at = sub->mapTo(main(), place.center());
        QCOMPARE(main()->childAt(at), sub);
        // The pointer comes to the button before it is pressed: the title bar
        // presses the button that the pointer stands on.
        QTest::mouseMove(window(), at - QPoint(place.width(), 0));
        QTest::mouseMove(window(), at);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        settle();
    }

    // The program made inactive and active again as X tells it when the user
    // switches to another program and back (seen with a window manager on
    // Xvfb): the application's state first, then the window's activation and
    // the focus, with the reason an activation gives.
    static void tellApplication(QEvent::Type type, Qt::ApplicationState state)
    {
        QEvent event(type);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(qApp, &event);
        QApplicationStateChangeEvent change(state);
        QSpontaneKeyEvent::setSpontaneous(&change);
        QCoreApplication::sendEvent(qApp, &change);
    }

    void switchToAnotherProgramAndBack()
    {
        tellApplication(QEvent::ApplicationDeactivate, Qt::ApplicationInactive);
        QApplication::setActiveWindow(nullptr);
        settle();
        QVERIFY(!QApplication::activeWindow());
        tellApplication(QEvent::ApplicationActivate, Qt::ApplicationActive);
        QApplication::setActiveWindow(main());
        settle();
        QCOMPARE(QApplication::activeWindow(), main());
    }

private slots:
    void initTestCase() { RegisterStepWindows(); }

    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->showMain());
    }

    void cleanup() { m_program.reset(); }

    void aStepRestoredAndMaximisedKeepsTheBoxAndItsSelection_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("tabs"); // from the box the step opens on
        QTest::addColumn<QString>("typed");
        QTest::newRow("grower, customer number") << "mnu2"
                                                 << "frmBedrijfGeg"
                                                 << "txtBedrijfGeg_0" << 0 << "1001";
        QTest::newRow("grower, telephone") << "mnu2"
                                           << "frmBedrijfGeg"
                                           << "txtBedrijfGeg_6" << 6 << "0174";
        // It opens with its volume selected.
        QTest::newRow("crop, tank volume") << "mnu4"
                                           << "frmTeelt"
                                           << "txtTeelt_0" << 0 << "";
    }

    void aStepRestoredAndMaximisedKeepsTheBoxAndItsSelection()
    {
        QFETCH(QString, tool);
        QFETCH(QString, step);
        QFETCH(QString, boxName);
        QFETCH(int, tabs);
        QFETCH(QString, typed);
        QWidget* w = open(qPrintable(tool), qPrintable(step));
        QVERIFY(w);
        for (int i = 0; i < tabs; ++i)
            TestSupport::typeKey(Qt::Key_Tab);
        settle();
        QCOMPARE(QApplication::focusWidget(), box(w, boxName));
        TestSupport::typeText(typed);
        const Place before = keyboardPlace();
        QVERIFY(!before.selected.isEmpty() || before.cursor > 0);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        clickTitleBarButton(sub, QStyle::SC_TitleBarNormalButton);
        QVERIFY(!sub->isMaximized());
        QCOMPARE(keyboardPlace(), before);
        clickTitleBarButton(sub, QStyle::SC_TitleBarMaxButton);
        QVERIFY(sub->isMaximized());
        QCOMPARE(keyboardPlace(), before);
    }

    void aSwitchToAnotherProgramLeavesTheKeyboardWhereItWas()
    {
        QWidget* w = open("mnu2", "frmBedrijfGeg");
        QVERIFY(w);
        QLineEdit* number = box(w, "txtBedrijfGeg_0");
        QLineEdit* name = box(w, "txtBedrijfGeg_1");
        QCOMPARE(QApplication::focusWidget(), number);
        TestSupport::typeText("1001");
        TestSupport::typeKey(Qt::Key_Tab);
        TestSupport::typeText("Piet");
        const Place before = keyboardPlace();
        QCOMPARE(before.box, name);
        switchToAnotherProgramAndBack();
        QCOMPARE(keyboardPlace(), before);
        TestSupport::typeText("s");
        QCOMPARE(number->text(), QString("1001"));
        QCOMPARE(name->text(), QString("Piets"));
    }

    // A visit is no leaving of the box: the step reads and shows its figure
    // anew only once the user moves on from it.
    void aVisitLeavesTheTypedFigureAsTyped()
    {
        QWidget* w = open("mnu4", "frmTeelt");
        QVERIFY(w);
        QLineEdit* volume = box(w, "txtTeelt_0");
        QCOMPARE(QApplication::focusWidget(), volume);
        TestSupport::typeText("1000");
        switchToAnotherProgramAndBack();
        TestSupport::typeKey(Qt::Key_F10);
        TestSupport::typeKey(Qt::Key_Escape);
        settle();
        TestSupport::typeText("5");
        QCOMPARE(volume->text(), QString("10005"));
    }

    void aVisitToTheMenuKeepsTheTextOfTheBox()
    {
        QWidget* w = open("mnu2", "frmBedrijfGeg");
        QVERIFY(w);
        QLineEdit* phone = box(w, "txtBedrijfGeg_6");
        for (int i = 0; i < 6; ++i)
            TestSupport::typeKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), phone);
        TestSupport::typeText("0174");
        TestSupport::typeKey(Qt::Key_F10);
        QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));
        TestSupport::typeKey(Qt::Key_Escape);
        settle();
        QCOMPARE(QApplication::focusWidget(), phone);
        TestSupport::typeText("99");
        QCOMPARE(phone->text(), QString("017499"));
        // A move to the box by the keyboard still selects its text.
        TestSupport::typeKey(Qt::Key_Tab);
        TestSupport::typeKey(Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        QCOMPARE(QApplication::focusWidget(), phone);
        QCOMPARE(phone->selectedText(), QString("017499"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

// Where the keys go in the steps, as the user meets it with the keyboard: the
// box the user stands in keeps the keyboard and its selection when its window
// is restored, maximised or minimised, when the program comes back from
// another one, and when the user leaves the menu; only a move to a box
// selects its text. A refused figure brings the keyboard back to its box, a
// figure being typed is taken by every save and close, and Alt with a letter
// types nothing.
#include "appstate.h"
#include "defaultstate.h"
#include "desktopinput.h"
#include "frmmain.h"
#include "keyboard.h"
#include "programfixture.h"
#include "searchwindow.h"
#include "stepwindow.h"
#include "stepwindows.h"
#include "ui/dialogs.h"
#include "ui/widgetdialogs.h"
#include "windowroom.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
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

    QTemporaryDir m_registry;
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

    // A click on the control through the main window, as the desktop delivers it.
    void clickThroughWindow(const QWidget* control)
    {
        QVERIFY(control);
        const QPoint at = control->mapTo(main(), control->rect().center());
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        settle();
    }

    // The messages shown meanwhile stand on screen and are answered with
    // Enter through their own window, as the user answers them.
    struct AnswerWithEnter {
        QTimer timer;
        int answered = 0;
        AnswerWithEnter()
        {
            MessageBox::setScripted(false);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    box && box->isVisible()) {
                    ++answered;
                    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                }
            });
            timer.start(5);
        }
        ~AnswerWithEnter() { MessageBox::setScripted(true); }
    };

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

    // Opens the step as the wizard does, in the program as it is shown at the start.
    QWidget* show(const QString& step)
    {
        main()->showMaximized();
        QWidget* w = ShowStepWindow(step);
        settle();
        return w;
    }

    // Moves the keyboard to the control by Tab, or by Shift+Tab where Tab
    // does not reach it, as the user does.
    static bool tabTo(const QWidget* control)
    {
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier})
            for (int i = 0; i < 80 && QApplication::focusWidget() != control; ++i)
                TestSupport::typeKey(Qt::Key_Tab, modifier);
        settle();
        return QApplication::focusWidget() == control;
    }

    static QMdiSubWindow* frameOf(const QWidget* step) { return qobject_cast<QMdiSubWindow*>(step->parentWidget()); }

    // The big-bag step on a blend of one line: 25 kg of calcium nitrate.
    QWidget* bigBagWith25Kg()
    {
        TestSupport::insertWorkingSetRow(
            "HISTORIE_ExtraBigbag",
            {{"Index", 1}, {"Nr", 1}, {"Naam", "Kalksalpeter"}, {"Bak", 1}, {"Kg", 25}, {"Kgl", 1}, {"liter", 0}});
        return show("frmExtraBigBag");
    }

    static double storedKg()
    {
        return appState()
            .dbT->openRecordset("SELECT Kg FROM HISTORIE_ExtraBigbag WHERE ID_HISTORIE = 0")
            .value(0)
            .toDouble();
    }

private slots:
    void initTestCase()
    {
        RegisterStepWindows();
        installWidgetDialogs();
        QVERIFY(TestSupport::registerSearchLibrary(m_registry.path()));
    }

    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        // A computed advice with typed adjustments on rain water, in full entry.
        QVERIFY(TestSupport::chooseTomatoExample());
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

    // A box the keyboard was moved to keeps it while its step is restored,
    // maximised, minimised and restored again by the buttons of its frame.
    void aChangeOfTheStepsStateLeavesTheKeyboardInTheBox_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("boxName");
        QTest::newRow("grower, name") << "frmBedrijfGeg"
                                      << "txtBedrijfGeg_1";
        QTest::newRow("crop, concentration") << "frmTeelt"
                                             << "txtTeelt_1";
        QTest::newRow("water, share of source 3") << "frmWater"
                                                  << "txtWater_22";
        QTest::newRow("drain, first box of its second line") << "frmDrain"
                                                             << "txtDrain_41";
        QTest::newRow("advice, an adjustment") << "frmAdvies"
                                               << "txtAdvies_41";
        QTest::newRow("own crop, NH4") << "frmEigenTeelt"
                                       << "txtTeelt_1";
    }

    void aChangeOfTheStepsStateLeavesTheKeyboardInTheBox()
    {
        QFETCH(QString, step);
        QFETCH(QString, boxName);
        QWidget* w = show(step);
        QVERIFY(w);
        QLineEdit* target = box(w, boxName);
        QVERIFY(target && QApplication::focusWidget() != target);
        QVERIFY2(tabTo(target), qPrintable(TestSupport::keyboardPlace()));
        TestSupport::typeText("1");
        QMdiSubWindow* sub = frameOf(w);
        for (const QStyle::SubControl button : {QStyle::SC_TitleBarNormalButton, QStyle::SC_TitleBarMaxButton,
                                                QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarNormalButton}) {
            clickTitleBarButton(sub, button);
            if (button != QStyle::SC_TitleBarMinButton)
                QVERIFY2(QApplication::focusWidget() == target, qPrintable(TestSupport::keyboardPlace()));
        }
        QVERIFY(!sub->isMinimized() && !sub->isMaximized());
        TestSupport::typeText("2");
        QCOMPARE(target->text(), QString("12"));
    }

    // Once the message about a refused figure is answered, the keyboard is
    // back in its box with the whole text selected: what is typed next
    // replaces it, and is taken as the user moves on.
    void aRefusedFigureIsCorrectedInItsOwnBox_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("refused");
        QTest::newRow("water share") << "frmWater"
                                     << "txtWater_20"
                                     << "250";
        QTest::newRow("water element") << "frmWater"
                                       << "txtWater_50"
                                       << "500";
        QTest::newRow("drain pH") << "frmDrain"
                                  << "txtDrain_52"
                                  << "99";
        QTest::newRow("advice EC") << "frmAdvies"
                                   << "txtAdvies_1001"
                                   << "999";
        QTest::newRow("crop tank") << "frmTeelt"
                                   << "txtTeelt_0"
                                   << "40000";
        QTest::newRow("big-bag amount") << "frmExtraBigBag"
                                        << "grdEbb_0"
                                        << "999999";
    }

    void aRefusedFigureIsCorrectedInItsOwnBox()
    {
        QFETCH(QString, step);
        QFETCH(QString, control);
        QFETCH(QString, refused);
        QWidget* w = step == "frmExtraBigBag" ? bigBagWith25Kg() : show(step);
        QVERIFY(w);
        auto* target = w->findChild<QWidget*>(control);
        QVERIFY(target);
        QVERIFY2(QApplication::focusWidget() == target || tabTo(target), qPrintable(TestSupport::keyboardPlace()));
        auto* grid = qobject_cast<QTableView*>(target);
        const int shown = int(MessageBox::shown().size());
        {
            AnswerWithEnter answer;
            TestSupport::typeText(refused);
            TestSupport::typeKey(Qt::Key_Tab);
            settle();
            QCOMPARE(answer.answered, 1);
        }
        // The desktop gives the keyboard back to the program's window once the message is gone.
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        settle();
        QVERIFY(MessageBox::shown().size() == shown || MessageBox::last().style & MsgBox::Exclamation);
        QLineEdit* inBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(inBox && (inBox == target || (grid && grid->isAncestorOf(inBox))),
                 qPrintable(TestSupport::keyboardPlace()));
        QVERIFY(!inBox->text().isEmpty());
        QCOMPARE(inBox->selectedText(), inBox->text());
        TestSupport::typeText("5");
        QCOMPARE(inBox->text(), QString("5"));
        TestSupport::typeKey(Qt::Key_Tab);
        settle();
        QVERIFY(QApplication::focusWidget() != inBox);
        if (grid)
            QCOMPARE(grid->model()->index(0, 1).data().toString(), QString("5.0"));
        else
            QCOMPARE(qobject_cast<QLineEdit*>(target)->text().toDouble(), 5.0);
    }

    // A figure being typed is what every close takes: of the step by its Stop
    // or its frame, or of the program; and a visit to the menu between its
    // digits leaves a cell being typed open.
    void aFigureBeingTypedIsTakenByEveryClose_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("close");
        for (const char* close : {"stop", "frame", "program", "menu"})
            QTest::addRow("big-bag amount, %s", close) << "frmExtraBigBag"
                                                       << "grdEbb_0" << close;
        for (const char* close : {"frame", "program"}) {
            QTest::addRow("water NH4, %s", close) << "frmWater"
                                                  << "txtWater_40" << close;
            QTest::addRow("advice Ca, %s", close) << "frmAdvies"
                                                  << "txtAdvies_44" << close;
        }
    }

    void aFigureBeingTypedIsTakenByEveryClose()
    {
        QFETCH(QString, step);
        QFETCH(QString, control);
        QFETCH(QString, close);
        const bool bigBag = step == "frmExtraBigBag";
        QWidget* w = bigBag ? bigBagWith25Kg() : show(step);
        QVERIFY(w);
        auto* target = w->findChild<QWidget*>(control);
        QVERIFY(target && tabTo(target));
        TestSupport::typeText(bigBag ? "3" : "1");
        if (close == "menu") {
            TestSupport::typeKey(Qt::Key_F10);
            QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));
            TestSupport::typeKey(Qt::Key_Escape);
            settle();
        }
        if (bigBag) {
            TestSupport::typeText("0");
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(editor && target->isAncestorOf(editor), qPrintable(TestSupport::keyboardPlace()));
            QCOMPARE(editor->text(), QString("30"));
        }
        for (int i = 0; i < 3; ++i)
            MessageBox::setNextAnswer(MsgBox::Yes);
        if (close == "stop" || close == "menu")
            clickThroughWindow(w->findChild<QPushButton*>("cmdControl_1"));
        else if (close == "frame")
            clickTitleBarButton(frameOf(w), QStyle::SC_TitleBarCloseButton);
        else
            main()->close();
        settle();
        QVERIFY(!OpenStepWindow(step));
        if (step == "frmAdvies")
            QCOMPARE(appState().AdviesAanpassing.Ca, 1.0f);
        if (close == "program")
            QVERIFY(m_program->restart());
        if (bigBag)
            QCOMPARE(storedKg(), 30.0);
        else if (step == "frmWater")
            QCOMPARE(appState()
                         .dbT->openRecordset("SELECT NH4 FROM WATER WHERE ID_HISTORIE = 0 AND Type = 1")
                         .value(0)
                         .toDouble(),
                     1.0);
    }

    // A required country left empty turns its box yellow, and the keyboard
    // goes to the list the country is chosen from: the box takes no typing.
    void anEmptyCountrySendsTheKeyboardToItsList()
    {
        QWidget* w = show("frmBedrijfGeg");
        QVERIFY(w);
        for (int i = 0; i <= 4; ++i)
            box(w, QString("txtBedrijfGeg_%1").arg(i))->setText("x");
        QVERIFY(box(w, "txtBedrijfGeg_5")->text().isEmpty());
        clickThroughWindow(w->findChild<QPushButton*>("cmdControl_0"));
        QCOMPARE(OpenStepWindow("frmBedrijfGeg"), w);
        QCOMPARE(QApplication::focusWidget(), w->findChild<QComboBox*>("cboBedrijfGeg_5"));
        QCOMPARE(box(w, "txtBedrijfGeg_5")->palette().color(QPalette::Base), QColor(255, 255, 0));
    }

    // Alt with a letter types nothing in a box, whether a control of that
    // letter takes it or none does; AltGr (Ctrl+Alt) still types.
    void altWithALetterTypesNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("boxName");
        QTest::newRow("grower, name") << "frmBedrijfGeg"
                                      << "txtBedrijfGeg_1";
        QTest::newRow("grower, fax") << "frmBedrijfGeg"
                                     << "txtBedrijfGeg_9";
        QTest::newRow("own crop, name") << "frmEigenTeelt"
                                        << "txtTeelt_1001";
    }

    void altWithALetterTypesNothing()
    {
        QFETCH(QString, step);
        QFETCH(QString, boxName);
        QWidget* w = show(step);
        QVERIFY(w);
        QLineEdit* target = box(w, boxName);
        QVERIFY(target);
        QVERIFY(tabTo(target));
        TestSupport::typeText("ab");
        // The letter of the step's own tool, the one tool that is on beside it.
        auto* stepWindow = qobject_cast<StepWindow*>(w);
        QVERIFY(stepWindow);
        const QWidget* tool =
            main()->findChild<QToolBar*>("HoofdMenu")->widgetForAction(main()->tool(stepWindow->menuToolKey()));
        const int ownLetter = QKeySequence::mnemonic(tool->property("text").toString())[0].key();
        QVERIFY(ownLetter != 0);
        for (const int letter : {int(Qt::Key_Q), int(Qt::Key_W), int(Qt::Key_A), int(Qt::Key_S), ownLetter}) {
            TestSupport::typeKey(letter, Qt::AltModifier);
            settle();
            QCOMPARE(target->text(), QString("ab"));
            QCOMPARE(QApplication::focusWidget(), target);
        }
        QTest::keyClick(target->window()->windowHandle(), '@', Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(target->text(), QString("ab@"));
    }

    // A box in a window that is not active keeps the selection the program
    // gave it, as a refused figure does while its message closes: the window's
    // activation brings the keyboard back to the whole text.
    void aSelectionMadeBehindAnotherWindowStands()
    {
        QWidget* w = show("frmTeelt");
        QVERIFY(w);
        QLineEdit* volume = box(w, "txtTeelt_0");
        QCOMPARE(QApplication::focusWidget(), volume);
        TestSupport::typeKey(Qt::Key_End);
        tellApplication(QEvent::ApplicationDeactivate, Qt::ApplicationInactive);
        QApplication::setActiveWindow(nullptr);
        settle();
        volume->setFocus(Qt::OtherFocusReason);
        volume->selectAll();
        settle();
        QVERIFY(volume->hasSelectedText());
        tellApplication(QEvent::ApplicationActivate, Qt::ApplicationActive);
        QApplication::setActiveWindow(main());
        settle();
        QCOMPARE(QApplication::focusWidget(), volume);
        TestSupport::typeText("5");
        QCOMPARE(volume->text(), QString("5"));
    }

    // Only the box with the keyboard shows a selection: one selected a moment
    // later, when the keyboard has moved on, drops it.
    void onlyTheBoxWithTheKeyboardShowsASelection()
    {
        QWidget window;
        const std::unique_ptr<QObject> rules(InstallKeyboardRules(&window, nullptr));
        auto* first = new QLineEdit("12", &window);
        auto* second = new QLineEdit("34", &window);
        second->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        first->selectAll();
        QTRY_VERIFY(!first->hasSelectedText());
        second->selectAll();
        QCoreApplication::processEvents();
        QVERIFY(second->hasSelectedText());
        // Selecting to replace at once is untouched.
        first->selectAll();
        first->insert("5");
        QCOMPARE(first->text(), QString("5"));
    }

    // The toolkit's own dialogs keep the toolkit's ways: a path typed key by
    // key into the save dialog, while its completer offers the folders and
    // files it knows, is the path saved to.
    void aPathTypedIntoTheSaveDialogIsTheOneSaved()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("reports/keys"));
        QFile known(home.filePath("reports/keys/advice_a.pdf"));
        QVERIFY(known.open(QIODevice::WriteOnly));
        known.close();
        const QString typed = home.filePath("reports/keys/advice_c.pdf");
        QString shown;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            QTRY_COMPARE(QApplication::focusWidget(), name);
            for (const QChar c : typed) {
                QTest::keyClick(dialog->windowHandle(), c.toLatin1());
                // Time for the completer to read the folder and show what it knows.
                QTest::qWait(c == '/' ? 60 : 5);
            }
            shown = name->text();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
        MessageBox::setScripted(false);
        const QString saved = FileDialog::saveFileName("Print to File (PDF)", home.path(), "PDF (*.pdf)");
        MessageBox::setScripted(true);
        QCOMPARE(shown, typed);
        QCOMPARE(saved, typed);
    }

    // Tab goes through every control of a step before the wizard's buttons,
    // also through those the step makes once it has been laid out: full entry
    // of the water analysis adds boxes to those of quick entry, and the
    // advice makes its grid anew to show the stored adjustment beside it.
    void controlsMadeLaterComeBeforeTheWizardButtons_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("water, full entry chosen") << "frmWater";
        QTest::newRow("advice, stored adjustment shown") << "frmAdvies";
    }

    void controlsMadeLaterComeBeforeTheWizardButtons()
    {
        QFETCH(QString, step);
        if (step == "frmWater")
            QVERIFY(PutTeeltInstelling("WaterInputType", 0, InstellingMode::Number));
        QWidget* w = show(step);
        QVERIFY(w);
        if (step == "frmWater") {
            QVERIFY(!box(w, "txtWater_120"));
            QVERIFY(tabTo(w->findChild<QComboBox*>("cboWater")));
            TestSupport::typeKey(Qt::Key_Down);
            settle();
            QVERIFY(box(w, "txtWater_120") && box(w, "txtWater_120")->isVisible());
        } else {
            QVERIFY(tabTo(w->findChild<QPushButton*>("cmdAdvies")));
            TestSupport::typeKey(Qt::Key_Return);
            settle();
            QVERIFY(w->findChild<QLabel*>("lblAdvies_200"));
        }
        FirstControl(w)->setFocus(Qt::TabFocusReason);
        QSet<QWidget*> passed;
        const QWidget* forward = w->findChild<QWidget*>("cmdControl_0");
        for (int i = 0; i < 300 && QApplication::focusWidget() != forward; ++i) {
            passed << QApplication::focusWidget();
            TestSupport::typeKey(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), forward);
        for (QWidget* control : w->findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled() &&
                !IsWizardButton(control))
                QVERIFY2(passed.contains(control), qPrintable(control->objectName()));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

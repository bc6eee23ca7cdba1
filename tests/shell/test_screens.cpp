// The program on the screen that CTest gives it: the 1024 by 768 screen its
// windows are laid out for, a larger one, and smaller ones (a 1366 by 768
// laptop at 125 % leaves 1093 by 614 points, a netbook 1024 by 600, an old
// projector 800 by 600).
#include "appstate.h"
#include "defaultstate.h"
#include "desktopinput.h"
#include "frmmain.h"
#include "frmprintpreview.h"
#include "programfixture.h"
#include "stepwindow.h"
#include "stepwindows.h"
#include "ui/dialogs.h"
#include "ui/widgetdialogs.h"
#include "windowroom.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

// What a maximised window has of a 1024 by 768 screen, and what a restored step takes.
const QSize kDesigned(1000, 640);

const char* const kWizardSteps[] = {"frmBedrijfGeg", "frmTeelt",       "frmWater",    "frmDrain",
                                    "frmAdvies",     "frmExtraBigBag", "frmSamenstel"};
const char* const kSteps[] = {"frmBedrijfGeg", "frmMeststoffen", "frmTeelt",       "frmWater",          "frmDrain",
                              "frmAdvies",     "frmExtraBigBag", "frmRegistratie", "frmEigenTeelt",     "frmMestPref",
                              "frmSamenstel",  "frmMailPrint",   "frmHistorie",    "frmSamenstelSimpel"};

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    frmMain* main() const { return m_program->main(); }
    QMdiArea* area() const { return main()->mdiArea(); }
    static QSize screenRoom() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }
    static bool screenOfTheDesign() { return screenRoom().width() >= 1024 && screenRoom().height() >= 768; }

    QRect inView(const QWidget* control) const
    {
        return QRect(control->mapTo(area()->viewport(), QPoint(0, 0)), control->size());
    }
    bool inSight(const QWidget* control) const { return area()->viewport()->rect().contains(inView(control)); }
    QPoint scrolled() const { return {area()->horizontalScrollBar()->value(), area()->verticalScrollBar()->value()}; }

    // What a control shows, in its own coordinates: a label its text, which
    // its box may run on past.
    static QRect shows(const QWidget* control)
    {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (!label || label->frameShape() != QFrame::NoFrame || label->autoFillBackground())
            return control->rect();
        return label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(), int(label->alignment()), true,
                                            label->text()) &
               label->rect();
    }

    // Whether the widget a press finds at the point (in its own coordinates)
    // shows a control there: a label its text, a frame its caption, and
    // anything that holds no other widget all of itself.
    static bool showsAControlAt(const QWidget* hit, const QPoint& at)
    {
        if (qobject_cast<const QLabel*>(hit))
            return shows(hit).contains(at);
        if (const auto* frame = qobject_cast<const QGroupBox*>(hit)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel;
            return !frame->title().isEmpty() &&
                   frame->style()
                       ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                       .contains(at);
        }
        for (const QWidget* child : hit->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                return false;
        return true;
    }

    // Moves the work area's scroll bars as a user does until the part of the
    // control (in its own coordinates) is in the view, as far as they go, or
    // its start where it is longer than the view; where the part then is.
    QRect scrollTo(const QWidget* control, const QRect& part) const
    {
        const QSize view = area()->viewport()->size();
        const auto place = [&] { return part.translated(control->mapTo(area()->viewport(), QPoint())); };
        for (auto [bar, horizontal] :
             {std::pair{area()->horizontalScrollBar(), true}, std::pair{area()->verticalScrollBar(), false}}) {
            const QRect p = place();
            const int start = horizontal ? p.left() : p.top();
            const int end = horizontal ? p.right() + 1 : p.bottom() + 1;
            const int length = horizontal ? view.width() : view.height();
            // As a drag of the slider moves it.
            bar->setSliderPosition(bar->value() +
                                   (start < 0 || end - start > length ? start : std::max(0, end - length)));
            settle();
        }
        return place();
    }

    // Whether the whole control can be scrolled into view.
    bool scrollsIntoView(const QWidget* control) const
    {
        scrollTo(control, control->rect());
        return inSight(control);
    }

    // Whether what the control shows can be scrolled into view, or, for one
    // larger than the view, its start.
    bool reach(const QWidget* control) const
    {
        const QRect view = area()->viewport()->rect();
        const QRect p = scrollTo(control, shows(control));
        return view.contains(p) ||
               ((p.width() >= view.width() || p.height() >= view.height()) && view.contains(p.topLeft()));
    }

    // A press through the main window on the middle of what shows of the
    // control reaches it; it is let go beside the window, so that it does
    // nothing more.
    bool takesAPress(QWidget* control) const
    {
        const QRect shown =
            shows(control).translated(control->mapTo(area()->viewport(), QPoint())) & area()->viewport()->rect();
        const QPoint at = area()->viewport()->mapTo(main(), shown.center());
        const QWidget* hit = main()->childAt(at);
        if (hit != control && !control->isAncestorOf(hit))
            return false;
        struct PressCounter : QObject {
            const QWidget* control = nullptr;
            int presses = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                auto* w = qobject_cast<QWidget*>(watched);
                if (event->type() == QEvent::MouseButtonPress && w && (w == control || control->isAncestorOf(w)))
                    ++presses;
                return false;
            }
        } counter;
        counter.control = control;
        qApp->installEventFilter(&counter);
        QTest::mousePress(main()->windowHandle(), Qt::LeftButton, {}, at);
        qApp->removeEventFilter(&counter);
        // A list that opened on the press closes again.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseRelease(main()->windowHandle(), Qt::LeftButton, {}, QPoint(main()->width() - 1, 1));
        settle();
        return counter.presses > 0;
    }

    // Tab to the step's forward button and Enter on it, through the window.
    static void forwardByKeys(QWidget* step)
    {
        auto* forward = step->findChild<QPushButton*>("cmdControl_0");
        for (int i = 0; i < 40 && QApplication::focusWidget() != forward; ++i)
            TestSupport::typeKey(Qt::Key_Tab);
        TestSupport::typeKey(Qt::Key_Return);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // A press of the left button on the middle of the control, through the
    // main window as a desktop delivers it; the release follows once the
    // program has done what the press made it do.
    void press(const QWidget* control) const
    {
        QTest::mousePress(main()->windowHandle(), Qt::LeftButton, {}, control->mapTo(main(), control->rect().center()));
        settle();
    }
    void release(const QPoint& at) const
    {
        QTest::mouseRelease(main()->windowHandle(), Qt::LeftButton, {}, at);
        settle();
    }

    // Opens the step in the main window shown as the program shows it, and lets it settle.
    QWidget* open(const char* className, bool maximised = true) const
    {
        if (maximised)
            main()->showMaximized();
        else
            main()->show();
        if (!QTest::qWaitForWindowActive(main()))
            return nullptr;
        QWidget* w = ShowStepWindow(className);
        settle();
        return w;
    }

    // The screen in the desktop's pixels, as CTest describes it to the offscreen desktop.
    static QRect screenPixels()
    {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        QFile config(platform.section("configfile=", 1).section(':', 0, 0));
        if (!config.open(QIODevice::ReadOnly))
            return QGuiApplication::primaryScreen()->geometry();
        const QJsonObject screen = QJsonDocument::fromJson(config.readAll())["screens"][0].toObject();
        return {screen["x"].toInt(), screen["y"].toInt(), screen["width"].toInt(), screen["height"].toInt()};
    }

    static QMdiSubWindow* frameOf(QWidget* step) { return qobject_cast<QMdiSubWindow*>(step->parentWidget()); }

private slots:
    void initTestCase()
    {
        RegisterStepWindows();
        // The steps' sizes follow the desktop's face: the figures here hold
        // for Debian's own, which set-up installs.
        QApplication::setFont(QFont("DejaVu Sans", 9));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("DejaVu Sans"));
        qInfo("screen %d by %d", screenRoom().width(), screenRoom().height());
    }

    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        // A recirculating crop, so that the advice has its reuse boxes.
        for (auto [naam, waarde] : {std::pair{"Code_Teelt", 1}, {"TeeltSysteem", 3}, {"Aanpassing", 1}})
            PutTeeltInstelling(naam, waarde, InstellingMode::Number);
    }

    void cleanup() { m_program.reset(); }

    void theMainWindowFitsTheScreenAlsoRestored()
    {
        const QRect room = main()->screen()->availableGeometry();
        const qreal ratio = main()->devicePixelRatio();
        // Shown first maximised, as at the start, and then restored. Where the
        // desktop scales, its own rounding of a maximised window is beyond
        // what points can tell.
        main()->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        QVERIFY(ratio != 1 || room.contains(main()->frameGeometry()));
        main()->showNormal();
        settle();
        // The offscreen desktop frames a window two pixels wide all round, and
        // keeps it in the pixels its points were rounded to.
        const int frame = qRound(2 / ratio);
        QCOMPARE(main()->windowHandle()->frameMargins(), QMargins(frame, frame, frame, frame));
        const QPoint corner = main()->screen()->geometry().topLeft();
        const QRect inside = main()->geometry();
        const QRect outer =
            QRect(corner + (inside.topLeft() - corner) * ratio, inside.size() * ratio).marginsAdded({2, 2, 2, 2});
        QVERIFY2(screenPixels().contains(outer), qPrintable(QString("%1 by %2 at %3, %4")
                                                                .arg(outer.width())
                                                                .arg(outer.height())
                                                                .arg(outer.left())
                                                                .arg(outer.top())));
        if (room.width() >= 1280 && room.height() >= 960)
            QCOMPARE(main()->size(), QSize(1024, 768));
    }

    void everyWizardButtonTakesAClickThroughTheWindow_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("button");
        for (const char* step : kWizardSteps)
            for (int button : {0, 1, 2})
                QTest::addRow("%s %d", step, button) << QString(step) << button;
    }

    void everyWizardButtonTakesAClickThroughTheWindow()
    {
        QFETCH(QString, step);
        QFETCH(int, button);
        // The composition opens on an advice, and shows a recipe.
        if (step == "frmSamenstel")
            QVERIFY(TestSupport::chooseTomatoExample() && open("frmAdvies"));
        QWidget* w = open(qPrintable(step));
        QVERIFY(w);
        auto* control = w->findChild<QPushButton*>(QString("cmdControl_%1").arg(button));
        QVERIFY(control && control->isVisible() && control->isEnabled());
        QVERIFY(scrollsIntoView(control));
        // The user took longer than the steps' hover timers.
        for (QTimer* timer : w->findChildren<QTimer*>(QRegularExpression("^tmr")))
            QMetaObject::invokeMethod(timer, "timeout");
        // Nothing lies over any part of it: a click from end to end reaches it.
        for (const int x : {2, control->width() / 2, control->width() - 3}) {
            const QWidget* hit = main()->childAt(control->mapTo(main(), QPoint(x, control->height() / 2)));
            QVERIFY2(hit == control || control->isAncestorOf(hit), qPrintable(hit ? hit->objectName() : "none"));
        }
        QSignalSpy clicked(control, &QPushButton::clicked);
        const QPoint at = control->mapTo(main(), control->rect().center());
        press(control);
        release(at);
        QCOMPARE(clicked.count(), 1);
    }

    // Every control of every step, not only the wizard's buttons, can be
    // scrolled into view on any screen and takes a press through the window;
    // what only shows something can be scrolled into view.
    void everyControlIsReached_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : kSteps)
            QTest::newRow(step) << QString(step);
    }

    void everyControlIsReached()
    {
        QFETCH(QString, step);
        // On a computed advice, so that the steps after it show what they hold.
        QVERIFY(TestSupport::chooseTomatoExample() && open("frmAdvies"));
        QWidget* w = step == "frmAdvies" ? OpenStepWindow("frmAdvies") : open(qPrintable(step));
        QVERIFY(w);
        for (QTimer* timer : w->findChildren<QTimer*>(QRegularExpression("^tmr")))
            QMetaObject::invokeMethod(timer, "timeout");
        int reached = 0;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            const bool takesPress = control->focusPolicy() & Qt::ClickFocus;
            if (!control->isVisible() || !control->isEnabled() || IsWizardButton(control) ||
                (!takesPress && !(label && !label->text().isEmpty())) || w->isAncestorOf(control->focusProxy()))
                continue;
            // Inside a control that takes the press itself (a grid's viewport).
            if (!takesPress || control->parentWidget() == w ||
                !(control->parentWidget()->focusPolicy() & Qt::ClickFocus)) {
                const QString name =
                    control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
                QVERIFY2(reach(control), qPrintable(name));
                if (takesPress)
                    QVERIFY2(takesAPress(control), qPrintable(name));
                ++reached;
            }
        }
        // The simple composition has nothing of its own.
        QVERIFY(reached > 0 || step == "frmSamenstelSimpel");
    }

    // The wizard's buttons cover nothing of a step, opened maximised as the
    // program opens it or restored: with the button bar let through, a press
    // anywhere on the bar's place finds none of the step's controls there
    // (a box, a button, a label's text, a frame's caption).
    void noControlLiesUnderTheWizardButtons_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("maximised");
        for (const char* step : kSteps)
            for (const bool maximised : {true, false})
                QTest::addRow("%s, %s", step, maximised ? "maximised" : "restored") << QString(step) << maximised;
    }

    void noControlLiesUnderTheWizardButtons()
    {
        QFETCH(QString, step);
        QFETCH(bool, maximised);
        QVERIFY(TestSupport::chooseTomatoExample() && open("frmAdvies"));
        QWidget* w = step == "frmAdvies" ? OpenStepWindow("frmAdvies") : open(qPrintable(step));
        QVERIFY(w);
        if (!maximised)
            frameOf(w)->showNormal();
        settle();
        for (QTimer* timer : w->findChildren<QTimer*>(QRegularExpression("^tmr")))
            QMetaObject::invokeMethod(timer, "timeout");
        settle();
        auto* bar = w->findChild<QWidget*>("fraControl");
        QVERIFY(bar && bar->isVisible());
        scrollTo(bar, bar->rect());
        const QRect barInView = inView(bar) & area()->viewport()->rect();
        QCOMPARE(barInView.size(), bar->size());
        QList<QWidget*> through{bar};
        through += bar->findChildren<QWidget*>();
        for (QWidget* part : through)
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        QStringList under;
        for (int y = barInView.top(); y <= barInView.bottom(); ++y)
            for (int x = barInView.left(); x <= barInView.right(); ++x) {
                const QPoint at = area()->viewport()->mapTo(main(), QPoint(x, y));
                QWidget* hit = main()->childAt(at);
                if (!hit || !w->isAncestorOf(hit) || !showsAControlAt(hit, hit->mapFrom(main(), at)))
                    continue;
                // A grid's viewport by the grid's name.
                const QWidget* control = hit;
                while (control->objectName().startsWith("qt_") && control->parentWidget() != w)
                    control = control->parentWidget();
                const QString name =
                    control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
                if (!under.contains(name))
                    under << name;
            }
        for (QWidget* part : through)
            part->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QVERIFY2(under.isEmpty(), qPrintable(under.join(", ")));
    }

    void aPressDoesNotMoveTheWorkArea()
    {
        // The box farthest from the one the step opens on, scrolled to by hand.
        QWidget* w = open("frmAdvies");
        QLineEdit* far = nullptr;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() &&
                (!far || inView(box).bottomRight().manhattanLength() > inView(far).bottomRight().manhattanLength()))
                far = box;
        QVERIFY(far && scrollsIntoView(far));
        const QPoint before = scrolled();
        const QPoint at = far->mapTo(main(), far->rect().center());
        press(far);
        QCOMPARE(scrolled(), before);
        release(at);
        QCOMPARE(scrolled(), before);
        QVERIFY(far->hasFocus());
    }

    // Only a move of the keyboard scrolls the work area: a window that
    // becomes active, and gives the keyboard back to the box it had, leaves
    // the view where the user scrolled it. A press on another step's title
    // bar makes that step active; a dialog closed by a click makes the
    // program's window active again.
    void anActivationDoesNotMoveTheWorkArea()
    {
        QWidget* advice = open("frmAdvies");
        QMdiSubWindow* behind = frameOf(advice);
        QMdiSubWindow* front = frameOf(open("frmTeelt"));
        for (QMdiSubWindow* sub : {behind, front})
            sub->showNormal();
        settle();
        // The crop step beside the advice, which stands in the area's corner.
        behind->move(0, 0);
        front->move(behind->geometry().right() + 1, 0);
        settle();
        area()->horizontalScrollBar()->setSliderPosition(0);
        area()->verticalScrollBar()->setSliderPosition(0);
        settle();
        QVERIFY(front->isAncestorOf(QApplication::focusWidget()));
        const QPoint title = behind->mapTo(main(), QPoint(behind->width() / 3, behind->contentsMargins().top() / 2));
        QCOMPARE(main()->childAt(title), behind);
        QPoint before = scrolled();
        QTest::mouseMove(main()->windowHandle(), title);
        QTest::mousePress(main()->windowHandle(), Qt::LeftButton, {}, title);
        settle();
        release(title);
        QCOMPARE(area()->activeSubWindow(), behind);
        QWidget* keyboard = QApplication::focusWidget();
        QVERIFY(keyboard && advice->isAncestorOf(keyboard));
        QCOMPARE(scrolled(), before);

        // Scrolled away from the box with the keyboard, a message closed by a
        // click on its button gives the keyboard back there.
        area()->horizontalScrollBar()->setSliderPosition(area()->horizontalScrollBar()->maximum());
        area()->verticalScrollBar()->setSliderPosition(area()->verticalScrollBar()->maximum());
        settle();
        before = scrolled();
        installWidgetDialogs();
        MessageBox::setScripted(false);
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAbstractButton* ok = box->buttons().value(0);
            const QPoint at = ok->mapTo(box, ok->rect().center());
            if (QTest::qWaitForWindowActive(box)) {
                QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, at);
            }
            if (box->isVisible())
                box->reject();
        });
        MessageBox::show("Melding", MsgBox::OkOnly);
        MessageBox::setScripted(true);
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        settle();
        QCOMPARE(QApplication::focusWidget(), keyboard);
        QCOMPARE(scrolled(), before);
    }

    void tabToAControlOutOfSightBringsItIntoView()
    {
        QWidget* w = open("frmAdvies");
        auto* ec = w->findChild<QLineEdit*>("txtAdvies_1001");
        auto* reuse = w->findChild<QLineEdit*>("txtAdvies_1002");
        ec->setFocus();
        QTRY_VERIFY(ec->hasFocus());
        if (screenOfTheDesign())
            QVERIFY(inSight(reuse));
        TestSupport::typeKey(Qt::Key_Tab);
        QVERIFY(reuse->hasFocus());
        QVERIFY(inSight(reuse));
        // The line below it, with the most that may be reused, comes along: it holds no box of its own.
        for (const char* line : {"lblAdvies_1003", "lblAdvies_1023", "lblAdvies_1013"})
            QVERIFY2(inSight(w->findChild<QLabel*>(line)), line);
    }

    void theBoxAStepOpensOnIsInSight()
    {
        // A desktop's title bar and panel take a little more of the screen.
        main()->showNormal();
        main()->resize(main()->size() - QSize(0, 54));
        QWidget* w = open("frmAdvies", false);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && w->isAncestorOf(first));
        QVERIFY(inSight(first));
    }

    // A step starts on its own content: the keyboard on its first control,
    // not on the wizard's forward button, and the work area at the step's
    // corner, scrolled no further than that control needs.
    void aStepStartsOnItsOwnFirstControl_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("first");
        QTest::newRow("fertilisers, macro page") << "frmMeststoffen"
                                                 << "cmdMeststoffen_0";
        QTest::newRow("fertilisers, micro page") << "micro"
                                                 << "cmdMeststoffen_0";
        QTest::newRow("big bags") << "frmExtraBigBag"
                                  << "cmdEbb_0";
        QTest::newRow("big bags, from the advice by keys") << "wizard"
                                                           << "cmdEbb_0";
        QTest::newRow("composition, which has none") << "frmSamenstel"
                                                     << "";
    }

    void aStepStartsOnItsOwnFirstControl()
    {
        QFETCH(QString, step);
        QFETCH(QString, first);
        if (step == "frmSamenstel")
            QVERIFY(TestSupport::chooseTomatoExample() && open("frmAdvies"));
        QWidget* w = nullptr;
        if (step == "wizard") {
            // Enter on the advice's forward button, with the big bags on.
            QVERIFY(TestSupport::chooseTomatoExample(TestSupport::tomatoChoice(), 100, 1));
            forwardByKeys(open("frmAdvies"));
            w = OpenStepWindow("frmExtraBigBag");
        } else {
            w = open(step == "micro" ? "frmMeststoffen" : qPrintable(step));
        }
        QVERIFY(w);
        if (step == "micro") {
            forwardByKeys(w); // turns the page
            QCOMPARE(appState().ElementType, qint16(1));
        }
        QWidget* keyboard = QApplication::focusWidget();
        QVERIFY(keyboard && w->isAncestorOf(keyboard));
        if (first.isEmpty()) {
            // Nothing of its own takes the keyboard: the forward button has it,
            // and the view stays on the content.
            QCOMPARE(keyboard->objectName(), QString("cmdControl_0"));
            QCOMPARE(scrolled(), QPoint(0, 0));
            return;
        }
        QCOMPARE(keyboard->objectName(), first);
        QVERIFY(inSight(keyboard));
        // Scrolled no further than the keyboard's control needs.
        const QRect place = inView(keyboard).translated(scrolled()).marginsAdded(QMargins(4, 4, 4, 4));
        const QSize view = area()->viewport()->size();
        QVERIFY2(scrolled().x() <= std::max(0, place.right() + 1 - view.width()),
                 qPrintable(QString::number(scrolled().x())));
        QVERIFY2(scrolled().y() <= std::max(0, place.bottom() + 1 - view.height()),
                 qPrintable(QString::number(scrolled().y())));
        // Tab goes through the step's own controls before the wizard's buttons.
        QWidget* before = nullptr;
        for (int i = 0; i < 60 && !IsWizardButton(QApplication::focusWidget()); ++i) {
            before = QApplication::focusWidget();
            TestSupport::typeKey(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdControl_0"));
        QVERIFY(before && !IsWizardButton(before));
    }

    void theGrowerStepShowsItsCaptions()
    {
        QWidget* w = open("frmBedrijfGeg");
        for (QGroupBox* frame : w->findChildren<QGroupBox*>())
            if (frame->isVisible())
                QVERIFY2(frame->mapTo(w, QPoint(0, 0)).y() >= 0, qPrintable(frame->title()));
        QVERIFY(ShowsEveryControl(w));
        // Where the screen has the room, the grower frame alone stands where it stands above the other two.
        if (!screenOfTheDesign())
            return;
        auto* grower = w->findChild<QGroupBox*>("fraBedrijfGeg_0");
        auto* delivery = w->findChild<QGroupBox*>("fraBedrijfGeg_1");
        QVERIFY(!delivery->isVisible());
        const int alone = grower->y();
        TestSupport::typeKey(Qt::Key_M, Qt::ControlModifier);
        settle();
        QVERIFY(delivery->isVisible());
        QCOMPARE(grower->y(), alone);
    }

    void noStepScrollsOnTheScreenOfItsDesign()
    {
        if (!screenOfTheDesign())
            QSKIP("the screen is smaller than the one the steps are laid out for");
        for (const char* step : kSteps) {
            QWidget* w = open(step);
            QVERIFY2(w, step);
            QVERIFY2(area()->horizontalScrollBar()->maximum() == 0 && area()->verticalScrollBar()->maximum() == 0,
                     step);
            m_program->closeChildWindows();
        }
    }

    void aRestoredStepHasItsDesignedSize_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QSize>("designed");
        // The water's mixed row and the blends' second frame reach a little further.
        const QHash<QString, QSize> wider{{"frmWater", {1013, 640}}, {"frmExtraBigBag", {1003, 640}}};
        for (const char* step : kSteps)
            QTest::newRow(step) << QString(step) << wider.value(step, kDesigned);
    }

    void aRestoredStepHasItsDesignedSize()
    {
        QFETCH(QString, step);
        QFETCH(QSize, designed);
        if (step == "frmSamenstel") // it opens on an advice
            QVERIFY(open("frmAdvies"));
        QWidget* w = open(qPrintable(step));
        QVERIFY(w);
        QMdiSubWindow* sub = frameOf(w);
        sub->showNormal();
        settle();
        QCOMPARE(w->size(), designed);
        QVERIFY(ShowsEveryControl(w));
        // Maximised and restored again, it comes back the same.
        sub->showMaximized();
        settle();
        sub->showNormal();
        settle();
        QCOMPARE(w->size(), designed);
    }

    void aRestoredStepStaysWhereTheUserPutIt()
    {
        QWidget* w = open("frmAdvies");
        QMdiSubWindow* sub = frameOf(w);
        sub->showNormal();
        settle();
        const QPoint put(30, 20);
        if (!area()->viewport()->rect().contains(QRect(put, sub->size())))
            QSKIP("the step does not fit the work area");
        sub->move(put);
        sub->showMaximized();
        settle();
        sub->showNormal();
        settle();
        QCOMPARE(sub->pos(), put);
    }

    void theWheelMovesTheOnlyScrollBar()
    {
        for (const char* step : kSteps) {
            QWidget* w = open(step);
            QVERIFY2(w, step);
            QScrollBar* across = area()->horizontalScrollBar();
            if (across->maximum() > 0 && area()->verticalScrollBar()->maximum() == 0) {
                across->setValue(0);
                // Through the main window, over the step, as a desktop delivers it.
                const QPoint at = w->mapTo(main(), w->rect().center());
                QWheelEvent wheel(at, main()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase,
                                  false);
                // As QTest gives keys: sendEvent would take it for one the program made itself.
                QSpontaneKeyEvent::setSpontaneous(&wheel);
                qApp->notify(main()->windowHandle(), &wheel);
                settle();
                QVERIFY2(across->value() > 0, step);
                return;
            }
            m_program->closeChildWindows();
        }
        QSKIP("no step has only a horizontal scroll bar here");
    }

    void thePrintPreviewFitsTheScreen()
    {
        frmPrintPreview& preview = frmPrintPreview::instance();
        bool fits = false;
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitForWindowActive(&preview))
                fits = QRect(QPoint(0, 0), screenRoom()).contains(preview.frameGeometry());
            preview.reject();
        });
        preview.showModal();
        frmPrintPreview::release();
        QVERIFY(fits);
    }

    void everyToolOfThePrintPreviewShowsOnItsBar_data()
    {
        QTest::addColumn<qint16>("language");
        QTest::newRow("Dutch") << qint16(0);
        QTest::newRow("English") << qint16(1);
    }

    // Not one behind the bar's overflow, where closing would take two clicks.
    void everyToolOfThePrintPreviewShowsOnItsBar()
    {
        QFETCH(qint16, language);
        appState().languageID = language;
        OpenRsLang();
        frmPrintPreview& preview = frmPrintPreview::instance();
        QStringList hidden;
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitForWindowActive(&preview))
                hidden << "the window";
            for (const QToolBar* bar : preview.findChildren<QToolBar*>())
                for (QAction* tool : bar->actions()) {
                    const QWidget* button = bar->widgetForAction(tool);
                    if (!tool->isSeparator() && !(button->isVisible() && bar->rect().contains(button->geometry())))
                        hidden << tool->text();
                }
            preview.reject();
        });
        preview.showModal();
        frmPrintPreview::release();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"

/*
 * Sets up and tears down the whole program for window tests. The constructor opens the default
 * state (texts only) in a temporary directory; start records the program's end code instead of
 * ending it and creates the main window, activating it if asked. restart and the destructor close
 * the child windows before dropping the main window, and the destructor also clears the end
 * handler and the application state. The keyboard helpers send keys to the window of the focus
 * widget, else of the active window, and keyboardPlace describes where the focus lies for failure
 * messages.
 */
#include "programfixture.h"

#include "appstate.h"
#include "defaultstate.h"
#include "desktopinput.h"
#include "frmmain.h"
#include "program.h"
#include "ui/dialogs.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

ProgramFixture::ProgramFixture(bool activate)
{
    // The main window opens the reference and grower databases itself.
    m_dir = TestSupport::openDefaultState(TestSupport::Open::TextsOnly);
    start(activate);
}

void ProgramFixture::start(bool activate)
{
    // The handler holds this, so the destructor clears it before the fixture goes away.
    SetEndProgramHandler([this](int code) { m_endCode = code; });
    m_main = std::make_unique<frmMain>();
    if (activate)
        m_main->MDIForm_Activate();
}

bool ProgramFixture::restart()
{
    closeChildWindows();
    // The old main window goes before the state is reopened, so the new run keeps nothing from it;
    // a restart always activates.
    m_main.reset();
    TestSupport::openState(m_dir->path(), TestSupport::Open::TextsOnly);
    start(true);
    return showMain();
}

ProgramFixture::~ProgramFixture()
{
    closeChildWindows();
    m_main.reset();
    SetEndProgramHandler({});
    resetAppState();
}

QString ProgramFixture::appPath() const
{
    return m_dir->path() + "/";
}

QWidget* ProgramFixture::openFromMenu(const char* tool, const char* className)
{
    m_main->barMain_Click(tool);
    // Lets the events queued by the click run before the step window is looked up.
    QCoreApplication::processEvents();
    return OpenStepWindow(className);
}

void ProgramFixture::closeChildWindows()
{
    if (!m_main)
        return;
    // A window that is closing can ask questions, so four No answers are queued for each one; up
    // to three rounds catch windows still open after a round.
    for (int round = 0; round < 3 && !m_main->mdiArea()->subWindowList().isEmpty(); ++round) {
        for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList()) {
            for (int i = 0; i < 4; ++i)
                MessageBox::setNextAnswer(MsgBox::No);
            sub->close();
        }
        QCoreApplication::processEvents();
    }
    // Drops unused answers so they cannot answer a later dialog.
    MessageBox::clear();
}

bool ProgramFixture::showMain()
{
    m_main->show();
    return QTest::qWaitForWindowActive(m_main.get());
}

namespace {

QWidget* keyboard()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

} // namespace

void TestSupport::typeKey(int key, Qt::KeyboardModifiers modifiers)
{
    typeKeyIn(keyboard()->window()->windowHandle(), key, modifiers);
}

void TestSupport::typeText(const QString& text)
{
    // The target window is looked up again for each character, because typing can move the focus.
    for (const QChar c : text)
        QTest::keyClick(keyboard()->window()->windowHandle(), c.toLatin1());
}

QString TestSupport::keyboardPlace()
{
    auto name = [](const QObject* o) {
        const QString type = o->metaObject()->className();
        return o->objectName().isEmpty() ? type : type + " " + o->objectName();
    };
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        const QWidget* active = QApplication::activeWindow();
        return "nowhere, with " + (active ? name(active) : QString("no window")) + " active";
    }
    // The program's own classes name the step; Qt's frames and viewports around it say nothing.
    QString place = name(focus);
    for (const QWidget* w = focus->parentWidget(); w; w = w->parentWidget()) {
        // Qt's own classes, whose names start with 'Q', are skipped unless they are windows; the
        // walk stops at the first window, e.g. "QLineEdit txtNaam in frmX".
        if (w->isWindow() || !QByteArray(w->metaObject()->className()).startsWith('Q')) {
            place += " in " + name(w);
            if (w->isWindow())
                break;
        }
    }
    return place;
}

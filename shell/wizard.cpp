/*
 * Runs the wizard's step windows inside the main window's MDI area. Factories registered under a
 * class name build the steps, and ShowStepWindow either raises an open window of that class or
 * builds and maximises a new one. GaNaarStap saves the current step and picks its neighbour from
 * the class name and the crop settings, while SetHoofdMenuAan and MenuAfterWindowClosed keep the
 * host's menu matched to the active window.
 */
#include "wizard.h"

#include "appstate.h"
#include "general.h"
#include "keyboard.h"
#include "stephost.h"
#include "stepwindow.h"
#include "ui/dialogs.h"
#include "windowhelpers.h"
#include "windowroom.h"
#include "zelvorageneral.h"

#include <QEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QHash<QString, StepFactory>& factories()
{
    // A function-local static, so the registry exists before the first RegisterStepWindow call,
    // whatever the order of static initialisation.
    static QHash<QString, StepFactory> f;
    return f;
}

qint16 setting(const char* name)
{
    return qint16(NzValue(GetTeeltInstelling(name, InstellingMode::Number), NzType::Integer).toInt());
}

// Rule D: the drain step is needed unless the crop does not recirculate and
// the adjustment is typed by hand.
bool drainStepNeeded()
{
    const qint16 t = setting("TeeltSysteem");
    const qint16 a = setting("Aanpassing");
    // For example, TeeltSysteem 1 with Aanpassing 1 gives false, while TeeltSysteem 2 or 3, or
    // Aanpassing 0 or 2, gives true.
    return !(t != 2 && t != 3 && a != 0 && a != 2);
}

void show(const char* name)
{
    ShowStepWindow(name);
}

} // namespace

StepHost* CurrentStepHost()
{
    return dynamic_cast<StepHost*>(MainWindow());
}

// Index 1 offers to save and turns the whole menu on, 0 moves forward, 2 moves back, and any other
// index returns true without acting. The result is false when the save fails, the window is
// menu-only, or the fertiliser window only turned its page.
bool GaNaarStap(StepWindow* window, qint16 index, bool& changed)
{
    if (index == 1) {
        // Only a Yes answer saves; a failed save returns false and leaves changed set.
        if (AskSaveChanges(changed) == MsgBox::Yes && !window->s_Save())
            return false;
        changed = false;
        SetHoofdMenuAan("all_on");
        return true;
    }
    if (index != 0 && index != 2)
        return true;
    // Both directions save first, so a step is not left through here with unsaved input.
    if (window->kind() == StepWindow::Kind::MenuOnly || !window->s_Save())
        return false;

    const QString name = window->metaObject()->className();
    const bool forward = index == 0;
    if (name == "frmBedrijfGeg") {
        if (forward) {
            // Resetting the page makes the fertiliser window start on its first page.
            appState().ElementType = 0;
            show("frmMeststoffen");
        } else {
            SetHoofdMenuAan("all_on");
        }
    } else if (name == "frmMeststoffen") {
        // The window stays while it only turns its page.
        qint16& page = appState().ElementType;
        // Page 0 back and page 1 forward leave the window; the other two moves only flip the page.
        if (page == 0) {
            if (!forward) {
                show("frmBedrijfGeg");
                return true;
            }
            page = 1;
        } else {
            if (forward) {
                show("frmTeelt");
                return true;
            }
            page = 0;
        }
        return false;
    } else if (name == "frmTeelt") {
        show(forward ? "frmWater" : "frmMeststoffen");
    } else if (name == "frmWater") {
        if (forward)
            show(drainStepNeeded() ? "frmDrain" : "frmAdvies");
        else
            show("frmTeelt");
    } else if (name == "frmDrain") {
        show(forward ? "frmAdvies" : "frmWater");
    } else if (name == "frmAdvies") {
        // With ExtraBigBag at 1 the big-bag step sits between advice and composition;
        // frmSamenstel's back step reads the same setting, so both directions agree.
        if (forward)
            show(setting("ExtraBigBag") == 1 ? "frmExtraBigBag" : "frmSamenstel");
        else
            show(drainStepNeeded() ? "frmDrain" : "frmWater");
    } else if (name == "frmExtraBigBag") {
        show(forward ? "frmSamenstel" : "frmAdvies");
    } else if (name == "frmSamenstel") {
        if (forward)
            show("frmMailPrint");
        else
            show(setting("ExtraBigBag") == 1 ? "frmExtraBigBag" : "frmAdvies");
    } else if (name == "frmMailPrint") {
        if (forward)
            SetHoofdMenuAan("all_on");
        else
            show("frmSamenstel");
    } else if (name == "frmEigenTeelt") {
        SetHoofdMenuAan("all_on");
    }
    return true;
}

void SetHoofdMenuAan(const QString& key)
{
    if (StepHost* host = CurrentStepHost())
        host->setMenuTools(key);
}

void MenuAfterWindowClosed()
{
    SetHoofdMenuAan("all_on");
    // Queued, so the refresh runs once the closing has finished and another window may be active;
    // if main is destroyed first, the call is dropped.
    if (QWidget* main = MainWindow())
        QMetaObject::invokeMethod(
            main,
            [] {
                RunUserAction([] {
                    if (StepHost* host = CurrentStepHost())
                        host->menuForActiveWindow();
                });
            },
            Qt::QueuedConnection);
}

void RegisterStepWindow(const QString& className, StepFactory factory)
{
    // A second registration under the same name replaces the first factory.
    factories().insert(className, std::move(factory));
}
bool HasStepWindow(const QString& className)
{
    return factories().contains(className);
}

QWidget* OpenStepWindow(const QString& className)
{
    StepHost* host = CurrentStepHost();
    if (!host)
        return nullptr;
    // Only searches open windows and never creates one; the first class-name match wins.
    for (QMdiSubWindow* sub : host->mdiArea()->subWindowList())
        if (sub->widget() && className == sub->widget()->metaObject()->className())
            return sub->widget();
    return nullptr;
}

QWidget* ShowStepWindow(const QString& className)
{
    StepHost* host = CurrentStepHost();
    if (!host)
        return nullptr;
    if (QWidget* open = OpenStepWindow(className)) {
        auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        if (sub) {
            sub->showMaximized();
            host->mdiArea()->setActiveSubWindow(sub);
            host->menuForActiveWindow();
        }
        return open;
    }
    const auto it = factories().constFind(className);
    if (it == factories().constEnd())
        return nullptr;
    QWidget* w = (*it)();
    if (!w)
        return nullptr;
    QMdiSubWindow* sub = NewStepFrame();
    sub->setWidget(w);
    host->mdiArea()->addSubWindow(sub);
    // Closing deletes the frame and its step widget, so the next show of that class builds a fresh
    // one.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(MainWindow()->windowIcon());
    // Set before the first showMaximized, so the size rule already holds when the window first
    // appears.
    KeepEveryControlInReach(sub);
    sub->showMaximized();
    host->mdiArea()->setActiveSubWindow(sub);
    host->menuForActiveWindow();
    return w;
}

#pragma once

#include "controlarray.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>

// A step of the wizard, shown as a child window of the main window. Every
// step has the button frame fraControl with cmdControl 0 forward, 1 stop and
// 2 back in its lower right corner, switches the menu to its own tool while
// it is active and back to all tools when it closes.
class StepWindow : public QWidget {
    Q_OBJECT
public:
    // A wizard step saves on forward and back; a window that only the menu
    // opens has no s_Save, and its forward and back buttons are off.
    enum class Kind { Wizard, MenuOnly };
    explicit StepWindow(QWidget* parent = nullptr, Kind kind = Kind::Wizard);

    Kind kind() const { return m_kind; }

    // Key of the menu tool of this step ("mnu2").
    virtual QString menuToolKey() const = 0;
    // Stores the step; false when it could not (the wizard then stays on the step).
    virtual bool s_Save() { return true; }
    // Closes the window; its own close handling runs.
    virtual void s_Close();

    bool& changed() { return m_changed; }
    ControlArray<QPushButton> cmdControl{"cmdControl"};
    QFrame* fraControl = nullptr;

protected:
    // What the forward (0), stop (1) and back (2) buttons do: the wizard, then
    // closing the window unless the wizard kept it (a failed save, or the
    // fertiliser window turning its page).
    virtual void cmdControl_Click(int index);
    // Runs each time the window becomes the active step among the program's
    // windows: when it opens, and when the user comes to it from another
    // step; not when the whole program comes back from another program.
    // The keyboard then goes to FirstBox.
    virtual void Form_Activate() {}
    // The box the step opens on; null for its first control.
    virtual QWidget* FirstBox() const { return nullptr; }
    // Asked before the window closes; false keeps it open.
    virtual bool queryUnload() { return true; }

    // True while this step or the main window is minimised, when a step lays
    // out nothing. It is the step's frame in the main window that is
    // minimised, never the step itself.
    bool isShownMinimized() const;

    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    bool m_changed = false;

    // Starts the step's content anew, as a page the wizard turns: the
    // keyboard on its first control, the work area from the step's corner.
    void StartContent();

private:
    Kind m_kind;
    bool m_active = false; // the active step of the work area
};

#pragma once

#include <QStyledItemDelegate>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QModelIndex;

// Where the keyboard goes, and what a box selects, in the program's own
// windows: the main window with its steps, and the dialogs the program makes.
// The toolkit's own dialogs (file, print, input, colour) keep the toolkit's ways.
//
// 1. A step opens on its first box, and is back on it when the user comes to
//    it from another step. Nothing else moves the keyboard in a step: not a
//    restore, maximise or minimise of its window, not a switch to another
//    program.
// 2. A box reached by Tab, Shift+Tab, Enter, a click or the program shows
//    its whole text selected, so that what is typed replaces it (a few boxes
//    keep the caret where the click puts it).
// 3. A visit is no leaving. The keyboard may go to another program, a
//    message, the menu, a list that drops down, the title bar of the box's
//    own window, or stand by while that window changes state: it comes back
//    to the box with the text, caret and selection as they were, and a cell
//    being typed in stays open. Meanwhile no box shows a selection that the
//    keyboard is not in. A window reads a box's figure when the user moves on
//    from it, and before it saves or closes.
// 4. A refused figure: once its message is answered, the keyboard is back in
//    the box with the whole text selected, so that the next keys replace it.
// 5. Enter presses the button it stands on; in a step, and in a dialog that
//    asks for it, Enter in any other control moves on as Tab does. Esc in a
//    step is its Stop, where no control takes Esc for itself. (In a Yes/No
//    question Esc is no answer: the message presenter keeps that.)
// 6. Alt with a letter types nothing: it works the control of that letter,
//    or nothing. AltGr (Ctrl+Alt) types as ever.
// 7. Tab goes through a step's own controls first and then through the
//    wizard's buttons, also past controls the step makes later.

// The rules act from now on, on the main window and on the windows that
// follow them; the work area scrolls to a control that the keyboard moves to
// (Tab, Shift+Tab, a mnemonic, Enter), never on a click. Deleting the object
// ends them.
QObject* InstallKeyboardRules(QWidget* mainWindow, QMdiArea* workArea);

enum class EnterKey { AsTheControlTakesIt, PressesButton, MovesOn };

struct WindowKeys {
    EnterKey enter = EnterKey::PressesButton;
    // Esc that no control takes for itself presses it.
    QAbstractButton* esc = nullptr;
    // The controls in it come last in the Tab order.
    QWidget* lastInTabOrder = nullptr;
};

// The window (a step, or a dialog of the program) follows the rules.
void FollowKeyboardRules(QWidget* window, const WindowKeys& keys);

// The control takes Enter for itself (a list where Enter opens the line), or
// with false no longer does.
void TakesEnter(QWidget* control, bool takes = true);

// A box the user types in. movedOn runs, as a user action, when the user
// moves on from it (not for a visit), and before its window saves or closes
// while the box holds a typed text (TakeTypedFigure).
enum class Arrival { SelectsAll, KeepsCaret };
void WatchBox(QLineEdit* box, std::function<void()> movedOn = {}, Arrival arrival = Arrival::SelectsAll);

// A figure typed in the box is refused: the message shows, and once it is
// answered the keyboard is back in the box with its whole text selected.
void RefuseFigure(QLineEdit* box, const QString& message, int style = 48 /* MsgBox::Exclamation */);
// The same for a typed cell: the keyboard is back in the cell, its editor
// open with its whole text selected.
void RefuseFigure(QAbstractItemView* grid, const QModelIndex& cell, const QString& message);

// Before the window saves or closes: a cell still being typed in commits,
// and every watched box holding a typed text is read. False when a figure
// was refused: the keyboard is back on it, and the save or close waits.
bool TakeTypedFigure(QWidget* window);

// The delegate of a grid's typed cells: an editor that the keyboard leaves
// for a visit stays open with what was typed.
class TypedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

// A frame for a step in the work area that keeps the keyboard in the step's
// box while the frame changes state (Qt hides it for a moment as it is
// restored or maximised, and a frame that hides hands the keyboard on).
QMdiSubWindow* NewStepFrame();

// Opens the window on its control first: the controls it keeps last in the
// Tab order after all others, and the keyboard to first, or, where that
// cannot take it, to the window's first control.
void OpenOn(QWidget* window, QWidget* first);

// The first control in the window that Tab stops at and that takes the
// keyboard now (shown and on), or null.
QWidget* FirstControl(QWidget* window);

// Enter or the keypad's Enter, without Shift, Ctrl or Alt.
bool IsEnter(const QKeyEvent* key);
// Ctrl and the key (a window's own command key, as Ctrl+M), the keypad aside.
bool IsCtrlKey(const QKeyEvent* key, Qt::Key which);

#include "keyboard.h"

#include "general.h"
#include "ui/dialogs.h"
#include "windowroom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace {

// What a window that follows the rules asked of them. It watches the window
// itself for an Esc that no control took, and for its showing.
class WindowRules : public QObject {
public:
    WindowRules(QWidget* window, const WindowKeys& keys)
        : QObject(window), m_window(window), m_enter(keys.enter), m_esc(keys.esc), m_last(keys.lastInTabOrder)
    {
        registry().insert(window, this);
        window->installEventFilter(this);
    }
    ~WindowRules() override { registry().remove(m_window); }

    // The rules of the nearest window, up to the top-level one, that follows them.
    static WindowRules* of(const QWidget* w)
    {
        for (; w; w = w->parentWidget()) {
            if (WindowRules* rules = registry().value(w))
                return rules;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    QWidget* window() const { return m_window; }
    EnterKey enter() const { return m_enter; }

    bool isKeptLast(const QWidget* w) const { return m_last && (w == m_last || m_last->isAncestorOf(w)); }

    // The controls kept last come after every other control of the window.
    void putLastInTabOrder()
    {
        m_orderPending = false;
        if (!m_last)
            return;
        QWidget* last = nullptr;
        for (QWidget* w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain())
            if (m_window->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !isKeptLast(w))
                last = w;
        if (!last)
            return;
        for (QWidget* w : m_last->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus) {
                QWidget::setTabOrder(last, w);
                last = w;
            }
    }

    // Once the event loop runs: a window makes its controls in bursts.
    void putLastInTabOrderLater()
    {
        if (!m_last || std::exchange(m_orderPending, true))
            return;
        QMetaObject::invokeMethod(this, &WindowRules::putLastInTabOrder, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show)
            putLastInTabOrder();
        if (event->type() == QEvent::KeyPress && m_esc) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                if (m_esc->isVisible() && m_esc->isEnabled())
                    m_esc->click();
                return true;
            }
        }
        return false;
    }

private:
    static QHash<const QWidget*, WindowRules*>& registry()
    {
        static QHash<const QWidget*, WindowRules*> r;
        return r;
    }

    QWidget* m_window;
    EnterKey m_enter;
    QPointer<QAbstractButton> m_esc;
    QPointer<QWidget> m_last;
    bool m_orderPending = false;
};

// Figures refused so far: a save or close that refused one waits.
int g_refused = 0;

bool isOwn(const QWidget* w)
{
    return WindowRules::of(w) != nullptr;
}

// A step's frame in the work area, which keeps the keyboard in the step while
// it changes state.
class StepFrame : public QMdiSubWindow {
public:
    bool changingState() const { return m_changing > 0; }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return QMdiSubWindow::changeEvent(event);
        // A change made within another leaves the outer one going on.
        ++m_changing;
        QMdiSubWindow::changeEvent(event);
        --m_changing;
    }

    bool focusNextPrevChild(bool next) override { return changingState() || QMdiSubWindow::focusNextPrevChild(next); }

private:
    int m_changing = 0;
};

bool inFrameChangingState(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const auto* frame = dynamic_cast<const StepFrame*>(w); frame && frame->changingState())
            return true;
    return false;
}

// The frame of a child window of the work area that w is in: a press on its
// title bar gives it the keyboard until the press is handled.
bool isOwnFrame(const QWidget* frame, const QWidget* w)
{
    return qobject_cast<const QMdiSubWindow*>(frame) && frame->isAncestorOf(w);
}

// The keyboard leaves w for somewhere it comes back from, or comes back from
// there: another window, the menu, a popup, or the frame of a window that
// changes state.
bool isVisit(const QWidget* w, Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason || inFrameChangingState(w);
}

bool leavesForAVisit(const QWidget* w, const QFocusEvent* event)
{
    return event->type() == QEvent::FocusOut &&
           (isVisit(w, event->reason()) || isOwnFrame(QApplication::focusWidget(), w));
}

// What a box of the program's own windows keeps between the keyboard's moves.
class BoxState : public QObject {
public:
    explicit BoxState(QLineEdit* box) : QObject(box), m_box(box)
    {
        registry().insert(box, this);
        box->installEventFilter(this);
        // What the program selects in the box while its window is away is
        // what the keyboard comes back to.
        connect(box, &QLineEdit::selectionChanged, this, [this] {
            if (!m_leaving && !m_box->hasFocus() && !m_box->window()->isActiveWindow() &&
                m_box->window()->focusWidget() == m_box)
                keepPlace();
        });
        // Looked at once control returns to the event loop, so that code that
        // selects a text to replace it at once works as ever.
        connect(
            box, &QLineEdit::selectionChanged, this,
            [box] {
                if (box->hasSelectedText() && !box->hasFocus() && box->window()->isActiveWindow())
                    box->deselect();
            },
            Qt::QueuedConnection);
    }

    ~BoxState() override { registry().remove(m_box); }

    static BoxState* of(const QLineEdit* box) { return registry().value(box); }
    static BoxState* ensure(QLineEdit* box) { return of(box) ? of(box) : new BoxState(box); }

    // Every box that has one.
    static QHash<const QLineEdit*, BoxState*>& registry()
    {
        static QHash<const QLineEdit*, BoxState*> r;
        return r;
    }

    // The box last left for the title bar of its own window.
    static QPointer<QLineEdit>& framesVisited()
    {
        static QPointer<QLineEdit> box;
        return box;
    }

    std::function<void()> movedOn;
    bool watched = false;
    Arrival arrival = Arrival::SelectsAll;

    // A press on the title bar of the box's own window is a visit only until
    // the keyboard goes elsewhere.
    void forgetFrameVisit()
    {
        m_fromFrame = false;
        m_place.reset();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box that is being destroyed is no longer one: it hands on the keyboard, and nobody has left it.
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
        if (event->type() == QEvent::FocusOut) {
            left(static_cast<QFocusEvent*>(event));
            // A refused figure sent the keyboard back already: the box has not been left.
            return m_box->hasFocus() || m_box->window()->focusWidget() == m_box;
        }
        if (event->type() == QEvent::FocusIn)
            arrived(static_cast<QFocusEvent*>(event));
        return false;
    }

private:
    void left(const QFocusEvent* event)
    {
        m_returned = false;
        if (!leavesForAVisit(m_box, event)) {
            if (movedOn)
                RunUserAction(movedOn);
            return;
        }
        if (!m_place)
            keepPlace();
        m_fromFrame = !isVisit(m_box, event->reason());
        if (m_fromFrame)
            framesVisited() = m_box;
        // Behind a message or another program it would look selected beside the box the keyboard is in.
        if (event->reason() == Qt::ActiveWindowFocusReason) {
            const QScopedValueRollback<bool> leaving(m_leaving, true);
            m_box->deselect();
        }
    }

    void arrived(const QFocusEvent* event)
    {
        const bool back = isVisit(m_box, event->reason()) || (m_fromFrame && event->reason() == Qt::OtherFocusReason);
        if (m_place && back) {
            returnToPlace(*m_place);
            m_returned = true;
        }
        m_place.reset();
        m_fromFrame = false;
        if (!m_returned && watched && arrival == Arrival::SelectsAll)
            // Once a click that gave the box the keyboard has placed the caret.
            QTimer::singleShot(0, this, [this] {
                if (m_box->hasFocus() && !m_returned)
                    m_box->selectAll();
            });
    }

    // The cursor, and the selection that ends there.
    void keepPlace()
    {
        const int start = m_box->hasSelectedText() ? int(m_box->selectionStart()) : m_box->cursorPosition();
        const int end = m_box->hasSelectedText() ? int(m_box->selectionEnd()) : m_box->cursorPosition();
        // The selection may run either way.
        const int anchor = m_box->cursorPosition() == start ? end : start;
        m_place = QPoint(anchor, m_box->cursorPosition());
    }

    void returnToPlace(const QPoint& place)
    {
        const int length = int(m_box->text().size());
        const int anchor = std::clamp(place.x(), 0, length);
        const int cursor = std::clamp(place.y(), 0, length);
        m_box->setSelection(anchor, cursor - anchor);
        if (anchor == cursor)
            m_box->setCursorPosition(cursor);
    }

    QLineEdit* m_box;
    std::optional<QPoint> m_place; // anchor and cursor, kept for the return from a visit
    bool m_fromFrame = false;      // the visit went to the title bar of the box's own window
    bool m_returned = false;       // the keyboard came back from a visit: the selection stands as it was
    bool m_leaving = false;        // the selection goes as the keyboard leaves for a visit
};

// The one filter over the whole application: it looks at the program's own
// windows only.
class KeyboardRules : public QObject {
public:
    KeyboardRules(QWidget* main, QMdiArea* area) : QObject(main), m_area(area)
    {
        FollowKeyboardRules(main, {EnterKey::AsTheControlTakesIt});
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            m_byKeyboard = true;
            return key(w, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
        case QEvent::Wheel:
            m_byKeyboard = false;
            return false;
        case QEvent::FocusIn:
            arrival(w, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::Polish:
            if (WindowRules* rules = WindowRules::of(w)) {
                if (auto* box = qobject_cast<QLineEdit*>(w))
                    BoxState::ensure(box);
                if (w != rules->window() && !rules->isKeptLast(w))
                    rules->putLastInTabOrderLater();
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool key(QWidget* w, const QKeyEvent* key) const
    {
        const WindowRules* rules = WindowRules::of(w);
        if (!rules)
            return false;
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (qobject_cast<QLineEdit*>(w) && modifiers.testFlag(Qt::AltModifier) &&
            !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty())
            return true;
        if (!IsEnter(key) || rules->enter() == EnterKey::AsTheControlTakesIt || w->property(kTakesEnter).toBool())
            return false;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (rules->enter() != EnterKey::MovesOn || w == rules->window())
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
    }

    void arrival(QWidget* w, Qt::FocusReason reason) const
    {
        if (QLineEdit* visited = BoxState::framesVisited(); visited && w != visited && !isOwnFrame(w, visited)) {
            if (BoxState* state = BoxState::of(visited))
                state->forgetFrameVisit();
            BoxState::framesVisited() = nullptr;
        }
        if (auto* box = qobject_cast<QLineEdit*>(w); box && isOwn(box))
            BoxState::ensure(box);
        // The view follows the keyboard, not the mouse: a press would see its
        // button slide away. Where the program gives a step's wizard button
        // the keyboard, the step has nothing else, and the view stays on its content.
        if (m_area && m_area->viewport()->isAncestorOf(w) &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
             (reason == Qt::OtherFocusReason && m_byKeyboard && !IsWizardButton(w))))
            ShowWithItsLines(m_area, w);
    }

public:
    static constexpr const char* kTakesEnter = "zv_takesEnter";

private:
    QPointer<QMdiArea> m_area;
    bool m_byKeyboard = false; // the last input was a key
};

} // namespace

QObject* InstallKeyboardRules(QWidget* mainWindow, QMdiArea* workArea)
{
    return new KeyboardRules(mainWindow, workArea);
}

void FollowKeyboardRules(QWidget* window, const WindowKeys& keys)
{
    new WindowRules(window, keys);
}

void TakesEnter(QWidget* control, bool takes)
{
    control->setProperty(KeyboardRules::kTakesEnter, takes);
}

void WatchBox(QLineEdit* box, std::function<void()> movedOn, Arrival arrival)
{
    BoxState* state = BoxState::ensure(box);
    state->watched = true;
    state->movedOn = std::move(movedOn);
    state->arrival = arrival;
}

void RefuseFigure(QLineEdit* box, const QString& message, int style)
{
    ++g_refused;
    MessageBox::show(message, style);
    if (!box->isVisible() || !box->isEnabled())
        return;
    // Where the window is not active again yet, its activation brings the keyboard back to the selection.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void RefuseFigure(QAbstractItemView* grid, const QModelIndex& cell, const QString& message)
{
    ++g_refused;
    MessageBox::show(message, MsgBox::Exclamation);
    // Once the grid has closed the editor on the old figure and gone on as Tab asked.
    QMetaObject::invokeMethod(
        grid,
        [grid, cell = QPersistentModelIndex(cell)] {
            if (!cell.isValid() || !grid->isVisible() || !grid->isEnabled())
                return;
            grid->setCurrentIndex(cell);
            grid->edit(cell);
        },
        Qt::QueuedConnection);
}

bool TakeTypedFigure(QWidget* window)
{
    const int refused = g_refused;
    for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
        const QModelIndex cell = grid->currentIndex();
        QWidget* editor = cell.isValid() ? grid->indexWidget(cell) : nullptr;
        if (QAbstractItemDelegate* delegate = editor ? grid->itemDelegateForIndex(cell) : nullptr) {
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // In the order the window made them; reading one box may show, hide or remove others.
    QList<QPointer<BoxState>> typed;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (BoxState* state = BoxState::of(box); state && state->watched && state->movedOn && box->isModified())
            typed << state;
    for (const QPointer<BoxState>& state : typed)
        if (state)
            RunUserAction(state->movedOn);
    return g_refused == refused;
}

bool TypedCellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && editor->isWidgetType() &&
        leavesForAVisit(static_cast<QWidget*>(editor), static_cast<QFocusEvent*>(event)))
        return false;
    return QStyledItemDelegate::eventFilter(editor, event);
}

QMdiSubWindow* NewStepFrame()
{
    return new StepFrame;
}

void OpenOn(QWidget* window, QWidget* first)
{
    if (WindowRules* rules = WindowRules::of(window))
        rules->putLastInTabOrder();
    if (!first || !first->isVisible() || !first->isEnabled() || first->focusPolicy() == Qt::NoFocus)
        first = FirstControl(window);
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

QWidget* FirstControl(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

bool IsEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsCtrlKey(const QKeyEvent* key, Qt::Key which)
{
    return key->key() == which && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

#include "windowroom.h"

#include "controlarray.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Beyond this no window's layout asks for more room.
constexpr int kMost = 4000;
// A room that cuts a pixel or two off a control at the window's edge is room
// enough; a window that is given more room is given all it needs. The button
// bar has no such leeway: its buttons are drawn over whatever reaches under
// them, and a search for the least room would end on a control that does by
// as much as any leeway allowed.
constexpr QMargins kTouch(2, 2, 2, 2);

// A widget that shows when its window shows: the controls of a window not
// shown yet are hidden until then, but not hidden by choice.
bool showsWithWindow(const QWidget* w)
{
    if (w->isWindow())
        return false;
    if (!w->isHidden())
        return true;
    return !w->testAttribute(Qt::WA_WState_ExplicitShowHide) && !w->parentWidget()->isVisible();
}

// What a control draws, in its own coordinates: a label without a frame or
// a background of its own draws only its text, and its box may run on past
// it empty; a frame's caption is drawn above its controls.
QRect drawnPlace(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->frameShape() == QFrame::NoFrame &&
                                                            !label->autoFillBackground() && label->pixmap().isNull() &&
                                                            !Qt::mightBeRichText(label->text())) {
        if (label->text().isEmpty())
            return {};
        const int flags = int(label->alignment()) | Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        return label->style()->itemTextRect(label->fontMetrics(), room, flags, label->isEnabled(), label->text()) &
               label->rect();
    }
    return w->rect();
}

QRect captionPlace(const QWidget* w)
{
    const auto* frame = qobject_cast<const QGroupBox*>(w);
    if (!frame || frame->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

bool forEachControl(const QWidget* parent, const QPoint& at, const QRect& clip,
                    const std::function<void(const QRect&)>& found);

// Calls found with the place of each control that w is or holds, with w's
// corner at corner, as far as clip lets it show.
void forEachControlOf(const QWidget* w, const QPoint& corner, const QRect& clip,
                      const std::function<void(const QRect&)>& found)
{
    const QRect place = QRect(corner, w->size()) & clip;
    if (const QRect caption = captionPlace(w).translated(corner) & place; !caption.isEmpty())
        found(caption);
    if (!forEachControl(w, corner, place, found))
        if (const QRect drawn = drawnPlace(w).translated(corner) & place; !drawn.isEmpty())
            found(drawn);
}

// Calls found with the place of each control in parent, as far as the frames
// around it let it show, with at the place of parent's corner. A control is a
// widget that shows and holds none that does, and a frame's caption. False
// when parent holds none.
bool forEachControl(const QWidget* parent, const QPoint& at, const QRect& clip,
                    const std::function<void(const QRect&)>& found)
{
    bool any = false;
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || !showsWithWindow(w) || (QRect(at + w->pos(), w->size()) & clip).isEmpty())
            continue;
        any = true;
        forEachControlOf(w, at + w->pos(), clip, found);
    }
    return any;
}

// Lays the window out at size as its own resize handling does it; a window
// that is not shown yet is told at once instead of when it shows.
void layOut(QWidget* window, const QSize& size)
{
    const QSize old = window->size();
    window->resize(size);
    if (!window->isVisible() && size != old) {
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(window, &event);
    }
}

// The least value from `from` up to kMost at which fits holds, 0 when there
// is none. A layout only spreads out with the room it gets, so halving finds it.
int least(int from, const std::function<bool(int)>& fits)
{
    from = std::max(from, 1);
    if (from > kMost || !fits(kMost))
        return 0;
    if (fits(from))
        return from;
    int low = from; // does not fit
    int high = kMost;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

// Whether the window shows every control, as far as edge lets them past its edges.
bool showsEveryControl(const QWidget* window, const QMargins& edge)
{
    const QRect anywhere(-kMost, -kMost, 3 * kMost, 3 * kMost);
    // The button bar stands above the controls and takes every click in its
    // room, between its buttons too.
    const auto* bar = window->findChild<const QWidget*>("fraControl", Qt::FindDirectChildrenOnly);
    const QRect buttons = bar && showsWithWindow(bar) ? bar->geometry() : QRect();
    bool shows = true;
    for (const QObject* child : window->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || !showsWithWindow(w))
            continue;
        const auto look = [&](const QRect& place) {
            if (!window->rect().marginsAdded(edge).contains(place) || (w != bar && place.intersects(buttons)))
                shows = false;
        };
        forEachControlOf(w, w->pos(), anywhere, look);
    }
    return shows;
}

// Scrolls the work area to the control in the window that has the keyboard,
// unless that is a wizard button: the program gives one the keyboard only
// where the step has nothing else, and the view stays on its content.
void showKeyboardIn(QMdiSubWindow* sub)
{
    if (QWidget* focus = QApplication::focusWidget(); focus && sub->isAncestorOf(focus) && !IsWizardButton(focus))
        ShowInWorkArea(sub->mdiArea(), focus);
}

class RoomKeeper : public QObject {
public:
    explicit RoomKeeper(QMdiSubWindow* sub)
        : QObject(sub), m_sub(sub), m_window(sub->widget()), m_view(sub->mdiArea()->viewport())
    {
        sub->installEventFilter(this);
        m_view->installEventFilter(this);
        m_window->installEventFilter(this);
        for (QObject* child : m_window->children())
            child->installEventFilter(this);
        for (QScrollBar* bar : {sub->mdiArea()->horizontalScrollBar(), sub->mdiArea()->verticalScrollBar()})
            connect(bar, &QScrollBar::actionTriggered, this, [this] { m_opening = false; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_window || !m_view)
            return false;
        const QEvent::Type type = event->type();
        // The room changes also when a fitting brings the scroll bars or takes them away.
        if (watched == m_view) {
            if (type == QEvent::Resize)
                later();
            return false;
        }
        if (m_fitting) // the sizes it tries
            return false;
        if (watched == m_sub && type == QEvent::WindowStateChange) {
            if (!static_cast<QWindowStateChangeEvent*>(event)->isOverride()) {
                // The new state takes its place first, not held by what the
                // old one needed: a window that is minimised is a title bar.
                m_sub->setMinimumSize(0, 0);
                m_restored = !m_sub->isMinimized() && !m_sub->isMaximized();
                later();
            }
        } else if (watched == m_window && type == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (watched->parent() == m_window &&
                   (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize)) {
            later();
        }
        return false;
    }

private:
    void later()
    {
        if (std::exchange(m_pending, true))
            return;
        QMetaObject::invokeMethod(this, &RoomKeeper::fit, Qt::QueuedConnection);
    }

    void fit()
    {
        m_pending = false;
        const QWidget* main = MainWindow();
        // Nothing is laid out then; a minimised window is its title bar.
        if (!m_window || !m_view || m_sub->isMinimized() || (main && main->isMinimized()))
            return;
        m_fitting = true;
        const QMargins frame = m_sub->contentsMargins();
        const QSize need =
            m_sub->isMaximized() ? RoomNeeded(m_window, m_view->size().shrunkBy(frame)) : DesignedSize(m_window);
        m_sub->setMinimumSize(need.grownBy(frame));
        if (m_sub->isMaximized())
            m_sub->resize(m_view->size()); // and smaller again when it needs less
        else if (std::exchange(m_restored, false))
            restore(need.grownBy(frame));
        m_fitting = false;
        // A step that opens went to its first control before it had its
        // size, and the scroll bars take room from the area as it is fitted:
        // the control is brought in sight again each time the room changes,
        // until the user scrolls. A fit for a control that shows or hides
        // leaves the view as it was.
        if (!m_opening || !m_sub->isVisible() || std::exchange(m_room, m_view->size()) == m_view->size())
            return;
        if (!std::exchange(m_shown, true))
            ShowOpening(m_sub);
        else
            showKeyboardIn(m_sub);
    }

    // At its designed size, where it was when it stands there whole, else in
    // the area's corner: the place the area first gave it was chosen for the
    // bare title bar.
    void restore(const QSize& size)
    {
        QRect place(m_sub->pos(), size);
        if (!m_view->rect().contains(place))
            place.moveTopLeft(QPoint(0, 0));
        m_sub->setGeometry(place);
    }

    QMdiSubWindow* m_sub;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_view; // the work area's, where the child windows stand
    bool m_fitting = false;
    bool m_pending = false;
    bool m_restored = false; // it has just been restored, and takes its designed size
    bool m_opening = true;   // until the user scrolls
    bool m_shown = false;    // the view has been opened on the window
    QSize m_room;            // the area's room at the last fit on the screen
};

// Where the area scrolls only across, the wheel moves that scroll bar: the
// area would give it to its up-and-down bar, also where that has nowhere to go.
class WheelAcross : public QObject {
public:
    explicit WheelAcross(QMdiArea* area) : QObject(area), m_area(area) { area->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QScrollBar* down = m_area->verticalScrollBar();
        QScrollBar* across = m_area->horizontalScrollBar();
        if (down->maximum() > down->minimum() || across->maximum() == across->minimum() ||
            std::abs(wheel->angleDelta().y()) < std::abs(wheel->angleDelta().x()))
            return false;
        QCoreApplication::sendEvent(across, wheel);
        return true;
    }

private:
    QMdiArea* m_area;
};

} // namespace

bool ShowsEveryControl(const QWidget* window)
{
    return showsEveryControl(window, QMargins());
}

QSize RoomNeeded(QWidget* window, const QSize& room)
{
    const QSize own = window->size();
    const auto fits = [window](int width, int height) {
        layOut(window, QSize(width, height));
        return ShowsEveryControl(window);
    };
    layOut(window, room);
    QSize need = room;
    if (!showsEveryControl(window, kTouch)) {
        // The least width that does with all the height it wants, then the
        // least height for that width (the button bar ends up below the
        // controls); or the other way round (the bar beside them).
        QSize below, beside;
        if (const int width = least(room.width(), [&](int w) { return fits(w, kMost); }))
            below = QSize(width, least(room.height(), [&](int h) { return fits(width, h); }));
        if (const int height = least(room.height(), [&](int h) { return fits(kMost, h); }))
            beside = QSize(least(room.width(), [&](int w) { return fits(w, height); }), height);
        const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
        if (!below.isEmpty() && (beside.isEmpty() || area(below) <= area(beside)))
            need = below;
        else if (!beside.isEmpty())
            need = beside;
    }
    layOut(window, own);
    return need;
}

QSize DesignedSize(QWidget* window)
{
    return RoomNeeded(window, QSize(twips(15000), twips(9600)));
}

void KeepEveryControlInReach(QMdiSubWindow* sub)
{
    new RoomKeeper(sub);
}

namespace {

// Scrolls the work area so that the place (in the control's parent) is in
// sight, as far as the view allows: its start rather than its end where it
// is longer than the view.
void bringIn(QMdiArea* area, const QWidget* control, const QRect& place)
{
    const QWidget* view = area->viewport();
    // With a little room around it, so that a box is seen whole, frame and all.
    const QRect inView =
        QRect(control->parentWidget()->mapTo(view, place.topLeft()), place.size()).marginsAdded(QMargins(4, 4, 4, 4));
    const auto along = [](QScrollBar* bar, int start, int end, int length) {
        int by = std::max(0, end - length);
        if (start - by < 0)
            by = start;
        bar->setValue(bar->value() + by);
    };
    along(area->horizontalScrollBar(), inView.left(), inView.right() + 1, view->width());
    along(area->verticalScrollBar(), inView.top(), inView.bottom() + 1, view->height());
}

bool inWorkArea(const QMdiArea* area, const QWidget* control)
{
    return area && control && control->isVisible() && control->parentWidget() &&
           area->viewport()->isAncestorOf(control);
}

// The control and the lines that only show something and belong with it:
// the labels on its own row, and those below it down to the next control of
// its frame that takes the keyboard (in the control's parent).
QRect withItsLines(const QWidget* control)
{
    const QWidget* frame = control->parentWidget();
    const QRect own = control->geometry();
    int end = frame->height();
    for (const QObject* child : frame->children())
        if (const auto* w = qobject_cast<const QWidget*>(child);
            w && w != control && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->y() > own.bottom())
            end = std::min(end, w->y());
    QRect lines = own;
    for (const QObject* child : frame->children())
        if (const auto* label = qobject_cast<const QLabel*>(child);
            label && label->isVisible() && label->y() < end && label->geometry().bottom() >= own.top())
            lines |= label->geometry();
    return lines;
}

} // namespace

void ShowInWorkArea(QMdiArea* area, QWidget* control)
{
    if (inWorkArea(area, control))
        bringIn(area, control, control->geometry());
}

void ShowWithItsLines(QMdiArea* area, QWidget* control)
{
    if (!inWorkArea(area, control))
        return;
    // The lines as far as the view allows, and the control itself whatever they need.
    bringIn(area, control, withItsLines(control));
    bringIn(area, control, control->geometry());
}

void ShowOpening(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area || !sub->isVisible())
        return;
    const QPoint corner = sub->mapTo(area->viewport(), QPoint(0, 0));
    const QSize view = area->viewport()->size();
    if (corner.x() < 0 || corner.x() >= view.width())
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + corner.x());
    if (corner.y() < 0 || corner.y() >= view.height())
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + corner.y());
    showKeyboardIn(sub);
}

bool IsWizardButton(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->objectName() == "fraControl")
            return true;
    return false;
}

void WheelMovesTheOnlyScrollBar(QMdiArea* area)
{
    new WheelAcross(area);
}

/*
 * Helpers that the program's windows share. They cover the wait cursor and status-bar text,
 * captions set by control type, pictures drawn in code, colour codes translated to and from Qt
 * colours, and a table model whose cells come from callbacks. They also cover the look of grids
 * and their rows, row bookmarks, where a combo's list opens, and saving with a message on failure.
 * The busy state is one file-wide flag, set by ShowStatusLang and the Bezig guard and cleared by
 * mode 0. A grid's keyboard look is a child overlay that follows application focus changes after
 * SetGridLook creates it.
 */
#include "windowhelpers.h"

#include "appstate.h"
#include "generalui.h"
#include "programsettings.h"
#include "ui/dialogs.h"
#include "zelvorageneral.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

// True while this file has put up the wait cursor. setBusy checks it so that repeated calls
// neither stack nor unbalance the override.
bool g_busyCursor = false;

void setBusy(bool busy)
{
    // One flag, not a stack: any number of "busy" calls end with one "done".
    if (busy && !g_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        g_busyCursor = true;
    } else if (!busy && g_busyCursor) {
        // Pops every override cursor until none remains, including any pushed elsewhere, so a
        // single "done" always ends the wait cursor.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        g_busyCursor = false;
    }
}

// A rounded square in the ground colour, a leaf made of two mirrored cubic curves, and a vein line
// in the ground colour. At size 48 the corner radius is 8 and the vein pen is 3 wide.
QPixmap drawLogo(const QColor& leaf, const QColor& ground, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    // The 1-pixel inset keeps the antialiased rounded edge inside the pixmap.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    QPainterPath path;
    path.moveTo(size * 0.5, size * 0.15);
    path.cubicTo(size * 0.9, size * 0.3, size * 0.85, size * 0.75, size * 0.5, size * 0.85);
    path.cubicTo(size * 0.15, size * 0.75, size * 0.1, size * 0.3, size * 0.5, size * 0.15);
    p.setBrush(leaf);
    p.drawPath(path);
    p.setPen(QPen(ground, size / 16.0));
    p.drawLine(QPointF(size * 0.5, size * 0.25), QPointF(size * 0.5, size * 0.8));
    return pm;
}

} // namespace

// Null when nothing is stored or the stored object is not a widget.
QWidget* MainWindow()
{
    return qobject_cast<QWidget*>(appState().mainWindow.data());
}
void SetMainWindow(QWidget* window)
{
    appState().mainWindow = window;
}

// An unknown key returns a null pixmap, so an icon built from it shows nothing.
QPixmap Picture(const QString& key)
{
    // Drawn rather than shipped as files.
    if (key == "TessmarkLogo" || key == "BraloChemicals")
        return drawLogo(QColor(46, 125, 50), QColor(232, 245, 233), 48);
    if (key == "BraloLogoKnop")
        return drawLogo(QColor(46, 125, 50), QColor(255, 255, 255), 32);
    if (key == "BraloLogoKnopDown")
        return drawLogo(QColor(27, 94, 32), QColor(200, 230, 201), 32);
    // A small triangle pointing down: its top edge runs from (2,3) to (10,3) and its tip is at
    // (6,9).
    if (key == "DriehoekKnopje") {
        QPixmap pm(12, 12);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(10, 3), QPointF(6, 9)}));
        return pm;
    }
    if (key == "DeleteKnopje") {
        QPixmap pm(12, 12);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(198, 40, 40), 2));
        p.drawLine(2, 2, 10, 10);
        p.drawLine(10, 2, 2, 10);
        return pm;
    }
    return {};
}

// A code from -1 to -5 shows the language text with id 999100000 - code on panel 1; for example,
// -2 gives 999100002. A code below -5 clears panel 1. A code of zero or more is the panel number
// for the given text.
void SetStatusPanel(QWidget* window, const QString& text, qint16 code)
{
    QString t = text;
    int panel = code;
    if (code < 0) {
        t = code >= -5 ? GetLangStr(999100000 - code) : QString();
        panel = 1;
    }
    if (window)
        ShowStatus(window, t, panel);
}

// Mode 0 ends the wait cursor and clears panel 1. Mode 1 starts it. A negative mode starts it and
// also shows that code's status text. A non-empty text then overwrites panel 1 in every mode.
void ShowStatusLang(QWidget* window, qint32 mode, const QString& text)
{
    if (mode == 0) {
        setBusy(false);
        if (window)
            ShowStatus(window, QString(), 1);
    } else if (mode == 1 || mode < 0) {
        setBusy(true);
        if (mode < 0)
            SetStatusPanel(window, QString(), qint16(std::max(mode, qint32(-32768))));
    }
    if (!text.isEmpty() && window)
        ShowStatus(window, text, 1);
}

// Picks the property by type, in order. A line edit gets its text replaced, and any other widget
// gets its window title. A null control is ignored.
void SetCaption(QWidget* control, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (control)
        control->setWindowTitle(text);
}

QString Caption(const QWidget* control)
{
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    return control ? control->windowTitle() : QString();
}

// Returns 999 when there is no control, 0 otherwise.
qint16 SetCaptionLang(QWidget* control, qint32 id)
{
    if (!control)
        return 999;
    SetCaption(control, GetLangStr(id));
    return 0;
}

// The position and width are in twips, and the current height is kept. Alignment 1 is right, 2 is
// centre, and anything else is left. w must not be null. With flat 1 the control takes the button
// colour, loses its frame and gets an 8-point normal font.
void PlaceLabelText(QWidget* w, int left, int top, int width, qint16 alignment, qint16 flat, QWidget* container)
{
    if (container && w->parentWidget() != container)
        w->setParent(container);
    w->setGeometry(twips(left), twips(top), twips(width), w->height());
    const Qt::Alignment align = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setAlignment(align | Qt::AlignVCenter);
        l->setText(QString());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setAlignment(align | Qt::AlignVCenter);
        e->setText(QString());
    }
    w->setProperty("Tag", "unload");
    if (flat == 1) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        w->setPalette(pal);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setFrame(false);
        if (auto* f = qobject_cast<QFrame*>(w))
            f->setFrameShape(QFrame::NoFrame);
        QFont font = w->font();
        font.setPointSize(8);
        font.setBold(false);
        w->setFont(font);
    }
    w->setVisible(true);
}

// Gives the window the main window's icon. If it has a forward button named cmdControl_0, that
// button gets the logo, with the darker picture used in the Active mode.
void SetLogoButtons(QWidget* window)
{
    if (!window)
        return;
    if (QWidget* main = MainWindow())
        window->setWindowIcon(main->windowIcon());
    if (auto* forward = window->findChild<QAbstractButton*>("cmdControl_0")) {
        QIcon icon(Picture("BraloLogoKnop"));
        icon.addPixmap(Picture("BraloLogoKnopDown"), QIcon::Active);
        forward->setIcon(icon);
        forward->setIconSize(QSize(24, 24));
    }
}

// Inside a subwindow the result is the window's size grown by the frame's margins. For example,
// 300x200 with margins of 4 on each side gives 308x208.
QSize OuterSize(const QWidget* window)
{
    // From the window's own size, not its frame's: a window is also laid out
    // at sizes it only tries, to learn how much room it needs.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget()))
        return window->size().grownBy(sub->contentsMargins());
    return window->frameGeometry().size();
}

// Centres the frame in the outer size, raised by 100 twips and shifted by the offsets, also in
// twips. With an outer width of 800, a frame width of 200 and no offset, x is 300.
void CenterControl(QWidget* window, QWidget* frame, qint32 horizontalOffset, qint32 verticalOffset)
{
    const QSize outer = OuterSize(window);
    frame->move(outer.width() / 2 - frame->width() / 2 + twips(horizontalOffset),
                outer.height() / 2 - frame->height() / 2 - twips(100) + twips(verticalOffset));
}

// Controls are on only while ID_HISTORIE is 0.
void SetArrayEnabled(QWidget* control)
{
    if (control)
        control->setEnabled(appState().ID_HISTORIE == 0);
}

namespace {

// Red in the low byte, then green, then blue: (1,2,3) packs to 1 + 512 + 196608 = 197121.
qint32 rgbOf(const QColor& c)
{
    return c.red() + c.green() * 256 + c.blue() * 65536;
}

} // namespace

// Unpacks the same byte layout as rgbOf. TranslateColor runs first, so negative codes become
// palette colours.
QColor ToQColor(qint32 colour)
{
    const qint32 rgb = TranslateColor(colour);
    return QColor(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255);
}

// A non-negative colour keeps its low 24 bits. For a negative code only the low byte counts and
// picks a palette role, so 0x8000000F gives the button face. A low byte not listed gives 0, which
// is black.
qint32 TranslateColor(qint32 colour)
{
    if (colour >= 0)
        return colour & 0xFFFFFF;
    const QPalette pal = QApplication::palette();
    switch (colour & 0xFF) {
    case 0x00: // scroll bar
    case 0x0F: // button face
        return rgbOf(pal.color(QPalette::Button));
    case 0x05: // window background
        return rgbOf(pal.color(QPalette::Base));
    case 0x08: // window text
        return rgbOf(pal.color(QPalette::Text));
    case 0x0D: // highlight
        return rgbOf(pal.color(QPalette::Highlight));
    case 0x0E: // highlighted text
        return rgbOf(pal.color(QPalette::HighlightedText));
    case 0x10: // button shadow
        return rgbOf(pal.color(QPalette::Dark));
    case 0x12: // button text
        return rgbOf(pal.color(QPalette::ButtonText));
    case 0x14: // 3-D highlight
        return rgbOf(pal.color(QPalette::Light));
    default:
        return 0;
    }
}

// colour is in and out: a negative code is written back already translated. Zero factors are also
// written back as 1. With all factors 0, 0x808080 (128 per channel) becomes 113 per channel. With
// factors 2, 0 and 0.5 it becomes 255 (256 clamped), 128 and 64.
QVariant AdjustColor(qint32& colour, float& red, float& green, float& blue)
{
    if (colour < 0)
        colour = TranslateColor(colour);
    int r = colour & 255;
    int g = (colour & 65280) / 256;
    int b = (colour & 16711680) / 65536;
    if (red + green + blue == 0) {
        r -= 15;
        g -= 15;
        b -= 15;
    } else {
        if (red == 0)
            red = 1;
        if (green == 0)
            green = 1;
        if (blue == 0)
            blue = 1;
        r = int(std::nearbyint(r * red));
        g = int(std::nearbyint(g * green));
        b = int(std::nearbyint(b * blue));
    }
    auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    return QVariant(qint32(clamp(r) + clamp(g) * 256 + clamp(b) * 65536));
}

// Holds no cells itself: fetch answers each read by row, column and role, and store takes each
// edit.
UnboundGridModel::UnboundGridModel(QStringList headers, Fetch fetch, Store store, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_fetch(std::move(fetch)), m_store(std::move(store))
{
}

// A full reset, so views drop their current index and rebuild. Negative counts become 0.
void UnboundGridModel::setRowCount(int rows)
{
    beginResetModel();
    m_rows = std::max(rows, 0);
    endResetModel();
}

// A flat table: only the root has rows.
int UnboundGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}
int UnboundGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant UnboundGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_fetch)
        return {};
    return m_fetch(index.row(), index.column(), role);
}

// False for roles other than EditRole, for a model without store, or when store refuses.
// dataChanged is sent only for an accepted edit.
bool UnboundGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_store || !m_store(index.row(), index.column(), value))
        return false;
    emit dataChanged(index, index);
    return true;
}

// Vertical headers and sections past the list fall back to the base class.
QVariant UnboundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Every cell is editable exactly when a store callback was given.
Qt::ItemFlags UnboundGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_store)
        f |= Qt::ItemIsEditable;
    return f;
}

namespace {

// Walking by keys, the grid that takes the typing must stand out from the
// rest: while it holds the keyboard (its cell editor included) a frame in the
// highlight colour runs round it, the only sign an empty grid can give, and
// its current row is drawn in the strong highlight. Without the keyboard the
// row keeps the quiet colour of the list look, so that of two grids side by
// side only the one the keys go to shows a strong row. The frame lies over
// the grid's own edge rather than round it: the layout stays as it was.
class GridKeyboardLook : public QWidget {
public:
    // The name SetGridLook searches for, so that calling it again reuses the one overlay.
    static constexpr const char* kName = "GridKeyboardLook";

    // m_keyboard copies the palette before follow first changes it, so the grid's original
    // highlight colours stay at hand.
    GridKeyboardLook(QTableView* grid) : QWidget(grid), m_grid(grid), m_keyboard(grid->palette())
    {
        setObjectName(kName);
        // Clicks pass through the frame to the grid beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        grid->installEventFilter(this);
        // The connection ends with this overlay, because the overlay is its context object.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

    void setQuietRow(const QColor& row)
    {
        m_quietRow = row;
        m_shown = false;
        follow(QApplication::focusWidget());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keeps the overlay over the grid as the grid resizes. It returns false, so the grid still
        // handles the event.
        if (watched == m_grid && event->type() == QEvent::Resize)
            setGeometry(m_grid->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour = m_keyboard.color(QPalette::Active, QPalette::Highlight);
        const QRect r = rect();
        // Limited to half the side so the bands fit a tiny grid: a grid 3 pixels high gets bands 1
        // pixel wide.
        const int w = std::min({kFrameWidth, r.width() / 2, r.height() / 2});
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
    }

private:
    static constexpr int kFrameWidth = 2;

    // Recomputes the colours only when the keyboard state changes, or after setQuietRow clears
    // m_shown. The grid holds the keyboard when focus is on it or on a child, such as its cell
    // editor.
    void follow(QWidget* focus)
    {
        const bool holds = focus && (focus == m_grid || m_grid->isAncestorOf(focus));
        if (m_shown && holds == m_holds)
            return;
        m_shown = true;
        m_holds = holds;
        QPalette palette = m_grid->palette();
        // Both groups are set, so the row looks the same whether or not the window is active.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, QPalette::Highlight,
                             holds ? m_keyboard.brush(group, QPalette::Highlight) : QBrush(m_quietRow));
            // Without the keyboard, the row's text takes the grid's ordinary text colour against
            // the quiet row.
            palette.setBrush(group, QPalette::HighlightedText,
                             m_keyboard.brush(group, holds ? QPalette::HighlightedText : QPalette::Text));
        }
        m_grid->setPalette(palette);
        if (holds) {
            // Above the headers and scroll bars, whatever raised them since.
            setGeometry(m_grid->rect());
            raise();
        }
        setVisible(holds);
    }

    QTableView* m_grid;
    QPalette m_keyboard; // the grid's colours as they were given to it
    QColor m_quietRow;
    bool m_holds = false;
    bool m_shown = false; // the colours follow m_holds
};

} // namespace

// Style 1 gives the typed-cell look and any other value the list look. The function may be called
// again on the same grid.
void SetGridLook(QTableView* grid, qint16 style)
{
    if (!grid)
        return;
    const bool edit = style == 1;
    grid->horizontalHeader()->setVisible(true);
    grid->horizontalHeader()->setStretchLastSection(true); // the last column fills the width
    QFont head = grid->horizontalHeader()->font();
    head.setBold(true);
    grid->horizontalHeader()->setFont(head);
    grid->horizontalHeader()->setMinimumHeight(2 * QFontMetrics(head).height() + 4); // two heading lines
    grid->verticalHeader()->setVisible(edit);                                        // record selectors
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(edit ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid->setFrameShape(edit ? QFrame::StyledPanel : QFrame::NoFrame);
    grid->setShowGrid(edit);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A list hands Tab on to the buttons beside it; Tab moves from cell to cell only where cells are typed in.
    grid->setTabKeyNavigation(edit);
    if (edit)
        grid->verticalHeader()->setDefaultSectionSize(twips(325));
    // The highlighted row of the list look: the grid's background, darker by 15.
    qint32 base = rgbOf(grid->palette().color(QPalette::Base));
    float r = 0, g = 0, b = 0;
    const QColor highlightRow = ToQColor(AdjustColor(base, r, g, b).toInt());
    grid->setProperty("HighlightRow_plat", highlightRow);
    // A widget with the same name that is not the overlay fails the cast, and a new overlay is
    // made.
    auto* keyboard =
        dynamic_cast<GridKeyboardLook*>(grid->findChild<QWidget*>(GridKeyboardLook::kName, Qt::FindDirectChildrenOnly));
    if (!keyboard)
        keyboard = new GridKeyboardLook(grid);
    keyboard->setQuietRow(highlightRow);
    grid->viewport()->update();
}

// Keeps the current row within the new count: row 7 with 5 rows becomes 4, and no current row
// becomes row 0. Pending events run before the function returns.
void RebindGrid(QTableView* grid, qint32 rowCount)
{
    if (!grid)
        return;
    // Read before the reset, which clears the current index.
    const int row = grid->currentIndex().row();
    if (auto* model = qobject_cast<UnboundGridModel*>(grid->model())) {
        model->setRowCount(rowCount);
        if (rowCount > 0) {
            const int keep = row < 0 ? 0 : std::min(row, int(rowCount) - 1);
            grid->setCurrentIndex(model->index(keep, std::max(grid->currentIndex().column(), 0)));
        }
    }
    QCoreApplication::processEvents();
}

// Without a bookmark, a positive offset counts from 1 at the top and a negative one from the end.
// Offset 1 gives row 0, and -1 with 10 rows gives 9. With a bookmark, the offset is added to its
// number. Any row out of range, including offset 0 without a bookmark, gives -9999.
qint32 IndexFromBookmark(const QVariant& bookmark, qint32 offset, qint32 rowCount)
{
    qint32 row;
    if (bookmark.isNull() || !bookmark.isValid())
        row = offset >= 0 ? offset - 1 : rowCount + offset;
    else
        row = qint32(bookmark.toString().trimmed().toLongLong()) + offset;
    return row >= 0 && row < rowCount ? row : -9999;
}

QVariant GetRelativeBookmark(const QVariant& bookmark, qint32 offset, qint32 rowCount)
{
    const qint32 row = IndexFromBookmark(bookmark, offset, rowCount);
    if (row < 0 || row >= rowCount)
        return {};
    // Row 3 gives " 3". IndexFromBookmark trims it back to a number.
    return QString(" ") + QString::number(row);
}

namespace {

class ListUnderBox : public QObject {
public:
    // Parented to the combo, so it is deleted with it.
    ListUnderBox(QComboBox* button, QWidget* box) : QObject(button), m_button(button), m_box(box) {}

protected:
    // The list is placed before it shows, so it never shows elsewhere first.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_box)
            if (auto* list = qobject_cast<QWidget*>(watched)) {
                // The list lines up with the box's left edge and is at least as wide as the span
                // from there to the combo's right edge. It is then kept within the screen's
                // available area, right edge first, so a list wider than the screen starts at the
                // screen's left.
                const int left = m_box->mapToGlobal(QPoint(0, 0)).x();
                const int right = m_button->mapToGlobal(QPoint(m_button->width(), 0)).x();
                QRect place = list->geometry();
                place.setWidth(std::max(place.width(), right - left));
                place.moveLeft(left);
                if (const QScreen* screen = m_button->screen()) {
                    const QRect room = screen->availableGeometry();
                    if (place.right() > room.right())
                        place.moveRight(room.right());
                    if (place.left() < room.left())
                        place.moveLeft(room.left());
                }
                list->setGeometry(place);
            }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_button;
    // When the box is gone, the list stays where Qt put it.
    QPointer<QWidget> m_box;
};

} // namespace

// Each call installs one more filter on the popup.
void OpenListUnderBox(QComboBox* button, QWidget* box)
{
    // The list's popup frame is the window the list view lives in.
    button->view()->window()->installEventFilter(new ListUnderBox(button, box));
}

// Sets the busy state for the guard's lifetime, with mode as in ShowStatusLang. Busy is one flag,
// so when nested guards exist, the first to end clears the cursor and panel 1 for all.
Bezig::Bezig(qint32 mode)
{
    ShowStatusLang(MainWindow(), mode);
}

Bezig::~Bezig()
{
    ShowStatusLang(MainWindow(), 0);
}

// Returns schrijf's own result. On an AppError it logs the error and returns false after the
// message. Other exceptions pass on, with the busy state already cleared.
bool SchrijfMetMelding(qint32 foutTekst, const std::function<bool()>& schrijf)
{
    QString fout;
    {
        // The inner scope ends the guard before the message box shows.
        Bezig bezig(-2);
        try {
            return schrijf();
        } catch (const AppError& e) {
            // The user reads the plain description; the statement and the
            // driver's text are for whoever finds out why.
            LogAppError(e);
            fout = e.description();
        }
    }
    // The message comes after the busy text is gone.
    MessageBox::show(GetLangStr(foutTekst) + "\n" + fout, MsgBox::Critical);
    return false;
}

// True passes straight through. False shows one of two messages, depending on whether the settings
// file could be read.
bool InstellingenOpgeslagen(bool opgeslagen)
{
    if (opgeslagen)
        return true;
    // A file that cannot be read is refused before anything is written: the
    // disk is not to blame, and the user would look for room in vain.
    if (ProgramSettings::fileUnreadable())
        MessageBox::show(GetLangStr(999000073), MsgBox::Exclamation);
    else
        MessageBox::show(GetLangStr(999000072), MsgBox::Exclamation);
    return false;
}

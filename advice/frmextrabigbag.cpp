/*
 * Shows the grower's two big-bag blends side by side, one grid per blend, with buttons to add a
 * fertiliser, empty both blends and print, plus a total under each grid. The blends are read once
 * on load into Mengsels. The grid models never hold data of their own: they call LeesCel and
 * SchrijfCel, which read and change Mengsels directly. Any accepted change sets m_gewijzigd, and
 * s_Save writes the blends back when the step is left or the window closes. Editing is allowed
 * only in the working set and only when the read succeeded; otherwise the blends are shown but
 * never written.
 */
#include "frmextrabigbag.h"

#include "appstate.h"
#include "bestelrecord.h"
#include "bigbagopslag.h"
#include "frmprintpreview.h"
#include "general.h"
#include "generalui.h"
#include "hovertimer.h"
#include "keyboard.h"
#include "mdlgenzoeken.h"
#include "mdlzelvoraprint.h"
#include "ui/dialogs.h"
#include "windowhelpers.h"
#include "zelvorageneral.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace {

// Columns of a blend's grid.
enum Kolom { kNaam = 0, kHoeveelheid = 1, kEenheid = 2 };

// The layout, in twips. The name column grows with the window up to
// kNaamRuimer, so that long names show whole where there is room.
constexpr int kMarge = 120;
constexpr int kNaamBreedte = 4300;
constexpr int kNaamRuimer = 1500;
constexpr int kHoeveelheidBreedte = 1400;
constexpr int kEenheidBreedte = 900;
constexpr int kRoosterHoogte = 6900; // 20 lines and the heading without scrolling
constexpr int kTussenruimte = 240;
constexpr int kKnopHoogte = 400;
constexpr int kKnopBreedte = 3000;
constexpr int kRoosterTop = 1000;
constexpr int kTotaalTop = kRoosterTop + kRoosterHoogte + 120;
constexpr int kTotaalBreedte = 2000;
constexpr int kFrameHoogte = kTotaalTop + 360 + kMarge;
// Kept clear on the right when the window's spare width is shared out in resizeEvent.
constexpr int kKnoppenBalk = 1490; // the button bar's share of the window's width

// A grid's width is its three columns plus 60 twips for the frame; with the narrowest names that
// is 4300 + 1400 + 900 + 60 = 6660.
int roosterBreedte(int naam)
{
    return naam + kHoeveelheidBreedte + kEenheidBreedte + 60;
}

// Two grids, the gap between them and a margin on each side; with the narrowest names 240 + 13320
// + 240 = 13800 twips.
int frameBreedte(int naam)
{
    return 2 * kMarge + 2 * roosterBreedte(naam) + kTussenruimte;
}

// Left edge of blend 1 or 2; with names 4300 wide, blend 1 starts at 120 and blend 2 at 120 + 6660
// + 240 = 7020.
int links(int mengsel, int naam)
{
    return kMarge + (mengsel - 1) * (roosterBreedte(naam) + kTussenruimte);
}

// Only the amount can be typed; name and unit come with the fertiliser.
class MengselModel : public UnboundGridModel {
public:
    using UnboundGridModel::UnboundGridModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Name and unit stay read-only because only the amount column gets the editable flag.
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && index.column() == kHoeveelheid)
            f |= Qt::ItemIsEditable;
        return f;
    }
};

// The amount editor takes digits and the decimal separator only, as every number box does.
class HoeveelheidDelegate : public TypedCellDelegate {
public:
    // Every amount editor shares this one key filter, owned by the delegate.
    HoeveelheidDelegate(QObject* parent) : TypedCellDelegate(parent), m_toetsen(new KeyAsciiFilter(this, 1)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = TypedCellDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->installEventFilter(m_toetsen);
        }
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Only a text the user changed is written: the text shown is rounded.
        if (auto* box = qobject_cast<QLineEdit*>(editor); box && !box->isModified())
            return;
        TypedCellDelegate::setModelData(editor, model, index);
    }

private:
    QObject* m_toetsen;
};

// Tab and Enter go from one amount down to the next, the only cells typed
// in; past the last one Tab leaves the grid. A grid that gets the focus
// stands on an amount.
class MengselRooster : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers modifiers) override
    {
        // Only Tab and Backtab are redirected; arrow keys keep the table's own movement.
        if (actie != MoveNext && actie != MovePrevious)
            return QTableView::moveCursor(actie, modifiers);
        const QModelIndex nu = currentIndex();
        int rij = nu.isValid() ? nu.row() : -1;
        // From the name column, Tab lands on the same row's amount. From the amount or unit column
        // it goes one row down. Backtab is the mirror image: from the unit column it stays on the
        // row, otherwise it goes up.
        if (actie == MoveNext && !(nu.isValid() && nu.column() < kHoeveelheid))
            ++rij;
        else if (actie == MovePrevious && !(nu.isValid() && nu.column() > kHoeveelheid))
            --rij;
        // An invalid index (row −1 or past the last row) is what lets Tab leave the grid instead
        // of wrapping round.
        return rij >= 0 && rij < model()->rowCount() ? model()->index(rij, kHoeveelheid) : QModelIndex();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        const QModelIndex nu = currentIndex();
        // With no current cell the row is −1, so std::max puts the cursor on row 0's amount.
        if (model()->rowCount() > 0 && nu.column() != kHoeveelheid)
            setCurrentIndex(model()->index(std::max(nu.row(), 0), kHoeveelheid));
    }
};

} // namespace

// The fields are made before the hover timer, which needs fraEbb[1]. Form_Load comes last because
// it fills and enables those fields.
frmExtraBigBag::frmExtraBigBag(QWidget* parent) : StepWindow(parent)
{
    MaakVelden();
    m_hover = new HoverTimer(this, fraControl, fraEbb[1], "tmrEbb");
    tmrEbb = m_hover->timer();
    Form_Load();
}

void frmExtraBigBag::MaakVelden()
{
    // Frame 1 holds both blends, frame 2 the Empty and Print buttons. Labels 1 and 2 are the blend
    // headings, 3 and 4 the total captions, and 190 and 290 the totals. Buttons 0 and 1 add to
    // blend 1 and 2, and button 4 empties while button 5 prints.
    QFrame* mengsels = fraEbb.add(1, new QFrame(this));
    QFrame* knoppen = fraEbb.add(2, new QFrame(this));
    auto knop = [&](int index, QWidget* frame) {
        QPushButton* b = cmdEbb.add(index, new QPushButton(frame));
        connectAction(b, &QPushButton::clicked, this, [this, index] { cmdEbb_Click(index); });
    };
    auto label = [&](int index, Qt::Alignment align) {
        QLabel* l = lblEbb.add(index, new QLabel(mengsels));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    for (int mengsel : {1, 2}) {
        QLabel* kop = label(mengsel, Qt::AlignLeft);
        QFont vet = kop->font();
        vet.setBold(true);
        kop->setFont(vet);
        knop(mengsel - 1, mengsels);

        auto* grid = grdEbb.add(mengsel - 1, new MengselRooster(mengsels));
        auto* model = new MengselModel(
            {GetLangStr(610200000), GetLangStr(610200100), GetLangStr(610200200)},
            [this, mengsel](int rij, int kolom, int role) { return LeesCel(mengsel, rij, kolom, role); },
            [this, mengsel](int rij, int kolom, const QVariant& waarde) {
                bool ok = false;
                // Parse errors and refusals inside SchrijfCel go through RunUserAction; the model
                // only learns whether the amount was taken.
                RunUserAction([&] { ok = SchrijfCel(mengsel, rij, kolom, waarde); });
                return ok;
            },
            grid);
        grid->setModel(model);
        grid->setItemDelegateForColumn(kHoeveelheid, new HoeveelheidDelegate(grid));
        SetGridLook(grid, 1);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

        label(mengsel + 2, Qt::AlignLeft);
        label(mengsel * 100 + 90, Qt::AlignRight);
    }
    knop(4, knoppen);
    knop(5, knoppen);
    // Tab runs add-button, grid, add-button, grid, then Empty and Print, so that each blend's
    // amounts follow its own button.
    setTabOrder(cmdEbb[0], grdEbb[0]);
    setTabOrder(grdEbb[0], cmdEbb[1]);
    setTabOrder(cmdEbb[1], grdEbb[1]);
    setTabOrder(grdEbb[1], cmdEbb[4]);
    setTabOrder(cmdEbb[4], cmdEbb[5]);
    // Places everything for the narrowest name column; resizeEvent widens it later when there is
    // room.
    PlaatsVelden(kNaamBreedte);
}

void frmExtraBigBag::PlaatsVelden(int naam)
{
    // resizeEvent calls this on every resize, so nothing is laid out again while the name width
    // stays the same.
    if (naam == m_naamBreedte)
        return;
    m_naamBreedte = naam;
    const int breedte = roosterBreedte(naam);
    auto plaats = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(left), twips(top), twips(width), twips(height));
    };
    fraEbb[1]->resize(twips(frameBreedte(naam)), twips(kFrameHoogte));
    // The button frame is exactly one button high plus a margin, and as wide as the blends frame
    // above it.
    fraEbb[2]->resize(twips(frameBreedte(naam)), twips(kKnopHoogte + kMarge));
    for (int mengsel : {1, 2}) {
        const int x = links(mengsel, naam);
        plaats(lblEbb[mengsel], x, kMarge, breedte, 360);
        plaats(cmdEbb[mengsel - 1], x, 500, breedte, kKnopHoogte);
        QTableView* grid = grdEbb[mengsel - 1];
        plaats(grid, x, kRoosterTop, breedte, kRoosterHoogte);
        grid->setColumnWidth(kNaam, twips(naam));
        grid->setColumnWidth(kHoeveelheid, twips(kHoeveelheidBreedte));
        grid->setColumnWidth(kEenheid, twips(kEenheidBreedte));
        plaats(lblEbb[mengsel + 2], x, kTotaalTop, breedte - kTotaalBreedte, 360);
        plaats(lblEbb[mengsel * 100 + 90], x + breedte - kTotaalBreedte, kTotaalTop, kTotaalBreedte, 360);
    }
    // Empty sits under blend 1's left edge, and Print is right-aligned under blend 2.
    plaats(cmdEbb[4], links(1, naam), 0, kKnopBreedte, kKnopHoogte);
    plaats(cmdEbb[5], links(2, naam) + breedte - kKnopBreedte, 0, kKnopBreedte, kKnopHoogte);
}

void frmExtraBigBag::Form_Load()
{
    ShowStatusLang(MainWindow(), -1);
    SetLogoButtons(this);
    // The searches leave out what the grower switched off, from the copy of the list beside the fertilisers.
    RunUserAction([] { CheckMestPrefList(0); });
    // Captions are set before the blends are loaded, so a read error's message box stands over a
    // labelled window.
    SetLangStrings();
    LaadMengsels();
    ToonTotalen();
    // Buttons 0 and 1 sit inside fraEbb[1], so disabling the frame disables them and both grids;
    // only Empty needs its own switch.
    fraEbb[1]->setEnabled(Bewerkbaar());
    cmdEbb[4]->setEnabled(Bewerkbaar());
    ShowStatusLang(MainWindow(), 0);
}

void frmExtraBigBag::SetLangStrings()
{
    setWindowTitle(GetLangStr(610000000));
    for (int i : {0, 1, 4, 5})
        SetCaptionLang(cmdEbb, i, 610400000 + 100 * i);
    for (int i = 1; i <= 4; ++i)
        SetCaptionLang(lblEbb, i, 610100000 + 100 * i);
    SetCaptionLang(cmdControl, 1, 10101000);
}

void frmExtraBigBag::LaadMengsels()
{
    // The reset to 1 also happens when both blends are emptied; it is passed to the search query
    // in PickMeststofQuery.
    Koppeling = 1;
    Mengsels.Leeg();
    try {
        BigBagOpslag::Lees(Mengsels);
        m_gelezen = true;
    } catch (const AppError& e) {
        // What cannot be read is neither shown nor overwritten.
        Mengsels.Leeg();
        // With m_gelezen false, Bewerkbaar stays false, so neither editing nor s_Save can replace
        // the stored blends with the empty list.
        m_gelezen = false;
        MessageBox::show(GetLangStr(610900300) + "\n" + e.description(), MsgBox::Critical);
    }
    // A fresh read counts as unchanged, so leaving straight away writes nothing.
    m_gewijzigd = false;
    VernieuwRoosters();
}

bool frmExtraBigBag::Bewerkbaar() const
{
    // Editing is allowed only in the working set (ID_HISTORIE 0) and only after a successful read.
    return appState().ID_HISTORIE == 0 && m_gelezen;
}

void frmExtraBigBag::VernieuwRoosters()
{
    for (int mengsel : {1, 2})
        RebindGrid(grdEbb[mengsel - 1], Mengsels.AantalRegels(mengsel));
}

void frmExtraBigBag::ToonTotalen()
{
    for (int mengsel : {1, 2})
        lblEbb[mengsel * 100 + 90]->setText(TotaalTekst(Mengsels.TotaalKg(mengsel)));
}

QVariant frmExtraBigBag::LeesCel(int mengsel, int rij, int kolom, int role) const
{
    if (rij < 0 || rij >= Mengsels.AantalRegels(mengsel))
        return {};
    // Blend lines are counted from 1, grid rows from 0.
    const MeststofRecord& regel = Mengsels.Regel(mengsel, rij + 1);
    if (role == Qt::TextAlignmentRole)
        return kolom == kHoeveelheid ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role == Qt::ToolTipRole && kolom == kNaam)
        return regel.Naam; // a name cut short on a small screen
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (kolom) {
    case kNaam:
        return regel.Naam;
    case kHoeveelheid:
        return HoeveelheidTekst(regel);
    case kEenheid:
        return EenheidTekst(regel);
    default:
        return {};
    }
}

bool frmExtraBigBag::SchrijfCel(int mengsel, int rij, int kolom, const QVariant& waarde)
{
    // The model flags already block the name and unit columns; this check also guards the rows and
    // a stored set.
    if (!Bewerkbaar() || kolom != kHoeveelheid || rij < 0 || rij >= Mengsels.AantalRegels(mengsel))
        return false;
    float hoeveelheid = 0;
    const QString tekst = waarde.toString();
    // A failing parse leaves the stored amount as it was and puts the user back on the refused
    // cell.
    if (const InvoerFout fout = LeesHoeveelheid(tekst, hoeveelheid); fout != InvoerFout::Geen) {
        // Named by the column and the fertiliser of the row.
        QTableView* grid = grdEbb[mengsel - 1];
        const QString veld = grid->model()->headerData(kHoeveelheid, Qt::Horizontal).toString() + " " +
                             Mengsels.Regel(mengsel, rij + 1).Naam;
        RefuseFigure(grid, grid->model()->index(rij, kolom), InvoerMelding(veld, fout, tekst, kHoeveelheidBereik));
        return false;
    }
    // Only a real change marks the blends changed and updates the totals; a typed amount equal to
    // the old one is accepted without either.
    if (Mengsels.ZetHoeveelheid(mengsel, rij, hoeveelheid)) {
        m_gewijzigd = true;
        grdEbb[mengsel - 1]->viewport()->update();
        ToonTotalen();
    }
    // The amount parsed, so the edit is accepted even when it changed nothing.
    return true;
}

void frmExtraBigBag::cmdEbb_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
        // Buttons 0 and 1 map to blends 1 and 2.
        PickMeststofQuery(index + 1);
        break;
    case 4:
        Leegmaken();
        break;
    case 5:
        Afdrukken();
        break;
    default:
        break;
    }
}

void frmExtraBigBag::PickMeststofQuery(int mengsel)
{
    if (!Bewerkbaar())
        return;
    AppState& s = appState();
    // The search runs in the fertiliser database whose name is in HDatabaseNaam.
    s.ZoekDatabase = s.HDatabaseNaam;
    const qint32 code = ShowSearchTable({GetLangStr(612000000) + ";40"}, BigBagOpslag::ZoekQuery(Koppeling, mengsel), 0,
                                        GetLangStr(612000100), s.AppPath + s.HDatabaseNaam);
    // The fertiliser code is narrowed to qint16 below, so only 1 to 32767 is looked up; anything
    // else returns quietly.
    if (code <= 0 || code > 32767)
        return;
    MeststofRecord meststof;
    if (!BigBagOpslag::LeesMeststof(qint16(code), meststof))
        return;
    // A fertiliser already in the blend, or a blend that is full, leaves Mengsels as it was and
    // shows a message.
    switch (Mengsels.VoegToe(mengsel, meststof)) {
    case BigBagMengsels::Toevoegen::AlInMengsel:
        MessageBox::show(GetLangStr(999000042), MsgBox::Exclamation);
        return;
    case BigBagMengsels::Toevoegen::Vol:
        MessageBox::show(GetLangStr(610900100), MsgBox::Exclamation);
        return;
    case BigBagMengsels::Toevoegen::Toegevoegd:
        break;
    }
    m_gewijzigd = true;
    QTableView* grid = grdEbb[mengsel - 1];
    // The grid gets the focus before it is rebound, so the cursor set below is the one left
    // standing.
    grid->setFocus();
    VernieuwRoosters();
    // Straight on to the amount of the new line.
    grid->setCurrentIndex(grid->model()->index(Mengsels.AantalRegels(mengsel) - 1, kHoeveelheid));
    ToonTotalen();
}

void frmExtraBigBag::Leegmaken()
{
    if (!Bewerkbaar())
        return;
    // Enter goes on from the last amount to this button, where a second Enter
    // presses it: typing the amounts must not empty both blends unasked.
    if (!Mengsels.IsLeeg() && MessageBox::show(GetLangStr(999000140), MsgBox::YesNo | MsgBox::Question |
                                                                          MsgBox::DefaultButton2) != MsgBox::Yes)
        return;
    // Both blends are emptied together, and Koppeling returns to the same 1 a fresh load starts
    // with.
    Mengsels.Leeg();
    Koppeling = 1;
    m_gewijzigd = true;
    VernieuwRoosters();
    ToonTotalen();
}

void frmExtraBigBag::Afdrukken()
{
    // Printing is not limited by Bewerkbaar, so a stored set's blends can be printed too.
    const QList<clsPrintMeststofMeststof> regels = Mengsels.PrintRegels();
    if (PrintAdvies(regels, nullptr, QString(), BestelRecord()))
        frmPrintPreview::instance().showModal();
}

bool frmExtraBigBag::s_Save()
{
    // A stored set is only shown, and blends that could not be read are not overwritten.
    if (appState().ID_HISTORIE != 0 || !m_gelezen || !m_gewijzigd)
        return true;
    // SchrijfMetMelding reports a failed write under text 610900200; then m_gewijzigd stays set
    // and the next save tries again.
    if (!SchrijfMetMelding(610900200, [&] {
            BigBagOpslag::Schrijf(Mengsels);
            return true;
        }))
        return false;
    m_gewijzigd = false;
    return true;
}

bool frmExtraBigBag::queryUnload()
{
    // Closing the window goes through the same save, so it is refused when the write fails.
    return s_Save();
}

void frmExtraBigBag::Form_Activate()
{
    fraEbb[1]->show();
    fraEbb[2]->show();
    // The hover timer is told the bar moved, so the button bar and the blends come back in their
    // usual stacking.
    m_hover->barMoved();
    fraControl->show();
}

void frmExtraBigBag::resizeEvent(QResizeEvent* event)
{
    StepWindow::resizeEvent(event);
    if (isShownMinimized())
        return;
    // The blends and their buttons beneath as one block, clear of the button bar on the right where there is room.
    const QSize outer = OuterSize(this);
    // Spare width in twips beyond the button bar and the narrowest layout. With an outer width of
    // 17890: 17890 − 1490 − 13800 = 2600.
    const int ruimte = toTwips(outer.width()) - kKnoppenBalk - frameBreedte(kNaamBreedte);
    // Half the spare goes to each grid's name column, capped at 1500; the example's 2600 gives
    // 4300 + 1300 = 5600, so both grids together take up the whole spare.
    PlaatsVelden(kNaamBreedte + std::clamp(ruimte / 2, 0, kNaamRuimer));
    QFrame* mengsels = fraEbb[1];
    QFrame* knoppen = fraEbb[2];
    const int hoogte = mengsels->height() + knoppen->height();
    // The block is centred, then moved 700 twips left and 300 up, but never past the window's
    // top-left corner.
    const int x = std::max(0, (outer.width() - mengsels->width()) / 2 - twips(700));
    const int y = std::max(0, (outer.height() - hoogte) / 2 - twips(300));
    mengsels->move(x, y);
    knoppen->move(x, y + mengsels->height());
}

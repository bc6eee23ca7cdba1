/*
 * Window of the advice step. It shows a grid of value columns, one per advice record, above a
 * frame holding the EC, the recirculation figure, the big-bag choice, a button toggling a
 * stored-adjustment column, and an ammonium class label. Grid widgets are indexed by column code
 * plus row, so column 40 row 3 is index 43. On load the settings decide the columns, then the
 * working set is computed or a stored set loaded. An edited box is read on focus loss, then the
 * advice is recomputed, redrawn and checked against its limits.
 */
#include "frmadvies.h"

#include "adviesgrenzen.h"
#include "appstate.h"
#include "elementen.h"
#include "general.h"
#include "invoer.h"
#include "invoervak.h"
#include "keyboard.h"
#include "ui/dialogs.h"
#include "units.h"
#include "windowhelpers.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <array>
#include <vector>

namespace {

// The grid, in twips.
constexpr int kRasterBreedte = 13000; // width of the grid frame
constexpr int kRasterHoogte = 6900;
constexpr int kOnderBreedte = 13000; // the frame of the EC, recirculation and options below it
constexpr int kOnderHoogte = 1800;
// With celTop, row 17 spans 6480 to 6810 twips, inside the 6900 of kRasterHoogte.
constexpr int kRijen = 17;
constexpr int kCelHoogte = 330;
constexpr int kNaamBreedte = 700; // wide enough for "H2PO4"
// 870 twips: the name column's left margin, its width and a 50-twip gap.
constexpr int kEersteKolom = 120 + kNaamBreedte + 50;
constexpr int kTussenruimte = 60;
constexpr int kEenheidBreedte = 800;

// An EC box; nothing negative, which would turn every target negative.
constexpr InvoerBereik kECBereik{0, kHoogsteEC, 2, false};

// The most an element's adjustment box takes, up or down; Na and HCO3 are not typed.
double aanpassingHoogste(int positie)
{
    // Returns 0 for an element that no limit lists.
    for (const AdviesGrens& grens : kAdviesGrenzen)
        if (grens.positie == positie)
            return grens.hoogste;
    return 0;
}

int celTop(int rij)
{
    // Row 1 starts at 720, just under the 600-twip column headers placed at 120. The 360-twip step
    // leaves 30 twips between cells of 330.
    return 360 + 360 * rij;
}

// Row k (1 to 17) is element k - 1 of the analysis, NH4 to Mo.
int positieVanRij(int rij)
{
    return Elementen::NH4totMo[rij - 1];
}

// The row shows the bicarbonate; the corrected target holds the acid there instead.
int positieInKolom(int code, int rij)
{
    const int p = positieVanRij(rij);
    return code == 120 && p == ElementVector::pHCO3 ? int(ElementVector::pH) : p;
}

qint32 kopTekst(int code)
{
    return code == 200 ? 60120000 : 60100000 + 100 * code;
}

// Adjustments of Na and the bicarbonate are not typed: the advice has no use for them.
bool isVergrendeld(int index)
{
    // Boxes 43 and 50 are rows 3 and 10 of the adjustment column.
    return index == 40 + 3 || index == 40 + 10;
}

void zetRood(QWidget* w, bool rood)
{
    const QVariant was = w->property("rood");
    // The last state set is kept as a widget property, so a widget already in the asked state is
    // left alone. A widget never marked has no property and is always set.
    if (was.isValid() && was.toBool() == rood)
        return;
    // Two palettes for every cell and box: the field colour, or red.
    static const std::array<QPalette, 2> paletten = [] {
        // Index 0 also gives Window the Base colour, so a filled label looks like an edit field.
        // Index 1 paints both roles red.
        std::array<QPalette, 2> p{QApplication::palette(), QApplication::palette()};
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
            p[0].setColor(role, p[0].color(QPalette::Base));
            p[1].setColor(role, QColor(255, 0, 0));
        }
        return p;
    }();
    w->setPalette(paletten[rood ? 1 : 0]);
    w->setProperty("rood", rood);
}

// A value cell reads as a field that cannot be typed in.
void maakCel(QLabel* cel)
{
    if (cel->parentWidget())
        cel->setFont(cel->parentWidget()->font()); // not the smaller font of a column header
    cel->setFrameShape(QFrame::Panel);
    cel->setFrameShadow(QFrame::Sunken);
    cel->setAutoFillBackground(true);
    cel->setMargin(2);
    cel->resize(cel->width(), twips(kCelHoogte));
    zetRood(cel, false);
}

QString waarde(float v, const QString& element)
{
    // Values are shown in the element's display unit with two decimals. LeesVak converts typed
    // adjustments back with IonFromUnit.
    return FormatNumber(IonToUnit(v, element), 2);
}

} // namespace

frmAdvies::frmAdvies(QWidget* parent) : StepWindow(parent)
{
    // Each watched box reports itself by its Index property, which both box makers set, so one
    // handler serves the lower boxes and the grid boxes alike.
    m_vakken = new InvoerVakken(this, [this](QLineEdit* box) { txtAdvies_LostFocus(box->property("Index").toInt()); });
    // The fixed fields come first because Form_Load sets their captions and values.
    MaakVasteVelden();
    Form_Load();
}

void frmAdvies::MaakVasteVelden()
{
    // Frame 0 holds the grid and frame 1 the fields below it. resizeEvent places frame 1 directly
    // under frame 0.
    auto* raster = fraAdvies.add(0, new QFrame(this));
    raster->resize(twips(kRasterBreedte), twips(kRasterHoogte));
    auto* onder = fraAdvies.add(1, new QFrame(this));
    onder->resize(twips(kOnderBreedte), twips(kOnderHoogte));

    auto label = [&](int index, int left, int top, int width, Qt::Alignment align) {
        QLabel* l = lblAdvies.add(index, new QLabel(onder));
        l->setGeometry(twips(left), twips(top), twips(width), twips(kCelHoogte));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto box = [&](int index, int left, int top) {
        QLineEdit* b = txtAdvies.add(index, new QLineEdit(onder));
        b->setGeometry(twips(left), twips(top), twips(900), twips(kCelHoogte));
        b->setAlignment(Qt::AlignRight);
        b->setProperty("Index", index);
        m_vakken->watch(b);
        connectAction(b, &QLineEdit::textEdited, this, [this] { changed() = true; });
        return b;
    };
    constexpr int kTekstBreedte = 3400;
    constexpr int kWaardeLinks = 3600;
    constexpr int kEenheidLinks = 4560;
    // Indexes 1000 to 1003 are captions, 1020 and 1023 are read-only value cells, 1012 and 1013
    // are unit labels, and 1001 and 1002 are the only typed boxes here.
    label(1000, 120, 120, kTekstBreedte, Qt::AlignLeft);
    maakCel(label(1020, kWaardeLinks, 120, 900, Qt::AlignRight));
    label(1001, 120, 520, kTekstBreedte, Qt::AlignLeft);
    box(1001, kWaardeLinks, 520);
    label(1002, 120, 920, kTekstBreedte, Qt::AlignLeft);
    box(1002, kWaardeLinks, 920);
    label(1012, kEenheidLinks, 920, kEenheidBreedte, Qt::AlignLeft);
    label(1003, 120, 1320, kTekstBreedte, Qt::AlignLeft);
    maakCel(label(1023, kWaardeLinks, 1320, 900, Qt::AlignRight));
    label(1013, kEenheidLinks, 1320, kEenheidBreedte, Qt::AlignLeft);

    constexpr int kRechts = 6000;
    chkAdvies = new QCheckBox(onder);
    chkAdvies->setObjectName("chkAdvies");
    chkAdvies->setGeometry(twips(kRechts), twips(120), twips(5200), twips(kCelHoogte));
    connectAction(chkAdvies, &QCheckBox::clicked, this, [this] { chkAdvies_Click(); });
    cmdAdvies = new QPushButton(onder);
    cmdAdvies->setObjectName("cmdAdvies");
    cmdAdvies->setGeometry(twips(kRechts), twips(520), twips(4000), twips(400));
    connectAction(cmdAdvies, &QPushButton::clicked, this, [this] { cmdAdvies_Click(); });
    QLabel* klasse = label(1050, kRechts, 1000, 5200, Qt::AlignLeft);
    QFont vet = klasse->font();
    vet.setBold(true);
    klasse->setFont(vet);
    klasse->setStyleSheet("color: rgb(192, 0, 0)");
    // Stays hidden until ShowAdviesWarning has a nonzero class. The event filter turns a double
    // click on it into lblAdvies_DblClick.
    klasse->installEventFilter(this);
    klasse->hide();
}

void frmAdvies::Form_Load()
{
    ShowStatusLang(MainWindow(), -1);
    // Settings are read first because BouwRooster and SetLangStrings depend on Teeltsysteem and
    // Aanpassing.
    RunUserAction([this] { Advies.LeesInstellingen(); });
    BouwRooster();
    SetLangStrings();
    SetLogoButtons(this);
    if (Werkset()) {
        // A new run, or one back from a stored set, still computes on the grower's drain analysis and reuse.
        RunUserAction([] { LeesOpgeslagenDrain(appState().DrainAnalyse); });
        Bereken();
    } else {
        // Starting from the advice in memory, LoadAdvies overwrites only what is stored. The
        // result is taken over only when the set has rows.
        RunUserAction([this] {
            ::Advies opgeslagen = Advies.HuidigAdvies();
            if (LoadAdvies(opgeslagen))
                Advies.ZetAdvies(opgeslagen);
        });
    }
    ToonWaarden();
    // Filling the boxes above does not count as a user edit.
    changed() = false;
    ShowStatusLang(MainWindow(), 0);
}

void frmAdvies::SetLangStrings()
{
    setWindowTitle(GetLangStr(60000000));
    SetCaptionLang(lblAdvies[1000], 60100100);
    // The caption of box 1001 depends on whether Teeltsysteem is 1.
    SetCaptionLang(lblAdvies[1001], Advies.Instellingen.Teeltsysteem == 1 ? 60100111 : 60100110);
    SetCaptionLang(lblAdvies[1002], 60100102);
    SetCaptionLang(lblAdvies[1003], 60100103);
    SetCaptionLang(lblAdvies[1050], 60100150);
    SetCaptionLang(chkAdvies, 60800000);
    SetCaptionLang(cmdAdvies, 60300000);
    SetCaptionLang(cmdControl, 1, 10101000);
}

void frmAdvies::VerwijderRooster()
{
    for (int code : {20, 40, 60, 80, 100, 120, 200}) {
        // Every header, cell and adjustment box of every possible column is unloaded, so the grid
        // can be rebuilt with a different set of columns.
        lblAdvies.unload(code);
        for (int rij = 1; rij <= kRijen; ++rij) {
            lblAdvies.unload(code + rij);
            if (code == 40)
                txtAdvies.unload(code + rij);
        }
    }
}

void frmAdvies::BouwRooster()
{
    VerwijderRooster();
    const BerekenInstellingen& inst = Advies.Instellingen;
    const bool recirculatie = inst.Teeltsysteem >= 2;
    // Column order: 20, 40, then 200 when the stored adjustment is toggled on, 60, 80, then 100
    // for Teeltsysteem 2 or more, then 120.
    std::vector<int> codes{20, 40};
    if (m_aanpassingZichtbaar)
        codes.push_back(200);
    codes.insert(codes.end(), {60, 80});
    if (recirculatie)
        codes.push_back(100);
    codes.push_back(120);
    // Worked example: 13000 - 870 - 500 - 800 = 10830 twips to share. Five columns get 2166 each;
    // seven get 1547.
    const int breedte = (kRasterBreedte - kEersteKolom - 500 - kEenheidBreedte) / int(codes.size());
    QFrame* raster = fraAdvies[0];

    int left = kEersteKolom;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        // Column 200 sits right against column 40, with no gap.
        if (i > 0)
            left += breedte + (code == 200 ? 0 : kTussenruimte);
        MakeLabelText(lblAdvies, code, left, 120, breedte, 2, 0, raster);
        QLabel* kop = lblAdvies[code];
        kop->setAlignment(Qt::AlignCenter);
        kop->setWordWrap(true);
        QFont kleiner = raster->font(); // not the font of the member it was loaded after
        kleiner.setPointSizeF(kleiner.pointSizeF() * 0.9);
        kop->setFont(kleiner);
        kop->resize(kop->width(), twips(600));
        kop->setText(GetLangStr(kopTekst(code)));
        for (int rij = 1; rij <= kRijen; ++rij) {
            // Column 40 gets typed boxes only when Aanpassing is nonzero. Otherwise it has
            // read-only cells like the other columns.
            if (code == 40 && inst.Aanpassing != 0) {
                MaakVak(code + rij, left, celTop(rij), breedte);
            } else {
                MakeLabelText(lblAdvies, code + rij, left, celTop(rij), breedte, 1, 0, raster);
                maakCel(lblAdvies[code + rij]);
            }
        }
    }
    // The unit column follows the last data column.
    const int eenheidLinks = left + breedte + kTussenruimte;
    for (int rij = 1; rij <= kRijen; ++rij) {
        const int p = positieVanRij(rij);
        MakeLabelText(lblAdvies, rij, 120, celTop(rij), kNaamBreedte, 0, 0, raster);
        lblAdvies[rij]->setFont(raster->font());
        lblAdvies[rij]->resize(lblAdvies[rij]->width(), twips(kCelHoogte));
        lblAdvies[rij]->setText(p == ElementVector::pHCO3 ? QStringLiteral("H") : ElementNaam(p));
        MakeLabelText(lblAdvies, 140 + rij, eenheidLinks, celTop(rij), kEenheidBreedte, 0, 0, raster);
        lblAdvies[140 + rij]->setFont(raster->font());
        lblAdvies[140 + rij]->resize(lblAdvies[140 + rij]->width(), twips(kCelHoogte));
        lblAdvies[140 + rij]->setText(GetUnitText(ElementOp(p).spoor ? 310 : 210));
    }
    // System 3 shows a percentage and system 2 an EC. For other systems ToonRecirculatie hides
    // these labels.
    const QString recircEenheid = inst.Teeltsysteem == 3 ? "%" : inst.Teeltsysteem == 2 ? "mS/cm" : "";
    lblAdvies[1012]->setText(recircEenheid);
    lblAdvies[1013]->setText(recircEenheid);

    // Tab follows the boxes down the column, then the EC and the recirculation.
    QWidget* vorige = nullptr;
    for (int rij = 1; rij <= kRijen; ++rij) {
        // Absent and locked boxes are skipped, so Tab never lands on rows 3 and 10.
        if (!txtAdvies.contains(40 + rij) || isVergrendeld(40 + rij))
            continue;
        if (vorige)
            setTabOrder(vorige, txtAdvies[40 + rij]);
        vorige = txtAdvies[40 + rij];
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtAdvies[1001], txtAdvies[1002], chkAdvies, cmdAdvies}) {
        if (vorige)
            setTabOrder(vorige, w);
        vorige = w;
    }
}

void frmAdvies::MaakVak(int index, int left, int top, int width)
{
    // The box is loaded into the grid frame, not onto the window.
    QLineEdit* box = txtAdvies.load(index, fraAdvies[0]);
    PlaceLabelText(box, left, top, width, 1, 0, fraAdvies[0]);
    box->setFont(fraAdvies[0]->font());
    box->resize(box->width(), twips(kCelHoogte));
    box->setProperty("Index", index);
    m_vakken->watch(box);
    const bool vergrendeld = isVergrendeld(index);
    box->setReadOnly(vergrendeld);
    box->setFocusPolicy(vergrendeld ? Qt::NoFocus : Qt::StrongFocus);
    connectAction(box, &QLineEdit::textEdited, this, [this] { changed() = true; });
    zetRood(box, false);
    box->show();
}

bool frmAdvies::Werkset() const
{
    // ID_HISTORIE 0 is the working set. Any other value is a stored set, which this window only
    // shows.
    return appState().ID_HISTORIE == 0;
}

void frmAdvies::ToonWaarden()
{
    const AppState& s = appState();
    const BerekenInstellingen& inst = Advies.Instellingen;
    chkAdvies->setChecked(inst.ExtraBigBag == 1);
    lblAdvies[1020]->setText(FormatNumber(s.StreefWaarden.EC, 2));
    const float ec = Advies.AdviesOplossing.EC;
    // Box 1001 shows the solution EC, or the target EC while the solution EC is 0.
    txtAdvies[1001]->setText(FormatNumber(ec != 0 ? ec : s.StreefWaarden.EC, 2));
    ToonKolom(20, s.StreefWaarden);
    ToonKolom(40, s.AdviesAanpassing);
    ToonKolom(60, Advies.AdviesOplossing);
    ToonKolom(80, Advies.AdviesWater.Elementen);
    ToonRecirculatie();
    ToonKolom(120, s.StreefGecorrigeerd);
    if (m_aanpassingZichtbaar)
        ToonKolom(200, OpgeslagenAanpassing);

    // A negative amount cannot be given: the user has to see it.
    for (int rij = 1; rij <= kRijen; ++rij) {
        QLabel* cel = lblAdvies[120 + rij];
        bool ok = false;
        // The check reads the shown text with the locale's number format, so it judges what the
        // user sees. A cell whose text does not parse is never red.
        const double getoond = QLocale().toDouble(cel->text(), &ok);
        zetRood(cel, ok && getoond < 0);
    }
}

void frmAdvies::ToonKolom(int code, const ElementVector& v)
{
    for (int rij = 1; rij <= kRijen; ++rij) {
        const int p = positieInKolom(code, rij);
        const QString tekst = waarde(v[p], ElementNaam(p));
        const int index = code + rij;
        // Column 40 writes into its boxes when they exist. Indexes that are not loaded, such as
        // column 100 or 200 while hidden, are skipped.
        if (code == 40 && txtAdvies.contains(index))
            txtAdvies[index]->setText(tekst);
        else if (lblAdvies.contains(index))
            lblAdvies[index]->setText(tekst);
    }
}

void frmAdvies::ToonRecirculatie()
{
    const qint16 systeem = Advies.Instellingen.Teeltsysteem;
    const bool recirculatie = systeem >= 2;
    // These fields are hidden when Teeltsysteem is below 2.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAdvies[1002], txtAdvies[1002], lblAdvies[1003],
                                                      lblAdvies[1023], lblAdvies[1012], lblAdvies[1013]})
        w->setVisible(recirculatie);
    if (!recirculatie)
        return;
    ToonKolom(100, Advies.AdviesMengWater.Elementen);
    const WaterRecord& drain = appState().DrainAnalyse;
    // System 2 shows EC figures with two decimals. System 3 shows the typed share as a whole
    // number and its maximum with one decimal. Any other system clears both.
    if (systeem == 2) {
        txtAdvies[1002]->setText(FormatNumber(drain.RecircEC, 2));
        lblAdvies[1023]->setText(FormatNumber(drain.MaxRecircEC, 2));
    } else if (systeem == 3) {
        txtAdvies[1002]->setText(FormatNumber(drain.Perc, 0));
        lblAdvies[1023]->setText(FormatNumber(drain.MaxPerc, 1));
    } else {
        txtAdvies[1002]->clear();
        lblAdvies[1023]->clear();
    }
}

bool frmAdvies::Bereken()
{
    ShowStatusLang(MainWindow(), -3);
    try {
        // Advies.Bereken restores the records itself on failure, so only the window flags need
        // setting here. m_opgeslagen is cleared so the new result gets stored when the window is
        // left.
        Advies.Bereken();
        m_berekend = true;
        m_opgeslagen = false;
    } catch (const AppError& e) {
        // Nothing of a failed run is kept, shown as done or stored.
        m_berekend = false;
        // The status is reset before the message box, which waits for the user.
        ShowStatusLang(MainWindow(), 0);
        MessageBox::show(GetLangStr(60900300) + "\n" + e.description(), MsgBox::Critical);
        return false;
    }
    ShowStatusLang(MainWindow(), 0);
    return true;
}

void frmAdvies::RecalcAdvies()
{
    // Short-circuit: a stored set is not computed, only redrawn.
    const bool berekend = Werkset() && Bereken();
    ToonWaarden();
    // The ammonium warning follows only a run that succeeded.
    if (berekend)
        ShowAdviesWarning(Advies.Instellingen.AmoniumAanpassing);
    // Not quiet here, so a limit that is newly crossed can warn the user.
    CheckAdvies(false);
}

bool frmAdvies::BewaarAdvies()
{
    // m_opgeslagen is set only when SchrijfMetMelding reports success.
    if (!SchrijfMetMelding(60900500, [this] {
            SaveAdvies(Advies.HuidigAdvies());
            return true;
        }))
        return false;
    m_opgeslagen = true;
    return true;
}

bool frmAdvies::s_Save()
{
    // A stored set is only shown; a run that failed leaves the stored advice as it was.
    if (!Werkset() || !m_berekend || m_opgeslagen)
        return true;
    return BewaarAdvies();
}

void frmAdvies::CheckAdvies(bool quiet)
{
    // Nothing is checked or marked while limits are off for this Aanpassing.
    if (!GrenzenActief(Advies.Instellingen.Aanpassing))
        return;
    const AppState& s = appState();
    for (const AdviesGrens& grens : kAdviesGrenzen) {
        if (!txtAdvies.contains(grens.box))
            continue;
        QLineEdit* box = txtAdvies[grens.box];
        // The EC limit is judged on the solution EC; every other limit on the shared adjustment.
        const float value =
            grens.positie == ElementVector::pEC ? Advies.AdviesOplossing.EC : s.AdviesAanpassing[grens.positie];
        const GrensOordeel oordeel =
            MarkElementLimit(value, GrensWaarde(grens, s.StreefWaarden), box->property("rood").toBool(), quiet);
        zetRood(box, oordeel.rood);
        if (oordeel.waarschuwen)
            MessageBox::show(GetLangStr(999000010) + " " + GrensNaam(grens) + GetLangStr(999000011), MsgBox::OkOnly);
    }
}

void frmAdvies::ShowAdviesWarning(qint16 klasse)
{
    // The class label shows for any nonzero class.
    lblAdvies[1050]->setVisible(klasse != 0);
    // A text number of 0 means there is no message.
    if (const qint32 tekst = AmmoniumWaarschuwing(klasse, LaatsteAmoniumKlasse))
        MessageBox::show(GetLangStr(tekst), MsgBox::OkOnly);
}

void frmAdvies::lblAdvies_DblClick(int index)
{
    if (index != 1050)
        return;
    // Forgetting the last class warned about makes the warning come again.
    LaatsteAmoniumKlasse = 0;
    ShowAdviesWarning(Advies.Instellingen.AmoniumAanpassing);
}

bool frmAdvies::LeesVak(int index)
{
    QLineEdit* box = txtAdvies[index];
    // The modified flag is cleared before reading, so the same text is not read a second time,
    // whatever the outcome.
    box->setModified(false);
    const qint16 systeem = Advies.Instellingen.Teeltsysteem;
    WaterRecord& drain = appState().DrainAnalyse;
    float* waarde = nullptr;
    InvoerBereik bereik;
    // Named by its caption; a box of the grid by its column and its row.
    QString veld = lblAdvies.contains(index) ? Caption(lblAdvies[index]) : QString();
    int positie = -1; // an adjustment's element, typed in the display unit
    // Box 1001 takes an EC, and so does box 1002 for system 2. Box 1002 takes a share for system
    // 3. Grid boxes 41 to 57 take an adjustment of their row's element, within plus or minus its
    // limit. Any other box is not read.
    if (index == 1001 || (index == 1002 && systeem == 2)) {
        waarde = index == 1001 ? &Advies.AdviesOplossing.EC : &drain.RecircEC;
        bereik = kECBereik;
    } else if (index == 1002 && systeem == 3) {
        waarde = &drain.Perc;
        bereik = Bereik::Aandeel;
    } else if (index > 40 && index <= 40 + kRijen) {
        veld = Caption(lblAdvies[40]) + " " + Caption(lblAdvies[index - 40]);
        positie = positieVanRij(index - 40);
        waarde = &appState().AdviesAanpassing[positie];
        bereik = GehalteBereik(positie, -aanpassingHoogste(positie), aanpassingHoogste(positie));
    } else {
        return false;
    }
    const QString tekst = box->text();
    double getal = 0;
    const InvoerFout fout = LeesInvoer(tekst, bereik, getal);
    if (fout != InvoerFout::Geen) {
        // Nothing has been written yet, so the redraw puts the current value back into the box
        // before the refusal.
        ToonWaarden(); // the previous value comes back
        RefuseFigure(box, InvoerMelding(veld, fout, tekst, bereik));
        return false;
    }
    *waarde = positie < 0 ? float(getal) : IonFromUnit(float(getal), ElementNaam(positie));
    return true;
}

void frmAdvies::txtAdvies_LostFocus(int index)
{
    if (!txtAdvies.contains(index))
        return;
    // Only a text the user changed is read: the shown text is rounded.
    if (!txtAdvies[index]->isModified())
        return;
    // The advice is recomputed only after a good read.
    if (LeesVak(index))
        RecalcAdvies();
    // Cleared even after a refused value, whose text ToonWaarden has already replaced.
    changed() = false;
}

void frmAdvies::chkAdvies_Click()
{
    BerekenInstellingen& inst = Advies.Instellingen;
    const qint16 keuze = chkAdvies->isChecked() ? 1 : 0;
    // A stored set is only shown; and a setting that could not be stored is not shown as chosen.
    if (!Werkset() || !PutTeeltInstelling("ExtraBigBag", keuze, InstellingMode::Number)) {
        chkAdvies->setChecked(inst.ExtraBigBag == 1);
        return;
    }
    // The recipe is marked only when the choice really changed.
    if (keuze != inst.ExtraBigBag)
        ReceptGrondOpgeslagen(ReceptGrond::Recept); // the recipe is made up around the blends, or without
    inst.ExtraBigBag = keuze;
}

void frmAdvies::cmdAdvies_Click()
{
    // Read first: a failed read leaves the view as it was.
    if (!m_aanpassingZichtbaar)
        HistorieAanpassing(AanpassingMode::Laden, OpgeslagenAanpassing);
    // When the read above throws, this toggle and the rebuild below do not happen.
    m_aanpassingZichtbaar = !m_aanpassingZichtbaar;
    // The grid is rebuilt because the number of columns sets every column's width. The quiet check
    // then re-marks the new boxes.
    BouwRooster();
    ToonWaarden();
    CheckAdvies(true);
}

void frmAdvies::cmdControl_Click(int index)
{
    // Button 0 in the working set needs a successful computation. Without one, the user is told
    // and the window stays.
    if (index == 0 && Werkset() && !m_berekend) {
        MessageBox::show(GetLangStr(60900400), MsgBox::Exclamation);
        return;
    }
    changed() = false;
    StepWindow::cmdControl_Click(index);
}

void frmAdvies::Form_Activate()
{
    // Both frames are shown and their widgets enabled before the quiet limit check.
    for (int i : {0, 1}) {
        fraAdvies[i]->show();
        SetArrayEnabled(fraAdvies[i]);
    }
    fraControl->show();
    CheckAdvies(true);
    // Once the window is drawn, so that the warning stands over the advice it is about.
    QTimer::singleShot(0, this,
                       [this] { RunUserAction([this] { ShowAdviesWarning(Advies.Instellingen.AmoniumAanpassing); }); });
}

bool frmAdvies::queryUnload()
{
    return s_Save();
}

void frmAdvies::showEvent(QShowEvent* event)
{
    StepWindow::showEvent(event);
    for (int i : {0, 1})
        SetArrayEnabled(fraAdvies[i]);
}

QWidget* frmAdvies::FirstBox() const
{
    // Focus starts in the solution EC box.
    return txtAdvies.at(1001);
}

void frmAdvies::resizeEvent(QResizeEvent* event)
{
    StepWindow::resizeEvent(event);
    if (isShownMinimized())
        return;
    // The grid and the frame below it as one block, clear of the button bar on the right.
    const QSize outer = OuterSize(this);
    QFrame* raster = fraAdvies[0];
    QFrame* onder = fraAdvies[1];
    // The block is centred, then moved 700 twips left. A window narrower than the grid gets 0,
    // never a negative position.
    const int links = std::max(0, (outer.width() - raster->width()) / 2 - twips(700));
    const int boven = std::max(0, (outer.height() - raster->height() - onder->height()) / 2 - twips(100));
    raster->move(links, boven);
    // The lower frame follows the grid directly, at the same left edge.
    onder->move(links, boven + raster->height());
}

bool frmAdvies::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the class label is handled here and consumed. Every other event goes on to
    // StepWindow.
    if (event->type() == QEvent::MouseButtonDblClick && lblAdvies.contains(1050) && watched == lblAdvies[1050]) {
        RunUserAction([this] { lblAdvies_DblClick(1050); });
        return true;
    }
    return StepWindow::eventFilter(watched, event);
}

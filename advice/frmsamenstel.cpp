/*
 * Shows the worked-out recipe: a grid with one figure per element in the tanks, the fertiliser
 * lines of tank A and tank B under their concentration headers, the big-bag blends below those,
 * and any warning or blocking text. Form_Load gets the recipe once into m_recept and
 * ShowSamenstelling draws it in a set order. That order matters because the widths (m_kolom,
 * m_naam) and line counts (m_hoogsteRegel, m_bigBagRegels) found by the earlier steps decide where
 * the later labels go and how big the frames are. Every label lives in lblSamenstel under a
 * numeric index that encodes its place. When the user goes on from index 0, the recipe's print
 * lines are handed to every open step that can take them.
 */
#include "frmsamenstel.h"

#include "appstate.h"
#include "elementen.h"
#include "general.h"
#include "hovertimer.h"
#include "keyboard.h"
#include "stephost.h"
#include "ui/dialogs.h"
#include "units.h"
#include "windowhelpers.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The layout, in twips. The grid's columns and the names of the tank lines
// are as wide as they are here unless what they show needs more room.
constexpr int kLinks = 120;
constexpr int kKolom = 670; // one element of the grid
constexpr int kRoosterElementen = int(Elementen::Samenstelling.size());
constexpr int kNaamBreedte = 3500;
constexpr int kMaxNaamBreedte = 6000; // a longer name is cut short, whole in its tip
constexpr int kNaamTop = 200;
constexpr int kNaamHoogte = 260;
constexpr int kWaardeTop = 450;
constexpr int kRegelHoogte = 300;
constexpr int kRoosterHoogte = kWaardeTop + kRegelHoogte + 150;
constexpr int kKopTop = 120;
constexpr int kKopBreedte = 2500;
// Column B begins this far right of column A (5690 with the narrowest names).
int kolomB(int naam)
{
    // Column A's unit label ends at naam + 120 + 1220 + 800 − 120 = naam + 2140, so column B
    // starts 50 twips after it.
    return naam + 2190;
}

// These are indexes in lblSamenstel, above the ranges the grid and tank lines use.
constexpr int kWaarschuwing = 999;
constexpr int kBlokkade = 998;
constexpr int kSiliciumKop = 114;

int regelTop(const TankRegel& r)
{
    // Line n of a tank column, 160 twips lower when the line is flagged lager; e.g. n = 3 lower
    // gives 900 + 180 + 160 = 1240.
    return kRegelHoogte * r.n + 180 + (r.lager ? 160 : 0);
}

enum class Kleur { Venster, Rood, Knop };

void zetKleur(QLabel* l, Kleur kleur)
{
    // Red is fixed, while the other two colours follow the application's palette, as an ordinary
    // label would.
    const QPalette& app = QApplication::palette();
    const QColor c = kleur == Kleur::Rood   ? QColor(255, 0, 0)
                     : kleur == Kleur::Knop ? app.color(QPalette::Button)
                                            : app.color(QPalette::Base);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
    l->setAutoFillBackground(true);
    // The property records whether red was chosen, next to the background itself.
    l->setProperty("rood", kleur == Kleur::Rood);
}

// A name too long for its label is cut short; the tip shows it whole.
void ZetNaam(QLabel* l, const QString& naam)
{
    // Elided to the label's current width less 4 pixels, so the label must already have its final
    // size.
    const QString kort = l->fontMetrics().elidedText(naam, Qt::ElideRight, l->width() - 4);
    l->setText(kort);
    l->setToolTip(kort == naam ? QString() : naam);
}

// Heading text with the concentration appended, e.g. " (150x)".
QString concentratieKop(qint32 tekst, qint16 concentratie)
{
    return GetLangStr(tekst) + " (" + QString::number(concentratie) + "x)";
}

} // namespace

frmSamenstel::frmSamenstel(QWidget* parent) : StepWindow(parent)
{
    for (int i : {0, 1}) {
        QFrame* f = fraSamenstel.add(i, new QFrame(this));
        f->setFrameShape(QFrame::StyledPanel);
        // breedte() gives the width here, from the column and name widths held at this point;
        // PasFramesAan resizes both frames once the recipe is known.
        f->resize(twips(breedte()), twips(i == 0 ? kRoosterHoogte : 2 * kRegelHoogte));
    }
    for (int index : {kWaarschuwing, kBlokkade}) {
        QLabel* l = lblSamenstel.add(index, new QLabel(this));
        l->setWordWrap(true);
        // The warning and blocking texts wrap to the frames' width and stay hidden until
        // ShowSamenstelling finds a reason to show them.
        l->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold");
        l->resize(twips(breedte()), twips(2 * kRegelHoogte));
        l->hide();
    }
    // Moving over the button bar brings it to the front; two seconds after
    // the last move the recipe comes to the front again.
    m_hover = new HoverTimer(this, fraControl, fraSamenstel[1], "tmrSamenstel");
    tmrSamenstel = m_hover->timer();
    tmrSamenstel->start();
    if (StepHost* host = CurrentStepHost())
        connectAction(host->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // Only another step ends this one's activation; the program's own
            // window losing and regaining the focus (a message box) does not.
            if (sub && sub->widget() != this)
                m_actief = false;
        });
    Form_Load();
}

void frmSamenstel::Form_Load()
{
    ShowStatusLang(MainWindow(), -1);
    LaadResultaat();
    BouwRooster();
    SetLangStrings();
    SetLogoButtons(this);
    ShowSamenstelling();
    ShowStatusLang(MainWindow(), 0);
}

void frmSamenstel::LaadResultaat()
{
    // The working set's recipe is computed; a stored set's only read.
    if (appState().ID_HISTORIE == 0)
        ShowStatusLang(MainWindow(), -3);
    m_recept = WerkReceptUit();
    ShowStatusLang(MainWindow(), -1);
}

void frmSamenstel::BouwRooster()
{
    QFrame* rooster = fraSamenstel[0];
    for (int i = 0; i < kRoosterElementen; ++i) {
        const int p = Elementen::Samenstelling[i];
        const int left = kLinks + kKolom * i;
        // For each element, label 10 + i carries its name and label 30 + i its figure, at the same
        // left edge.
        MakeLabelText(lblSamenstel, 10 + i, left, kNaamTop, kKolom, 2, 1, rooster);
        QLabel* naam = lblSamenstel[10 + i];
        naam->resize(naam->width(), twips(kNaamHoogte));
        naam->setText(ElementNaam(p));
        MakeLabelText(lblSamenstel, 30 + i, left, kWaardeTop, kKolom, 1, 0, rooster);
        QLabel* waarde = lblSamenstel[30 + i];
        waarde->resize(waarde->width(), twips(kRegelHoogte));
        waarde->setFont(rooster->font());
        zetKleur(waarde, Kleur::Venster);
    }
    for (int kop : {100, 200}) {
        // Header 200 is placed for the current name width; ToonTankRegels moves it once that width
        // is measured.
        MakeLabelText(lblSamenstel, kop, kop == 100 ? kLinks : kLinks + kolomB(m_naam), kKopTop, kKopBreedte, 0, 1,
                      fraSamenstel[1]);
        QLabel* l = lblSamenstel[kop];
        l->resize(l->width(), twips(kNaamHoogte));
        SetCaptionLang(l, kop == 100 ? 70110000 : 70120000);
    }
}

void frmSamenstel::SetLangStrings()
{
    setWindowTitle(GetLangStr(70000000));
    SetCaptionLang(lblSamenstel, kWaarschuwing, 999000027);
    SetCaptionLang(cmdControl, 1, 10101000);
}

void frmSamenstel::ShowSamenstelling()
{
    // Regels is a shared pointer, so the steps it is handed to in GeefRegelsDoor all get this one
    // set of lines.
    Regels = std::make_shared<PrintRegels>(m_recept.Regels);
    ToonRooster();
    // The widths are measured only after ToonRooster has filled the labels, because they depend on
    // the figures' text.
    PlaatsRooster();
    ToonKoppen();
    ToonTankRegels();
    // ToonTankRegels comes first because it sets m_naam and m_hoogsteRegel, which fix where the
    // blends go.
    ToonBigBag();
    lblSamenstel[kWaarschuwing]->setVisible(m_recept.waarschuwing);
    lblSamenstel[kBlokkade]->setText(m_recept.blokkade);
    lblSamenstel[kBlokkade]->setVisible(!m_recept.blokkade.isEmpty());
    // Last step, so the frame sizes take in every line counted above.
    PasFramesAan();
}

void frmSamenstel::ToonRooster()
{
    for (int i = 0; i < kRoosterElementen; ++i) {
        const int p = Elementen::Samenstelling[i];
        QLabel* waarde = lblSamenstel[30 + i];
        // Without a result the figures are cleared but the labels stay, keeping the grid's shape.
        if (!m_recept.heeftResultaat) {
            waarde->clear(); // nothing computed: no figures that could pass for a result
            continue;
        }
        waarde->setText(FormatNumber(IonToUnit(m_recept.Resultaat.BakDoel[p], ElementNaam(p)), 2));
        const float vlag = m_recept.Resultaat.Vlaggen[p];
        // Flag 0 gives the plain background and flag 1 red; any other value keeps the colour the
        // label already had.
        if (vlag == 0)
            zetKleur(waarde, Kleur::Venster);
        else if (vlag == 1)
            zetKleur(waarde, Kleur::Rood);
    }
}

void frmSamenstel::PlaatsRooster()
{
    // Room for the widest figure (a unit of mg or ppm gives four digits before the point).
    const QFontMetrics fm(fraSamenstel[0]->font());
    int nodig = 0;
    // The loop walks every name and value index; contains() skips any index with no label.
    for (int index = 10; index < 30 + kRoosterElementen; ++index)
        if (lblSamenstel.contains(index))
            nodig = std::max(nodig, fm.horizontalAdvance(lblSamenstel[index]->text()) + 10);
    // A column is at least 670 twips and grows to the widest text plus 10 pixels.
    m_kolom = std::max(kKolom, toTwips(nodig));
    // Whole pixels per column, so that every cell keeps the same small gap.
    const int kolom = twips(m_kolom);
    for (int i = 0; i < kRoosterElementen; ++i)
        for (int index : {10 + i, 30 + i}) {
            QLabel* l = lblSamenstel[index];
            // Each label is 2 pixels narrower than its column, which is the gap between cells.
            l->setGeometry(twips(kLinks) + kolom * i, l->y(), kolom - 2, l->height());
        }
}

int frmSamenstel::breedte() const
{
    // The frames are as wide as the wider of the element grid and the two tank columns. With
    // 3500-twip names the tanks need 120 + 5690 + 3500 + 2020 + 120 = 11450.
    const int rooster = kLinks + kRoosterElementen * m_kolom + kLinks;
    const int tanks = kLinks + kolomB(m_naam) + m_naam + 2020 + kLinks;
    return std::max(rooster, tanks);
}

void frmSamenstel::ToonKoppen()
{
    const qint16 concentratie = m_recept.Instellingen.Concentratie;
    // Both headers turn red when the concentration is 201 or more; without a result they keep the
    // button colour and show no concentration.
    const bool hoog = m_recept.heeftResultaat && concentratie >= 201;
    for (int kop : {100, 200}) {
        const qint32 tekst = kop == 100 ? 70110000 : 70120000;
        QLabel* l = lblSamenstel[kop];
        l->setText(m_recept.heeftResultaat ? concentratieKop(tekst, concentratie) : GetLangStr(tekst));
        zetKleur(l, hoog ? Kleur::Rood : Kleur::Knop);
    }
}

void frmSamenstel::ToonTankRegels()
{
    // Reset first, so a recipe without a result leaves no line count behind and PasFramesAan uses
    // the bare minimum height.
    m_hoogsteRegel = 0;
    if (!m_recept.heeftResultaat)
        return;
    const TankIndeling& indeling = m_recept.Indeling;
    const MeststofLijst& meststoffen = m_recept.Resultaat.Meststoffen;
    const QFontMetrics fm(fraSamenstel[1]->font());
    int nodig = 0;
    // The name column is sized to the longest name in either the tanks or the blends, so both
    // lists line up.
    for (const TankRegel& r : indeling.regels)
        nodig = std::max(nodig, fm.horizontalAdvance(meststoffen[r.slot].Naam));
    if (Regels->PrintMeststofEBB)
        for (const clsPrintMeststofMeststof& lijn : *Regels->PrintMeststofEBB)
            nodig = std::max(nodig, fm.horizontalAdvance(lijn.Naam));
    // The measured pixels plus 12 are held between 3500 and 6000 twips; ZetNaam shortens anything
    // longer.
    m_naam = std::clamp(toTwips(nodig + 12), kNaamBreedte, kMaxNaamBreedte);
    lblSamenstel[200]->move(twips(kLinks + kolomB(m_naam)), lblSamenstel[200]->y());

    // The lines as the report and the order get them.
    for (qsizetype i = 0; i < indeling.regels.size(); ++i) {
        const TankRegel& r = indeling.regels[i];
        const clsPrintMeststofMeststof& lijn = indeling.print[i];
        MaakRegel(r);
        // The base is 100 for tank A and 200 for tank B; name, amount and unit of line n sit at
        // base + n, + 20 + n and + 40 + n.
        const int basis = r.kolom;
        ZetNaam(lblSamenstel[basis + r.n], lijn.Naam);
        lblSamenstel[basis + 20 + r.n]->setText(lijn.Hoeveelheid);
        lblSamenstel[basis + 40 + r.n]->setText(lijn.Eenheid);
        // A negative amount, or a fertiliser with no tank, shows its name and amount in red, while
        // the unit keeps its own colour.
        const bool rood = r.negatief || r.zonderBak;
        for (int index : {basis + r.n, basis + 20 + r.n})
            zetKleur(lblSamenstel[index], rood ? Kleur::Rood : Kleur::Venster);
    }
    // Column A is at least as long as column B.
    for (int n = indeling.eigenA + 1; n <= indeling.aantalA; ++n) {
        // The padding lines keep TankRegel's default fields apart from n, and make the empty
        // labels of column A.
        TankRegel leeg;
        leeg.n = n;
        MaakRegel(leeg);
    }
    m_hoogsteRegel = indeling.hoogsteRegel;
}

void frmSamenstel::MaakRegel(const TankRegel& regel)
{
    QFrame* tanks = fraSamenstel[1];
    const int basis = regel.kolom;
    // Column A starts at the frame's margin, and column B at kolomB for the current name width.
    const int offset = basis == 100 ? 0 : kolomB(m_naam);
    const int top = regelTop(regel);
    struct Kolom {
        int index, left, width;
        qint16 align;
    };
    const Kolom kolommen[] = {{basis + regel.n, offset + 120, m_naam, 0},
                              {basis + 20 + regel.n, offset + m_naam + 125, 1000, 1},
                              {basis + 40 + regel.n, offset + m_naam + 1220, 800, 0}};
    for (const Kolom& k : kolommen) {
        MakeLabelText(lblSamenstel, k.index, k.left, top, k.width, k.align, 0, tanks);
        QLabel* l = lblSamenstel[k.index];
        l->setFont(tanks->font());
        l->resize(l->width(), twips(kRegelHoogte));
    }
    if (regel.silicium) {
        // The silicon sub-header sits 360 twips above its line, at the frame's left margin.
        MakeLabelText(lblSamenstel, kSiliciumKop, 120, top - 360, m_naam, 0, 1, tanks);
        QLabel* kop = lblSamenstel[kSiliciumKop];
        kop->resize(kop->width(), twips(kNaamHoogte));
        // The sub-header of line n is text 70100000 + 100 · 200 + n − 1.
        SetCaptionLang(kop, 70100000 + 100 * 200 + regel.n - 1);
    }
}

int frmSamenstel::BigBagTop() const
{
    // Below the lowest tank line with a 200-twip gap; e.g. m_hoogsteRegel 5 gives 1800 + 180 + 160
    // + 200 = 2340.
    return kRegelHoogte * (m_hoogsteRegel + 1) + 180 + 160 + 200;
}

void frmSamenstel::ToonBigBag()
{
    m_bigBagRegels = 0;
    // With no blend lines the section is left out and m_bigBagRegels stays 0, so PasFramesAan
    // ignores it.
    if (!Regels->PrintMeststofEBB || Regels->PrintMeststofEBB->isEmpty())
        return;
    // The blends the tanks are computed around, as the report lists them:
    // blend 1 under tank A, blend 2 under tank B.
    QFrame* tanks = fraSamenstel[1];
    const int top = BigBagTop();
    for (int kop : {300, 400}) {
        MakeLabelText(lblSamenstel, kop, kop == 300 ? kLinks : kLinks + kolomB(m_naam), top, m_naam, 0, 1, tanks);
        QLabel* l = lblSamenstel[kop];
        l->resize(l->width(), twips(kNaamHoogte));
        SetCaptionLang(l, kop == 300 ? 70110001 : 70120001);
    }
    int n[2] = {0, 0};
    for (const clsPrintMeststofMeststof& lijn : *Regels->PrintMeststofEBB) {
        // Only lines for blend 1 or 2 are drawn; other values of Bak are skipped.
        if (lijn.Bak != 1 && lijn.Bak != 2)
            continue;
        const int mengsel = lijn.Bak - 1;
        // The counter goes up before use, so blend 1's first line is 301 and blend 2's is 401;
        // amount and unit are 20 and 40 higher.
        const int basis = 300 + 100 * mengsel + ++n[mengsel];
        const int offset = mengsel == 0 ? 0 : kolomB(m_naam);
        // Line n sits n line-heights below the heading's top, so the first line comes right under
        // the heading.
        const int regelTop = top + kRegelHoogte * n[mengsel];
        const struct {
            int index, left, width;
            qint16 align;
            QString tekst;
        } kolommen[] = {{basis, offset + 120, m_naam, 0, lijn.Naam},
                        {basis + 20, offset + m_naam + 125, 1000, 1, lijn.Hoeveelheid},
                        {basis + 40, offset + m_naam + 1220, 800, 0, lijn.Eenheid}};
        for (const auto& k : kolommen) {
            MakeLabelText(lblSamenstel, k.index, k.left, regelTop, k.width, k.align, 0, tanks);
            QLabel* l = lblSamenstel[k.index];
            l->setFont(tanks->font());
            l->resize(l->width(), twips(kRegelHoogte));
            ZetNaam(l, k.tekst);
        }
    }
    // The section is as tall as the longer blend.
    m_bigBagRegels = std::max(n[0], n[1]);
}

void frmSamenstel::PasFramesAan()
{
    int onderkant = 2 * kRegelHoogte;
    if (m_hoogsteRegel > 0)
        onderkant = kRegelHoogte * (m_hoogsteRegel + 1) + 180 + 160 + 60;
    if (m_bigBagRegels > 0)
        onderkant = BigBagTop() + kRegelHoogte * (m_bigBagRegels + 1) + 60;
    fraSamenstel[0]->resize(twips(breedte()), fraSamenstel[0]->height());
    fraSamenstel[1]->resize(twips(breedte()), twips(onderkant));
    for (int index : {kWaarschuwing, kBlokkade}) {
        QLabel* l = lblSamenstel[index];
        // The height follows from the wrapped text at the new width.
        l->resize(twips(breedte()), l->heightForWidth(twips(breedte())));
    }
    if (isVisible())
        resizeEvent(nullptr);
}

void frmSamenstel::Form_Activate()
{
    for (int i : {0, 1})
        fraSamenstel[i]->show();
    fraControl->show();
    m_hover->barMoved();
    // Only the first activation after another step was active goes on; returning after a message
    // box does not repeat the warning.
    if (m_actief)
        return;
    m_actief = true;
    // The high-concentration message needs a result and a concentration of 201 or more, the same
    // test that turns the headers red.
    if (!m_recept.heeftResultaat || m_recept.Instellingen.Concentratie < 201)
        return;
    // Once the window is drawn, so that the message stands over the recipe it is about.
    QTimer::singleShot(0, this, [this] {
        RunUserAction([this] { MessageBox::show(GetLangStr(999000012) + "200x", MsgBox::OkOnly); });
    });
}

void frmSamenstel::resizeEvent(QResizeEvent* event)
{
    // A null event comes from PasFramesAan and has nothing for the base class to handle.
    if (event)
        StepWindow::resizeEvent(event);
    if (isShownMinimized())
        return;
    const int w = toTwips(width());
    const int h = toTwips(height());
    const int w0 = toTwips(fraSamenstel[0]->width());
    const int h0 = toTwips(fraSamenstel[0]->height());
    const int h1 = toTwips(fraSamenstel[1]->height());
    // The two frames are centred as one block, nudged 60 twips left and 670 up, and never above 60
    // twips from the top.
    const int left = std::max(0, w / 2 - w0 / 2 - 60);
    const int top = std::max(60, h / 2 - (h0 + h1) / 2 - 670);
    fraSamenstel[0]->move(twips(left), twips(top));
    fraSamenstel[1]->move(twips(left), twips(top + h0));
    // The warning and blocking texts follow 200 twips below the tanks frame. Each visible one
    // pushes the next down by its height plus 60, while a hidden one takes no room.
    int onder = top + h0 + h1 + 200;
    for (int index : {kWaarschuwing, kBlokkade}) {
        QLabel* l = lblSamenstel[index];
        l->move(twips(left), twips(onder));
        if (!l->isHidden())
            onder += toTwips(l->height()) + 60;
    }
}

void frmSamenstel::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+L opens the calculation log; every other key goes to the step window as usual.
    if (IsCtrlKey(event, Qt::Key_L))
        RunUserAction([this] { Form_KeyPress(); });
    else
        StepWindow::keyPressEvent(event);
}

void frmSamenstel::Form_KeyPress()
{
    // The log of the last calculation, in the desktop's text viewer.
    const QString log = appState().AppPath + "log.txt";
    // A missing log and a viewer that fails to open each get their own message, with the path
    // added.
    if (!QFileInfo::exists(log)) {
        MessageBox::show(GetLangStr(70900500) + "\n" + log, MsgBox::Exclamation);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(log)))
        MessageBox::show(GetLangStr(70900600) + "\n" + log, MsgBox::Exclamation);
}

void frmSamenstel::cmdControl_Click(int index)
{
    if (index == 0)
        if (const std::optional<ReceptWeigering> weigering = m_recept.weigering()) {
            MessageBox::show(weigering->tekst, weigering->stijl);
            return;
        }
    // When GaNaarStap returns false the step stays open and nothing is passed on.
    if (!GaNaarStap(this, qint16(index), changed()))
        return;
    // The lines are handed on before this window closes, so the receiving steps have them when
    // they show.
    if (index == 0)
        GeefRegelsDoor();
    s_Close();
}

void frmSamenstel::GeefRegelsDoor()
{
    StepHost* host = CurrentStepHost();
    if (!host)
        return;
    // Every open sub-window that implements PrintRegelsOntvanger receives the same Regels.
    for (QMdiSubWindow* sub : host->mdiArea()->subWindowList())
        if (auto* ontvanger = dynamic_cast<PrintRegelsOntvanger*>(sub->widget()))
            ontvanger->ZetPrintRegels(Regels);
}

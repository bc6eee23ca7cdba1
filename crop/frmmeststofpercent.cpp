/*
 * Asks for one share in per cent and writes it to ElementPerc only when the typed text reads as a
 * figure within kPercentage; otherwise the typing stays and a refusal is shown. Form_Load runs on
 * every show the application makes, so the caption texts and the shown value are taken afresh from
 * ElementIndex and ElementPerc each time the caller opens the dialog. The texts' ids follow from
 * ElementIndex through tekstBasis.
 */
#include "frmmeststofpercent.h"

#include "general.h"
#include "generalui.h"
#include "invoergetal.h"
#include "keyboard.h"
#include "ui/dialogs.h"
#include "windowhelpers.h"
#include "zelvorageneral.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A share: none to all of the element.
constexpr InvoerBereik kPercentage{0, 100, 0, false};

} // namespace

frmMeststofPercent::frmMeststofPercent(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmMeststofPercent");
    auto* prompt = lblMeststofPercent.add(1, new QLabel(this));
    prompt->setWordWrap(true);
    prompt->setMinimumWidth(320);
    txtMeststofPercent = new QLineEdit(this);
    txtMeststofPercent->setObjectName("txtMeststofPercent");
    txtMeststofPercent->setAlignment(Qt::AlignRight);
    txtMeststofPercent->setFixedWidth(twips(1200));
    txtMeststofPercent->setMaxLength(12);
    txtMeststofPercent->installEventFilter(new KeyAsciiFilter(txtMeststofPercent, 1));
    WatchBox(txtMeststofPercent);
    cmdMeststofPercent = new QPushButton(this);
    cmdMeststofPercent->setObjectName("cmdMeststofPercent");
    cmdMeststofPercent->setDefault(true);
    FollowKeyboardRules(this, {EnterKey::AsTheControlTakesIt});
    connectAction(cmdMeststofPercent, &QPushButton::clicked, this, [this] { cmdMeststofPercent_Click(); });

    auto* invoer = new QHBoxLayout;
    invoer->addWidget(txtMeststofPercent);
    invoer->addStretch();
    invoer->addWidget(cmdMeststofPercent);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(invoer);
}

void frmMeststofPercent::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising;
    // skipping it keeps what the user typed instead of resetting it to ElementPerc.
    if (!event->spontaneous())
        Form_Load();
}

void frmMeststofPercent::Form_Load()
{
    Bezig bezig(-1);
    SetLangStrings();
    if (QWidget* main = MainWindow())
        setWindowIcon(main->windowIcon());
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // One decimal in the user's locale, so 30 shows as 30.0 and 12.5 stays 12.5.
    txtMeststofPercent->setText(locale.toString(double(ElementPerc), 'f', 1));
    txtMeststofPercent->setFocus();
    adjustSize();
}

void frmMeststofPercent::SetLangStrings()
{
    // For ElementIndex 8 the base is 32100000 + 800 = 32100800: the title uses 32100800, the
    // button 32100801 and the prompt 32100802.
    setWindowTitle(GetLangStr(tekstBasis()));
    SetCaptionLang(cmdMeststofPercent, tekstBasis() + 1);
    SetCaptionLang(lblMeststofPercent, 1, tekstBasis() + 2);
}

void frmMeststofPercent::cmdMeststofPercent_Click()
{
    // A "%" behind the number only repeats the unit the prompt asks in.
    QString tekst = txtMeststofPercent->text().trimmed();
    if (tekst.endsWith('%'))
        tekst = tekst.chopped(1);
    double waarde = 0;
    const InvoerFout fout = LeesInvoer(tekst, kPercentage, waarde);
    if (fout == InvoerFout::Geen) {
        // Only an accepted reading reaches ElementPerc, so a cancelled dialog leaves the caller's
        // value untouched.
        ElementPerc = float(waarde);
        accept();
        return;
    }
    // Letters or a share outside 0..100 would split the element wrongly; the typing stays to be corrected.
    // The dialog's one box is named by its title, the element's second source.
    RefuseFigure(txtMeststofPercent, InvoerMelding(windowTitle(), fout, tekst, kPercentage));
}

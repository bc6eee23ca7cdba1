// The water step and its trace-element dialog, driven as the user drives them.
#include "desktopinput.h"
#include "frmmain.h"
#include "frmwater.h"
#include "frmwaterspoor.h"
#include "programfixture.h"
#include "stepdriver.h"
#include "stepwindows.h"
#include "units.h"
#include "zelvorageneral.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace StepDriver;

namespace {

// Colour the tests compare against to spot the window's error highlighting. Checks use both == and
// != on it, so any other shade of red counts as "not flagged".
const QColor kRed(255, 0, 0);

// The stored value of one column of a source.
QVariant stored(qint16 type, const QString& column, qint32 history = 0)
{
    // Reads the WATER rows of the current grower for one history set and source type. A value
    // comes back only when exactly one row matches; none or several give an invalid QVariant.
    const RecordSet rs =
        appState().dbT->openRecordset("SELECT * FROM WATER WHERE ID_ALG_Tuinder = ? AND ID_HISTORIE = ? AND Type = ?",
                                      {appState().ID_ALG_Tuinder, history, type});
    // An invalid QVariant converts to 0 under toFloat() and toInt(), as the callers use it.
    return rs.recordCount() == 1 ? rs.value(column) : QVariant();
}

// Counts WATER rows over all growers and history sets. The condition is appended to the query text
// as given, and the default "1 = 1" matches every row.
int rowCount(const QString& where = "1 = 1")
{
    return appState().dbT->openRecordset("SELECT * FROM WATER WHERE " + where).recordCount();
}

// Shows the step window registered under "frmWater" and returns it typed, so tests can reach its
// public members directly.
frmWater* open()
{
    return show<frmWater>("frmWater");
}
bool isOpen()
{
    return StepDriver::isOpen("frmWater");
}
// Box indexes follow the calls below. The tens pick a field and the units a column: 0 to 2 are the
// three sources, read into WaterAnalyses[1..3], and 7 is the mix, WaterAnalyses[0]. So 20 to 22
// hold the shares, 27 their sum, and 50 the K of source 1.
QLineEdit* box(frmWater* w, int index)
{
    return StepDriver::box(w, "txtWater", index);
}
QLabel* label(frmWater* w, int index)
{
    // findChild returns null when no label has that name, so callers that dereference the result
    // rely on it existing.
    return w->findChild<QLabel*>("lblWater_" + QString::number(index));
}

void fullAnalysis(frmWater* w)
{
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice. So
    // the signal is emitted by hand to run the window's handler as a click would.
    w->cboWater->setCurrentIndex(1);
    emit w->cboWater->activated(1);
}

// Runs the action on the trace-element dialog once it shows; it is closed afterwards whatever happened.
void onTraceDialog(std::function<void(frmWaterSpoor*)> action)
{
    // The click that opens the dialog returns only after the dialog closes. A zero-delay timer
    // posted before that click fires inside the dialog's own event loop, so this must be called
    // before the click. If no frmWaterSpoor is the active modal widget, or it never activates, the
    // action is skipped silently.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<frmWaterSpoor*>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            return;
        // The widgets learn of the activation a little after the window does.
        (void)QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
        // A QVERIFY or QCOMPARE failing inside the action returns from the action only; the
        // failure is still recorded for the running test function.
        action(dialog);
        // Rejecting only a dialog the action left open lets the opening click return. An action
        // that confirmed or escaped has already closed it.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// Each slot runs against a fresh ProgramFixture made in init and dropped in cleanup, so WATER rows
// written by one test function do not meet the next.
class TestFrmWater : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

private slots:
    // Registration runs once per run, before any show() looks a step window up by its name.
    void initTestCase() { RegisterStepWindows(); }

    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        // Each QVERIFY here stops the test function when the main window fails to show or a
        // setting is not stored.
        QVERIFY(m_program->showMain());
        // No drain step: forward leaves for the advice, which these tests leave out.
        QVERIFY(PutTeeltInstelling("TeeltSysteem", 1, InstellingMode::Number));
        QVERIFY(PutTeeltInstelling("Aanpassing", 1, InstellingMode::Number));
    }

    // Dropping the fixture ends its program before init builds the next one.
    void cleanup() { m_program.reset(); }

    // The working set (history 0) holds only source type 2, so opening adds rows for types 1 and 3
    // with share 0. That makes three rows, yet changed() stays false because loading alone is no
    // edit. The mix's share box 27 only sums and cannot be typed in.
    void missingSourcesAreAddedToTheWorkingSet()
    {
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 2}, {"Perc", 100}, {"SC1", 6}, {"HCO3", 3}});
        frmWater* w = open();
        QCOMPARE(w->windowTitle(), GetLangStr(50000000));
        QCOMPARE(rowCount("ID_HISTORIE = 0"), 3);
        QCOMPARE(stored(1, "Perc").toFloat(), 0.0f);
        QCOMPARE(stored(3, "Perc").toFloat(), 0.0f);
        QCOMPARE(box(w, 20)->text(), QString("0"));
        QCOMPARE(box(w, 21)->text(), QString("100"));
        QCOMPARE(box(w, 51)->text(), QString("6"));
        QVERIFY(box(w, 27)->isReadOnly());
        QVERIFY(!w->changed());
        QVERIFY(m_program->main()->tool("mnu5")->isEnabled());
        QVERIFY(!m_program->main()->tool("mnu2")->isEnabled());
    }

    // Choosing full analysis is itself an edit and sets WaterInputType to 1. Forward (button 0)
    // stores the sources and the input type as a cultivation setting, then closes. Reopening
    // restores the choice and shows elements with two decimals ("1.50") but shares whole ("60").
    void twoSourcesInFullAnalysisAreStoredAndReloaded()
    {
        frmWater* w = open();
        fullAnalysis(w);
        QVERIFY(w->changed());
        QCOMPARE(w->WaterInputType, qint16(1));
        type(box(w, 20), "60");
        type(box(w, 21), "40");
        type(box(w, 50), "3");   // K of source 1
        type(box(w, 90), "2");   // NO3 of source 1
        type(box(w, 71), "1.5"); // Ca of source 2
        type(box(w, 91), "2");   // NO3 of source 2
        type(box(w, 61), "0.25");
        // The total follows each typed share: 60 + 40 = 100.
        QCOMPARE(box(w, 27)->text(), QString("100"));
        press(w, 0);
        QVERIFY(!isOpen());

        QCOMPARE(NzValue(GetTeeltInstelling("WaterInputType", InstellingMode::Number)).toInt(), 1);
        QCOMPARE(stored(1, "Perc").toFloat(), 60.0f);
        QCOMPARE(stored(1, "K").toFloat(), 3.0f);
        QCOMPARE(stored(2, "Ca").toFloat(), 1.5f);
        QCOMPARE(stored(2, "Na").toFloat(), 0.25f);
        // Source 3 got no share and keeps the 0 it was added with.
        QCOMPARE(stored(3, "Perc").toFloat(), 0.0f);

        w = open();
        QCOMPARE(w->cboWater->currentIndex(), 1);
        QCOMPARE(box(w, 20)->text(), QString("60"));
        QCOMPARE(box(w, 71)->text(), QString("1.50"));
        QCOMPARE(box(w, 61)->text(), QString("0.25"));
        QVERIFY(!w->changed());
    }

    // The unit is set before opening, so the window converts between display unit and stored mmol
    // from the start.
    void elementsAreTypedInTheDisplayUnit()
    {
        appState().UnitID = 2; // mg per litre
        frmWater* w = open();
        fullAnalysis(w);
        type(box(w, 20), "100");
        type(box(w, 70), "80.2"); // Ca: 2 mmol
        QCOMPARE(w->WaterAnalyses[1].Elementen.Ca, 2.0f);
        QCOMPARE(box(w, 70)->text(), QString("80.20"));
        // Box 77 shows the mix's Ca converted back through IonToUnit with two decimals.
        QCOMPARE(box(w, 77)->text(), FormatNumber(IonToUnit(w->WaterAnalyses[0].Elementen.Ca, "Ca"), 2));
    }

    // Quick entry stores readings as qint16. A typed 2.5 becomes 2 and 3.5 becomes 4, so halves
    // round to even. Element values follow from the readings: HCO3 is box 50's reading / 2 (2 →
    // 1.0, 4 → 2.0), Ca is box 60's / 4 (7 → 1.75), and K is box 110's / 2 (1 → 0.5).
    void quickEntryReadingsAreWholeNumbers()
    {
        frmWater* w = open();
        QCOMPARE(w->WaterInputType, qint16(0));
        QVERIFY(!box(w, 40) || !box(w, 40)->isVisible()); // no NH4 in quick entry
        QCOMPARE(box(w, 80)->text(), QString("/"));
        type(box(w, 50), "2.5"); // halves go to the even number
        QCOMPARE(w->WaterAnalyses[1].SC1, qint16(2));
        QCOMPARE(w->WaterAnalyses[1].Elementen.HCO3, 1.0f);
        QCOMPARE(box(w, 50)->text(), QString("2"));
        type(box(w, 50), "3.5");
        QCOMPARE(w->WaterAnalyses[1].SC1, qint16(4));
        QCOMPARE(w->WaterAnalyses[1].Elementen.HCO3, 2.0f);
        type(box(w, 60), "7");
        QCOMPARE(w->WaterAnalyses[1].Elementen.Ca, 1.75f);
        QCOMPARE(label(w, 40)->text(), QString("A"));
        type(box(w, 110), "1");
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 0.5f);
        QCOMPARE(label(w, 40)->text(), QString("B"));
        QCOMPARE(label(w, 41)->text(), QString("A"));
    }

    // Only HCO3 gives 2.5 of anions with no cations. The balance label, the offending source box
    // and the mix box turn red, while other sources' boxes do not. Forward is then refused with a
    // critical message.
    void quickEntryOutOfBalanceCannotGoOn()
    {
        frmWater* w = open();
        type(box(w, 20), "100");
        type(box(w, 50), "5"); // only HCO3: anions without cations
        QCOMPARE(label(w, 10)->palette().color(QPalette::Window), kRed);
        QCOMPARE(box(w, 50)->palette().color(QPalette::Base), kRed);
        QCOMPARE(box(w, 57)->palette().color(QPalette::Base), kRed);
        QVERIFY(box(w, 51)->palette().color(QPalette::Base) != kRed);
        press(w, 0);
        QCOMPARE(lastText(), GetLangStr(999000028));
        QCOMPARE(MessageBox::last().style & MsgBox::Critical, int(MsgBox::Critical));
        QVERIFY(isOpen());

        // Box 60's reading 5 gives Ca 5 / 4 = 1.25, which is enough to clear the highlight.
        type(box(w, 60), "5"); // Ca 1.25 meets HCO3 5 / 2
        QVERIFY(box(w, 50)->palette().color(QPalette::Base) != kRed);
        press(w, 0);
        QVERIFY(!isOpen());
        QCOMPARE(stored(1, "SC2").toInt(), 5);
        QCOMPARE(stored(1, "HCO3").toFloat(), 2.5f); // quick entry keeps the whole HCO3 of the source
    }

    // 50 + 30 + 19.99 = 99.99, so every share box and the total turn red. Forward is refused with
    // a message, and button 2 also leaves the window open.
    void sharesMustTotal100()
    {
        frmWater* w = open();
        type(box(w, 20), "50");
        type(box(w, 21), "30");
        type(box(w, 22), "19.99");
        for (int index : {20, 21, 22, 27})
            QCOMPARE(box(w, index)->palette().color(QPalette::Base), kRed);
        press(w, 0);
        QCOMPARE(lastText(), GetLangStr(999000007));
        QVERIFY(isOpen());
        press(w, 2);
        QVERIFY(isOpen());

        // Shares with decimals whose single-precision sum misses 100 by a hair.
        type(box(w, 20), "10.1");
        type(box(w, 21), "74.2");
        type(box(w, 22), "15.7");
        // The check tolerates a float sum a hair away from 100 rather than failing it.
        QVERIFY(box(w, 27)->palette().color(QPalette::Base) != kRed);
        // Shares are displayed whole, so 10.1 shows as "10" while the analysis keeps 10.1.
        QCOMPARE(box(w, 20)->text(), QString("10"));

        // Passing through a box without typing keeps the value behind its rounded text.
        box(w, 20)->setFocus();
        QTRY_VERIFY(box(w, 20)->hasFocus());
        QTest::keyClick(box(w, 20), Qt::Key_Tab);
        // Tabbing through without typing does not read the rounded "10" back into the value.
        QCOMPARE(w->WaterAnalyses[1].Perc, 10.1f);
        QVERIFY(box(w, 27)->palette().color(QPalette::Base) != kRed);

        press(w, 0);
        QVERIFY(!isOpen());
        QCOMPARE(stored(1, "Perc").toFloat(), 10.1f);
        QCOMPARE(stored(3, "Perc").toFloat(), 15.7f);
    }

    // A refused entry leaves both the stored value and the box text unchanged. The message names
    // the field and the allowed range.
    void badInputIsRefusedAndLosesNothing()
    {
        frmWater* w = open();
        type(box(w, 20), "40");
        paste(box(w, 20), "-60");
        QCOMPARE(lastText(), GetLangStr(50101000) + " %: " + GetLangStr(999000085).arg("0", "100"));
        QCOMPARE(w->WaterAnalyses[1].Perc, 40.0f);
        QCOMPARE(box(w, 20)->text(), QString("40"));

        type(box(w, 60), "12");
        MessageBox::clear();
        // 40000 is above qint16's 32767, the limit the message names and the last value accepted.
        type(box(w, 60), "40000"); // above what a reading can hold
        QCOMPARE(lastText(), GetLangStr(50101000) + " Ca: " + GetLangStr(999000086).arg("0", "32,767"));
        QCOMPARE(w->WaterAnalyses[1].SC2, qint16(12));
        QCOMPARE(box(w, 60)->text(), QString("12"));
        type(box(w, 60), "32767");
        QCOMPARE(w->WaterAnalyses[1].SC2, qint16(32767));

        // In full analysis the limits are given with two decimals.
        fullAnalysis(w);
        type(box(w, 50), "2");
        paste(box(w, 50), "-1");
        QCOMPARE(lastText(), GetLangStr(50101000) + " K: " + GetLangStr(999000085).arg("0.00", "100.00"));
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 2.0f);
        // A 41-digit number is refused as well, and K keeps 2.
        type(box(w, 50), "1" + QString(40, '0'));
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 2.0f);
    }

    // With mg per litre active, 100.5 is over the share limit of 100.
    void rangeMessagesNameBothLimitsAndTextIsNeverZero()
    {
        appState().UnitID = 2; // mg per litre
        frmWater* w = open();
        type(box(w, 20), "40");
        type(box(w, 20), "100.5");
        const QString aandeel = GetLangStr(50101000) + " %: ";
        QCOMPARE(lastText(), aandeel + GetLangStr(999000085).arg("0", "100"));
        QCOMPARE(w->WaterAnalyses[1].Perc, 40.0f);
        paste(box(w, 20), "7,5"); // the decimal sign here is "."
        // When the text is no number in the user's locale, the not-a-number text comes first, then
        // the range.
        QCOMPARE(lastText(), aandeel + GetLangStr(999000087).arg("7,5") + " " + GetLangStr(999000085).arg("0", "100"));
        QCOMPARE(w->WaterAnalyses[1].Perc, 40.0f);
        QCOMPARE(box(w, 20)->text(), QString("40"));
        paste(box(w, 60), "veel");
        QCOMPARE(lastText(), GetLangStr(50101000) + " Ca: " + GetLangStr(999000087).arg("veel") + " " +
                                 GetLangStr(999000086).arg("0", "32,767"));

        // An element's range is that of 100 mmol per litre, in the display unit.
        fullAnalysis(w);
        type(box(w, 50), "78.2");
        MessageBox::clear();
        type(box(w, 50), "3911");
        // K's limit of 100 mmol is 3,910 mg per litre, so 39.1 mg per mmol. 3911 is refused, 3910
        // becomes exactly 100 mmol, and 78.2 shown as "78.20" is 2 mmol.
        QCOMPARE(lastText(), GetLangStr(50101000) + " K: " + GetLangStr(999000085).arg("0.00", "3,910.00"));
        QCOMPARE(box(w, 50)->text(), QString("78.20"));
        type(box(w, 50), "3910");
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 100.0f);
        paste(box(w, 50), "");
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 0.0f); // an emptied box is 0
    }

    // Each box must show its widest value with group separators in full, and no range message may
    // appear on the way.
    void everyNumberBoxShowsItsLargestValueWhole()
    {
        appState().UnitID = 2; // mg per litre: the longest numbers
        frmWater* w = open();
        // Each of these quick-entry boxes takes the qint16 maximum.
        for (int index : {50, 61, 112}) {
            type(box(w, index), "32767");
            QCOMPARE(box(w, index)->text(), QString("32,767"));
            QVERIFY2(showsWhole(box(w, index)), qPrintable(QString::number(index)));
        }
        type(box(w, 20), "100");
        type(box(w, 21), "100");
        type(box(w, 22), "100");
        // The sum box must also fit 300, the largest total three whole shares can reach.
        QCOMPARE(box(w, 27)->text(), QString("300"));
        QVERIFY(showsWhole(box(w, 27)));

        fullAnalysis(w);
        type(box(w, 20), "100");
        const QStringList highest = {"1,800", "3,910", "2,300", "4,010", "2,430", "6,200",
                                     "3,550", "9,610", "9,700", "6,100", "2,810"};
        // Field f uses entry f - 4 of the list, the field's upper limit in mg per litre, as 3,910
        // is for K in box 50. The mix box 10 * f + 7 must fit its resulting value too.
        for (int f = 4; f <= 14; ++f) {
            type(box(w, 10 * f), QString(highest[f - 4]).remove(','));
            QCOMPARE(box(w, 10 * f)->text(), highest[f - 4] + ".00");
            QVERIFY2(showsWhole(box(w, 10 * f)), qPrintable(highest[f - 4]));
            QVERIFY2(showsWhole(box(w, 10 * f + 7)), qPrintable(box(w, 10 * f + 7)->text()));
        }
        QVERIFY(MessageBox::shown().isEmpty());

        onTraceDialog([](frmWaterSpoor* d) {
            for (int i = 0; i < 6; ++i) {
                d->txtWaterSpoor[i]->setFocus();
                d->txtWaterSpoor[i]->selectAll();
                QTest::keyClicks(d->txtWaterSpoor[i], "95900");
                QTest::keyClick(d->txtWaterSpoor[i], Qt::Key_Return);
                QVERIFY(showsWhole(d->txtWaterSpoor[i]));
            }
            QCOMPARE(d->txtWaterSpoor[5]->text(), QString("95,900.00")); // Mo: 1,000 µmol
            QFont title = d->font();
            title.setBold(true);
            // The dialog must be wide enough for its title drawn in bold.
            QVERIFY(d->width() > QFontMetrics(title).horizontalAdvance(d->windowTitle()));
        });
        w->cmdwater[1]->click();
    }

    // Only one widget shows selected text at a time, including across the trace dialog.
    void onlyTheBoxWithTheFocusLooksSelected()
    {
        frmWater* w = open();
        type(box(w, 20), "60");
        // Passing through a box before its text was selected leaves it unselected.
        box(w, 21)->setFocus();
        QTest::keyClick(box(w, 21), Qt::Key_Tab);
        // A box gets its text selected on entry by Tab, and QTRY waits for that to happen.
        QTRY_VERIFY(box(w, 22)->hasSelectedText());
        QCoreApplication::processEvents();
        QVERIFY(!box(w, 21)->hasSelectedText());

        // The dialog's box has the focus; the water window's box shows no selection meanwhile.
        box(w, 20)->setFocus();
        QTRY_VERIFY(box(w, 20)->hasSelectedText());
        // The flags start at the values that fail the checks below, so an action that never runs
        // cannot pass.
        bool waterSelected = true, dialogSelected = false;
        onTraceDialog([&](frmWaterSpoor* d) {
            QTRY_VERIFY(d->txtWaterSpoor[0]->hasSelectedText());
            dialogSelected = true;
            waterSelected = box(w, 20)->hasSelectedText();
        });
        w->cmdwater[1]->click();
        QVERIFY(dialogSelected);
        QVERIFY(!waterSelected);
    }

    // Switching to full analysis empties the window's values and marks it changed. The stored row
    // keeps K 2 until a save.
    void switchingTheInputTypeClearsTheWindowOnly()
    {
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 1}, {"Perc", 100}, {"K", 2}, {"NO3", 2}});
        frmWater* w = open();
        fullAnalysis(w);
        QCOMPARE(w->WaterAnalyses[1].Perc, 0.0f);
        QCOMPARE(box(w, 50)->text(), QString("0.00"));
        QVERIFY(w->changed());
        QCOMPARE(stored(1, "K").toFloat(), 2.0f);
    }

    // Two sources of Fe 5 at shares 100 and 0 give a mix at exactly 5, which draws no warning on
    // open.
    void theIronWarningFollowsEveryRecalculation()
    {
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 1}, {"Perc", 100}, {"Fe", 5}});
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 2}, {"Perc", 0}, {"Fe", 5}});
        frmWater* w = open();
        QVERIFY(MessageBox::shown().isEmpty()); // exactly 5 is no warning
        // Typing a share recalculates the mix, and the iron warning comes with that recalculation
        // as an information message.
        type(box(w, 21), "0.2");
        QCOMPARE(lastText(), GetLangStr(999000020));
        QCOMPARE(MessageBox::last().style & MsgBox::Information, int(MsgBox::Information));
    }

    // HCO3 above the buffer shows label 1, and lowering it to 0.3 hides it again.
    void fullAnalysisRebalancesTheMix()
    {
        frmWater* w = open();
        fullAnalysis(w);
        type(box(w, 20), "100");
        type(box(w, 130), "0.8"); // HCO3 above the buffer: the warning shows
        QVERIFY(label(w, 1)->isVisible());
        type(box(w, 130), "0.3");
        QVERIFY(!label(w, 1)->isVisible());
        type(box(w, 130), "0");

        type(box(w, 90), "1"); // anions only: cannot be rebalanced
        MessageBox::clear();
        press(w, 0);
        // Nitrate with no cation cannot be rebalanced. Forward shows two messages in this order
        // and keeps the window.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown()[0].text, GetLangStr(999000045));
        QCOMPARE(MessageBox::shown()[1].text, GetLangStr(999000046));
        QVERIFY(isOpen());

        // Rebalancing changes only the mix: the source keeps the K 3 that was typed.
        type(box(w, 50), "3"); // K 3 against NO3 1: the mix shows both at their mean
        QCOMPARE(box(w, 57)->text(), QString("2.00"));
        QCOMPARE(box(w, 97)->text(), QString("2.00"));
        QVERIFY(box(w, 57)->palette().color(QPalette::Base) != kRed);
        QCOMPARE(w->WaterAnalyses[1].Elementen.K, 3.0f);

        // The trace elements recompute the mix without rebalancing it: the next forward does.
        onTraceDialog([](frmWaterSpoor* d) {
            d->txtWaterSpoor[0]->selectAll();
            QTest::keyClicks(d->txtWaterSpoor[0], "1");
            d->cmdWaterSpoor->click();
        });
        w->cmdwater[1]->click();
        MessageBox::clear();
        // Confirming the trace dialog recomputed the mix unbalanced, so this forward rebalances it
        // with one message and stays. The mix still reads 2.00, and the second forward saves.
        press(w, 0);
        QCOMPARE(lastText(), GetLangStr(999000045));
        QVERIFY(isOpen());
        QCOMPARE(box(w, 57)->text(), QString("2.00"));
        press(w, 0);
        QVERIFY(!isOpen());
        QCOMPARE(stored(1, "NO3").toFloat(), 1.0f); // the sources are stored as typed
    }

    // Answers are queued and taken in the order the messages appear. Stop (button 1) with shares
    // totalling 90 asks first.
    void stopAsksWhenTheAnalysisIsNotRight()
    {
        frmWater* w = open();
        type(box(w, 20), "90");
        MessageBox::setNextAnswer(MsgBox::No);
        press(w, 1);
        QCOMPARE(lastText(), GetLangStr(999000008));
        QVERIFY(isOpen());
        QVERIFY(w->changed());

        // Yes leaves without saving; closing then asks about the shares as well.
        MessageBox::clear();
        MessageBox::setNextAnswer(MsgBox::Yes);
        MessageBox::setNextAnswer(MsgBox::No);
        // Yes to leaving without saving leads to the closing question about the shares. No there
        // keeps the window open.
        press(w, 1);
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown()[1].text, GetLangStr(999000009));
        QVERIFY(isOpen());

        MessageBox::setNextAnswer(MsgBox::Yes);
        closeWindow(w);
        QVERIFY(!isOpen());
        // The row added on open still holds share 0, so nothing typed was stored.
        QCOMPARE(stored(1, "Perc").toFloat(), 0.0f);
    }

    // A No to closing keeps the window and its edit. With valid shares and a Yes, the edit is
    // saved as the window closes.
    void closingKeepsTheChangesOrAsks()
    {
        frmWater* w = open();
        type(box(w, 20), "99");
        MessageBox::setNextAnswer(MsgBox::No);
        closeWindow(w);
        QCOMPARE(lastText(), GetLangStr(999000009));
        QVERIFY(isOpen());
        QVERIFY(w->changed()); // the edit is still there to be saved

        type(box(w, 20), "100");
        MessageBox::clear();
        MessageBox::setNextAnswer(MsgBox::Yes);
        closeWindow(w);
        QCOMPARE(lastText(), GetLangStr(999000019));
        QVERIFY(!isOpen());
        QCOMPARE(stored(1, "Perc").toFloat(), 100.0f);
    }

    void aFailedSaveKeepsTheStep()
    {
        frmWater* w = open();
        type(box(w, 20), "100");
        // Dropping the table makes the save fail. The message starts with a fixed text and a line
        // break, and the window stays open and changed.
        appState().dbT->execute("DROP TABLE WATER");
        press(w, 0);
        QVERIFY(lastText().startsWith(GetLangStr(999000006) + "\n"));
        QVERIFY(isOpen());
        QVERIFY(w->changed());
    }

    // A stored history set is shown but not edited: share boxes and the input type are disabled,
    // and no rows are added to it or to the working set.
    void aStoredHistorySetIsOnlyShown()
    {
        insertRow(
            "WATER",
            {{"ID_HISTORIE", 5}, {"Type", 1}, {"Perc", 100}, {"SC1", 4}, {"SC6", 4}, {"HCO3", 2}, {"K", 2}, {"Fe", 3}});
        appState().ID_HISTORIE = 5;
        const int before = rowCount();
        frmWater* w = open();
        QCOMPARE(box(w, 20)->text(), QString("100"));
        QCOMPARE(box(w, 110)->text(), QString("4"));
        QVERIFY(!box(w, 20)->isEnabled());
        QVERIFY(!w->cboWater->isEnabled());
        QCOMPARE(rowCount(), before); // nothing added, in neither set

        // The source 1 button shows the stored Fe read-only, with two decimals.
        onTraceDialog([](frmWaterSpoor* d) {
            QVERIFY(d->txtWaterSpoor[0]->isReadOnly());
            QCOMPARE(d->txtWaterSpoor[0]->text(), QString("3.00"));
            d->cmdWaterSpoor->click();
        });
        w->cmdwater[0]->click();

        // Forward leaves without writing rows or storing a non-zero WaterInputType for history 5.
        press(w, 0);
        QVERIFY(!isOpen());
        QCOMPARE(rowCount(), before);
        QCOMPARE(rowCount("ID_HISTORIE = 0"), 0);
        QCOMPARE(stored(1, "Fe", 5).toFloat(), 3.0f);
        const RecordSet settings =
            appState().dbT->openRecordset("SELECT WaterInputType FROM TEELT_Instelling WHERE ID_HISTORIE = 5 "
                                          "AND WaterInputType IS NOT NULL "
                                          "AND WaterInputType <> 0");
        QCOMPARE(settings.recordCount(), 0);
    }

    // Walks the Tab order once round, up to 60 steps, recording object names until focus returns
    // to where it began.
    void theTraceButtonsAreWorkedByKeys()
    {
        using TestSupport::typeKey;
        frmWater* w = open();
        fullAnalysis(w);
        // Once round: each line's button comes after the line's boxes, the mix's after the last source's.
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start && w->isAncestorOf(start));
        QStringList order;
        for (int i = 0; i < 60; ++i) {
            typeKey(Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            order << QApplication::focusWidget()->objectName();
        }
        for (int line : {0, 1, 2}) {
            const int at = order.indexOf("cmdwater_" + QString::number(line));
            // indexOf returns -1 for a name never reached, so at > 0 also catches a button missing
            // from the order.
            QVERIFY2(at > 0, qPrintable(order.join(' ')));
            QCOMPARE(order[at - 1], "txtWater_" + QString::number(140 + line));
        }
        QCOMPARE(order[order.indexOf("cmdwater_3") - 1], QString("cmdwater_2"));

        // Tabs to the first source's button, and Return on it opens the dialog as a click does.
        for (int i = 0; i < 60 && QApplication::focusWidget() != w->cmdwater[0]; ++i)
            typeKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->cmdwater[0]);
        QString opened;
        bool confirmed = false;
        onTraceDialog([&](frmWaterSpoor* d) {
            opened = d->windowTitle();
            // Enter on its button confirms it, as a click does.
            for (int i = 0; i < 10 && QApplication::focusWidget() != d->cmdWaterSpoor; ++i)
                TestSupport::typeKeyIn(d->windowHandle(), Qt::Key_Tab);
            TestSupport::typeKeyIn(d->windowHandle(), Qt::Key_Return);
            confirmed = !d->isVisible() && d->result() == QDialog::Accepted;
        });
        typeKey(Qt::Key_Return);
        QCOMPARE(opened, GetLangStr(52100000) + " " + GetLangStr(50101000));
        QVERIFY(confirmed);
        // The program's window is the active one again once the dialog has closed, as a window manager makes it.
        m_program->main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->main()));
        QTRY_COMPARE(QApplication::focusWidget(), w->cmdwater[0]);
    }

    // Runs the round trip once for each UnitID from 0 to 3.
    void traceElementsRoundTrip_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("mmol") << 0;
        QTest::newRow("meq") << 1;
        QTest::newRow("mgr") << 2;
        QTest::newRow("ppm") << 3;
    }

    // The source 2 dialog shows Fe in the active unit and is editable there. Only the retyped Zn
    // passes through the unit conversion.
    void traceElementsRoundTrip()
    {
        QFETCH(int, unit);
        appState().UnitID = qint16(unit);
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 2}, {"Perc", 100}, {"Fe", 10}, {"Mn", 1.234}});
        frmWater* w = open();
        QVERIFY(!w->changed());

        QString shownFe, caption;
        bool readOnly = true;
        onTraceDialog([&](frmWaterSpoor* d) {
            shownFe = d->txtWaterSpoor[0]->text();
            caption = d->windowTitle();
            readOnly = d->txtWaterSpoor[2]->isReadOnly();
            d->txtWaterSpoor[2]->selectAll();
            QTest::keyClicks(d->txtWaterSpoor[2], "3"); // Zn
            d->cmdWaterSpoor->click();
        });
        w->cmdwater[1]->click();
        QCOMPARE(shownFe, FormatNumber(IonToUnit(10, "Fe"), 2));
        QCOMPARE(caption, GetLangStr(52100000) + " " + GetLangStr(50101100));
        QVERIFY(!readOnly);
        QVERIFY(w->changed());
        const ElementVector& v = w->WaterAnalyses[2].Elementen;
        QCOMPARE(v.Zn, IonFromUnit(3, "Zn"));
        QCOMPARE(v.Fe, 10.0f); // untouched entries keep their full precision
        QCOMPARE(v.Mn, 1.234f);
        // With source 2 at share 100, the mix's Zn equals the source's.
        QCOMPARE(w->WaterAnalyses[0].Elementen.Zn, v.Zn);

        press(w, 0);
        QVERIFY(!isOpen());
        QCOMPARE(stored(2, "Zn").toFloat(), IonFromUnit(3, "Zn"));
        QCOMPARE(stored(2, "Mn").toFloat(), 1.234f);
    }

    // Buttons 0 to 3 open the dialog for source 1, sources 2 and 3, and the mix. Only the middle
    // two are editable, and confirming without typing leaves the window unchanged.
    void traceElementsAreEditedOnSources2And3()
    {
        frmWater* w = open();
        QList<bool> readOnly;
        for (int index : {0, 1, 2, 3}) {
            onTraceDialog([&](frmWaterSpoor* d) {
                readOnly << d->txtWaterSpoor[0]->isReadOnly();
                d->cmdWaterSpoor->click();
            });
            w->cmdwater[index]->click();
        }
        QCOMPARE(readOnly, QList<bool>({true, false, false, true}));
        QVERIFY(!w->changed());
    }

    // Fe 0.123 shows as "0.12" but keeps full precision.
    void traceDialogEscapeAndRefusals()
    {
        insertRow("WATER", {{"ID_HISTORIE", 0}, {"Type", 2}, {"Perc", 100}, {"Fe", 0.123}});
        frmWater* w = open();
        // Escape cancels from inside a box, with or without a typed change.
        bool closedByEscape = false;
        onTraceDialog([&](frmWaterSpoor* d) {
            QCOMPARE(d->txtWaterSpoor[0]->text(), QString("0.12"));
            d->txtWaterSpoor[1]->setFocus();
            d->txtWaterSpoor[1]->selectAll();
            QTest::keyClicks(d->txtWaterSpoor[1], "9");
            QTest::keyClick(d->txtWaterSpoor[1], Qt::Key_Escape);
            closedByEscape = !d->isVisible();
        });
        w->cmdwater[1]->click();
        QVERIFY(closedByEscape);
        QVERIFY(MessageBox::shown().isEmpty());
        // Typing alone marks the window changed even though Escape discards the value, so Mn stays
        // 0.
        QVERIFY(w->changed()); // a typed change counts, even when cancelled
        QCOMPARE(w->WaterAnalyses[2].Elementen.Fe, 0.123f);
        QCOMPARE(w->WaterAnalyses[2].Elementen.Mn, 0.0f);

        onTraceDialog([](frmWaterSpoor* d) {
            // Too much: the message names the range, the box keeps its value.
            d->txtWaterSpoor[1]->setFocus();
            d->txtWaterSpoor[1]->selectAll();
            QTest::keyClicks(d->txtWaterSpoor[1], "1234.5");
            // Return in a box only moves on. A refused value leaves the box at its previous
            // "0.00".
            QTest::keyClick(d->txtWaterSpoor[1], Qt::Key_Return); // on to the next box, no confirm
            QVERIFY(d->isVisible());
            QCOMPARE(lastText(), "Mn: " + GetLangStr(999000085).arg("0.00", "1,000.00"));
            QCOMPARE(d->txtWaterSpoor[1]->text(), QString("0.00"));
            d->txtWaterSpoor[1]->setFocus();
            d->txtWaterSpoor[1]->selectAll();
            QTest::keyClicks(d->txtWaterSpoor[1], "999.5");
            QTest::keyClick(d->txtWaterSpoor[1], Qt::Key_Return);
            QCOMPARE(d->txtWaterSpoor[1]->text(), QString("999.50"));
            // A text that is no number in the user's locale is not read as 0.
            d->txtWaterSpoor[2]->selectAll();
            // insert() places the text directly, without typing it key by key.
            d->txtWaterSpoor[2]->insert("7,5");
            QTest::keyClick(d->txtWaterSpoor[2], Qt::Key_Return);
            QCOMPARE(lastText(),
                     "Zn: " + GetLangStr(999000087).arg("7,5") + " " + GetLangStr(999000085).arg("0.00", "1,000.00"));
            QCOMPARE(d->txtWaterSpoor[2]->text(), QString("0.00"));
            d->txtWaterSpoor[3]->selectAll();
            d->txtWaterSpoor[3]->insert("-2");
            d->cmdWaterSpoor->click();
        });
        // Confirming refuses B's -2 with a range message. Accepted boxes such as Mn 999.5 reach
        // the analysis, while refused ones keep 0.
        w->cmdwater[1]->click();
        QCOMPARE(lastText(), "B: " + GetLangStr(999000085).arg("0.00", "1,000.00"));
        QCOMPARE(w->WaterAnalyses[2].Elementen.Mn, 999.5f);
        QCOMPARE(w->WaterAnalyses[2].Elementen.Zn, 0.0f);
        QCOMPARE(w->WaterAnalyses[2].Elementen.B, 0.0f);
        QCOMPARE(w->WaterAnalyses[2].Elementen.Fe, 0.123f);
    }
};

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFrmWater)
#include "test_frmwater.moc"

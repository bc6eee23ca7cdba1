// The grower-data step driven as a user would: loading, the nine delivery
// slots, the required fields, the order-file rules, saving and its failures,
// the save question and the product-line mode.
#include "appstate.h"
#include "desktopinput.h"
#include "frmbedrijfgeg.h"
#include "frmmain.h"
#include "general.h"
#include "programfixture.h"
#include "stepwindows.h"
#include "ui/dialogs.h"
#include "ui/widgetdialogs.h"
#include "wizard.h"
#include "zelvorageneral.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// Drives the grower-data step through ProgramFixture as a user would. Each test gets a fresh
// program, opens the window from menu entry "mnu2", and then checks the grower database rows and
// the messages MessageBox recorded.
class TestFrmBedrijfGeg : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

    // Read through appState() at each call and never held, so it follows whatever connection is
    // current, including after OpenTuinderDb() reopens the grower database.
    Database& dbT() const { return *appState().dbT; }
    // The grower ID that every query in these tests filters on.
    qint32 grower() const { return appState().ID_ALG_Tuinder; }

    // Null once the step has closed, which is how the tests tell that a button or key left the
    // window. The helpers below all go through it, so they need the window open.
    frmBedrijfGeg* window() const { return qobject_cast<frmBedrijfGeg*>(OpenStepWindow("frmBedrijfGeg")); }

    frmBedrijfGeg* openFromMenu()
    {
        // Opens the step the way the user does, through menu entry "mnu2". The result is null when
        // no frmBedrijfGeg opened.
        return qobject_cast<frmBedrijfGeg*>(m_program->openFromMenu("mnu2", "frmBedrijfGeg"));
    }

    // Looks the box up by object name "txtBedrijfGeg_<index>". The index must name an existing
    // box, since callers use the pointer without a check.
    QLineEdit* box(int index) const
    {
        return window()->findChild<QLineEdit*>("txtBedrijfGeg_" + QString::number(index));
    }
    // Lists share the box numbering. Choosing in list 5 or list 24 fills the read-only country box
    // of the same number, and list 0 chooses the delivery address whose name shows in box 20.
    QComboBox* list(int index) const
    {
        return window()->findChild<QComboBox*>("cboBedrijfGeg_" + QString::number(index));
    }
    bool frameShown(int index) const
    {
        const auto* frame = window()->findChild<QGroupBox*>("fraBedrijfGeg_" + QString::number(index));
        // Visibility is taken relative to the window rather than the screen. This gives an answer
        // even in tests that never call showMain.
        return frame->isVisibleTo(window());
    }
    // A box counts as marked required only when its base colour is exactly yellow (255, 255, 0).
    bool marked(int index) const { return box(index)->palette().color(QPalette::Base) == QColor(255, 255, 0); }

    void type(int index, const QString& text)
    {
        // Clearing first makes the keys replace the old text. keyClicks goes through the box's own
        // key handling; setText, used in orderFileRulesGuardTheSave, puts text in directly.
        box(index)->clear();
        QTest::keyClicks(box(index), text);
    }

    void press(int index)
    {
        window()->cmdControl[index]->click();
        // Lets queued handling, such as the window closing, run before the test asks window()
        // whether the step is still open.
        QCoreApplication::processEvents();
    }

    // Fills the six required fields 0 to 5 so that forward can pass.
    void fillGrower()
    {
        type(0, "K-1042");
        type(1, "Kwekerij 't Hof");
        type(2, "Naaldwijkseweg 12");
        type(3, "2691 RC");
        type(4, "'s-Gravenzande");
        // Box 5 is read-only and is filled only through the list beside it; the tests expect entry
        // 11 to show "NL".
        list(5)->setCurrentIndex(11); // NL Netherlands
    }

    QString ini(const QString& key) const
    {
        // An empty string comes back when the key is missing from section "Algemeen" of
        // Zelvora.ini.
        return GetIniString("Algemeen", key, appState().AppPath + "Zelvora.ini", "");
    }
    void setIni(const QString& key, QString value) const
    {
        // init writes MixoraWaardig "0" this way so every test starts with product-line mode off.
        // Tests that need the mode write "1" or "2" before opening the window.
        WriteIniString(value, "Algemeen", key, appState().AppPath + "Zelvora.ini");
    }

    // The grower's single row; value(name) reads one column of it.
    RecordSet growerRow() const { return dbT().openRecordset("SELECT * FROM ALG_Tuinder WHERE ID = ?", {grower()}); }

    // Code, ID and name of every delivery address of the grower, in code order.
    QList<QList<QVariant>> addresses() const
    {
        // ID as a second sort key keeps rows that share a code in insertion order. Two readings
        // can therefore be compared with ==.
        RecordSet rs = dbT().openRecordset("SELECT Code_Afleveradres, ID, AfleverAdres, Adres FROM ALG_Afleveradres "
                                           "WHERE ID_ALG_Tuinder = ? ORDER BY Code_Afleveradres, ID",
                                           {grower()});
        QList<QList<QVariant>> out;
        for (int row = 0; row < rs.recordCount(); ++row) {
            rs.move(row);
            // Code and ID are converted so that the rows compare equal to literal lists such as
            // {1, first, "Hoofdkas", "Kasweg 1"}.
            out << QList<QVariant>{rs.value(0).toInt(), rs.value(1).toLongLong(), rs.value(2).toString(),
                                   rs.value(3).toString()};
        }
        return out;
    }

    // One column of the address at that place of the code order; empty when there is none.
    QVariant addressValue(int place, int column) const { return addresses().value(place).value(column); }

    // Writes an address straight into the table, past the window. The new row ID is returned so
    // tests can point the grower's choice at it.
    qint64 addAddress(int code, const QString& name, const QString& street)
    {
        dbT().execute("INSERT INTO ALG_Afleveradres (ID_ALG_Tuinder, Code_Afleveradres, AfleverAdres, Adres) "
                      "VALUES (?, ?, ?, ?)",
                      {grower(), code, name, street});
        // Must directly follow the insert; any later insert on this connection would change the ID
        // returned.
        return dbT().lastInsertRowId();
    }

    // A grower whose data are complete and whose first address is chosen, as after a first save.
    void completeGrower()
    {
        QVERIFY(openFromMenu());
        fillGrower();
        press(0);
        // The window closing proves the required fields passed and the save went through.
        QVERIFY(!window());
        // The wizard goes on to the fertiliser step, which these tests leave.
        if (QWidget* next = OpenStepWindow("frmMeststoffen"))
            next->parentWidget()->close();
        // Lets the fertiliser window's close be handled before the test opens another window.
        QCoreApplication::processEvents();
        // Message counts in the calling test start from this point.
        MessageBox::clear();
    }

private slots:
    // Registers the step window classes once for the whole run.
    void initTestCase() { RegisterStepWindows(); }

    void init()
    {
        // A fresh program per test, so neither database rows nor open windows carry over; cleanup
        // destroys it.
        m_program = std::make_unique<ProgramFixture>();
        setIni("MixoraWaardig", "0");
    }

    void cleanup() { m_program.reset(); }

    void aNewGrowerIsFilledInSavedAndFoundAgain()
    {
        frmBedrijfGeg* w = openFromMenu();
        QVERIFY(w);
        // While the step is open, tool "mnu2" stays on and "mnu8" is off. stopAsksOnceWhenChanged
        // sees "mnu8" on again after the step closes.
        QVERIFY(m_program->main()->tool("mnu2")->isEnabled());
        QVERIFY(!m_program->main()->tool("mnu8")->isEnabled());
        QCOMPARE(w->windowTitle(), GetLangStr(20000000));

        // The empty grower gets its nine slots; the first is chosen, so the window counts as changed.
        const auto rows = addresses();
        // The slots get codes 1 to 9 and default names built from the text 20102000, a space and
        // the code. Slot 3, for example, gets that text followed by " 3".
        QCOMPARE(rows.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(rows[i][0].toInt(), i + 1);
            QCOMPARE(rows[i][2].toString(), GetLangStr(20102000) + " " + QString::number(i + 1));
        }
        QCOMPARE(list(0)->count(), 9);
        QCOMPARE(list(0)->currentData().toLongLong(), rows[0][1].toLongLong());
        QCOMPARE(box(20)->text(), rows[0][2].toString());
        // The grower had no chosen address, so choosing slot 1 is itself an edit that still needs
        // storing.
        QVERIFY(w->changed());
        // The default grower's dealer is shown, read-only.
        QCOMPARE(box(30)->text(), QString("Test handel"));
        // The dealer box and country box 5 only show. The country list starts with no entry (-1)
        // until one is chosen.
        QVERIFY(box(30)->isReadOnly() && box(5)->isReadOnly());
        QCOMPARE(list(5)->currentIndex(), -1);

        fillGrower();
        QCOMPARE(box(5)->text(), QString("NL"));
        press(0);
        QVERIFY(!window());
        QVERIFY(MessageBox::shown().isEmpty());

        RecordSet row = growerRow();
        QCOMPARE(row.value("relNR").toString(), QString("K-1042"));
        QCOMPARE(row.value("Naam").toString(), QString("Kwekerij 't Hof"));
        QCOMPARE(row.value("woonplaats").toString(), QString("'s-Gravenzande"));
        QCOMPARE(row.value("land").toString(), QString("NL"));
        // An empty telephone box is stored as empty text.
        QCOMPARE(row.value("Telefoon").toString(), QString());
        // The saved choice is the ID of the slot with code 1.
        QCOMPARE(row.value("ID_ALG_Afleveradres").toLongLong(), rows[0][1].toLongLong());
        // The dealer code is kept as it was read.
        QCOMPARE(row.value("Code_ALG_Handelaar").toInt(), 1);

        // After the grower database is opened again the data come back unchanged.
        OpenTuinderDb();
        w = openFromMenu();
        QCOMPARE(box(1)->text(), QString("Kwekerij 't Hof"));
        QCOMPARE(box(4)->text(), QString("'s-Gravenzande"));
        QCOMPARE(box(5)->text(), QString("NL"));
        QVERIFY(!w->changed());
        QCOMPARE(addresses(), rows);
        // Stop with no edit closes without any question.
        press(1);
        QVERIFY(!window());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void requiredFieldsAreMarked()
    {
        openFromMenu();
        // Each of boxes 0 to 5 in turn is the first empty one.
        for (int empty = 0; empty <= 5; ++empty) {
            fillGrower();
            box(empty)->clear();
            // Forward, stop and button 2 all keep the window open and show no message; the yellow
            // mark is the only sign.
            for (int button : {0, 1, 2}) {
                press(button);
                QVERIFY(window());
                QVERIFY2(marked(empty), qPrintable(QString::number(empty)));
            }
            // The box emptied in the previous round was filled again by fillGrower and has lost
            // its mark. A mark therefore lasts only while the box is empty.
            for (int other = 0; other <= 5; ++other)
                if (other != empty)
                    QVERIFY(!marked(other));
        }
        QVERIFY(MessageBox::shown().isEmpty());
        // Choosing a country takes the mark away; a blank counts as content.
        list(5)->setCurrentIndex(0);
        QVERIFY(!marked(5));
        // A single space is enough for postcode box 3 to pass the check.
        type(3, " ");
        press(0);
        QVERIFY(!window());
    }

    void theDeliveryAddressIsRequiredOnlyInProductLineMode()
    {
        openFromMenu();
        fillGrower();
        for (int i = 21; i <= 24; ++i)
            QVERIFY(box(i)->text().isEmpty());
        // Ctrl+M in a box switches product-line mode on and shows frame 1, where the delivery
        // address becomes required.
        QTest::keyClick(box(1), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(frameShown(1));
        press(0);
        QVERIFY(window());
        // Only the first empty address field is marked. Boxes 21 and 22 were filled before the
        // next press, so box 23 is marked then.
        QVERIFY(marked(21));
        type(21, "Kasweg 3");
        type(22, "2691 AB");
        press(0);
        QVERIFY(marked(23));
        type(23, "Monster");
        list(24)->setCurrentIndex(5); // GB United Kingdom
        QCOMPARE(box(24)->text(), QString("GB"));
        press(0);
        QVERIFY(!window());
        // The street lands in the Adres column of the slot with code 1, the grower's chosen
        // address.
        QCOMPARE(addressValue(0, 3).toString(), QString("Kasweg 3"));

        // Switched off again, an empty delivery address does not stop the wizard.
        openFromMenu();
        // The same key switches the mode off again, after which an empty street no longer stops
        // forward.
        QTest::keyClick(box(1), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!frameShown(1));
        box(21)->clear();
        press(0);
        QVERIFY(!window());
    }

    void productLineModeToggles()
    {
        // Value "2" shows frame 0 but neither of the product-line frames.
        setIni("MixoraWaardig", "2");
        openFromMenu();
        QVERIFY(frameShown(0));
        QVERIFY(!frameShown(1) && !frameShown(2));
        const QString name = box(1)->text();

        // Ctrl+M from "2" writes "1" and shows both frames, and Ctrl+Shift+M leaves "1" alone.
        // Ctrl+M from "1" writes "0" and hides both frames again.
        QTest::keyClick(box(0), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(ini("MixoraWaardig"), QString("1"));
        QVERIFY(frameShown(1) && frameShown(2));
        QTest::keyClick(box(0), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ini("MixoraWaardig"), QString("1"));
        QVERIFY(frameShown(1));
        QTest::keyClick(box(0), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(ini("MixoraWaardig"), QString("0"));
        QVERIFY(!frameShown(1) && !frameShown(2));
        // The toggling keys change no text in the grower's boxes.
        QCOMPARE(box(1)->text(), name);

        // A later opening follows the stored mode.
        setIni("MixoraWaardig", "1");
        m_program->closeChildWindows();
        openFromMenu();
        QVERIFY(frameShown(1) && frameShown(2));
    }

    void brokenSlotsArePutRight()
    {
        // Codes 1 and 3 are valid; a second code 3, code 12 and a row with no code are not among
        // the nine slots the window keeps.
        const qint64 first = addAddress(1, "Hoofdkas", "Kasweg 1");
        const qint64 three = addAddress(3, "Achterkas", "Kasweg 3");
        addAddress(3, "Dubbel", "Elders 3");
        addAddress(12, "Te hoog", "Elders 12");
        dbT().execute("INSERT INTO ALG_Afleveradres (ID_ALG_Tuinder, AfleverAdres) VALUES (?, 'Zonder code')",
                      {grower()});
        // The grower's stored choice points at the first row with code 3.
        dbT().execute("UPDATE ALG_Tuinder SET ID_ALG_Afleveradres = ? WHERE ID = ?", {three, grower()});

        frmBedrijfGeg* w = openFromMenu();
        const auto rows = addresses();
        QCOMPARE(rows.size(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(rows[i][0].toInt(), i + 1);
        // Valid slots keep their ID, name and street. Of the two rows with code 3, the one
        // inserted first, with the lower ID, is kept.
        QCOMPARE(rows[0], (QList<QVariant>{1, first, "Hoofdkas", "Kasweg 1"}));
        QCOMPARE(rows[2], (QList<QVariant>{3, three, "Achterkas", "Kasweg 3"}));
        // Missing codes 2 and 4 to 9 are created with the default names.
        QCOMPARE(rows[1][2].toString(), GetLangStr(20102000) + " 2");
        QCOMPARE(rows[8][2].toString(), GetLangStr(20102000) + " 9");

        // The stored choice is among the nine: it is shown and nothing counts as changed.
        QCOMPARE(list(0)->currentData().toLongLong(), three);
        QCOMPARE(box(21)->text(), QString("Kasweg 3"));
        QVERIFY(!w->changed());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The trigger aborts every insert into the address table, so the missing slots cannot be
    // created.
    void slotsThatCannotBeWrittenAreReported()
    {
        addAddress(1, "Hoofdkas", "Kasweg 1");
        addAddress(3, "Achterkas", "Kasweg 3");
        addAddress(3, "Dubbel", "Elders 3");
        const auto before = addresses();
        dbT().execute("CREATE TRIGGER geen_adressen BEFORE INSERT ON ALG_Afleveradres "
                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END");

        QVERIFY(openFromMenu());
        // Exactly one message is shown, starting with text 999000067, and the window still opens.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::last().text.startsWith(GetLangStr(999000067)));
        // Nothing half done: the deletion of the duplicate went back too.
        QCOMPARE(addresses(), before);
        // The list shows the three rows as they stand, the duplicate included.
        QCOMPARE(list(0)->count(), 3);
    }

    void orderFileRulesGuardTheSave()
    {
        completeGrower();
        setIni("MixoraWaardig", "1");
        openFromMenu();
        type(21, "Kasweg 1");
        type(22, "2691 AB");
        type(23, "Monster");
        list(24)->setCurrentIndex(11);

        // A space, slash, semicolon, point or non-ASCII letter in relNR is refused with message
        // 999000065 and a mark on box 0. The stored relNR keeps its old value.
        for (const QString bad : {"K 1042", "K/1042", "K;1042", "K.1042", "Kwé"}) {
            MessageBox::clear();
            box(0)->setText(bad);
            press(0);
            QVERIFY(window());
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::last().text, GetLangStr(999000065));
            QVERIFY(marked(0));
            QCOMPARE(growerRow().value("relNR").toString(), QString("K-1042"));
        }
        // An underscore is accepted; the final save stores "K_1042".
        type(0, "K_1042");

        // A ";" or a control character in any box that goes into the order.
        for (int index : {1, 8, 20, 26}) {
            for (const QString& bad : {QString("a;b"), QString("a\tb"), QString("a\nb")}) {
                MessageBox::clear();
                const QString good = box(index)->text();
                box(index)->setText(bad);
                press(0);
                QVERIFY(window());
                QCOMPARE(MessageBox::shown().size(), 1);
                QVERIFY(MessageBox::last().text.startsWith(GetLangStr(999000066)));
                QVERIFY(marked(index));
                // Putting the good text back leaves exactly one bad box per round.
                box(index)->setText(good);
            }
        }
        QCOMPARE(growerRow().value("relNR").toString(), QString("K-1042"));
        MessageBox::clear();
        press(0);
        QVERIFY(!window());
        QCOMPARE(growerRow().value("relNR").toString(), QString("K_1042"));
    }

    void aFailedSaveIsRolledBackAndStays()
    {
        completeGrower();
        // Any update of an address row now aborts, so the save fails after the grower row has been
        // written.
        dbT().execute("CREATE TRIGGER vast BEFORE UPDATE ON ALG_Afleveradres "
                      "BEGIN SELECT RAISE(ABORT, 'locked'); END");
        frmBedrijfGeg* w = openFromMenu();
        type(1, "Nieuwe naam");
        press(0);
        QVERIFY(window());
        QCOMPARE(MessageBox::shown().size(), 1);
        // One critical message, text 999000003 followed by a newline and the error. The grower's
        // name is still the old one, so the grower row's update was undone too.
        QVERIFY(MessageBox::last().text.startsWith(GetLangStr(999000003) + "\n"));
        QCOMPARE(MessageBox::last().style & MsgBox::Critical, int(MsgBox::Critical));
        QCOMPARE(growerRow().value("Naam").toString(), QString("Kwekerij 't Hof"));
        // The edit stays pending after the failed save.
        QVERIFY(w->changed());

        // Closing asks again; a save that fails once more keeps the window open.
        MessageBox::clear();
        MessageBox::setNextAnswer(MsgBox::Yes);
        // Closing the sub-window asks the save question, 999000019. Yes tries to save, fails again
        // and keeps the window open, so the question and the error make two messages.
        window()->parentWidget()->close();
        QCoreApplication::processEvents();
        QVERIFY(window());
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().first().text, GetLangStr(999000019));

        // With the trigger gone, the same edit saves and forward closes the step.
        dbT().execute("DROP TRIGGER vast");
        press(0);
        QVERIFY(!window());
        QCOMPARE(growerRow().value("Naam").toString(), QString("Nieuwe naam"));
    }

    void stopAsksOnceWhenChanged()
    {
        completeGrower();
        openFromMenu();
        press(1);
        QVERIFY(!window());
        QVERIFY(MessageBox::shown().isEmpty());

        // No closes the step without storing and Yes stores before closing. The final check reads
        // the address stored by the Yes round.
        for (int answer : {MsgBox::No, MsgBox::Yes}) {
            MessageBox::clear();
            openFromMenu();
            type(2, answer == MsgBox::Yes ? "Kasweg 8" : "Kasweg 7");
            MessageBox::setNextAnswer(answer);
            press(1);
            QVERIFY(!window());
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::last().text, GetLangStr(999000019));
            // Tool "mnu8" is switched on again after the step closes by stop.
            QVERIFY(m_program->main()->tool("mnu8")->isEnabled());
        }
        QCOMPARE(growerRow().value("Adres").toString(), QString("Kasweg 8"));
    }

    // Esc is Stop: a key that changes nothing is no edit to ask about.
    void escAsksOnlyAfterAnEdit()
    {
        completeGrower();
        // The main window must be on screen for box 0 to take focus, which QTRY_VERIFY waits for.
        QVERIFY(m_program->showMain());
        for (const QString typed : {"", "7"}) {
            MessageBox::clear();
            openFromMenu();
            QTRY_VERIFY(box(0)->hasFocus());
            TestSupport::typeText(typed);
            MessageBox::setNextAnswer(MsgBox::No);
            TestSupport::typeKey(Qt::Key_Escape);
            QVERIFY(!window());
            // With nothing typed, Esc closes with no question. After "7" it asks exactly once, and
            // answer No leaves relNR as stored.
            QCOMPARE(MessageBox::shown().size(), typed.isEmpty() ? 0 : 1);
        }
        QCOMPARE(MessageBox::last().text, GetLangStr(999000019));
        QCOMPARE(growerRow().value("relNR").toString(), QString("K-1042"));
    }

    // Esc pressed twice to be safe leaves the save question on screen: it has
    // no Cancel, and a second Esc taken as No would lose the edit.
    void aSecondEscKeepsTheEdit()
    {
        completeGrower();
        QVERIFY(m_program->showMain());
        openFromMenu();
        QTRY_VERIFY(box(0)->hasFocus());
        TestSupport::typeText("K-7");
        QCOMPARE(box(0)->text(), QString("K-7"));

        // Real dialogs and scripting switched off make the question a modal QMessageBox that the
        // timer's lambda can find and press keys into.
        installWidgetDialogs();
        MessageBox::setScripted(false);
        QString asked;
        bool stayed = false;
        // A zero timer runs inside the modal question's event loop, which opens when Esc is
        // pressed at the end of this test.
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question)
                return;
            asked = question->text();
            if (QTest::qWaitForWindowActive(question)) {
                // Esc in the question must leave it open, with the step window and the typed "K-7"
                // still there.
                TestSupport::typeKeyIn(question->windowHandle(), Qt::Key_Escape);
                stayed = question->isVisible() && window() && box(0)->text() == "K-7";
                if (question->isVisible())
                    TestSupport::typeKeyIn(question->windowHandle(), Qt::Key_Return);
            }
            if (question->isVisible())
                question->reject(); // nothing may keep the test waiting
        });
        TestSupport::typeKey(Qt::Key_Escape);
        // Scripted answers are on again for the remaining tests.
        MessageBox::setScripted(true);
        QCOMPARE(asked, GetLangStr(999000019));
        QVERIFY(stayed);
        QVERIFY(!window());
        QCOMPARE(growerRow().value("relNR").toString(), QString("K-7"));
    }

    // The keypad's Enter is Enter: on from a box as Tab, and a press of the focused button.
    void keypadEnterMovesOnAndPresses()
    {
        completeGrower();
        QVERIFY(m_program->showMain());
        openFromMenu();
        QTRY_VERIFY(box(0)->hasFocus());
        // From a box, keypad Enter moves the focus on as Tab does.
        TestSupport::typeKey(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(box(1)->hasFocus());
        // At most 20 presses to reach the forward button, so a focus chain that never gets there
        // fails the test instead of looping forever.
        for (int i = 0; i < 20 && QApplication::focusWidget() != window()->cmdControl[0]; ++i)
            TestSupport::typeKey(Qt::Key_Enter, Qt::KeypadModifier);
        // On the focused forward button, Enter presses it; the step closes and the fertiliser step
        // opens.
        TestSupport::typeKey(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!window());
        QVERIFY(OpenStepWindow("frmMeststoffen"));
    }

    void choosingAnotherAddress()
    {
        completeGrower();
        setIni("MixoraWaardig", "1");
        const auto rows = addresses();
        QCOMPARE(rows.size(), 9);
        openFromMenu();

        // Yes stores the edit under the address it was made in.
        type(21, "Kasweg 1");
        MessageBox::setNextAnswer(MsgBox::Yes);
        list(0)->setCurrentIndex(1);
        QCOMPARE(MessageBox::last().text, GetLangStr(999000019));
        QCOMPARE(box(20)->text(), rows[1][2].toString());
        QCOMPARE(box(21)->text(), QString());
        QCOMPARE(addressValue(0, 3).toString(), QString("Kasweg 1"));

        // No drops it; either way the chosen address is shown.
        MessageBox::clear();
        type(21, "Kasweg 2");
        MessageBox::setNextAnswer(MsgBox::No);
        // No drops the street typed in slot 2, yet the list still moves to slot 3.
        list(0)->setCurrentIndex(2);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(box(20)->text(), rows[2][2].toString());
        QCOMPARE(addressValue(1, 3), QVariant(QString()));

        // Renaming shows in the list when the box is left.
        type(20, "Loods");
        // The new name reaches the list only when the box loses focus.
        QCOMPARE(list(0)->itemText(2), rows[2][2].toString());
        // A focus-out event sent directly stands in for leaving the box, since the main window is
        // not shown here.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box(20), &out);
        QCOMPARE(list(0)->itemText(2), QString("Loods"));

        // The choice of address goes into the grower row.
        type(21, "Loodsweg 1");
        type(22, "1234 AB");
        type(23, "Poeldijk");
        list(24)->setCurrentIndex(11);
        press(0);
        QVERIFY(!window());
        // Forward stores the slot with code 3 as the grower's chosen address.
        QCOMPARE(growerRow().value("ID_ALG_Afleveradres").toLongLong(), rows[2][1].toLongLong());
        QCOMPARE(addressValue(2, 2).toString(), QString("Loods"));
    }

    void theDealerCodeIsWrittenBackAsRead()
    {
        // An empty code is stored as no dealer.
        dbT().execute("UPDATE ALG_Tuinder SET Code_ALG_Handelaar = NULL WHERE ID = ?", {grower()});
        completeGrower();
        QVERIFY(!growerRow().value("Code_ALG_Handelaar").isNull());
        QCOMPARE(growerRow().value("Code_ALG_Handelaar").toInt(), 0);

        // A grower row that went while the window was open comes back with its dealer.
        dbT().execute("UPDATE ALG_Tuinder SET Code_ALG_Handelaar = 1 WHERE ID = ?", {grower()});
        openFromMenu();
        QCOMPARE(box(30)->text(), QString("Test handel"));
        // The grower row is deleted while the window is open. The save creates it again with the
        // new name and the dealer code as read at opening.
        dbT().execute("DELETE FROM ALG_Tuinder WHERE ID = ?", {grower()});
        type(1, "Kwekerij De Kas");
        press(0);
        QVERIFY(!window());
        QCOMPARE(growerRow().value("Naam").toString(), QString("Kwekerij De Kas"));
        QCOMPARE(growerRow().value("Code_ALG_Handelaar").toInt(), 1);
    }

    void retryInTheLoadErrorLoadsAgain()
    {
        completeGrower();
        // With the dealer table renamed away, loading the window hits an error.
        referenceDb().execute("ALTER TABLE ALG_Handelaar RENAME TO ALG_Handelaar_weg");
        // The user puts the reference database right and answers Retry.
        int asked = 0;
        DialogPresenters presenters;
        // Counts every message. Only a RetryCancel question, tested in the low three style bits,
        // gets Retry, and the table is renamed back first so the second load succeeds.
        presenters.message = [&asked](const QString&, int style, const QString&) {
            ++asked;
            if ((style & 7) != MsgBox::RetryCancel)
                return int(MsgBox::Ok);
            referenceDb().execute("ALTER TABLE ALG_Handelaar_weg RENAME TO ALG_Handelaar");
            return int(MsgBox::Retry);
        };
        setDialogPresenters(presenters);
        MessageBox::setScripted(false);
        openFromMenu();
        MessageBox::setScripted(true);
        QCOMPARE(asked, 1);
        // The error text starts with "Nummer: ".
        QVERIFY(MessageBox::last().text.startsWith("Nummer: "));
        QCOMPARE(box(30)->text(), QString("Test handel"));
        QCOMPARE(box(1)->text(), QString("Kwekerij 't Hof"));
        // After the retry the grower loads fully and counts as unchanged.
        QVERIFY(!window()->changed());

        // Cancel gives the loading up: the error is asked about once.
        m_program->closeChildWindows();
        referenceDb().execute("ALTER TABLE ALG_Handelaar RENAME TO ALG_Handelaar_weg");
        MessageBox::clear();
        // Cancel gives the load up after one message. The window still opens, with an empty dealer
        // box.
        MessageBox::setNextAnswer(MsgBox::Cancel);
        QVERIFY(openFromMenu());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(box(30)->text(), QString());
        // Puts the dealer table's name back once the Cancel case is checked.
        referenceDb().execute("ALTER TABLE ALG_Handelaar_weg RENAME TO ALG_Handelaar");
    }

    void onlyTheBoxWithTheFocusLooksSelected()
    {
        completeGrower();
        QVERIFY(m_program->showMain());
        openFromMenu();
        // Passing through a box before its text was selected leaves it unselected.
        box(1)->setFocus();
        QTest::keyClick(box(1), Qt::Key_Tab);
        QTRY_VERIFY(box(2)->hasSelectedText());
        // Handles any late events before checking that box 1, only passed through, shows no
        // selection.
        QCoreApplication::processEvents();
        QVERIFY(!box(1)->hasSelectedText());
    }

    // The country boxes show the code chosen from the list beside them: Tab
    // passes them by, so what is typed next lands in the next box.
    void tabPassesTheCountryBoxesBy()
    {
        setIni("MixoraWaardig", "1");
        QVERIFY(m_program->showMain());
        openFromMenu();
        // Pairs of country list and the box after it: Tab from the list skips the read-only
        // country box, and Backtab comes straight back to the list.
        for (auto [country, next] : {std::pair{5, 6}, {24, 25}}) {
            list(country)->setFocus();
            QTRY_VERIFY(list(country)->hasFocus());
            QTest::keyClick(list(country), Qt::Key_Tab);
            QVERIFY(box(next)->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), "12");
            QCOMPARE(box(next)->text(), QString("12"));
            QTest::keyClick(box(next), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(list(country)->hasFocus());
        }
    }

    // Tab goes round the step through every box that takes typing once, in the
    // order they stand, then the buttons; Shift+Tab the same way back. A box
    // that only shows, or that is hidden, takes no stop.
    void tabGoesRoundEveryEditableFieldOnce()
    {
        QVERIFY(m_program->showMain());
        for (const bool productLine : {false, true}) {
            setIni("MixoraWaardig", productLine ? "1" : "0");
            m_program->closeChildWindows();
            frmBedrijfGeg* w = openFromMenu();
            // Values 0 and 1 of MixoraWaardig give two expected orders. Only in mode 1 are the
            // delivery-address list and boxes 20 to 26 included.
            QTRY_VERIFY(box(0)->hasFocus());
            QStringList expected;
            for (int i : {0, 1, 2, 3, 4})
                expected << box(i)->objectName();
            expected << list(5)->objectName();
            for (int i : {6, 7, 8, 9})
                expected << box(i)->objectName();
            if (productLine) {
                expected << list(0)->objectName();
                for (int i : {20, 21, 22, 23})
                    expected << box(i)->objectName();
                expected << list(24)->objectName() << box(25)->objectName() << box(26)->objectName();
            }
            for (int i : {0, 1, 2})
                expected << w->cmdControl[i]->objectName();

            // One round each way, from the first box until it comes back there.
            QStringList forward, back;
            // Tabs from box 0 until the focus returns to it, at most 40 stops so that a cycle that
            // never returns still ends.
            for (QWidget* at = box(0); forward.size() < 40 && (forward.isEmpty() || at != box(0));) {
                QVERIFY(at);
                // Every stop must be visible, enabled and, for a box, editable; read-only boxes 5,
                // 24 and 30 never take one.
                QVERIFY2(at->isVisible() && at->isEnabled(), qPrintable(at->objectName()));
                const auto* edit = qobject_cast<QLineEdit*>(at);
                QVERIFY2(!edit || !edit->isReadOnly(), qPrintable(at->objectName()));
                forward << at->objectName();
                TestSupport::typeKey(Qt::Key_Tab);
                at = QApplication::focusWidget();
            }
            QCOMPARE(forward, expected);
            // At least one Backtab is pressed before the focus can come back to box 0. Prepending
            // makes the backward round read in forward order for the comparison.
            do {
                TestSupport::typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
                QVERIFY(QApplication::focusWidget());
                back.prepend(QApplication::focusWidget()->objectName());
            } while (back.size() < 40 && QApplication::focusWidget() != box(0));
            QCOMPARE(back, expected);
        }
    }

    void aStoredAddressOfNobodyIsReplaced()
    {
        // 4711 is the ID of no address row of this grower, and dealer 99 is not in the dealer
        // table.
        dbT().execute("UPDATE ALG_Tuinder SET ID_ALG_Afleveradres = 4711, Code_ALG_Handelaar = 99 WHERE ID = ?",
                      {grower()});
        frmBedrijfGeg* w = openFromMenu();
        const auto rows = addresses();
        QCOMPARE(rows.size(), 9);
        // The unknown choice is replaced by slot 1, which counts as a change still to store.
        QCOMPARE(list(0)->currentData().toLongLong(), rows[0][1].toLongLong());
        QVERIFY(w->changed());
        QCOMPARE(box(30)->text(), QString()); // a dealer code that is not there shows nothing

        // Closing with Yes stores the slot 1 ID, while dealer code 99 is written back as read.
        MessageBox::setNextAnswer(MsgBox::Yes);
        window()->parentWidget()->close();
        QCoreApplication::processEvents();
        QVERIFY(!window());
        QCOMPARE(growerRow().value("ID_ALG_Afleveradres").toLongLong(), rows[0][1].toLongLong());
        QCOMPARE(growerRow().value("Code_ALG_Handelaar").toInt(), 99);
    }
};

// Creates the application and runs every private slot in order, with init and cleanup around each
// test.
QTEST_MAIN(TestFrmBedrijfGeg)
#include "test_frmbedrijfgeg.moc"

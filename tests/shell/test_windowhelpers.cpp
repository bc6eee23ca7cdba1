// Window helpers: control arrays, captions, busy texts, colours and the
// bookmark arithmetic of unbound grids.
#include "appstate.h"
#include "frmmain.h"
#include "testdatabases.h"
#include "ui/dialogs.h"
#include "windowhelpers.h"
#include "zelvorageneral.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Each test here shares the application state set up once in initTestCase, so a test that changes
// a global value, as controlArrays does with ID_HISTORIE, sets it back before it ends.
class TestWindowHelpers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Builds the default databases in the temporary directory, which lives as long as the test
    // object, and opens the language database before OpenRsLang so that the texts compared through
    // GetLangStr can be looked up.
    void initTestCase()
    {
        TestSupport::makeDefaultDatabases(m_dir.path());
        appState().dbTaal = std::make_unique<Database>(m_dir.filePath("PlomLang.mdb"));
        OpenRsLang();
    }

    void controlArrays()
    {
        QWidget window;
        // Members are named from the array's prefix and their index, so member 0 becomes
        // "lblTest_0".
        ControlArray<QLabel> labels("lblTest");
        labels.add(0, new QLabel("nul", &window));
        QCOMPARE(labels[0]->objectName(), QString("lblTest_0"));
        try {
            labels.at(3);
            QFAIL("a missing member must raise 340");
        } catch (const AppError& e) {
            QCOMPARE(e.number(), 340);
        }
        // Index 3 has no member, so SetCaptionLang returns 0 there without raising 340 as at()
        // does.
        QCOMPARE(SetCaptionLang(labels, 3, 999100001), qint16(0)); // passed over
        QCOMPARE(SetCaptionLang(labels, 0, 999100001), qint16(0));
        QCOMPARE(labels[0]->text(), GetLangStr(999100001));

        // Label 12 is made in the window of the existing members, marked "unload" in its Tag
        // property, right-aligned, 8 points and empty; the expected left and width are the
        // arguments divided by 15 (1500 → 100, 900 → 60).
        MakeLabelText(labels, 12, 1500, 300, 900, 1, 1);
        QVERIFY(labels.contains(12));
        QLabel* made = labels[12];
        QCOMPARE(made->objectName(), QString("lblTest_12"));
        QCOMPARE(made->parentWidget(), &window);
        QCOMPARE(made->property("Tag").toString(), QString("unload"));
        QCOMPARE(made->geometry().left(), 100);
        QCOMPARE(made->width(), 60);
        QVERIFY(made->alignment() & Qt::AlignRight);
        QCOMPARE(made->font().pointSize(), 8);
        QVERIFY(made->text().isEmpty());
        QCOMPARE(labels.count(), 2);
        MakeLabelText(labels, 12, 0, 0, 300, 0, 0); // reused, not made twice
        QCOMPARE(labels.count(), 2);

        ControlArray<QLineEdit> boxes("txtTest");
        boxes.add(0, new QLineEdit(&window));
        boxes.add(1, new QLineEdit(&window));
        // A nonzero ID_HISTORIE disables every member and zero enables them again; the value is
        // set back to 0 for the other tests.
        appState().ID_HISTORIE = 3;
        SetArrayEnabled(boxes);
        QVERIFY(!boxes[0]->isEnabled() && !boxes[1]->isEnabled());
        appState().ID_HISTORIE = 0;
        SetArrayEnabled(boxes);
        QVERIFY(boxes[0]->isEnabled() && boxes[1]->isEnabled());
    }

    void busyTextsAndPointer()
    {
        frmMain main;
        // Status codes -3 and -1 each show their own text in panel 1 and set the busy pointer.
        ShowStatusLang(&main, -3);
        QCOMPARE(main.statusPanelText(1), GetLangStr(999100003));
        QVERIFY(QApplication::overrideCursor());
        ShowStatusLang(&main, -1); // busy twice ...
        QCOMPARE(main.statusPanelText(1), GetLangStr(999100001));
        // One call with 0 restores the pointer after two busy calls, so busy calls are not
        // counted, and it empties panel 1.
        ShowStatusLang(&main, 0); // ... and done once
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(main.statusPanelText(1), QString());
        // -9 shows no text, and 1 shows the text passed with it.
        ShowStatusLang(&main, -9);
        QCOMPARE(main.statusPanelText(1), QString());
        ShowStatusLang(&main, 1, "eigen tekst");
        QCOMPARE(main.statusPanelText(1), QString("eigen tekst"));
        ShowStatusLang(&main, 2);
        QVERIFY(QApplication::overrideCursor());
        // After 0, panel 3 holds the version text.
        ShowStatusLang(&main, 0);
        QVERIFY(main.statusPanelText(3).startsWith("Versie : "));
    }

    void colours()
    {
        // Colours are packed as red + green * 256 + blue * 65536; with zero factors, white 255 →
        // 240 per component, and 10/100/200 → 0/85/185, the red part stopping at 0.
        qint32 white = 0xFFFFFF;
        float r = 0, g = 0, b = 0;
        QCOMPARE(AdjustColor(white, r, g, b).toInt(), 240 + 240 * 256 + 240 * 65536);
        qint32 dark = 10 + 100 * 256 + 200 * 65536;
        QCOMPARE(AdjustColor(dark, r, g, b).toInt(), 0 + 85 * 256 + 185 * 65536);
        float half = 0.5f, none = 0, twice = 2;
        qint32 grey = 100 + 100 * 256 + 100 * 65536;
        // Grey 100 with factors 0.5, 1 (written back from 0) and 2 gives 50/100/200.
        QCOMPARE(AdjustColor(grey, half, none, twice).toInt(), 50 + 100 * 256 + 200 * 65536);
        QCOMPARE(none, 1.0f); // a zero factor counts as 1 and is written back
        // The high bit marks a system colour, which AdjustColor replaces in place by a plain RGB
        // value.
        qint32 system = qint32(0x8000000Fu);
        AdjustColor(system, r, g, b);
        QVERIFY(system >= 0); // the system colour was replaced by its RGB value
        QCOMPARE(TranslateColor(qint32(0x80000099u)), 0);
    }

    void bookmarks()
    {
        // A null bookmark starts at the first row for a forward step and at the last for a
        // backward one; " 3" moved by 2 gives 5, and " 9" + 1 in 10 rows falls outside and gives
        // -9999.
        QCOMPARE(IndexFromBookmark(QVariant(), 1, 10), 0);
        QCOMPARE(IndexFromBookmark(QVariant(), -1, 10), 9);
        QCOMPARE(IndexFromBookmark(QString(" 3"), 2, 10), 5);
        QCOMPARE(IndexFromBookmark(QString(" 9"), 1, 10), -9999);
        // With no rows there is no relative bookmark; " 3" + 1 gives " 4", which reads back as
        // index 4.
        QVERIFY(GetRelativeBookmark(QVariant(), 1, 0).isNull());
        QCOMPARE(GetRelativeBookmark(QString(" 3"), 1, 10).toString(), QString(" 4"));
        QCOMPARE(IndexFromBookmark(GetRelativeBookmark(QString(" 3"), 1, 10), 0, 10), 4);
    }

    void unboundGrid()
    {
        QList<QStringList> rows = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
        QTableView grid;
        // The model asks the lambda for each cell, so rows must stay alive as long as the grid
        // uses the model.
        auto* model = new UnboundGridModel(
            {"Naam", "Kg"},
            [&](int row, int col, int role) { return role == Qt::DisplayRole ? QVariant(rows[row][col]) : QVariant(); },
            {}, &grid);
        grid.setModel(model);
        SetGridLook(&grid, 0);
        QVERIFY(grid.verticalHeader()->isHidden()); // no record selectors in the list look
        QVERIFY(grid.property("HighlightRow_plat").value<QColor>().isValid());
        RebindGrid(&grid, 3);
        QCOMPARE(model->rowCount(), 3);
        // After the last row is removed and the grid rebound to 2 rows, the current row at index 2
        // moves to row 1, the last one left.
        grid.setCurrentIndex(model->index(2, 1));
        rows.removeLast();
        RebindGrid(&grid, 2);
        QCOMPARE(grid.currentIndex().row(), 1); // the last row that is left
        QCOMPARE(model->index(1, 0).data().toString(), QString("b"));
        // Look 1 shows record rows 21 pixels high.
        SetGridLook(&grid, 1);
        QCOMPARE(grid.verticalHeader()->defaultSectionSize(), 21);
    }

    void askSaveChanges()
    {
        TestSupport::scriptDialogs();
        // With no changes AskSaveChanges returns 7 and shows no message box; with changes it asks
        // text 999000019, and the scripted Yes answer gives 6.
        QCOMPARE(AskSaveChanges(false), qint16(7));
        QVERIFY(MessageBox::shown().isEmpty());
        MessageBox::setNextAnswer(MsgBox::Yes);
        QCOMPARE(AskSaveChanges(true), qint16(6));
        QCOMPARE(MessageBox::last().text, GetLangStr(999000019));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "test_windowhelpers.moc"

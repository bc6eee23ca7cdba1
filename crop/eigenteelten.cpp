/*
 * Reads, writes and deletes the grower's own crops: a name per language in TEELT and a standard
 * solution in TEELT_StdVOplossing, both keyed by the crop code. Lees writes an empty solution row
 * when none exists. Schrijf updates or inserts both rows in one transaction, and counts an
 * advice-ground save after the commit when the working set uses the crop. The working set's
 * settings, and the reference data, refer to an own crop by its code plus 1000.
 */
#include "eigenteelten.h"

#include "appstate.h"
#include "elementen.h"
#include "zelvorageneral.h"

namespace {

QString naamKolom()
{
    // The name column of the current language, such as Lang2 for languageID 2.
    return "Lang" + QString::number(appState().languageID);
}

// The columns of the solution this program writes; pH and others are left alone.
QStringList oplossingKolommen()
{
    // The same order as oplossingWaarden, the crop elements and then EC, so that Schrijf can bind
    // the values by position.
    QStringList kolommen;
    for (int positie : Elementen::Teelt)
        kolommen << ElementNaam(positie);
    kolommen << "EC";
    return kolommen;
}

QVariantList oplossingWaarden(const ElementVector& v)
{
    QVariantList waarden;
    for (int positie : Elementen::Teelt)
        waarden << v[positie];
    waarden << v.EC;
    return waarden;
}

} // namespace

namespace EigenTeelten {

QList<qint16> Codes()
{
    RecordSet rs = growerDb().openRecordset("SELECT DISTINCT Code FROM TEELT ORDER BY Code");
    QList<qint16> codes;
    for (int row = 0; row < rs.recordCount(); ++row) {
        rs.move(row);
        codes << qint16(NzValue(rs.value(0), NzType::Integer).toInt());
    }
    return codes;
}

std::optional<EigenTeelt> Lees(qint16 code)
{
    Database& db = growerDb();
    const RecordSet teelt = db.openRecordset("SELECT * FROM TEELT WHERE Code = ?", {code});
    if (teelt.recordCount() == 0)
        return std::nullopt;
    EigenTeelt t;
    t.Code = code;
    t.Naam = NzStr(teelt.value(naamKolom()));

    RecordSet oplossing = db.openRecordset("SELECT * FROM TEELT_StdVOplossing WHERE Code_Teelt = ?", {code});
    // A crop without a solution row gets an empty one written and read back.
    if (oplossing.recordCount() == 0) {
        db.execute("INSERT INTO TEELT_StdVOplossing (Code_TEELT) VALUES (?)", {code});
        oplossing = db.openRecordset("SELECT * FROM TEELT_StdVOplossing WHERE Code_Teelt = ?", {code});
    }
    for (int positie : Elementen::Teelt)
        t.Oplossing[positie] = NzValue(oplossing.value(ElementNaam(positie)), NzType::Single).toFloat();
    t.Oplossing.EC = NzValue(oplossing.value("EC"), NzType::Single).toFloat();
    return t;
}

bool Bestaat(qint16 code)
{
    return growerDb().openRecordset("SELECT COUNT(*) FROM TEELT WHERE Code = ?", {code}).value(0).toInt() > 0;
}

void Schrijf(const EigenTeelt& t)
{
    Database& db = growerDb();
    Transaction tx(db);
    const QString naam = naamKolom();
    // Update first; no row changed means a new crop, which is then inserted.
    if (db.execute("UPDATE TEELT SET " + naam + " = ? WHERE Code = ?", {t.Naam, t.Code}) == 0)
        db.execute("INSERT INTO TEELT (Code, " + naam + ") VALUES (?, ?)", {t.Code, t.Naam});

    const QStringList kolommen = oplossingKolommen();
    QVariantList waarden = oplossingWaarden(t.Oplossing);
    // The code comes last for the WHERE parameter. The insert reuses the same list, with
    // Code_TEELT as its last column.
    waarden << t.Code;
    if (db.execute("UPDATE TEELT_StdVOplossing SET " + kolommen.join(" = ?, ") + " = ? WHERE Code_Teelt = ?",
                   waarden) == 0) {
        // One placeholder per solution column plus one for the code.
        const QStringList plaatsen(kolommen.size() + 1, "?");
        db.execute("INSERT INTO TEELT_StdVOplossing (" + kolommen.join(", ") + ", Code_TEELT) VALUES (" +
                       plaatsen.join(", ") + ")",
                   waarden);
    }
    // The advice reads the solution of the crop in use, through its copy in the reference data.
    const bool inGebruik = InGebruik(t.Code);
    tx.commit();
    // Counted only after the commit, so a write that throws counts no save.
    if (inGebruik)
        ReceptGrondOpgeslagen(ReceptGrond::Advies);
}

void Verwijder(qint16 code)
{
    Database& db = growerDb();
    Transaction tx(db);
    // Both tables are cleared in one transaction, so neither row stays behind alone.
    db.execute("DELETE FROM TEELT WHERE Code = ?", {code});
    db.execute("DELETE FROM TEELT_StdVOplossing WHERE Code_TEELT = ?", {code});
    tx.commit();
}

bool InGebruik(qint16 code)
{
    // The settings hold an own crop as its code plus 1000: crop 5 is found as 1005. The sum is
    // taken as qint32, so a code near the top of qint16 does not overflow.
    return growerDb()
               .openRecordset("SELECT COUNT(*) FROM TEELT_Instelling WHERE ID_HISTORIE = 0 AND Code_Teelt = ?",
                              {qint32(code) + 1000})
               .value(0)
               .toInt() > 0;
}

bool HeeftReferentieKopie(qint16 code)
{
    // The reference copy uses the same offset of 1000.
    return referenceDb()
               .openRecordset("SELECT COUNT(*) FROM TEELT WHERE Code = ?", {qint32(code) + 1000})
               .value(0)
               .toInt() > 0;
}

} // namespace EigenTeelten

/*
 * Reads and writes the crop part of the grower's settings row and lists a crop's growth stages.
 * Schrijf reads the row before and after its edit inside one transaction. From which columns
 * changed, it tells the rest of the program whether the advice or only the recipe has to be
 * remade.
 */
#include "teeltinstellingen.h"

#include "appstate.h"
#include "velden.h"
#include "zelvorageneral.h"

namespace TeeltInstellingen {

namespace {

TeeltInstelling uitRij(const RecordSet& rs)
{
    TeeltInstelling t;
    t.Code_Teelt = VeldInteger(rs, "Code_Teelt");
    t.Code_Teeltstadium = VeldInteger(rs, "Code_Teeltstadium");
    t.Teeltsysteem = VeldInteger(rs, "TeeltSysteem");
    t.ECVerhoging = VeldInteger(rs, "ECVerhoging");
    t.Aanpassing = VeldInteger(rs, "Aanpassing");
    t.VerrekeningStandaardEC = VeldInteger(rs, "VerrekeningStandaardEC");
    t.BakGrootte = VeldInteger(rs, "BakGrootte");
    t.ZakGrootte = VeldInteger(rs, "ZakGrootte");
    t.Concentratie = VeldInteger(rs, "Concentratie");
    t.Mixorabak = VeldInteger(rs, "Mixorabak");
    t.MixoraMest = VeldInteger(rs, "MixoraMest");
    return t;
}

// The settings the advice itself is computed from; the others only make up the tanks.
bool zelfdeAdviesGrond(const TeeltInstelling& a, const TeeltInstelling& b)
{
    // These five fields decide which of the two notices Schrijf gives.
    return a.Code_Teelt == b.Code_Teelt && a.Code_Teeltstadium == b.Code_Teeltstadium &&
           a.Teeltsysteem == b.Teeltsysteem && a.ECVerhoging == b.ECVerhoging && a.Aanpassing == b.Aanpassing;
}

} // namespace

TeeltInstelling Lees()
{
    const AppState& s = appState();
    RecordSet rs = growerDb().openTable("TEELT_Instelling", "ID_ALG_Tuinder = ? AND ID_HISTORIE = ?",
                                        {s.ID_ALG_Tuinder, s.ID_HISTORIE}, "ID");
    if (rs.recordCount() == 0 && s.ID_HISTORIE != 0)
        return {}; // a stored set is shown as it was saved: nothing is added to it
    // Only the working set reaches here without a row; the row is made before reading.
    EnsureSettingRow(rs);
    return uitRij(rs);
}

void Schrijf(const TeeltInstelling& t)
{
    if (appState().ID_HISTORIE != 0)
        return;
    Database& db = growerDb();
    Transaction tx(db);
    RecordSet rs = OpenTeeltInstelling();
    // The row as it was, compared after the update to choose the notice.
    const TeeltInstelling voor = uitRij(rs);
    rs.edit();
    rs.setValue("BakGrootte", t.BakGrootte);
    rs.setValue("Mixorabak", t.Mixorabak);
    // The second size box holds one of the two, after the product-line mode.
    if (t.MixoraMest == 1)
        rs.setValue("ZakGrootte", t.ZakGrootte);
    else if (t.MixoraMest == 0)
        rs.setValue("Concentratie", t.Concentratie);
    rs.setValue("Code_Teelt", t.Code_Teelt);
    rs.setValue("Code_Teeltstadium", t.Code_Teeltstadium);
    rs.setValue("TeeltSysteem", t.Teeltsysteem);
    rs.setValue("ECVerhoging", t.ECVerhoging);
    rs.setValue("Aanpassing", t.Aanpassing);
    rs.setValue("VerrekeningStandaardEC", t.VerrekeningStandaardEC);
    rs.update();
    const TeeltInstelling na = uitRij(rs);
    tx.commit();
    // A change in any advice field gives the advice notice. Otherwise a change elsewhere, such as
    // the tank size going from 10 to 12, gives only the recipe notice, and an unchanged row gives
    // none.
    if (!zelfdeAdviesGrond(voor, na))
        ReceptGrondOpgeslagen(ReceptGrond::Advies);
    else if (!(voor == na))
        ReceptGrondOpgeslagen(ReceptGrond::Recept);
}

QList<TeeltStadium> LeesStadia(qint16 codeTeelt)
{
    // The stage name comes from the column of the current language, such as Lang2 for language 2.
    const QString naam = "Lang" + QString::number(appState().languageID);
    RecordSet rs =
        referenceDb().openRecordset("SELECT * FROM TEELT_Stadium_Lang WHERE Code_TEELT = ? ORDER BY Code", {codeTeelt});
    QList<TeeltStadium> stadia;
    for (int row = 0; row < rs.recordCount(); ++row) {
        rs.move(row);
        stadia.append({VeldInteger(rs, "code"), NzStr(rs.value(naam))});
    }
    return stadia;
}

} // namespace TeeltInstellingen

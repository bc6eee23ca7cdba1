/*
 * Turns the grower's settings row into run settings, runs the advice chain against the shared
 * target, adjustment, corrected-target and drain records, and converts its results to and from the
 * stored Advies form. Bereken and BerekenAdviesOpnieuw both copy the shared records before they
 * start and put them back on failure. BerekenAdviesOpnieuw runs the steps in order inside one
 * database transaction: settings, stored drain, computation, storage.
 */
#include "adviesberekening.h"

#include "advies.h"
#include "adviesgrenzen.h"
#include "appstate.h"
#include "ui/dialogs.h"
#include "velden.h"
#include "zelvorageneral.h"

BerekenInstellingen LeesAdviesInstellingen(const RecordSet& rij)
{
    BerekenInstellingen r;
    r.ECVerhoging = VeldInteger(rij, "ECVerhoging");
    r.Teeltsysteem = VeldInteger(rij, "TeeltSysteem");
    r.Code_Teelt = VeldInteger(rij, "Code_Teelt");
    r.Code_Teeltstadium = VeldInteger(rij, "Code_Teeltstadium");
    r.WaterInputType = VeldInteger(rij, "WaterInputType");
    r.Aanpassing = VeldInteger(rij, "Aanpassing");
    r.ExtraBigBag = VeldInteger(rij, "ExtraBigBag");
    return r;
}

void AdviesBerekening::LeesInstellingen()
{
    Instellingen = LeesAdviesInstellingen(OpenTeeltInstelling());
}

void AdviesBerekening::Bereken()
{
    AppState& s = appState();
    // Copies are taken before the chain runs because LaadBerekeningInvoer writes straight into
    // these shared records and into this object's own fields.
    const AdviesBerekening eigen = *this;
    const ElementVector streef = s.StreefWaarden;
    const ElementVector aanpassing = s.AdviesAanpassing;
    const ElementVector gecorrigeerd = s.StreefGecorrigeerd;
    const WaterRecord drain = s.DrainAnalyse;
    try {
        LaadBerekeningInvoer(s.StreefWaarden, s.AdviesAanpassing, TussenVector, AdviesOplossing, AdviesWater,
                             AdviesMengWater, s.StreefGecorrigeerd, Instellingen);
        // The report reads the class from the settings row.
        if (Instellingen.AmoniumAanpassing != m_opgeslagenKlasse) {
            // The class is written only when it differs from the last one stored.
            // m_opgeslagenKlasse starts at -1, so the first run writes it unless the class is -1
            // itself.
            RecordSet rs = OpenTeeltInstelling();
            rs.edit();
            rs.setValue("AmoniumAanpassing", Instellingen.AmoniumAanpassing);
            rs.update();
            m_opgeslagenKlasse = Instellingen.AmoniumAanpassing;
        }
    } catch (...) {
        *this = eigen;
        // Together with *this = eigen, everything the chain may have touched goes back, including
        // m_opgeslagenKlasse. A class written just before the failure is therefore written again
        // on the next run.
        s.StreefWaarden = streef;
        s.AdviesAanpassing = aanpassing;
        s.StreefGecorrigeerd = gecorrigeerd;
        s.DrainAnalyse = drain;
        throw;
    }
    // This runs after the try block, on the completed solution and water. Vlag becomes 1 only once
    // everything above has succeeded.
    CalcPercentages(AdviesOplossing, AdviesWater.Elementen, s.DrainAnalyse);
    s.AdviesAanpassing.Vlag = 1;
}

Advies AdviesBerekening::HuidigAdvies() const
{
    const AppState& s = appState();
    Advies a;
    // Only the Elementen of the two water records go into the Advies. The four recirculation
    // figures come from the shared drain analysis.
    a.StreefWaarden = s.StreefWaarden;
    a.AdviesAanpassing = s.AdviesAanpassing;
    a.AdviesOplossing = AdviesOplossing;
    a.AdviesWater = AdviesWater.Elementen;
    a.AdviesMengWater = AdviesMengWater.Elementen;
    a.StreefGecorrigeerd = s.StreefGecorrigeerd;
    a.Perc = s.DrainAnalyse.Perc;
    a.RecircEC = s.DrainAnalyse.RecircEC;
    a.MaxPerc = s.DrainAnalyse.MaxPerc;
    a.MaxRecircEC = s.DrainAnalyse.MaxRecircEC;
    return a;
}

void AdviesBerekening::ZetAdvies(const Advies& a)
{
    AppState& s = appState();
    s.StreefWaarden = a.StreefWaarden;
    s.AdviesAanpassing = a.AdviesAanpassing;
    AdviesOplossing = a.AdviesOplossing;
    AdviesWater.Elementen = a.AdviesWater;
    AdviesMengWater.Elementen = a.AdviesMengWater;
    s.StreefGecorrigeerd = a.StreefGecorrigeerd;
    s.DrainAnalyse.Perc = a.Perc;
    s.DrainAnalyse.RecircEC = a.RecircEC;
    s.DrainAnalyse.MaxPerc = a.MaxPerc;
    s.DrainAnalyse.MaxRecircEC = a.MaxRecircEC;
}

bool BerekenAdviesOpnieuw(QString& melding)
{
    AppState& s = appState();
    const ElementVector streef = s.StreefWaarden;
    const ElementVector aanpassing = s.AdviesAanpassing;
    const ElementVector gecorrigeerd = s.StreefGecorrigeerd;
    const WaterRecord drain = s.DrainAnalyse;
    // The text number shown on failure. It is switched once the computation has passed, so the
    // message tells whether computing or storing failed.
    qint32 tekst = 60900300;
    try {
        // The ammonium class the chain stores goes with the advice or not at all.
        Transaction tx(growerDb());
        AdviesBerekening advies;
        advies.LeesInstellingen();
        // The stored drain is loaded into the shared record before Bereken computes on it. The
        // drain copy above lets a failure undo this load too.
        LeesOpgeslagenDrain(s.DrainAnalyse);
        advies.Bereken();
        tekst = 60900500;
        SaveAdvies(advies.HuidigAdvies());
        tx.commit();
    } catch (const AppError& e) {
        s.StreefWaarden = streef;
        s.AdviesAanpassing = aanpassing;
        s.StreefGecorrigeerd = gecorrigeerd;
        s.DrainAnalyse = drain;
        melding = GetLangStr(tekst);
        MessageBox::show(melding + "\n" + e.description(), MsgBox::Critical);
        return false;
    }
    return true;
}

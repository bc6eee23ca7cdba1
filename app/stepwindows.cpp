/*
 * Registers a factory per step window name, each returning a new window. The composition step's
 * factory may return no window at all, and the mail and print step is built with the function that
 * works the stock-tank recipe out anew.
 */
#include "stepwindows.h"

#include "frmadvies.h"
#include "frmbedrijfgeg.h"
#include "frmdrain.h"
#include "frmeigenteelt.h"
#include "frmextrabigbag.h"
#include "frmhistorie.h"
#include "frmmailprint.h"
#include "frmmestpref.h"
#include "frmmeststoffen.h"
#include "frmregistratie.h"
#include "frmsamenstel.h"
#include "frmsamenstelsimpel.h"
#include "frmtaal.h"
#include "frmteelt.h"
#include "frmwater.h"
#include "samenstelling.h"
#include "wizard.h"

void RegisterStepWindows()
{
    RegisterStepWindow("frmTaal", [] { return new frmTaal; });
    RegisterStepWindow("frmBedrijfGeg", [] { return new frmBedrijfGeg; });
    RegisterStepWindow("frmMeststoffen", [] { return new frmMeststoffen; });
    RegisterStepWindow("frmTeelt", [] { return new frmTeelt; });
    RegisterStepWindow("frmWater", [] { return new frmWater; });
    RegisterStepWindow("frmDrain", [] { return new frmDrain; });
    RegisterStepWindow("frmAdvies", [] { return new frmAdvies; });
    RegisterStepWindow("frmExtraBigBag", [] { return new frmExtraBigBag; });
    RegisterStepWindow("frmRegistratie", [] { return new frmRegistratie; });
    RegisterStepWindow("frmEigenTeelt", [] { return new frmEigenTeelt; });
    RegisterStepWindow("frmMestPref", [] { return new frmMestPref; });
    // Returns nullptr, so that no window opens, when KanOpenen refuses. KanOpenen has then already
    // shown the user why: a working set whose advice has not been computed in this run.
    RegisterStepWindow("frmSamenstel",
                       []() -> QWidget* { return frmSamenstel::KanOpenen() ? new frmSamenstel : nullptr; });
    RegisterStepWindow("frmSamenstelSimpel", [] { return new frmSamenstelSimpel; });
    // The mail and print step takes the recipe anew through the composition's own code.
    RegisterStepWindow("frmMailPrint", [] { return new frmMailPrint(&NeemReceptOpnieuw); });
    RegisterStepWindow("frmHistorie", [] { return new frmHistorie; });
}

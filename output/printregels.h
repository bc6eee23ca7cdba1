#pragma once

#include "bigbag.h"
#include "clsprintmeststofmeststof.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The fertiliser lines the composition step hands on to the mail and print
// step when the user goes forward: what the report prints and the order
// lists. The mail and print step may mark the lines (the order pipeline
// writes MixoraStatus); both steps hold the same lines.
struct PrintRegels {
    QList<clsPrintMeststofMeststof> PrintMeststof; // one per tank line shown, in slot order
    std::optional<BigBagLijnen> PrintMeststofEBB;  // the big-bag lines; none at all when big bags are off
};

// Why a recipe may not be taken on, to the mail and print step or to a
// print, an order or the history: the composition's own message, and the
// style of its box.
struct ReceptWeigering {
    QString tekst;
    int stijl = 0;
    bool gemeld = false; // the user has been told while the recipe was worked out
};

// A recipe worked out anew for the step after the composition: its lines,
// or why there are none that may be printed or ordered.
struct NieuwRecept {
    std::shared_ptr<PrintRegels> regels; // null when refused
    std::optional<ReceptWeigering> weigering;
};

// Works out the current grower's recipe anew, the advice first when
// adviesOpnieuw, as the composition step works it out and stores it; the
// user is told what stops it as that step tells it. The program hands it to
// the mail and print step, which may not reach the composition's code itself.
using ReceptBron = std::function<NieuwRecept(bool adviesOpnieuw)>;

// What the step after the composition implements to take the lines over. The
// composition step finds it among the open steps by this interface, so that
// it needs nothing else of that step.
class PrintRegelsOntvanger {
public:
    virtual ~PrintRegelsOntvanger() = default;
    virtual void ZetPrintRegels(std::shared_ptr<PrintRegels> regels) = 0;
};

#pragma once

#include "db/apperror.h"
#include "general.h"
#include "invoergetal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace Bereik {
// A water source's share in the mix, in per cent.
inline constexpr InvoerBereik Aandeel{0, 100, 0, false};
// The total of the three shares (shown only).
inline constexpr InvoerBereik AandeelTotaal{0, 300, 0, false};
// A quick-entry reading: its column holds a 16-bit integer.
inline constexpr InvoerBereik Aflezing{0, 32767, 0, true};
inline constexpr InvoerBereik EC{0, 100, 2, false};
inline constexpr InvoerBereik Ph{0, 14, 2, false};
} // namespace Bereik

// The highest content of an element that a box accepts, in the calculation
// unit: mmol per litre, for a trace element µmol per litre.
double HoogsteGehalte(int positie);
// The range of an element's box in the current display unit.
InvoerBereik ElementBereik(int positie);
// The range laagste to hoogste of an element, given in the calculation unit,
// in the current display unit.
InvoerBereik GehalteBereik(int positie, double laagste, double hoogste);
// The range of an element's box in the display unit where its highest
// content reads longest; the box is made wide enough for that.
InvoerBereik BreedsteElementBereik(int positie);

// The width (pixels) that a box placed in plaats needs to show every number
// of the ranges whole, at least minimum.
int InvoerBreedte(const QWidget* plaats, const QList<InvoerBereik>& bereiken, int minimum = 0);

// The value boxes of the water, trace-element, drain and advice windows:
// numeric keys only, and the window hears when the user moves on from a box
// (where it reads what was typed).
class InvoerVakken : public QObject {
public:
    InvoerVakken(QObject* parent, std::function<void(QLineEdit*)> verlaten);
    void watch(QLineEdit* box);

private:
    std::function<void(QLineEdit*)> m_verlaten;
    QObject* m_keys;
};

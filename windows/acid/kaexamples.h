// The built-in worked examples of the acid window: an acid (or a ligand's
// acid form) with its constants as log K and K texts and the charge of its
// fully protonated species.
#pragma once

#include <QString>
#include <QStringList>

namespace kaexamples {

struct Example {
    QString name;     // drawn under the pressed button and used as title
    QString charge;   // charge on the fully protonated species
    QStringList logK; // Ka1.. as log K texts
    QStringList K;    // the same constants as K texts
    int titrant = 1;  // radio member: 0 strong acid, 1 strong base
};

// Examples 1-3 of the acid-base plot types 1-10 (and the stacked titration).
const Example& acid(int number);
// Examples 1-3 of the metal-ligand titrations 13, 14 and 19: the ligand.
const Example& ligand(int number);
// The one ligand of the metal-ligand solves 15-18.
const Example& ammonia();

} // namespace kaexamples

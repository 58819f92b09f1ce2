// The built-in ladders of the reduction equilibria window: an element's
// species from the lowest oxidation state up, with the half-reaction
// texts between them, exactly as the example buttons type them.
#pragma once

#include <QString>
#include <vector>

namespace eexamples {

// Row i reduces species i+1 (the upper, oxidised side) to species i.
struct Row {
    QString upperCoefficient; // coefficient of species i+1
    QString upper;            // species i+1
    QString electrons;
    QString hydrogen;         // H+ on the upper side (negative: on the lower side)
    QString lowerCoefficient; // coefficient of species i
    QString water;            // H2O on the lower side (negative: upper side)
    QString potential;        // standard potential, volts
};

struct Example {
    QString name;   // drawn under the pressed button and used as title
    QString lowest; // species 1
    std::vector<Row> rows;
    int element = 0; // species index taken as oxidation state 0 (Frost)
};

// Example 1 to 5 in caption order: iron, vanadium, manganese, nitrogen,
// chlorine. Any other number gives example 1.
const Example& example(int number);

// The texts every example writes besides its ladder.
inline const QString kpH = QStringLiteral("0");
inline const QString kChosenE = QStringLiteral(".5");
inline const QString kConcentration = QStringLiteral("0.1");

} // namespace eexamples

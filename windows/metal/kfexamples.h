// The built-in worked examples of the metal-ligand window: per button a
// titration data set (plot types 13, 14, 19) and a distribution data set
// (11, 12, 15 to 18), each a metal and ligand with its stepwise formation
// constants as log K and K texts and the ligand's charge.
#pragma once

#include <QString>
#include <QStringList>

namespace kfexamples {

struct Example {
    QString name;     // chemical formula text, drawn under the buttons and used as title
    QStringList logK; // Kf1.. as log K texts
    QStringList K;    // the same constants as K texts
    QString ligandCharge;
};

// Example 1-5 of the pMetal titrations.
const Example& titration(int number);
// Example 1-5 of the distribution, log-concentration and solve types.
const Example& distribution(int number);

} // namespace kfexamples

// The "f" box of an input window: activity corrections for a series are on
// only when every charge the series needs has a Davies coefficient.
#pragma once

#include <QString>
#include <initializer_list>

#include "model/module1.h"

class QCheckBox;

struct ChargeLimit {
    Module1::Integer charge;
    QString tooLarge; // the message shown when the charge has no coefficient
};

// Sets iDavies(s) from the box. With the box ticked and a charge beyond the
// coefficients, the first such charge's message is shown, the box cleared
// and corrections stay off.
void storeActivitySwitch(QCheckBox* box, Module1::Integer s, std::initializer_list<ChargeLimit> charges);

// A solve that mixes every series into one solution gives them all the
// ionic strength and correction switch of series s.
void shareActivityAcrossSeries(Module1::Integer s);

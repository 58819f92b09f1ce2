// The "f" box of an input window: activity corrections for a series are on
// only when every charge the series needs has a Davies coefficient.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "model/module1.h"

class QCheckBox;
class QWidget;
class SatelliteWindow;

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

// The activity inputs of an input window: the "f" box, the ionic-strength
// field with its caption, and the other inputs that only corrections need
// (charges and their captions), shown or hidden together with the box.
class ActivityInputs {
  public:
    ActivityInputs() = default;
    // strength: the ionic-strength field and its caption; others: the
    // window's further inputs shown only while corrections are on.
    ActivityInputs(QCheckBox* box, std::vector<QWidget*> strength, std::vector<QWidget*> others = {});

    // wDavies' shared steps: the box and every input follow iDavies(s).
    // The box is set by the program, so recomputation is held off meanwhile.
    void show(Module1::Integer s) const;
    // retrieve's share: the box and the ionic-strength pair follow
    // iDavies(s); the caller already holds recomputation off.
    void showStrength(Module1::Integer s) const;
    // The box's handler: the edited series' switch follows the box, then
    // the window shows its inputs (wDavies) and recomputes (process).
    // Program-made changes (doprocess False) do nothing.
    void toggled(SatelliteWindow& window) const;

  private:
    QCheckBox* box_ = nullptr;
    std::vector<QWidget*> strength_;
    std::vector<QWidget*> others_;
};

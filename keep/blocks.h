// The keep blocks of each family, dispatched by keepRecord (keep.cpp).
#pragma once

#include <QStringList>

#include "model/module1.h"

namespace Module1 {

// The activity coefficients in Module1::f are a work array that plots and
// solves refill; a block that computes its own puts the earlier ones back
// when it is done.
class KeepCoefficients {
public:
    KeepCoefficients()
    {
        for (Integer z = 0; z <= f.bound(0); ++z)
            saved_[z] = f(z);
    }
    ~KeepCoefficients()
    {
        for (Integer z = 0; z <= f.bound(0); ++z)
            f(z) = saved_[z];
    }
    KeepCoefficients(const KeepCoefficients&) = delete;
    KeepCoefficients& operator=(const KeepCoefficients&) = delete;

private:
    Single saved_[11] = {};
};

// Acid-base plot types 1-10.
void keepAcidBase(Integer t, QStringList& out);
// Metal-ligand plot types 11-19.
void keepMetalLigand(Integer t, QStringList& out);
// Master-ion plot types 21, 22 and 25-28.
void keepMasterIon(Integer t, QStringList& out);
// Redox titrations 33, 34 and 40.
void keepRedoxTitration(Integer t, QStringList& out);
// Pourbaix diagram, plot type 39.
void keepPourbaix(QStringList& out);
// Cyclic voltammetry, plot type 36.
void keepCyclic(QStringList& out);
// Precipitation titrations 23 and 24.
void keepPrecipitation(Integer t, QStringList& out);
// Options calculators: activity corrections (29), base saturation (30).
void keepDavies(QStringList& out);
void keepBaseSaturation(QStringList& out);

} // namespace Module1

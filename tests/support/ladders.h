// Reduction ladders typed into the model as the reduction window stores
// them: a ladder of rows, or one of the window's built-in examples. For
// the tests and the benchmarks alike.
#pragma once

#include <initializer_list>

#include "model/module1.h"
#include "plot/redox.h"
#include "windows/redox/windowe_examples.h"

namespace redoxtest {

using namespace Module1;

// Types one row's texts into series s (row i reduces species i+1 to i).
inline void typeRow(Integer s, Integer i, const eexamples::Row& r)
{
    EEtext(1, i + 1, s) = r.upper;
    EEtext(2, i, s) = r.electrons;
    EEtext(3, i, s) = r.hydrogen;
    EEtext(4, i, s) = r.potential;
    EEtext(5, i, s) = r.water;
    EEtext(6, i, s) = r.upperCoefficient;
    EEtext(7, i, s) = r.lowerCoefficient;
}

// A ladder typed into series s and read into its numbers.
inline void ladder(Integer s, const QString& lowest, std::initializer_list<eexamples::Row> rows, Single ph = 0,
                   Single conc = 0.1f)
{
    for (Integer c = 0; c <= 7; ++c)
        for (Integer i = 0; i <= 10; ++i)
            EEtext(c, i, s).clear();
    EEtext(1, 1, s) = lowest;
    Integer i = 0;
    for (const eexamples::Row& r : rows)
        typeRow(s, ++i, r);
    readLadder(s);
    pH(s) = ph;
    C(s) = conc;
}

// Built-in example n (1 iron ... 5 chlorine) as series s.
inline void example(Integer s, int n, Single ph = 0, Single conc = 0.1f)
{
    const eexamples::Example& e = eexamples::example(n);
    ladder(s, e.lowest, {}, ph, conc);
    Integer i = 0;
    for (const eexamples::Row& r : e.rows)
        typeRow(s, ++i, r);
    EEtext(0, 0, s) = e.name;
    readLadder(s);
    iel(s) = e.element;
}

} // namespace redoxtest

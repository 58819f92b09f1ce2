// The context help texts and their drawing. A help text is a list of help
// lines; each line is drawn for the plot types it names, one below the
// other, with raised and lowered fragments placed by measured widths, so that
// the help reads the same through any drawing target.
#pragma once

#include <QSizeF>
#include <QString>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"

namespace help {

// How far a fragment sits from its line's baseline.
enum class Shift {
    None,
    Sub,    // 0.25 text height below (subscript)
    Sup,    // 0.25 text height above (superscript)
    Num,    // 0.5 text height above (numerator)
    Den,    // 0.5 text height below (denominator)
    DenSup, // 0.3 text height below (a superscript inside a denominator)
    Low,    // 0.2 line step below (rate-constant subscripts)
};

enum Style { Plain, Bold, Italic };

// A further fragment of a line, or a fraction bar.
struct Fragment {
    QString text;
    QString measure;    // x = margin + width(measure) unless placed otherwise
    double at = -1;     // >= 0: x = at (a fixed column)
    bool fromK = false; // x = 325 + width("K")
    Shift shift = Shift::None;
    bool slanted = false; // drawn and measured in italic
    bool bar = false;     // a line from margin + width(text) to margin + width(measure)

    Fragment fromK325() const
    {
        Fragment p = *this;
        p.fromK = true;
        return p;
    }
    Fragment at325() const
    {
        Fragment p = *this;
        p.at = 325;
        return p;
    }
    Fragment italic() const
    {
        Fragment p = *this;
        p.slanted = true;
        return p;
    }
};

// A range of plot types lo to hi; one type converts to a range of one.
struct Span {
    Span(int t) : lo(t), hi(t) {}
    Span(int from, int to) : lo(from), hi(to) {}
    int lo, hi;
};

struct HelpLine {
    std::vector<Span> types; // empty: every plot type of its text
    double advance;          // line steps before the line
    double margin;           // x of the first fragment
    Style style;
    QString first;
    std::vector<Fragment> fragments;

    bool drawnFor(Module1::Integer itype) const;
};

// The four texts in drawing order.
std::vector<HelpLine> acidText();          // plot types 1 to 10
std::vector<HelpLine> metalText();         // 11 to 19
std::vector<HelpLine> precipitationText(); // 23 and 24
std::vector<HelpLine> electroText();       // 31 to 40

// What the help window does for a plot type.
enum class Action { Blank, Draw, Close };
Action actionFor(Module1::Integer itype);
// The text of a plot type; empty when it has none.
std::vector<HelpLine> textFor(Module1::Integer itype);

// The line step: the text height plus one, truncated to whole pixels.
double lineStep(Graphics& g);

// Draws the help of a plot type in g's current size and colour, the first
// baseline at top + step; returns the position of the last line drawn in
// line steps (0 when nothing is drawn).
double drawHelp(Graphics& g, Module1::Integer itype, double top = 16);

// The right and bottom edges of everything drawHelp draws for itype with
// top 16, measured through g (text boxes include their descent).
QSizeF helpExtent(Graphics& g, Module1::Integer itype);

// Every plot type that has a help text.
std::vector<Module1::Integer> typesWithText();

} // namespace help

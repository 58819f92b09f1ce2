// The help texts, line by line: for each line the plot types that draw it
// (empty: every type of the text), its advance in line steps, its margin,
// its style, its first fragment and the further fragments (see helptext.h). The
// tables are built at each call because three lines hold the degree sign
// of the model, which start-up sets.
#include "windows/help/helptext.h"

#include "model/module1.h"

namespace help {

using namespace Qt::StringLiterals;

namespace {
// The plot types lo to hi.
Span R(int lo, int hi)
{
    // Lets a range sit among single types in a line's list: {R(3, 6), 9, 10} draws for 3, 4, 5, 6,
    // 9 and 10.
    return {lo, hi};
}
// The base of every builder: at stays −1 and fromK false, so the fragment lands at margin +
// width(measure) unless at325 or fromK325 changes that.
Fragment shifted(Shift shift, const QString& text, const QString& measure)
{
    Fragment p;
    p.text = text;
    p.measure = measure;
    p.shift = shift;
    return p;
}
// With the default empty measure the fragment sits at the margin; the tables pair it with at325
// for the K column.
Fragment plain(const QString& t, const QString& m = {})
{
    return shifted(Shift::None, t, m);
}
// sub("a", "K") on a line beginning "K   are…" puts "a" just after the K, 0.25 text height lower;
// the spaces in the first text leave room for it.
Fragment sub(const QString& t, const QString& m = {})
{
    return shifted(Shift::Sub, t, m);
}
// Raised 0.25 text height; the measure is the line's text up to where the superscript begins.
Fragment sup(const QString& t, const QString& m = {})
{
    return shifted(Shift::Sup, t, m);
}
// Raised 0.5 text height; together with bar and den it builds a stacked fraction, so the measure
// has no default.
Fragment num(const QString& t, const QString& m)
{
    return shifted(Shift::Num, t, m);
}
// Lowered 0.5 text height under the bar.
Fragment den(const QString& t, const QString& m)
{
    return shifted(Shift::Den, t, m);
}
// At +0.3 text height it sits 0.2 text height above the denominator's baseline, marking a charge
// or power inside the denominator.
Fragment denSup(const QString& t, const QString& m)
{
    return shifted(Shift::DenSup, t, m);
}
// Lowered by 0.2 of the line step rather than the text height, for the rate-constant subscripts of
// k.
Fragment low(const QString& t, const QString& m)
{
    return shifted(Shift::Low, t, m);
}
// A fraction bar from margin + width(from) to margin + width(to).
Fragment bar(const QString& from, const QString& to)
{
    // The from string goes into text, which drawLine measures as the bar's start; the to string is
    // measured as its end, and no text is printed.
    Fragment p = shifted(Shift::None, from, to);
    p.bar = true;
    return p;
}

} // namespace

// clang-format off
std::vector<HelpLine> acidText()
{
    // Fifty lines. The first eighteen have empty type lists and margin 100, so every acid type
    // draws the constants and their reactions. Equation lines lay out fragment by fragment: each
    // measure is the text before it, with the raised or lowered characters written inline. So
    // plain("+ A", "…HA = H+ ") measures past the raised "+" and a space. "or" lines advance 0.75
    // and section breaks 1.5. For type 5, the lines with empty lists, {R(3, 6), 9, 10}, {5, 6} and
    // {1, 5, 7} are drawn.
    return {
    // 1
    {{}, 1, 100, Plain, u"K   are the equilibrium constants for acid dissociations"_s, {sub(u"a"_s, u"K"_s)}},
    // 2
    {{}, 1, 100, Plain, u"                   HA = H"_s, {sup(u"+"_s, u"                   HA = H"_s), plain(u"+ A"_s, u"                   HA = H+ "_s), sup(u"-"_s, u"                   HA = H+ + A"_s), plain(u"K"_s).at325(), sub(u"a1"_s).fromK325()}},
    // 3
    {{}, 0.75, 100, Plain, u"or"_s, {}},
    // 4
    {{}, 0.75, 100, Plain, u"                   H"_s, {sub(u"2"_s, u"                   H"_s), plain(u"A = H"_s, u"                   H2"_s), sup(u"+"_s, u"                   H2A = H"_s), plain(u"+ HA"_s, u"                   H2A = H+ "_s), sup(u"-"_s, u"                   H2A = H+ + HA"_s), plain(u"K"_s).at325(), sub(u"a1"_s).fromK325()}},
    // 5
    {{}, 1, 100, Plain, u"                   HA"_s, {sup(u"-"_s, u"                   HA"_s), plain(u"= H"_s, u"                   HA- "_s), sup(u"+"_s, u"                   HA- = H"_s), plain(u"+ A"_s, u"                   HA- = H+ "_s), sup(u"-2"_s, u"                   HA- = H+ + A"_s), plain(u"K"_s).at325(), sub(u"a2"_s).fromK325()}},
    // 6
    {{}, 0.75, 100, Plain, u"or"_s, {}},
    // 7
    {{}, 0.75, 100, Plain, u"                   H"_s, {sub(u"3"_s, u"                   H"_s), plain(u"A = H"_s, u"                   H3"_s), sup(u"+"_s, u"                   H3A = H"_s), plain(u"+ H"_s, u"                   H3A = H+ "_s), sub(u"2"_s, u"                   H3A = H+ + H"_s), plain(u"A"_s, u"                   H3A = H+ + H2"_s), sup(u"-"_s, u"                   H3A = H+ + H2A"_s), plain(u"K"_s).at325(), sub(u"a1"_s).fromK325()}},
    // 8
    {{}, 1, 100, Plain, u"                   H"_s, {sub(u"2"_s, u"                   H"_s), plain(u"A"_s, u"                   H2"_s), sup(u"-"_s, u"                   H2A"_s), plain(u"= H"_s, u"                   H2A- "_s), sup(u"+"_s, u"                   H2A- = H"_s), plain(u"+ HA"_s, u"                   H2A- = H+ "_s), sup(u"-2"_s, u"                   H2A- = H+ + HA"_s), plain(u"K"_s).at325(), sub(u"a2"_s).fromK325()}},
    // 9
    {{}, 1, 100, Plain, u"                   HA"_s, {sup(u"-2"_s, u"                   HA"_s), plain(u"= H"_s, u"                   HA-2 "_s), sup(u"+"_s, u"                   HA-2 = H"_s), plain(u"+ A"_s, u"                   HA-2 = H+ "_s), sup(u"-3"_s, u"                   HA-2 = H+ + A"_s), plain(u"K"_s).at325(), sub(u"a3"_s).fromK325()}},
    // 10
    {{}, 0.75, 100, Plain, u"or"_s, {}},
    // 11
    {{}, 0.75, 100, Plain, u"                   H"_s, {sub(u"4"_s, u"                   H"_s), plain(u"A = H"_s, u"                   H4"_s), sup(u"+"_s, u"                   H4A = H"_s), plain(u"+ H"_s, u"                   H4A = H+ "_s), sub(u"3"_s, u"                   H4A = H+ + H"_s), plain(u"A"_s, u"                   H4A = H+ + H3"_s), sup(u"-"_s, u"                   H4A = H+ + H3A"_s), plain(u"K"_s).at325(), sub(u"a1"_s).fromK325()}},
    // 12
    {{}, 1, 100, Plain, u"                   H"_s, {sub(u"3"_s, u"                   H"_s), plain(u"A"_s, u"                   H3"_s), sup(u"-"_s, u"                   H3A"_s), plain(u"= H"_s, u"                   H3A- "_s), sup(u"+"_s, u"                   H3A- = H"_s), plain(u"+ H"_s, u"                   H3A- = H+ "_s), sub(u"2"_s, u"                   H3A- = H+ + H"_s), plain(u"A"_s, u"                   H3A- = H+ + H2"_s), sup(u"-2"_s, u"                   H3A- = H+ + H2A"_s), plain(u"K"_s).at325(), sub(u"a2"_s).fromK325()}},
    // 13
    {{}, 1, 100, Plain, u"                   H"_s, {sub(u"2"_s, u"                   H"_s), plain(u"A"_s, u"                   H2"_s), sup(u"-2"_s, u"                   H2A"_s), plain(u"= H"_s, u"                   H2A-2 "_s), sup(u"+"_s, u"                   H2A-2 = H"_s), plain(u"+ H"_s, u"                   H2A-2 = H+ "_s), plain(u"A"_s, u"                   H2A-2 = H+ + H"_s), sup(u"-3"_s, u"                   H2A-2 = H+ + HA"_s), plain(u"K"_s).at325(), sub(u"a3"_s).fromK325()}},
    // 14
    {{}, 1, 100, Plain, u"                   HA"_s, {sup(u"-3"_s, u"                   HA"_s), plain(u"= H"_s, u"                   HA-3 "_s), sup(u"+"_s, u"                   HA-3 = H"_s), plain(u"+ A"_s, u"                   HA-3 = H+ "_s), sup(u"-4"_s, u"                   HA-3 = H+ + A"_s), plain(u"K"_s).at325(), sub(u"a4"_s).fromK325()}},
    // 15
    {{}, 0.75, 100, Plain, u"etc."_s, {}},
    // 16
    {{}, 1.5, 100, Plain, u"K    is the autoionization equilibrium constant for water"_s, {sub(u"w"_s, u"K"_s)}},
    // 17
    {{}, 1, 100, Plain, u"                   H"_s, {sub(u"2"_s, u"                   H"_s), plain(u"O = H"_s, u"                   H2"_s), sup(u"+"_s, u"                   H2O = H"_s), plain(u"+ OH"_s, u"                   H2O = H+ "_s), sup(u"-"_s, u"                   H2O = H+ + OH"_s), plain(u"K"_s).at325(), sub(u"w"_s).fromK325()}},
    // 18
    {{}, 1.5, 100, Plain, u"Uncheck Log K to enter values in scientific notation."_s, {}},
    // 19
    {{2, 6, 8}, 1.5, 50, Plain, u"Total acid is the moles/liter for the mass balance equation."_s, {}},
    // 20
    {{3, 4, 10}, 1.5, 50, Plain, u"Analyte is the moles/liter in the flask and titrant is the moles/liter "_s, {}},
    // 21
    {{3, 4, 10}, 1, 50, Plain, u"in the buret. Use the radio buttons to select whether the buret "_s, {}},
    // 22
    {{3, 4, 10}, 1, 50, Plain, u"contains a strong acid or a strong base."_s, {}},
    // 23
    {{R(3, 6), 9, 10}, 1.5, 50, Plain, u"The charge on the fully protonated species is needed for the"_s, {}},
    // 24
    {{R(3, 6), 9, 10}, 1, 50, Plain, u"charge balance equation. The spectator ion charge is needed"_s, {}},
    // 25
    {{R(3, 6), 9, 10}, 1, 50, Plain, u"to identify the starting species."_s, {}},
    // 26
    {{5, 6}, 1.5, 50, Italic, u"The pH of the solution will be calculated."_s, {}},
    // 27
    {{7, 8}, 1.5, 50, Plain, u"The charge on the fully protonated species is needed for the"_s, {}},
    // 28
    {{7, 8}, 1, 50, Plain, u"charge balance equation."_s, {}},
    // 29
    {{7, 8}, 1.5, 50, Italic, u"The fraction of each species at the chosen pH will be calculated."_s, {}},
    // 30
    {{1, 5, 7}, 1.5, 50, Italic, u"The plotted lines will show the relative amount of each species as"_s, {}},
    // 31
    {{1, 5, 7}, 1, 50, Italic, u"a function of pH. The more protonated species occur at the left"_s, {}},
    // 32
    {{1, 5, 7}, 1, 50, Italic, u"and the less protonated species occur at the right."_s, {}},
    // 33
    {{2, 6, 8}, 1.5, 50, Italic, u"The plotted lines will show log(concentration) of each species as"_s, {}},
    // 34
    {{2, 6, 8}, 1, 50, Italic, u"a function of pH. The more protonated species occur at the left"_s, {}},
    // 35
    {{2, 6, 8}, 1, 50, Italic, u"and the less protonated species occur at the right."_s, {}},
    // 36
    {{3, 4, 9, 10}, 1.5, 50, Italic, u"The plotted lines will show the pH of the solution as a"_s, {}},
    // 37
    {{3, 4, 9, 10}, 1, 50, Italic, u"function of the number of equivalents of analyte titrated."_s, {}},
    // 38
    {{3, 4, 9, 10}, 1, 50, Italic, u"Click on mL to instead show mL titrant added on the x-axis."_s, {}},
    // 39
    {{4}, 1.5, 50, Italic, u"The plotted lines will also show the relative amount of each"_s, {}},
    // 40
    {{4}, 1, 50, Italic, u"species during the titration."_s, {}},
    // 41
    {{10}, 1.5, 50, Italic, u"The plotted lines will also show the pH of the solutions as a"_s, {}},
    // 42
    {{10}, 1, 50, Italic, u"function of the log(concentration) of each species."_s, {}},
    // 43
    {{}, 1.5, 50, Bold, u"Example will supply some typical values."_s, {}},
    // 44
    {{}, 1.5, 50, Plain, u"Click on   to modify the concentrations in equilibria due to ionic"_s, {plain(u"f"_s, u"Click on "_s).italic()}},
    // 45
    {{}, 1, 50, Plain, u"strength effects. This program does not solve for ionic strength"_s, {}},
    // 46
    {{}, 1, 50, Plain, u"but if you supply an ionic strength value the equilibrium constants"_s, {}},
    // 47
    {{}, 1, 50, Plain, u"will be modified for that ionic strength by using the Davies"_s, {}},
    // 48
    {{}, 1, 50, Plain, u"activity corrections,  . See menu/Definitions/Ionic strength."_s, {plain(u"f"_s, u"activity corrections, "_s).italic()}},
    // 49
    {{}, 1.5, 50, Plain, u"Click on Plot buffer capacity to show resistance to pH change when"_s, {}},
    // 50
    {{}, 1, 50, Plain, u"acids or bases are added. See menu/Definitions/Buffer capacity."_s, {}},
    };
}

// Forty-one lines for the metal types 11 to 19, built at each call like the other texts.
std::vector<HelpLine> metalText()
{
    // The first eight lines, with empty type lists and margin 100, give the stepwise formation
    // reactions. Each K sits at the 325 column with its f1 to f6 subscript after it, and the
    // raised and lowered digits are placed by measuring the text before them. The rest use margin
    // 50 and are chosen by type: type 13 draws the {13, 14, 19} lines and the R(13, 18) lines,
    // plus every line with an empty list, such as the bold Example line.
    return {
    // 1
    {{}, 1, 100, Plain, u"K   are the metal ligand equilibrium formation constants"_s, {sub(u"f"_s, u"K"_s)}},
    // 2
    {{}, 1, 100, Plain, u"                   M"_s, {plain(u"+ L = ML"_s, u"                   ML2 "_s), plain(u"K"_s).at325(), sub(u"f1"_s).fromK325()}},
    // 3
    {{}, 1, 100, Plain, u"                   ML"_s, {plain(u"+ L = ML"_s, u"                   ML2 "_s), sub(u"2"_s, u"                   ML2 + L = ML"_s), plain(u"K"_s).at325(), sub(u"f2"_s).fromK325()}},
    // 4
    {{}, 1, 100, Plain, u"                   ML"_s, {sub(u"2"_s, u"                   ML"_s), plain(u"+ L = ML"_s, u"                   ML2 "_s), sub(u"3"_s, u"                   ML2 + L = ML"_s), plain(u"K"_s).at325(), sub(u"f3"_s).fromK325()}},
    // 5
    {{}, 1, 100, Plain, u"                   ML"_s, {sub(u"3"_s, u"                   ML"_s), plain(u"+ L = ML"_s, u"                   ML3 "_s), sub(u"4"_s, u"                   ML3 + L = ML"_s), plain(u"K"_s).at325(), sub(u"f4"_s).fromK325()}},
    // 6
    {{}, 1, 100, Plain, u"                   ML"_s, {sub(u"4"_s, u"                   ML"_s), plain(u"+ L = ML"_s, u"                   ML4 "_s), sub(u"5"_s, u"                   ML4 + L = ML"_s), plain(u"K"_s).at325(), sub(u"f5"_s).fromK325()}},
    // 7
    {{}, 1, 100, Plain, u"                   ML"_s, {sub(u"5"_s, u"                   ML"_s), plain(u"+ L = ML"_s, u"                   ML5 "_s), sub(u"6"_s, u"                   ML5 + L = ML"_s), plain(u"K"_s).at325(), sub(u"f6"_s).fromK325()}},
    // 8
    {{}, 1.5, 100, Plain, u"Uncheck Log K to enter values in scientific notation."_s, {}},
    // 9
    {{12, 18}, 1.5, 50, Plain, u"Total metal is the moles/liter for the mass balance equation."_s, {}},
    // 10
    {{13, 14, 19}, 1.5, 50, Plain, u"Initial metal is the moles/liter in the flask and ligand titrant"_s, {}},
    // 11
    {{13, 14, 19}, 1, 50, Plain, u"is the moles/liter in the buret. "_s, {}},
    // 12
    {{15, 16}, 1.5, 50, Plain, u"Total metal and total ligand are the moles/liter for the"_s, {}},
    // 13
    {{15, 16}, 1, 50, Plain, u"mass balance equations."_s, {}},
    // 14
    {{15, 16}, 1.5, 50, Italic, u"The pL of the solution will be calculated."_s, {}},
    // 15
    {{17, 18}, 1.5, 50, Italic, u"The fraction of each species at the chosen pL will be calculated."_s, {}},
    // 16
    {{11, 15, 17}, 1.5, 50, Italic, u"The plotted lines will show the relative amount of each species as"_s, {}},
    // 17
    {{11, 15, 17}, 1, 50, Italic, u"a function of pL. The species with more ligands occur at the left"_s, {}},
    // 18
    {{11, 15, 17}, 1, 50, Italic, u"and the species with less ligands occur at the right."_s, {}},
    // 19
    {{12, 16, 18}, 1.5, 50, Italic, u"The plotted lines will show log(concentration) of each species as"_s, {}},
    // 20
    {{12, 16, 18}, 1, 50, Italic, u"a function of pL. The species with more ligands occur at the left"_s, {}},
    // 21
    {{12, 16, 18}, 1, 50, Italic, u"and the species with less ligands occur at the right."_s, {}},
    // 22
    {{13, 14, 19}, 1.5, 50, Italic, u"The plotted lines will show the pM of the solution as a"_s, {}},
    // 23
    {{13, 14, 19}, 1, 50, Italic, u"function of the number of equivalents of added ligand."_s, {}},
    // 24
    {{13, 14, 19}, 1, 50, Italic, u"Click on mL to instead show mL titrant added on the x-axis."_s, {}},
    // 25
    {{14}, 1.5, 50, Italic, u"The plotted lines will also show the relative amount of each"_s, {}},
    // 26
    {{14}, 1, 50, Italic, u"species during the titration."_s, {}},
    // 27
    {{19}, 1.5, 50, Italic, u"The plotted lines will also show the pL of the solutions as a"_s, {}},
    // 28
    {{19}, 1, 50, Italic, u"function of the log(concentration) of each species."_s, {}},
    // 29
    {{}, 1.5, 50, Bold, u"Example will supply some typical values."_s, {}},
    // 30
    {{11, 12}, 1.5, 50, Plain, u"The simplest case assumes no other ligand is present."_s, {}},
    // 31
    {{11, 12}, 1, 50, Plain, u"Use the CALC button if this assumption is not true."_s, {}},
    // 32
    {{R(13, 18)}, 1.5, 50, Plain, u"The simplest case assumes that the pH is high enough that"_s, {}},
    // 33
    {{R(13, 18)}, 1, 50, Plain, u"protonation of the ligand does not occur (fraction of free ligand"_s, {}},
    // 34
    {{R(13, 18)}, 1, 50, Plain, u"fully deprotonated = 1) and that the base form of the buffer"_s, {}},
    // 35
    {{R(13, 18)}, 1, 50, Plain, u"does not act as a ligand (buffer formation function = 1)."_s, {}},
    // 36
    {{R(13, 18)}, 1, 50, Plain, u"Use the CALC buttons if these assumptions are not true."_s, {}},
    // 37
    {{}, 1.5, 50, Plain, u"Click on   to modify the concentrations in equilibria due to ionic"_s, {plain(u"f"_s, u"Click on "_s).italic()}},
    // 38
    {{}, 1, 50, Plain, u"strength effects. This program does not solve for ionic strength"_s, {}},
    // 39
    {{}, 1, 50, Plain, u"but if you supply an ionic strength value the equilibrium constants"_s, {}},
    // 40
    {{}, 1, 50, Plain, u"will be modified for that ionic strength by using the Davies"_s, {}},
    // 41
    {{}, 1, 50, Plain, u"activity corrections,  . See menu/Definitions/Ionic strength."_s, {plain(u"f"_s, u"activity corrections, "_s).italic()}},
    };
}

// Eight lines for types 23 and 24; every line has an empty type list and margin 100, so both types
// draw the same text.
std::vector<HelpLine> precipitationText()
{
    // The first text of the PbCl2 equation line leaves blank runs where the charges, subscript and
    // powers go. Each fragment's measure is the line up to that point with those blanks kept, so
    // "+2" after "Pb" lands in the gap before "+ 2 Cl".
    return {
    // 1
    {{}, 1, 100, Plain, u"K   are the equilibrium constants for solids dissolving."_s, {sub(u"s"_s, u"K"_s)}},
    // 2
    {{}, 1.5, 100, Plain, u"PbCl    is an example:"_s, {sub(u"2"_s, u"PbCl"_s)}},
    // 3
    {{}, 1.5, 100, Plain, u"PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]"_s, {sub(u"2"_s, u"PbCl"_s), sup(u"+2"_s, u"PbCl  (s) = Pb"_s), sup(u"-"_s, u"PbCl  (s) = Pb     + 2 Cl"_s), sub(u"s"_s, u"PbCl  (s) = Pb     + 2 Cl      so K"_s), sup(u"+2"_s, u"PbCl  (s) = Pb     + 2 Cl      so K   = [Pb"_s), sup(u"-"_s, u"PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl"_s), sup(u"2"_s, u"PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]"_s)}},
    // 4
    {{}, 1.5, 100, Plain, u"Uncheck Log K to enter values in scientific notation."_s, {}},
    // 5
    {{}, 1.5, 100, Plain, u"The analyte is in the flask and the titrant is in the buret."_s, {}},
    // 6
    {{}, 1.5, 100, Italic, u"The plotted lines will show the pAnalyte and/or pTitrant of the"_s, {}},
    // 7
    {{}, 1, 100, Italic, u"solution as a function of the fraction that has been titrated."_s, {}},
    // 8
    {{}, 1, 100, Italic, u"Click on mL to instead show mL titrant added on the x-axis."_s, {}},
    };
}

// Seventy-four lines for types 31 to 40; the degree sign from the model enters three of them.
std::vector<HelpLine> electroText()
{
    // Lines carry margin 100 for the general part and 40 for the type-specific part. Advances of 2
    // and 2.5 leave room above the fraction line and between sections. In the Nernst line,
    // num("RT") and den("nF") both start at width("E = E  -  ") and the bar runs to width("E = E
    // - RT "), stacking RT over nF. denSup then places "+" and "y" inside the denominators [O][H
    // ]. Type 36 draws the scan and rate-constant lines, with k subscripts lowered by 0.2 line
    // step.
    return {
    // 1
    {{}, 1, 100, Plain, u"E   are the standard reduction potentials with e"_s, {sup(u"o"_s, u"E"_s), sup(u"-"_s, u"Eo are the standard reduction potentials with e"_s), plain(u"on the left."_s, u"Eo are the standard reduction potentials with e- "_s)}},
    // 2
    {{}, 1.5, 100, Plain, u"O + y H   + n e   = R + z H  O"_s, {sup(u"+"_s, u"O + y H"_s), sup(u"-"_s, u"O + y H   + n e"_s), sub(u"2"_s, u"O + y H   + n e   = R + z H"_s)}},
    // 3
    {{}, 2, 100, Plain, u"E = E   -      ln "_s, {sup(u"o"_s, u"E = E"_s), num(u"RT"_s, u"E = E  -  "_s).italic(), bar(u"E = E  -  "_s, u"E = E  - RT "_s), den(u"nF"_s, u"E = E  -  "_s).italic(), num(u"[R]"_s, u"E = E   -      ln     "_s), bar(u"E = E   -      ln "_s, u"E = E   -      ln [O][H+]y"_s), den(u"[O][H  ]"_s, u"E = E   -      ln "_s), denSup(u"+"_s, u"E = E   -      ln [O][H"_s), denSup(u"y"_s, u"E = E   -      ln [O][H  ]"_s).italic(), plain(u"= E   -"_s, u"E = E   -      ln [O][H+]y "_s), sup(u"o"_s, u"E = E   -      ln [O][H  ]y = E"_s), num(u"0.05916"_s, u"E = E   -      ln [O][H+]y = E   - "_s), bar(u"E = E   -      ln [O][H  ]y = E   - "_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916"_s), den(u"n"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05"_s).italic(), plain(u"log"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 "_s), num(u"[R]"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 log    "_s), bar(u"E = E   -      ln [O][H  ]y = E   - 0.05916 log "_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H+]y"_s), den(u"[O][H  ]"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 log "_s), denSup(u"+"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H"_s), denSup(u"y"_s, u"E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H  ]"_s).italic()}},
    // 4
    {{31, 32, 35, 37, 38}, 2.5, 40, Plain, u"List species from lowest to highest oxidation state."_s, {}},
    // 5
    {{31, 32, 35, 37, 38}, 1, 40, Plain, u"Names will then add to the reaction equations."_s, {}},
    // 6
    {{31, 32, 35, 37, 38}, 1, 40, Plain, u"Fill in the coefficients and the voltages."_s, {}},
    // 7
    {{31, 32, 35, 37, 38}, 1, 40, Plain, u"If H   or H  O is on wrong side, use a negative coefficient."_s, {sup(u"+"_s, u"If H"_s), sub(u"2"_s, u"If H   or H"_s)}},
    // 8
    {{31, 32, 35, 37, 38}, 1.5, 40, Plain, u"pH is a constant from added strong acid, strong base or buffer."_s, {}},
    // 9
    {{32, 38}, 1.5, 40, Plain, u"Moles/liter is the total for the mass balance equation."_s, {}},
    // 10
    {{33, 34, 40}, 2.5, 40, Plain, u"For the reductant being oxidized,"_s, {}},
    // 11
    {{33, 34, 40}, 1, 40, Plain, u"list species from lowest to highest oxidation state."_s, {}},
    // 12
    {{33, 34, 40}, 1.5, 40, Plain, u"For the oxidant being reduced,"_s, {}},
    // 13
    {{33, 34, 40}, 1, 40, Plain, u"list species from highest to lowest oxidation state."_s, {}},
    // 14
    {{33, 34, 40}, 1.5, 40, Plain, u"Names will then add to the reaction equations."_s, {}},
    // 15
    {{33, 34, 40}, 1, 40, Plain, u"Fill in the coefficients and the voltages."_s, {}},
    // 16
    {{33, 34, 40}, 1, 40, Plain, u"If H   or H  O is on wrong side, use a negative coefficient."_s, {sup(u"+"_s, u"If H"_s), sub(u"2"_s, u"If H   or H"_s)}},
    // 17
    {{33, 34, 40}, 1.5, 40, Plain, u"pH is a constant from added strong acid, strong base or buffer."_s, {}},
    // 18
    {{33, 34, 40}, 1.5, 40, Plain, u"Special note for Cr"_s, {sub(u"2"_s, u"Special note for Cr"_s), plain(u"O"_s, u"Special note for Cr2"_s), sub(u"7"_s, u"Special note for Cr2O"_s), sup(u"-2"_s, u"Special note for Cr2O7"_s), plain(u", dichromate:"_s, u"Special note for Cr2O7-2"_s)}},
    // 19
    {{33, 34, 40}, 1, 40, Plain, u"Double the molarity and use Cr"_s, {sup(u"+6"_s, u"Double the molarity and use Cr"_s), plain(u" + 3e"_s, u"Double the molarity and use Cr+6"_s), sup(u"-"_s, u"Double the molarity and use Cr+6 + 3e"_s), plain(u" + 7H"_s, u"Double the molarity and use Cr+6 + 3e-"_s), sup(u"+"_s, u"Double the molarity and use Cr+6 + 3e- + 7H"_s), plain(u" = Cr"_s, u"Double the molarity and use Cr+6 + 3e- + 7H+"_s), sup(u"+3"_s, u"Double the molarity and use Cr+6 + 3e- + 7H+ = Cr"_s), plain(u" + 3.5 H"_s, u"Double the molarity and use Cr+6 + 3e- + 7H+ = Cr+3"_s), sub(u"2"_s, u"Double the molarity and use Cr+6 + 3e- + 7H+ = Cr+3 + 3.5 H"_s), plain(u"O."_s, u"Double the molarity and use Cr+6 + 3e- + 7H+ = Cr+3 + 3.5 H2"_s)}},
    // 20
    {{33, 34, 40}, 1.5, 40, Plain, u"Special note for I"_s, {sub(u"2"_s, u"Special note for I"_s), plain(u", iodine:"_s, u"Special note for I2"_s)}},
    // 21
    {{33, 34, 40}, 1, 40, Plain, u"Double the molarity and use I"_s, {sup(u"0"_s, u"Double the molarity and use I"_s), plain(u" + e"_s, u"Double the molarity and use I0"_s), sup(u"-"_s, u"Double the molarity and use I0 + e"_s), plain(u" = I"_s, u"Double the molarity and use I0 + e-"_s), sup(u"-"_s, u"Double the molarity and use I0 + e- = I"_s), plain(u"."_s, u"Double the molarity and use I0 + e- = I-"_s)}},
    // 22
    {{35}, 1.5, 40, Italic, u"The plotted points will show the relative free energies of"_s, {}},
    // 23
    {{35}, 1, 40, Italic, u"each species. The most stable state is the lowest."_s, {}},
    // 24
    {{35}, 1.5, 40, Italic, u"The slope of the line connecting any two points is E"_s + Module1::symbol_degree + u" for"_s, {}},
    // 25
    {{35}, 1, 40, Italic, u"the half reaction involving those species."_s, {}},
    // 26
    {{35}, 1.5, 40, Plain, u"The more reduced species occur at the left and the more"_s, {}},
    // 27
    {{35}, 1, 40, Plain, u"oxidized species occur at the right."_s, {}},
    // 28
    {{35}, 1.5, 40, Plain, u"It is often useful to overlay two plots with different pH to"_s, {}},
    // 29
    {{35}, 1, 40, Plain, u"see changes in relative stabilities between acid and base."_s, {}},
    // 30
    {{36}, 2.5, 40, Plain, u"The voltage is varied according to the scan settings. "_s, {}},
    // 31
    {{36}, 1, 40, Bold, u"The initial or rest potential should be a voltage where the initial"_s, {}},
    // 32
    {{36}, 1, 40, Bold, u" species is the primary one based on the distribution diagram. "_s, {}},
    // 33
    {{36}, 1, 40, Plain, u"The voltage will go from the initial value to one extreme and"_s, {}},
    // 34
    {{36}, 1, 40, Plain, u"then the other extreme and then return to the initial value."_s, {}},
    // 35
    {{36}, 1, 40, Plain, u"If you start at one end, the scan direction is irrelevant."_s, {}},
    // 36
    {{36}, 1.5, 40, Italic, u"The current depends on the Nernst equation and the rate constants."_s, {}},
    // 37
    {{36}, 1.5, 40, Plain, u"In the IUPAC convention, potentials become more positive"_s, {}},
    // 38
    {{36}, 1, 40, Plain, u"along the x-axis and oxidation current is positive along the y-axis."_s, {}},
    // 39
    {{36}, 1, 40, Plain, u"In the polarographic convention, potentials become more negative"_s, {}},
    // 40
    {{36}, 1, 40, Plain, u"along the (positive) x-axis and reduction currents are positive along y."_s, {}},
    // 41
    {{36}, 1, 40, Plain, u"(The difference means the graph is rotated 180"_s + Module1::symbol_degree + u" to change conventions.)"_s, {}},
    // 42
    {{36}, 1.5, 40, Plain, u"Normally you plot i(V), but you can select V(t) to graph the voltage as a"_s, {}},
    // 43
    {{36}, 1, 40, Plain, u"function of time, or C(x) to graph chemical concentrations as a function "_s, {}},
    // 44
    {{36}, 1, 40, Plain, u"of distance from the electrode. Far from the electrode the concentrations"_s, {}},
    // 45
    {{36}, 1, 40, Plain, u"will match that of the bulk solution. In the ideal case the redox product"_s, {}},
    // 46
    {{36}, 1, 40, Plain, u"will still be near the electrode so the return scan will have the same peak "_s, {}},
    // 47
    {{36}, 1, 40, Plain, u"height as the forward scan. E"_s + Module1::symbol_degree + u" is halfway between the two peaks."_s, {}},
    // 48
    {{36}, 1.5, 40, Plain, u"k   is the electron transfer rate. Change by factors of ten to see an effect."_s, {low(u"e"_s, u"k"_s)}},
    // 49
    {{36}, 1, 40, Plain, u"k   is the first-order rate of chemical decomposition with half-life (ln 2)/k  ."_s, {low(u"c"_s, u"k"_s), low(u"c"_s, u"k   is the first-order rate of chemical decomposition with half-life (ln 2)/k"_s)}},
    // 50
    {{36}, 1, 40, Plain, u"Non-zero values mean the redox product is not chemically stable. The "_s, {}},
    // 51
    {{36}, 1, 40, Plain, u"effect of the rate constants on the graphs will depend on the voltage scan"_s, {}},
    // 52
    {{36}, 1, 40, Plain, u"rate. Faster scans make the rate of electron transfer, k  , more important. "_s, {low(u"e"_s, u"rate. Faster scans make the rate of electron transfer, k"_s)}},
    // 53
    {{36}, 1, 40, Plain, u"Slower scans make the chemical decomposition rate, k  , more important."_s, {low(u"c"_s, u"Slower scans make the chemical decomposition rate, k"_s)}},
    // 54
    {{37, 38}, 1.5, 40, Italic, u"The fraction of each species at the chosen voltage will be calculated."_s, {}},
    // 55
    {{31, 37}, 1.5, 40, Italic, u"The plotted lines will show the relative amount of each solution species"_s, {}},
    // 56
    {{31, 37}, 1, 40, Italic, u"as a function of the voltage. The more reduced species occur at the left"_s, {}},
    // 57
    {{31, 37}, 1, 40, Italic, u"and the more oxidized species occur at the right."_s, {}},
    // 58
    {{32, 38}, 1.5, 40, Italic, u"The plotted lines will show log(concentration) of each species as"_s, {}},
    // 59
    {{32, 38}, 1, 40, Italic, u"a function of the voltage. The log(concentration) for a solid is zero. "_s, {}},
    // 60
    {{32, 38}, 1, 40, Italic, u"The more reduced species occur at the left and the more oxidized "_s, {}},
    // 61
    {{32, 38}, 1, 40, Italic, u"species occur at the right."_s, {}},
    // 62
    {{33, 34, 40}, 1.5, 40, Italic, u"The plotted lines will show the voltage of the solution versus the "_s, {}},
    // 63
    {{33, 34, 40}, 1, 40, Italic, u"specified reference electrode as a function of the fraction titrated."_s, {}},
    // 64
    {{33, 34, 40}, 1, 40, Italic, u"Click on mL and specify the molarity of the solutions to instead"_s, {}},
    // 65
    {{33, 34, 40}, 1, 40, Italic, u"show mL titrant added on the x-axis."_s, {}},
    // 66
    {{34}, 1.5, 40, Italic, u"The plotted lines will also show the relative amount of each"_s, {}},
    // 67
    {{34}, 1, 40, Italic, u"species during the titration."_s, {}},
    // 68
    {{39}, 2.5, 40, Plain, u"Name the element and the species to be plotted. The order"_s, {}},
    // 69
    {{39}, 1, 40, Plain, u"does not matter. Names will appear in the reaction equations."_s, {}},
    // 70
    {{39}, 1.5, 40, Plain, u"Fill in the reaction coefficients. Use negative coefficients if a"_s, {}},
    // 71
    {{39}, 1, 40, Plain, u"species belongs on the other side of the chemical equation."_s, {}},
    // 72
    {{39}, 1.5, 40, Plain, u"Fill in the voltages for the standard reduction reaction."_s, {}},
    // 73
    {{39}, 1.5, 40, Italic, u"The plotted areas show the primary species at that voltage and pH."_s, {}},
    // 74
    {{}, 1.5, 40, Bold, u"Example will supply some typical values."_s, {}},
    };
}

// clang-format on

} // namespace help

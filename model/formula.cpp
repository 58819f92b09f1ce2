#include "model/formula.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include <QSet>

#include "model/numtext.h"
#include "model/typed.h"
#include "platform/seams.h"

namespace Module1 {

Integer cpos(const String& text, const String& set, Integer start)
{
    const Integer from = std::max<Integer>(start, 1);
    for (QChar c : set) {
        for (Integer k = from; k <= text.size(); ++k)
            if (text[k - 1] == c)
                return k;
    }
    return 0;
}

namespace {

// The symbols of the elements, 1 to 118.
constexpr const char* kElements[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
    "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se",
    "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb",
    "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er",
    "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At",
    "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No",
    "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

bool isElement(const QString& symbol)
{
    // Asked for every formula measured or drawn: a hash, not a walk of the table.
    static const QSet<QString> elements = [] {
        QSet<QString> set;
        for (const char* e : kElements)
            set.insert(QString::fromLatin1(e));
        return set;
    }();
    return symbol.size() <= 2 && elements.contains(symbol);
}

bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The element a symbol typed in lower case names ("cu" Cu, "fe" Fe); empty
// for none. The elements past fermium, made an atom at a time, have no ions
// a chemist writes in water: "no" and "nh" are N O and N H ("no3-",
// "nh4+"), not nobelium and nihonium.
QString lowerCaseElement(const QString& symbol)
{
    constexpr int kFermium = 100;
    if (symbol.isEmpty() || symbol.size() > 2 || !std::all_of(symbol.begin(), symbol.end(), isLower))
        return {};
    const QString title = symbol.left(1).toUpper() + symbol.mid(1);
    for (int z = 1; z <= kFermium; ++z)
        if (title == QLatin1String(kElements[z - 1]))
            return title;
    return {};
}

// The groups chemists write by their usual abbreviations, and deuterium: a
// formula may hold them as it holds atoms ("NMe4+", "BPh4-", "ND4+").
bool isGroup(const QString& symbol)
{
    for (const char* group : {"Me", "Et", "Pr", "Bu", "Ph", "Ac", "R", "D"})
        if (symbol == QLatin1String(group))
            return true;
    return false;
}

// Whether letters split into symbols of elements or groups, each read with
// a capital first ("mno" Mn O, "nme" N Me; "edta" does not).
bool splitsIntoSymbols(const QString& letters)
{
    // reach[k]: the first k letters split.
    std::vector<char> reach(static_cast<std::size_t>(letters.size()) + 1, 0);
    reach[0] = 1;
    for (qsizetype k = 0; k < letters.size(); ++k) {
        if (!reach[static_cast<std::size_t>(k)])
            continue;
        for (qsizetype length = 1; length <= 2 && k + length <= letters.size(); ++length) {
            const QString symbol = letters.mid(k, 1).toUpper() + letters.mid(k + 1, length - 1).toLower();
            if (isElement(symbol) || isGroup(symbol))
                reach[static_cast<std::size_t>(k + length)] = 1;
        }
    }
    return reach.back() != 0;
}

// Whether a bracket before c may open a charge ("Ca(2+)", "Fe(+3)"). Asked
// for every bracket: a letter, which opens most, is told by one comparison.
bool opensCharge(QChar c)
{
    return c <= u'9' && (c >= u'0' || c == u'+' || c == u'-');
}

// A state written in brackets after a species: it names no atoms. Asked
// for each bracket of a formula read: inline, as a part of that reading.
inline bool isState(const QString& inside)
{
    for (const char* state : {"s", "l", "g", "aq", "c", "cr"})
        if (inside.compare(QLatin1String(state), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An oxidation state written in brackets after a symbol ("Fe(III)",
// "V(IV)", "S(-II)", "Fe(0)"): a name of the species, like a state, not a
// group of atoms.
bool isOxidationState(QString inside)
{
    if (inside.startsWith(u'+') || inside.startsWith(u'-'))
        inside = inside.mid(1);
    if (inside == u"0")
        return true;
    for (const char* roman : {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"})
        if (inside.compare(QLatin1String(roman), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The longest bracket that names no atoms, brackets included: "(-VIII)".
constexpr Integer kNameBracket = 7;

// A million atoms of one element in one formula are no chemistry: the
// text is then no formula (nested groups multiply their counts).
constexpr double kAtomBound = 1e6;

// Adds atoms of an element to the group held by atoms[from..]; false where
// the element's atoms reach the bound.
bool addAtoms(std::vector<ElementCount>& atoms, std::size_t from, const QString& symbol, double count)
{
    for (std::size_t k = from; k < atoms.size(); ++k)
        if (atoms[k].symbol == symbol) {
            atoms[k].count += count;
            return atoms[k].count < kAtomBound;
        }
    atoms.push_back({symbol, count});
    return count < kAtomBound;
}

// The ions of one element whose count is written where a lone symbol's
// charge would stand: trihalides, azide, superoxide, ozonide and the
// hydrogen molecular ions. "Cr6+" is one chromium atom, "I3-" three iodine.
struct CountedIon {
    const char* symbol;
    int count;
    int sign;
};
constexpr CountedIon kCountedIons[] = {{"I", 3, -1}, {"Br", 3, -1}, {"Cl", 3, -1}, {"N", 3, -1},
                                       {"O", 2, -1}, {"O", 3, -1},  {"H", 2, 1},   {"H", 3, 1}};

bool countedIon(const QString& symbol, int count, int sign)
{
    return std::any_of(std::begin(kCountedIons), std::end(kCountedIons), [&](const CountedIon& ion) {
        return symbol == QLatin1String(ion.symbol) && count == ion.count && sign == ion.sign;
    });
}

// The number the digits formula[from..to) write, 0 for none, held to the
// charges the tables take.
Integer digitsValue(const String& formula, qsizetype from, qsizetype to)
{
    double n = 0;
    for (qsizetype k = from; k < to && n < kChargeBound; ++k)
        n = 10 * n + formula[k].digitValue();
    return static_cast<Integer>(std::min(n, kChargeBound));
}

// The charge of a formula and where it begins (from 0; -1 when it has
// none). The sign is the first "+", else the first "-":
// - a number after it is the charge ("Fe+3", "SO4-2", "Hg2+2");
// - so are repeated signs ("Ba++", "Fe+++"), the digits before them counts
//   ("Hg2++": two mercury atoms);
// - a caret before the sign, or before the digits just before it, begins
//   the charge ("Ca^2+", "SO4^2-", "VO2^+");
// - digits just before the sign after a closing square bracket are the
//   charge ("[Fe(CN)6]4-");
// - of two or more digits just before the sign after an atom or a bracket
//   the last is the charge ("SO42-", "Hg22+", but not a 0: "C60-");
// - a single one after a lone symbol is its charge ("Fe3+", "Cr6+",
//   "[Cu2+]"), unless it counts the atoms of an ion of one element ("I3-",
//   "O2-") or is 0;
// - else the digits are counts ("NO3-", "NH4+", "Fe(OH)2+") and the sign
//   alone is the charge.
struct ChargeReading {
    qsizetype begin = -1;
    Integer charge = 0;
};

// Whether the bracket opened at `open` names the species' oxidation state
// ("(-II)" in "S(-II)").
bool namesState(const String& formula, qsizetype open)
{
    // Only a short bracket can be a name: look no further.
    for (qsizetype close = open + 1; close < formula.size() && close < open + kNameBracket; ++close)
        if (formula[close] == u')')
            return isOxidationState(formula.mid(open + 1, close - open - 1));
    return false;
}

// Where the bracket of an oxidation state that names the species begins
// ("S(-II)": 1); -1 where there is none.
qsizetype namedStateAt(const String& formula)
{
    for (qsizetype open = formula.indexOf(u'('); open >= 0; open = formula.indexOf(u'(', open + 1))
        if (namesState(formula, open))
            return open;
    return -1;
}

// The charge's sign: the first "+", else the first "-", that does not
// open an oxidation state naming the species ("S(-II)" has none).
qsizetype chargeSign(const String& formula)
{
    for (const QChar sign : {u'+', u'-'})
        for (qsizetype k = formula.indexOf(sign); k >= 0; k = formula.indexOf(sign, k + 1))
            if (k == 0 || formula[k - 1] != u'(' || !namesState(formula, k - 1))
                return k;
    return -1;
}

// The text with each group of isGroup ("NMe4" -> "NH4") or, read in any
// letter case, each run of letters that splits into symbols ("mno4" ->
// "H4") written as one atom, so that it is a formula where the text is one
// with them; a bracket naming a state stays. Empty where a run is none.
QString groupsAsAtoms(const String& text, bool anyCase)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'(') {
            // Only a short bracket can be a name: look no further.
            qsizetype close = i + 1;
            while (close < text.size() && close < i + kNameBracket && text[close] != u')')
                ++close;
            if (close < text.size() && close < i + kNameBracket && text[close] == u')') {
                const QString inside = text.mid(i + 1, close - i - 1);
                if (isState(inside) || isOxidationState(inside)) {
                    out += text.mid(i, close - i + 1);
                    i = close + 1;
                    continue;
                }
            }
        }
        if (!isUpper(c) && !(anyCase && isLower(c))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isLower(text[end]))
            ++end;
        const QString run = text.mid(i, end - i);
        if (!anyCase && isElement(run))
            out += run;
        else if (anyCase ? splitsIntoSymbols(run) : isGroup(run))
            out += u'H';
        else
            return {};
        i = end;
    }
    return out;
}

// Whether text is a name of no formula ("EDTA", "Ox", "edta"): no formula
// as written, nor with the groups chemists abbreviate, nor, when it is all
// in lower case, in any letter case. A name with capitals is read in its
// own case: "NTA", "Sal" would read as N Ta, S Al.
bool noFormulaName(const String& text)
{
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    const auto formula = [](const QString& t) { return !t.isEmpty() && !formulaAtoms(t).empty(); };
    if (formula(text) || formula(groupsAsAtoms(text, false)))
        return false;
    return text != text.toLower() || !formula(groupsAsAtoms(text, true));
}

// Whether formula[from..] ends the name: blanks, and a state in brackets
// ("", " ", "(aq)", " (s)").
bool endsTheName(const String& formula, qsizetype from)
{
    const QString rest = formula.mid(from).trimmed();
    return rest.isEmpty() || (rest.startsWith(u'(') && rest.endsWith(u')') && isState(rest.mid(1, rest.size() - 2)));
}

ChargeReading readCharge(const String& formula)
{
    const qsizetype at = chargeSign(formula);
    if (at < 0)
        return {};
    const Integer a = static_cast<Integer>(at) + 1;
    const QChar signChar = formula[at];
    const Integer sign = signChar == u'+' ? 1 : -1;
    const qsizetype caret = at > 0 && formula[at - 1] == u'^' ? at - 1 : at;
    qsizetype run = 1;
    while (at + run < formula.size() && formula[at + run] == signChar)
        ++run;
    if (run >= 2)
        return {caret, sign * static_cast<Integer>(std::min<double>(static_cast<double>(run), kChargeBound))};
    const double v = val(formula.mid(a));
    if (v > 0) {
        // In brackets of their own, the charge begins at the bracket
        // ("Fe(+3)", as "Ca(2+)").
        qsizetype end = at + 1;
        while (end < formula.size() && isDigit(formula[end]))
            ++end;
        const bool bracketed = caret == at && at > 0 && formula[at - 1] == u'(' && end > at + 1 &&
                               end < formula.size() && formula[end] == u')';
        return {bracketed ? at - 1 : caret,
                static_cast<Integer>(static_cast<double>(sign) * std::min(v, kChargeBound))};
    }
    if (caret < at)
        return {caret, sign};
    qsizetype from = at;
    while (from > 0 && isDigit(formula[from - 1]))
        --from;
    if (from == at || from == 0)
        return {at, sign};
    const QChar before = formula[from - 1];
    const Integer number = digitsValue(formula, from, at);
    if (before == u'^' || before == u']')
        return {before == u'^' ? from - 1 : from, number > 0 ? sign * number : sign};
    // Written apart: after a blank, the digits and the sign ending the
    // name, or followed by its state only ("Ca 2+", "SO4 2-", "Fe 3+(aq)"),
    // or in brackets of their own ("Ca(2+)").
    const bool apart = before == u' ' && endsTheName(formula, at + 1);
    const bool bracketed = before == u'(' && at + 1 < formula.size() && formula[at + 1] == u')';
    if ((apart || bracketed) && number > 0)
        return {from - 1, sign * number};
    if (!before.isLetter() && before != u')')
        return {at, sign};
    const Integer digit = formula[at - 1].digitValue();
    if (at - from >= 2 && digit != 0)
        return {at - 1, sign * digit};
    if (at - from == 1 && digit != 0) {
        qsizetype start = 0;
        while (start < from && (formula[start] == u' ' || formula[start] == u'(' || formula[start] == u'['))
            ++start;
        const QString symbol = formula.mid(start, from - start);
        const QString element = isElement(symbol) ? symbol : lowerCaseElement(symbol);
        if (!element.isEmpty() && !countedIon(element, static_cast<int>(digit), static_cast<int>(sign)))
            return {at - 1, sign * digit};
    }
    // After a name that is no formula the digits are no count: "EDTA4-".
    if (before.isLetter() && number > 0 && noFormulaName(formula.left(from)))
        return {from, sign * number};
    return {at, sign};
}

} // namespace

Integer formulacharge(const String& formula)
{
    return readCharge(formula).charge;
}

Integer chargeStart(const String& formula)
{
    return static_cast<Integer>(readCharge(formula).begin) + 1;
}

String formulaStem(const String& formula)
{
    // A blank before the charge or the state is no part of the name
    // ("Mg (2+)", "NO3 -": Mg, NO3).
    const auto cut = [&](qsizetype end) {
        while (end > 0 && formula[end - 1] == u' ')
            --end;
        return formula.left(end);
    };
    const Integer at = chargeStart(formula);
    if (at > 0)
        return cut(at - 1);
    if (const qsizetype named = namedStateAt(formula); named > 0)
        return cut(named);
    const qsizetype blank = formula.indexOf(u' ');
    return blank < 0 ? formula : formula.left(blank);
}

std::vector<ElementCount> formulaAtoms(const String& formula)
{
    // The atoms of the formula and of each open bracket, outermost first:
    // a bracket's group holds atoms[start..], each element once.
    std::vector<ElementCount> atoms;
    struct Open {
        std::size_t start;
        QChar closer;
    };
    std::vector<Open> open;
    const auto groupStart = [&] { return open.empty() ? std::size_t{0} : open.back().start; };
    const Integer size = formula.size();
    Integer i = 0;
    // A count after a symbol or a bracket: 1 when none is written. A count
    // of many digits is no chemistry: the text is then no formula. Digits
    // that end in the charge as the formula is read (readCharge: "SO42-",
    // "Fe3+", "[Fe(CN)6]4-") count only up to it. The charge is read once,
    // where digits meet a sign or a caret (-2: not yet).
    qsizetype charge = -2;
    const auto chargeBegin = [&] {
        if (charge == -2)
            charge = readCharge(formula).begin;
        return charge;
    };
    const auto count = [&](double& n) {
        const Integer from = i;
        Integer end = i;
        while (end < size && isDigit(formula[end]))
            ++end;
        i = end;
        n = 1;
        if (end == from)
            return true;
        if (end - from > 4)
            return false;
        Integer last = end;
        if (end < size && (formula[end] == u'+' || formula[end] == u'-' || formula[end] == u'^')) {
            const qsizetype at = chargeBegin();
            if (at >= from && at < end)
                last = at;
        }
        n = 0;
        for (Integer k = from; k < last; ++k)
            n = 10 * n + formula[k].digitValue();
        if (last == from)
            n = 1;
        return n > 0;
    };
    while (i < size) {
        const QChar c = formula[i];
        if (c == u'+' || c == u'-')
            break; // the charge
        if (c == u'^') {
            if (chargeBegin() != i)
                return {};
            break; // the charge, after its caret
        }
        // A charge written apart begins at a blank or a bracket ("Ca 2+",
        // "Ca(2+)", "Fe(+3)").
        if ((c == u' ' || (c == u'(' && i + 1 < size && opensCharge(formula[i + 1]))) && chargeBegin() == i)
            break;
        if (c == u' ') {
            ++i;
        } else if (isUpper(c)) {
            Integer end = i + 1;
            while (end < size && isLower(formula[end]))
                ++end;
            const QString symbol = formula.mid(i, end - i);
            if (!isElement(symbol))
                return {};
            i = end;
            double n = 1;
            if (!count(n) || !addAtoms(atoms, groupStart(), symbol, n))
                return {};
        } else if (c == u'(' || c == u'[') {
            const QChar closer = c == u'(' ? u')' : u']';
            // Only a short bracket can be a name: look no further, so that
            // deep nesting is read in one pass.
            Integer close = -1;
            for (Integer k = i + 1; k < size && k < i + kNameBracket; ++k)
                if (formula[k] == closer) {
                    close = k;
                    break;
                }
            if (close > i) {
                const QString inside = formula.mid(i + 1, close - i - 1);
                if (isState(inside) || isOxidationState(inside)) {
                    i = close + 1;
                    continue;
                }
            }
            open.push_back({atoms.size(), closer});
            ++i;
        } else if (!open.empty() && c == open.back().closer) {
            ++i;
            double n = 1;
            if (!count(n))
                return {};
            // The group's atoms, times its count, join the enclosing group:
            // added to an element it holds, else kept in place after it.
            const std::size_t start = open.back().start;
            open.pop_back();
            const std::size_t outer = groupStart();
            std::size_t kept = start;
            for (std::size_t k = start; k < atoms.size(); ++k) {
                ElementCount e = atoms[k];
                e.count *= n;
                if (e.count >= kAtomBound)
                    return {};
                const auto held = std::find_if(atoms.begin() + static_cast<std::ptrdiff_t>(outer),
                                               atoms.begin() + static_cast<std::ptrdiff_t>(start),
                                               [&](const ElementCount& a) { return a.symbol == e.symbol; });
                if (held == atoms.begin() + static_cast<std::ptrdiff_t>(start)) {
                    atoms[kept++] = e;
                } else if ((held->count += e.count) >= kAtomBound) {
                    return {};
                }
            }
            atoms.resize(kept);
        } else {
            return {};
        }
    }
    if (!open.empty())
        return {};
    return atoms;
}

namespace {
bool signOrDigit(QChar c)
{
    return c == u'+' || c == u'-' || (c >= u'0' && c <= u'9');
}

// A word as drawn: the caret that begins its charge marks the charge and
// draws nothing ("Ca^2+" is Ca with 2+ raised).
QString withoutChargeCaret(const QString& word)
{
    if (!word.contains(u'^'))
        return word;
    const Integer at = chargeStart(word);
    if (at > 0 && word[at - 1] == u'^')
        return word.left(at - 1) + word.mid(at);
    return word;
}
} // namespace

void subscript(Graphics& g, const String& typed, Single x, Single y)
{
    // Each character is placed by the width of the text before it: a name of
    // thousands of characters would take seconds to lay out.
    const String text = platform::elideLongText(typed);
    const double xd = x;
    const double yd = y;
    if (text.startsWith(u':')) {
        g.drawText(text.mid(1), xd, yd);
        return;
    }
    const double shift = 0.25 * g.textHeight();
    QString laid;
    const QStringList words = text.split(u' ');
    // A charge written apart ("Ca 2+") is a word of its own, raised whole.
    const qsizetype apart = words.size() > 1 ? readCharge(text).begin : -1;
    const qsizetype chargeWord = apart >= 0 && text[apart] == u' ' ? apart + 1 : -1;
    qsizetype offset = 0;
    for (QString w : words) {
        const bool raisedWhole = offset == chargeWord;
        offset += w.size() + 1;
        const bool decimal = w.contains(u'.') && !w.contains(u'+') && !w.contains(u'-');
        if (decimal) {
            g.drawText(w, xd + g.textWidth(laid), yd);
        } else if (w.startsWith(u'\\')) {
            // A backslash that begins a word turns its formatting off and
            // draws nothing; any other backslash is a character of the word.
            w = w.mid(1);
            g.drawText(w, xd + g.textWidth(laid), yd);
        } else {
            // Where the charge begins, read before its caret goes ("O^2-"
            // is oxide; "O2-" would be superoxide).
            const Integer o = raisedWhole ? 1 : chargeStart(w);
            w = withoutChargeCaret(w);
            // An oxidation state naming the species stays on the baseline.
            const qsizetype named = w.contains(u'(') ? namedStateAt(w) : -1;
            const qsizetype namedEnd = named < 0 ? -1 : w.indexOf(u')', named);
            for (Integer j = 1; j <= w.size(); ++j) {
                const QChar c = w[j - 1];
                const double cx = xd + g.textWidth(laid + w.left(j - 1));
                double cy = yd;
                if (signOrDigit(c) && !(j - 1 > named && j - 1 < namedEnd))
                    cy = (o == 0 || j < o) ? yd + shift : yd - shift;
                // A character of two UTF-16 units (an emoji) is drawn whole:
                // each half alone draws as a box.
                if (platform::insidePair(w, j)) {
                    g.drawText(w.mid(j - 1, 2), cx, cy);
                    ++j;
                    continue;
                }
                g.drawText(QString(c), cx, cy);
            }
        }
        laid += w + u' ';
    }
}

namespace {

// The text subscript lays out, without the marks that draw nothing.
QString drawnText(const String& text)
{
    if (text.startsWith(u':'))
        return text.mid(1);
    if (!text.contains(u'\\') && !text.contains(u'^'))
        return text;
    QStringList words = text.split(u' ');
    for (QString& w : words) {
        if (w.contains(u'.') && !w.contains(u'+') && !w.contains(u'-'))
            continue;
        w = w.startsWith(u'\\') ? w.mid(1) : withoutChargeCaret(w);
    }
    return words.join(u' ');
}

double widthAsDrawn(Graphics& g, const String& elided)
{
    return g.textWidth(drawnText(elided));
}

// The middle of text left out, by whole words, the most that fits: a word
// at each end and as many more as fit, one at a time at the end that has
// fewer. Empty when even the first and the last word do not fit.
String wordsElided(const String& text, const std::function<bool(const String&)>& fits)
{
    const QString mark = text.startsWith(u':') ? QStringLiteral(":") : QString();
    const QStringList words = text.mid(mark.size()).split(u' ');
    const auto joined = [&](qsizetype head, qsizetype tail) {
        return mark + QStringList(words.mid(0, head)).join(u' ') + u' ' + QChar(0x2026) + u' ' +
               QStringList(words.mid(words.size() - tail)).join(u' ');
    };
    if (words.size() < 3 || !fits(joined(1, 1)))
        return {};
    qsizetype head = 1, tail = 1;
    for (bool grown = true; grown && head + tail < words.size() - 1;) {
        grown = false;
        for (const bool atHead : {tail >= head, tail < head}) {
            const qsizetype h = head + (atHead ? 1 : 0), t = tail + (atHead ? 0 : 1);
            if (fits(joined(h, t))) {
                head = h;
                tail = t;
                grown = true;
                break;
            }
        }
    }
    return joined(head, tail);
}

// The middle of text left out until it is drawn within room, and short
// enough that subscript draws it as it is (one ellipsis): by whole words,
// else by characters.
String elideMiddle(Graphics& g, const String& text, double room)
{
    const qsizetype longest = platform::elideLongText(text).size();
    const auto fits = [&](const String& t) { return t.size() <= longest && widthAsDrawn(g, t) <= room; };
    if (String byWords = wordsElided(text, fits); !byWords.isEmpty())
        return byWords;
    const QString mark = text.startsWith(u':') ? QStringLiteral(":") : QString();
    const QString body = text.mid(mark.size());
    // A character of two UTF-16 units at either cut is left out whole.
    const auto cut = [&](qsizetype kept) {
        qsizetype tail = kept / 2;
        qsizetype head = kept - tail;
        if (platform::insidePair(body, head))
            --head;
        if (platform::insidePair(body, body.size() - tail))
            --tail;
        return mark + body.left(head) + QChar(0x2026) + body.right(tail);
    };
    qsizetype lo = 0, hi = body.size() - 1;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(cut(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return cut(lo);
}

// A text no longer than subscript draws whole (platform::elideLongText):
// by whole words where it can, else as a message line is cut.
String shortEnough(const String& text)
{
    const String message = platform::elideLongText(text);
    if (message.size() == text.size())
        return text;
    const auto fits = [&](const String& t) { return t.size() <= message.size(); };
    const String byWords = wordsElided(text, fits);
    return byWords.isEmpty() ? message : byWords;
}

} // namespace

double formulaWidth(Graphics& g, const String& text)
{
    return widthAsDrawn(g, platform::elideLongText(text));
}

FittedFormula fitFormula(Graphics& g, const String& typed, double room, double smallest)
{
    const double size = g.textSize();
    const String text = shortEnough(typed);
    FittedFormula fitted{text, size, widthAsDrawn(g, text)};
    if (fitted.width <= room || text.size() < 2)
        return fitted;
    double s = size;
    while (fitted.width > room && s - 1 >= smallest) {
        g.setTextSize(--s);
        fitted = {text, s, widthAsDrawn(g, text)};
    }
    if (fitted.width > room) {
        // From the text as typed: a text shortened already would lose its
        // middle twice.
        fitted.text = elideMiddle(g, typed, room);
        fitted.width = widthAsDrawn(g, fitted.text);
    }
    g.setTextSize(size);
    return fitted;
}

namespace {

void row(Graphics& g, const QString& prefix, const QString& stem, const QString& number, double y)
{
    constexpr double left = 15;
    subscript(g, prefix + stem.left(1), left, static_cast<Single>(y));
    subscript(g, stem.mid(1, 1), static_cast<Single>(left + g.textWidth(prefix + stem.left(1))),
              static_cast<Single>(y + 3));
    subscript(g, stem.mid(2) + number, static_cast<Single>(left + g.textWidth(prefix + stem.left(2))),
              static_cast<Single>(y));
}

} // namespace

void label(Graphics& g, const String& name, Integer count, const String& name2, Integer n, Integer logflag)
{
    const QString prefix = logflag == 1 ? QStringLiteral("Log ") : QString();
    constexpr double pitch = 35;
    const double h = static_cast<double>(static_cast<Integer>(g.textHeight()));
    auto baseline = [&](Integer k) { return h + pitch * static_cast<double>(k); };

    if (count == 1) {
        g.setBold(true);
        if (!name.isEmpty())
            row(g, prefix, name, QString(), baseline(1));
        g.setBold(false);
    } else {
        for (Integer i = 1; i <= count; ++i)
            row(g, prefix, name, QString::number(i), baseline(i));
    }
    if (n == 1) {
        g.setBold(true);
        row(g, prefix, name2, QString(), baseline(count + 1));
        g.setBold(false);
    } else {
        for (Integer j = 1; j <= n; ++j)
            row(g, prefix, name2, QString::number(j), baseline(count + j));
    }
}

} // namespace Module1

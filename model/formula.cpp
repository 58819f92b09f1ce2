#include "model/formula.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

Integer formulacharge(const String& formula)
{
    const Integer a = cpos(formula, QStringLiteral("+-"), 1);
    if (a < 1)
        return 0;
    const Integer sign = formula[a - 1] == u'+' ? 1 : -1;
    const double v = val(formula.mid(a));
    if (v > 0)
        return static_cast<Integer>(static_cast<double>(sign) * std::min(v, kChargeBound));
    return sign;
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
    return std::any_of(std::begin(kElements), std::end(kElements),
                       [&](const char* e) { return symbol == QLatin1String(e); });
}

bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A state written in brackets after a species: it names no atoms.
bool isState(const QString& inside)
{
    for (const char* state : {"s", "l", "g", "aq", "c", "cr"})
        if (inside.compare(QLatin1String(state), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void addAtoms(std::vector<ElementCount>& to, const QString& symbol, double count)
{
    for (ElementCount& e : to)
        if (e.symbol == symbol) {
            e.count += count;
            return;
        }
    to.push_back({symbol, count});
}

} // namespace

std::vector<ElementCount> formulaAtoms(const String& formula)
{
    // One list of atoms per open bracket; the outermost is the formula's.
    std::vector<std::vector<ElementCount>> open(1);
    std::vector<QChar> closers;
    const Integer size = formula.size();
    Integer i = 0;
    // A count after a symbol or a bracket: 1 when none is written. A count
    // of many digits is no chemistry: the text is then no formula.
    const auto count = [&](double& n) {
        const Integer from = i;
        n = 0;
        while (i < size && isDigit(formula[i]))
            n = 10 * n + formula[i++].digitValue();
        if (i - from > 4)
            return false;
        if (i == from)
            n = 1;
        return n > 0;
    };
    while (i < size) {
        const QChar c = formula[i];
        if (c == u'+' || c == u'-')
            break; // the charge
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
            if (!count(n))
                return {};
            addAtoms(open.back(), symbol, n);
        } else if (c == u'(' || c == u'[') {
            const QChar closer = c == u'(' ? u')' : u']';
            const Integer close = formula.indexOf(closer, i + 1);
            if (close > i && isState(formula.mid(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            open.emplace_back();
            closers.push_back(closer);
            ++i;
        } else if (!closers.empty() && c == closers.back()) {
            ++i;
            double n = 1;
            if (!count(n))
                return {};
            const std::vector<ElementCount> group = std::move(open.back());
            open.pop_back();
            closers.pop_back();
            for (const ElementCount& e : group)
                addAtoms(open.back(), e.symbol, n * e.count);
        } else {
            return {};
        }
    }
    if (!closers.empty())
        return {};
    return open.front();
}

namespace {
bool signOrDigit(QChar c) { return c == u'+' || c == u'-' || (c >= u'0' && c <= u'9'); }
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
    for (QString w : words) {
        const bool decimal = w.contains(u'.') && !w.contains(u'+') && !w.contains(u'-');
        if (decimal) {
            g.drawText(w, xd + g.textWidth(laid), yd);
        } else if (w.contains(u'\\')) {
            w = w.mid(1);
            g.drawText(w, xd + g.textWidth(laid), yd);
        } else {
            const Integer o = cpos(w, QStringLiteral("+-"), 1);
            for (Integer j = 1; j <= w.size(); ++j) {
                const QChar c = w[j - 1];
                const double cx = xd + g.textWidth(laid + w.left(j - 1));
                double cy = yd;
                if (signOrDigit(c))
                    cy = (o == 0 || j < o) ? yd + shift : yd - shift;
                g.drawText(QString(c), cx, cy);
            }
        }
        laid += w + u' ';
    }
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

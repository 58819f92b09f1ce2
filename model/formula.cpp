#include "model/formula.h"

#include <algorithm>
#include <functional>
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
bool signOrDigit(QChar c)
{
    return c == u'+' || c == u'-' || (c >= u'0' && c <= u'9');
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

// The text subscript lays out, without the marks that draw nothing.
QString drawnText(const String& text)
{
    if (text.startsWith(u':'))
        return text.mid(1);
    QStringList words = text.split(u' ');
    for (QString& w : words)
        if (w.contains(u'\\') && !(w.contains(u'.') && !w.contains(u'+') && !w.contains(u'-')))
            w = w.mid(1);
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

// The middle of text left out until it is drawn within room: by whole
// words, else by characters.
String elideMiddle(Graphics& g, const String& text, double room)
{
    const auto fits = [&](const String& t) { return widthAsDrawn(g, t) <= room; };
    if (String byWords = wordsElided(text, fits); !byWords.isEmpty())
        return byWords;
    const QString mark = text.startsWith(u':') ? QStringLiteral(":") : QString();
    const QString body = text.mid(mark.size());
    const auto cut = [&](qsizetype kept) {
        const qsizetype tail = kept / 2;
        return mark + body.left(kept - tail) + QChar(0x2026) + body.right(tail);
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
        fitted.text = elideMiddle(g, text, room);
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

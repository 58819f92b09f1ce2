#include "model/formula.h"

#include <algorithm>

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

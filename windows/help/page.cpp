#include "windows/help/page.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "model/formula.h"
#include "platform/paintergraphics.h"

namespace help {

namespace {

constexpr double kLeft = 40;
constexpr double kRight = MarkupPage::kWidth - 40;
constexpr double kBody = 22;
constexpr double kHeading = 34;
constexpr double kSubheading = 26;
constexpr double kEquation = 24;
constexpr double kTable = 20;
constexpr double kNote = 18;
const QColor kInk(1, 1, 1);
const QColor kRule(150, 150, 150);
const QColor kShade(236, 240, 246);

// Fractions are laid out within fractions at most this deep; deeper text,
// and a brace that opens no fraction, is drawn as it stands. Each level is
// one call deeper, so this bounds the stack whatever the text.
constexpr int kMostNesting = 8;

// The first line (from 1) whose braces do not close or nest deeper than
// fractions may; 0 when every line is well formed.
qsizetype malformedLine(const QStringList& lines)
{
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].trimmed().startsWith(u'%'))
            continue;
        int depth = 0;
        for (QChar c : lines[n]) {
            if (c == u'{' && ++depth > kMostNesting)
                return n + 1;
            if (c == u'}' && --depth < 0)
                return n + 1;
        }
        if (depth != 0)
            return n + 1;
    }
    return 0;
}

// The characters a word shows, without its markup.
QString shown(const QString& w)
{
    if (w.startsWith(u'\\') || w.startsWith(u':'))
        return w.mid(1);
    if (isNumber(w))
        return w;
    QString s = w;
    s.remove(u'_');
    s.remove(u'^');
    return s;
}

// A lone operator ("+", "=", "-") is drawn on the line, not as a charge.
bool isOperator(const QString& w)
{
    return !w.isEmpty() && std::all_of(w.begin(), w.end(),
                                       [](QChar c) { return QStringLiteral("+-=/\u2212\u00D7\u00B7").contains(c); });
}

// The first "_" or "^" of w at or after from, or w's length.
qsizetype nextMark(const QString& w, qsizetype from)
{
    while (from < w.size() && w[from] != u'_' && w[from] != u'^')
        ++from;
    return from;
}

// A word in one pass from left to right: each "_" lowers the text after it
// up to a "^" (raised to the end of the word) or a closing bracket (back on
// the line, where the next "_" or "^" may follow). No recursion and no copy
// of the rest of the word per part: a word of any length is laid out in
// time linear in its length.
void drawWord(Graphics& g, const QString& w, double x, double y)
{
    if (w.startsWith(u'\\') || w.startsWith(u':')) {
        g.drawText(w.mid(1), x, y);
        return;
    }
    if (isNumber(w) || isOperator(w)) {
        g.drawText(w, x, y);
        return;
    }
    const double h = g.textHeight();
    double at = x;
    qsizetype from = 0;
    for (;;) {
        const qsizetype mark = nextMark(w, from);
        if (mark == w.size()) {
            Module1::subscript(g, w.mid(from), static_cast<float>(at), static_cast<float>(y));
            return;
        }
        // The part on the line before the mark: a number or an operator as
        // it stands, a formula otherwise.
        const QString base = w.mid(from, mark - from);
        if (!base.isEmpty()) {
            if (isNumber(base) || isOperator(base))
                g.drawText(base, at, y);
            else
                Module1::subscript(g, base, static_cast<float>(at), static_cast<float>(y));
        }
        at += g.textWidth(shown(base));
        qsizetype raised = mark + 1;
        if (w[mark] == u'_') {
            // The lowered part ends at a "^" or at a closing bracket, which
            // is back on the line.
            qsizetype stop = mark + 1;
            while (stop < w.size() && w[stop] != u'^' && w[stop] != u']' && w[stop] != u')')
                ++stop;
            const QString lowered = w.mid(mark + 1, stop - mark - 1);
            g.drawText(lowered, at, y + 0.25 * h);
            if (stop == w.size())
                return;
            at += g.textWidth(lowered);
            if (w[stop] != u'^') {
                from = stop;
                continue;
            }
            raised = stop + 1;
        }
        g.drawText(shown(w.mid(raised)), at, y - 0.3 * h);
        return;
    }
}

// Text between double backticks is typed text as the program takes it:
// drawn by Module1::subscript exactly as species names and titles are.
bool isProgramText(const QString& t)
{
    return t.size() >= 4 && t.startsWith(QStringLiteral("``")) && t.endsWith(QStringLiteral("``"));
}

// Measures the reach of a formula from its drawing: every text box (ascent
// over, descent under its own baseline) and every bar.
class ReachProbe final : public MeasuringGraphics {
  public:
    using MeasuringGraphics::MeasuringGraphics;
    void drawLine(double, double y1, double, double y2) override { cover(std::min(y1, y2), std::max(y1, y2)); }
    void drawText(const QString&, double, double y) override
    {
        cover(y - textAscent(), y + textHeight() - textAscent());
    }
    FormulaReach reach() const { return reach_; }

  private:
    void cover(double top, double bottom)
    {
        reach_.up = std::max(reach_.up, -top);
        reach_.down = std::max(reach_.down, bottom);
    }
    FormulaReach reach_;
};

// A fraction's bar reaches this far past the wider of its two parts.
double barOverhang(Graphics& g)
{
    return 0.1 * g.textSize();
}

// An equation: formula runs and {numerator}/{denominator} fractions.
struct Term {
    QString run, num, den;
    bool fraction = false;
};

std::vector<Term> parseEquation(const QString& text)
{
    // The brace closing each opening one (-1: none), found in one pass, so
    // that nested braces are not each scanned to their end again.
    std::vector<qsizetype> closing(static_cast<std::size_t>(text.size()), -1);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'{') {
            open.push_back(i);
        } else if (text[i] == u'}' && !open.empty()) {
            closing[static_cast<std::size_t>(open.back())] = i;
            open.pop_back();
        }
    }
    auto closes = [&](qsizetype i) { return closing[static_cast<std::size_t>(i)]; };
    std::vector<Term> parts;
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype j = text[i] == u'{' ? closes(i) : -1;
        if (j >= 0 && j + 2 < text.size() && text[j + 1] == u'/' && text[j + 2] == u'{') {
            // A denominator never closed runs to the end of the text.
            const qsizetype d = j + 2;
            const qsizetype end = closes(d) >= 0 ? closes(d) : text.size();
            if (!run.isEmpty())
                parts.push_back({run, {}, {}, false});
            run.clear();
            parts.push_back({{}, text.mid(i + 1, j - i - 1), text.mid(d + 1, end - d - 1), true});
            i = end;
            continue;
        }
        run += text[i];
    }
    if (!run.isEmpty())
        parts.push_back({run, {}, {}, false});
    return parts;
}

// Formula text measured once at g's current font: its width, how far it
// reaches above and below its baseline where a fraction needs that, and for
// an equation its terms measured in turn. Drawing places every part from
// these figures, so that a part is measured once for each level of
// fractions it sits in, not again for every fraction above it.
struct Measured {
    enum class Kind { Plain, Typed, Equation } kind = Kind::Plain;
    QString text; // Plain: the formula text; Typed: the text between the backticks
    double width = 0;
    FormulaReach reach; // only where asked for
    // An equation's terms: a run holds one part, a fraction its numerator
    // and its denominator.
    struct Term {
        bool fraction = false;
        std::vector<Measured> parts;
    };
    std::vector<Term> terms;
};

// What a measure is for: the width alone; the drawing (the parts of each
// fraction with their reach) and the width; that and the reach of the
// whole; or the drawing alone, where text without fractions is not measured
// whole (a formula drawn by itself needs only its words' widths).
enum class Measure { Width, Drawing, DrawingAndReach, DrawingAlone };

void drawMeasured(Graphics& g, const Measured& m, double x, double y);

// Width of formula text without fractions: the shown words and the blanks
// between them.
double plainWidth(Graphics& g, const QString& text)
{
    QString laid;
    const QStringList words = text.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i)
        laid += shown(words[i]) + (i + 1 < words.size() ? QStringLiteral(" ") : QString());
    return g.textWidth(laid);
}

// depth: the equations around text.
Measured measure(Graphics& g, const QString& text, int depth, Measure what)
{
    Measured m;
    if (isProgramText(text)) {
        m.kind = Measured::Kind::Typed;
        m.text = text.mid(2, text.size() - 4);
        if (what != Measure::DrawingAlone)
            m.width = Module1::formulaWidth(g, m.text);
    } else if (text.contains(u'{') && depth < kMostNesting) {
        m.kind = Measured::Kind::Equation;
        const Measure parts = what == Measure::Width ? Measure::Width : Measure::DrawingAndReach;
        for (const Term& p : parseEquation(text)) {
            Measured::Term t;
            t.fraction = p.fraction;
            if (p.fraction) {
                t.parts.push_back(measure(g, p.num, depth + 1, parts));
                t.parts.push_back(measure(g, p.den, depth + 1, parts));
                m.width += std::max(t.parts[0].width, t.parts[1].width) + 0.4 * g.textSize() + 2 * barOverhang(g);
            } else {
                t.parts.push_back(measure(g, p.run, depth + 1, what == Measure::Width ? what : Measure::Drawing));
                m.width += t.parts[0].width;
            }
            m.terms.push_back(std::move(t));
        }
    } else {
        m.text = text;
        if (what != Measure::DrawingAlone)
            m.width = plainWidth(g, text);
    }
    if (what == Measure::DrawingAndReach) {
        ReachProbe probe(g);
        drawMeasured(probe, m, 0, 0);
        m.reach = probe.reach();
    }
    return m;
}

// Formula text without fractions, word by word. Each word where the shown
// text before it ends: its width is added word by word (the widths of text
// add up across a blank), never the whole text before it measured again,
// so that a long formula is drawn in time in proportion to its length.
void drawPlain(Graphics& g, const QString& text, double x, double y)
{
    double at = x;
    for (const QString& w : text.split(u' ')) {
        if (!w.isEmpty())
            drawWord(g, w, at, y);
        at += g.textWidth(shown(w) + u' ');
    }
}

void drawMeasured(Graphics& g, const Measured& m, double x, double y)
{
    switch (m.kind) {
    case Measured::Kind::Typed:
        Module1::subscript(g, m.text, static_cast<float>(x), static_cast<float>(y));
        return;
    case Measured::Kind::Plain:
        drawPlain(g, m.text, x, y);
        return;
    case Measured::Kind::Equation:
        break;
    }
    const double h = g.textHeight();
    for (const Measured::Term& t : m.terms) {
        if (!t.fraction) {
            drawMeasured(g, t.parts[0], x, y);
            x += t.parts[0].width;
            continue;
        }
        const Measured& num = t.parts[0];
        const Measured& den = t.parts[1];
        const double pad = 0.2 * g.textSize(), over = barOverhang(g);
        const double w = std::max(num.width, den.width);
        // The parts keep clear of the bar by their own reach, so that a
        // raised power below it or a lowered index above it never touches.
        const double bar = y - 0.3 * h, gap = 0.12 * h;
        drawMeasured(g, num, x + pad + over + (w - num.width) / 2, bar - gap - num.reach.down);
        drawMeasured(g, den, x + pad + over + (w - den.width) / 2, bar + gap + den.reach.up);
        g.drawLine(x + pad, bar, x + pad + w + 2 * over, bar);
        x += w + 2 * over + 2 * pad;
    }
}

// Paragraph words: plain, or formula text between backticks, or a word
// that reads as a formula by itself: a concentration ("[H+]"), a species
// with numbers or a charge ("H2O", "Fe+3"), or one with a lowered or raised
// part ("pK_a", "10^-5"). Brackets before and punctuation after stay plain.
struct Word {
    QString lead, formula, plain;
};

Word splitWord(const QString& w)
{
    if (w.startsWith(u'`')) {
        const qsizetype end = w.indexOf(u'`', 1);
        if (end > 0)
            return {{}, w.mid(1, end - 1), w.mid(end + 1)};
    }
    static const QRegularExpression species(
        QStringLiteral(R"(^(\[.*\]|[A-Z][A-Za-z()]*\d[A-Za-z0-9()]*([-+]\d?)?|[A-Z][A-Za-z0-9()]*[-+]\d?)$)"));
    qsizetype begin = 0, end = w.size();
    while (begin < end && w[begin] == u'(')
        ++begin;
    while (end > begin && QStringLiteral(".,;:)").contains(w[end - 1]))
        --end;
    const QString core = w.mid(begin, end - begin);
    if (core.contains(u'_') || core.contains(u'^') || species.match(core).hasMatch())
        return {w.left(begin), core, w.mid(end)};
    return {{}, {}, w};
}

double wordWidth(Graphics& g, const Word& w)
{
    return g.textWidth(w.lead) + formulaWidth(g, w.formula) + g.textWidth(w.plain);
}

class Layout {
  public:
    Layout(Graphics& g, std::vector<MarkupPage::Op>& ops) : g_(g), ops_(ops) {}

    void heading(const QString& text, double size)
    {
        setFont(size, true, false);
        y_ += (y_ == 0 ? 0.4 : 1.0) * g_.textHeight() + g_.textAscent();
        add({MarkupPage::Op::Text, text, kLeft, y_, 0, 0, size, true, false, kInk});
        y_ += 0.35 * g_.textHeight();
    }

    void paragraph(const QString& text, double left, double size, bool shaded)
    {
        setFont(size, false, false);
        const double lineH = 1.2 * g_.textHeight();
        const double space = g_.textWidth(QStringLiteral(" "));
        std::vector<Word> words;
        std::vector<double> widths;
        for (const QString& raw : text.split(u' ', Qt::SkipEmptyParts)) {
            words.push_back(splitWord(raw));
            widths.push_back(wordWidth(g_, words.back()));
        }
        const size_t n = words.size();
        std::vector<int> lineOf(n, 0);
        double x = left;
        for (size_t i = 0; i < n; ++i) {
            if (x > left && x + widths[i] > kRight) {
                x = left;
                lineOf[i] = lineOf[i - 1] + 1;
            } else if (i > 0) {
                lineOf[i] = lineOf[i - 1];
            }
            x += widths[i] + space;
        }
        // A paragraph does not end on a lone word: the word before it comes
        // down too, when that leaves a word on its own line.
        if (n >= 3 && lineOf[n - 2] < lineOf[n - 1] && lineOf[n - 3] == lineOf[n - 2] &&
            widths[n - 2] + space + widths[n - 1] <= kRight - left)
            lineOf[n - 2] = lineOf[n - 1];
        x = left;
        const double top = y_;
        y_ += 0.3 * g_.textHeight() + g_.textAscent();
        for (size_t i = 0; i < n; ++i) {
            const Word& w = words[i];
            const double width = widths[i];
            if (i > 0 && lineOf[i] != lineOf[i - 1]) {
                x = left;
                y_ += lineH;
            }
            double at = x;
            if (!w.lead.isEmpty()) {
                add({MarkupPage::Op::Text, w.lead, at, y_, 0, 0, size, false, false, kInk});
                at += g_.textWidth(w.lead);
            }
            if (!w.formula.isEmpty()) {
                add({MarkupPage::Op::Formula, w.formula, at, y_, 0, 0, size, false, false, kInk});
                at += formulaWidth(g_, w.formula);
            }
            if (!w.plain.isEmpty())
                add({MarkupPage::Op::Text, w.plain, at, y_, 0, 0, size, false, false, kInk});
            x += width + space;
        }
        y_ += g_.textHeight() - g_.textAscent();
        if (shaded) {
            ops_.insert(ops_.begin() + static_cast<long>(shadeAt_), {MarkupPage::Op::Fill,
                                                                     {},
                                                                     left - 12,
                                                                     top + 4,
                                                                     kRight - left + 24,
                                                                     y_ - top + 2,
                                                                     0,
                                                                     false,
                                                                     false,
                                                                     kShade});
        }
    }

    void equation(const QString& text)
    {
        setFont(kEquation, false, false);
        const double h = g_.textHeight();
        const FormulaReach r = formulaReach(g_, text);
        y_ += 0.55 * h + r.up;
        add({MarkupPage::Op::Formula, text, 90, y_, 0, 0, kEquation, false, false, kInk});
        y_ += r.down - (h - g_.textAscent()) + 0.25 * h;
    }

    void tableRow(const QStringList& cells, bool header) { rows_.push_back({cells, header}); }

    void endTable()
    {
        if (rows_.empty())
            return;
        setFont(kTable, false, false);
        std::vector<double> widths;
        for (const auto& row : rows_) {
            g_.setBold(row.header);
            for (size_t c = 0; c < static_cast<size_t>(row.cells.size()); ++c) {
                if (widths.size() <= c)
                    widths.push_back(0);
                widths[c] = std::max(widths[c], formulaWidth(g_, row.cells[static_cast<qsizetype>(c)]) + 26);
            }
        }
        g_.setBold(false);
        const double rowH = 1.3 * g_.textHeight();
        // Room under the header's rule for the raised charges of the row below.
        const double belowRule = 0.3 * g_.textHeight();
        y_ += 0.4 * g_.textHeight();
        const double left = kLeft + 20;
        double right = left;
        for (double w : widths)
            right += w;
        bool afterHeader = false;
        for (const auto& row : rows_) {
            y_ += rowH + (afterHeader ? belowRule : 0);
            afterHeader = row.header;
            double x = left;
            for (qsizetype c = 0; c < row.cells.size(); ++c) {
                add({MarkupPage::Op::Formula, row.cells[c], x, y_, 0, 0, kTable, row.header, false, kInk});
                x += widths[static_cast<size_t>(c)];
            }
            if (row.header)
                add({MarkupPage::Op::Line,
                     {},
                     left,
                     y_ + 0.35 * rowH,
                     right,
                     y_ + 0.35 * rowH,
                     0,
                     false,
                     false,
                     kRule});
        }
        y_ += 0.5 * rowH;
        rows_.clear();
    }

    void markShade() { shadeAt_ = ops_.size(); }
    void space(double units) { y_ += units; }
    double height() const { return y_ + 30; }

  private:
    struct Row {
        QStringList cells;
        bool header;
    };
    void setFont(double size, bool bold, bool italic)
    {
        g_.setTextSize(size);
        g_.setBold(bold);
        g_.setItalic(italic);
    }
    void add(MarkupPage::Op op) { ops_.push_back(std::move(op)); }

    Graphics& g_;
    std::vector<MarkupPage::Op>& ops_;
    std::vector<Row> rows_;
    double y_ = 0;
    size_t shadeAt_ = 0;
};

} // namespace

// Read in one pass: a sign, ASCII digits with at most one decimal point
// (a digit before or after it), an exponent, closing punctuation, then the
// end of the word or a line feed that ends it. A regular expression tries
// every split of a run of digits between its parts before it gives up on a
// word that is no number, in time that grows with the square of the run.
bool isNumber(const QString& w)
{
    const qsizetype n = w.size() - (w.endsWith(u'\n') ? 1 : 0);
    auto digit = [&](qsizetype i) { return i < n && w[i] >= u'0' && w[i] <= u'9'; };
    auto sign = [&](qsizetype i) { return i < n && (w[i] == u'-' || w[i] == u'+' || w[i] == QChar(0x2212)); };
    auto digitsFrom = [&](qsizetype i) {
        while (digit(i))
            ++i;
        return i;
    };
    qsizetype i = sign(0) ? 1 : 0;
    if (digit(i)) {
        i = digitsFrom(i);
        if (i < n && w[i] == u'.')
            i = digitsFrom(i + 1);
    } else if (i < n && w[i] == u'.' && digit(i + 1)) {
        i = digitsFrom(i + 1);
    } else {
        return false;
    }
    if (i < n && (w[i] == u'e' || w[i] == u'E')) {
        const qsizetype from = sign(i + 1) ? i + 2 : i + 1;
        if (digit(from))
            i = digitsFrom(from);
    }
    while (i < n && QStringView(u",;:.)%").contains(w[i]))
        ++i;
    return i == n;
}

double formulaWidth(Graphics& g, const QString& text)
{
    return measure(g, text, 0, Measure::Width).width;
}

FormulaReach formulaReach(Graphics& g, const QString& text)
{
    ReachProbe probe(g);
    drawFormula(probe, text, 0, 0);
    return probe.reach();
}

void drawFormula(Graphics& g, const QString& text, double x, double y)
{
    drawMeasured(g, measure(g, text, 0, Measure::DrawingAlone), x, y);
}

MarkupPage::MarkupPage(const QString& source, Graphics& measure)
{
    layout(source, measure);
}

MarkupPage::MarkupPage(const QString& source)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(QGuiApplication::font());
    PainterGraphics g(painter);
    layout(source, g);
}

void MarkupPage::layout(const QString& source, Graphics& g)
{
    const QStringList lines = source.split(u'\n');
    if (const qsizetype bad = malformedLine(lines)) {
        // Not laid out: one line of plain text says which line is at fault.
        g.setTextSize(kBody);
        g.setBold(false);
        g.setItalic(false);
        const double y = 0.4 * g.textHeight() + g.textAscent();
        ops_.push_back({Op::Text, pageMalformed(bad), kLeft, y, 0, 0, kBody, false, false, kInk});
        height_ = std::ceil(y + g.textHeight() + 30);
        return;
    }
    Layout out(g, ops_);
    QString paragraph;
    QString example;
    auto flush = [&] {
        if (!paragraph.isEmpty())
            out.paragraph(paragraph, kLeft, kBody, false);
        paragraph.clear();
        out.endTable();
    };
    auto flushExample = [&] {
        if (!example.isEmpty())
            out.paragraph(example, kLeft + 24, kBody, true);
        example.clear();
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.startsWith(u'>'))
            flushExample();
        if (line.isEmpty() || line.startsWith(u'%')) {
            flush();
        } else if (line.startsWith(QStringLiteral("##"))) {
            flush();
            out.heading(line.mid(2).trimmed(), kSubheading);
        } else if (line.startsWith(u'#')) {
            flush();
            out.heading(line.mid(1).trimmed(), kHeading);
        } else if (line.startsWith(u'=')) {
            flush();
            out.equation(line.mid(1).trimmed());
        } else if (line.startsWith(u'@')) {
            flush();
            out.space(0.5 * kNote);
            out.paragraph(line.mid(1).trimmed(), kLeft, kNote, false);
        } else if (line.startsWith(u'|')) {
            if (!paragraph.isEmpty()) {
                out.paragraph(paragraph, kLeft, kBody, false);
                paragraph.clear();
            }
            const bool header = line.startsWith(QStringLiteral("|!"));
            QStringList cells = line.mid(header ? 2 : 1).split(u'|');
            if (!cells.isEmpty() && cells.last().trimmed().isEmpty())
                cells.removeLast();
            for (QString& c : cells)
                c = c.trimmed();
            out.tableRow(cells, header);
        } else if (line.startsWith(u'>')) {
            // Each example line is a shaded line of its own.
            flush();
            flushExample();
            out.markShade();
            example = line.mid(1).trimmed();
        } else {
            // Each line of text is a paragraph of its own.
            flush();
            paragraph = line;
        }
    }
    flushExample();
    flush();
    height_ = std::ceil(out.height());
}

void MarkupPage::draw(Graphics& g) const
{
    const QColor before = g.color();
    for (const Op& op : ops_) {
        g.setColor(op.color);
        switch (op.kind) {
        case Op::Text:
        case Op::Formula:
            g.setTextSize(op.size);
            g.setBold(op.bold);
            g.setItalic(op.italic);
            if (op.kind == Op::Text)
                g.drawText(op.text, op.x, op.y);
            else
                drawFormula(g, op.text, op.x, op.y);
            break;
        case Op::Line:
            g.drawLine(op.x, op.y, op.x2, op.y2);
            break;
        case Op::Fill:
            g.fillRect(op.x, op.y, op.x2, op.y2);
            break;
        }
    }
    g.setBold(false);
    g.setItalic(false);
    g.setColor(before);
}

namespace {

// Draws nominal page units into a rectangle of another Graphics.
class Scaled final : public Graphics {
  public:
    Scaled(Graphics& g, double x0, double y0, double sx, double sy) : g_(g), x0_(x0), y0_(y0), sx_(sx), sy_(sy) {}
    void setColor(const QColor& c) override { g_.setColor(c); }
    QColor color() const override { return g_.color(); }
    void setPenSize(double s) override { g_.setPenSize(s * sx_); }
    double penSize() const override { return g_.penSize() / sx_; }
    void setTextSize(double s) override { g_.setTextSize(s * sx_); }
    double textSize() const override { return g_.textSize() / sx_; }
    void setBold(bool on) override { g_.setBold(on); }
    bool bold() const override { return g_.bold(); }
    void setItalic(bool on) override { g_.setItalic(on); }
    bool italic() const override { return g_.italic(); }
    double textWidth(const QString& t) override { return g_.textWidth(t) / sx_; }
    double textHeight() override { return g_.textHeight() / sx_; }
    double textAscent() override { return g_.textAscent() / sx_; }
    void drawLine(double x1, double y1, double x2, double y2) override { g_.drawLine(X(x1), Y(y1), X(x2), Y(y2)); }
    void drawText(const QString& t, double x, double y) override { g_.drawText(t, X(x), Y(y)); }
    void drawTextUp(const QString& t, double x, double y) override { g_.drawTextUp(t, X(x), Y(y)); }
    void fillRect(double x, double y, double w, double h) override { g_.fillRect(X(x), Y(y), w * sx_, h * sy_); }
    void drawRect(double x, double y, double w, double h) override { g_.drawRect(X(x), Y(y), w * sx_, h * sy_); }
    void fillOval(double x, double y, double w, double h) override { g_.fillOval(X(x), Y(y), w * sx_, h * sy_); }
    void drawOval(double x, double y, double w, double h) override { g_.drawOval(X(x), Y(y), w * sx_, h * sy_); }
    void drawPicture(const QImage& p, double x, double y, double w, double h) override
    {
        g_.drawPicture(p, X(x), Y(y), w * sx_, h * sy_);
    }
    bool newPage() override { return g_.newPage(); }
    double width() const override { return g_.width() / sx_; }
    double height() const override { return g_.height() / sy_; }

  private:
    double X(double x) const { return x0_ + x * sx_; }
    double Y(double y) const { return y0_ + y * sy_; }
    Graphics& g_;
    double x0_, y0_, sx_, sy_;
};

} // namespace

void drawPageInto(Graphics& g, const DefinitionPage& page, double x, double y, double w, double h)
{
    if (!(page.width() > 0) || !(page.height() > 0) || !(w > 0) || !(h > 0))
        return;
    const double size = g.textSize(), pen = g.penSize();
    const bool bold = g.bold(), italic = g.italic();
    {
        Scaled scaled(g, x, y, w / page.width(), h / page.height());
        page.draw(scaled);
    }
    g.setTextSize(size);
    g.setPenSize(pen);
    g.setBold(bold);
    g.setItalic(italic);
}

} // namespace help

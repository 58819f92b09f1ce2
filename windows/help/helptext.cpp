/*
 * Chooses the help text for a plot type and draws its lines down the target, placing each further
 * fragment at a measured width, a fixed column or after a K in that column. drawHelp walks the
 * lines, skipping those not meant for the type and adding up their advances into a position in
 * line steps. helpExtent runs the same drawing through Bounds, which measures with the real
 * metrics but only records the right and bottom edges, so both measured and drawn output come from
 * the same code.
 */
#include "windows/help/helptext.h"

#include <algorithm>

namespace help {

using Module1::Integer;

// An empty type list matches every type; otherwise the type must fall inside one of the inclusive
// spans.
bool HelpLine::drawnFor(Integer itype) const
{
    if (types.empty())
        return true;
    return std::any_of(types.begin(), types.end(), [&](const Span& s) { return itype >= s.lo && itype <= s.hi; });
}

Action actionFor(Integer t)
{
    // Types 20 and 30 and everything above 40 are neither drawn nor closed, so they give Blank.
    if ((t >= 1 && t <= 19) || t == 23 || t == 24 || (t >= 31 && t <= 40))
        return Action::Draw;
    if (t == 21 || t == 22 || (t >= 25 && t <= 29))
        return Action::Close;
    return Action::Blank;
}

std::vector<HelpLine> textFor(Integer t)
{
    // Only Draw types get this far, so the upper cut-offs split them: 23 and 24 fall to
    // precipitation and 31 to 40 to electro.
    if (actionFor(t) != Action::Draw)
        return {};
    if (t <= 10)
        return acidText();
    if (t <= 19)
        return metalText();
    if (t <= 24)
        return precipitationText();
    return electroText();
}

std::vector<Integer> typesWithText()
{
    std::vector<Integer> types;
    // Scans only 1 to 40, because actionFor returns Draw for nothing outside that range.
    for (Integer t = 1; t <= 40; ++t)
        if (actionFor(t) == Action::Draw)
            types.push_back(t);
    return types;
}

double lineStep(Graphics& g)
{
    // Truncates to a whole number of pixels: a text height of 14.6 gives 15.
    return static_cast<double>(static_cast<Integer>(g.textHeight() + 1));
}

namespace {

// Measures text in the italic style when the fragment is italic, and gives
// the line's own style back afterwards.
class ItalicScope {
  public:
    ItalicScope(Graphics& g, bool on) : g_(g), was_(g.italic())
    {
        // Turns italic only on, never off, so an italic line keeps its style; the destructor
        // restores it after each fragment.
        if (on && !was_)
            g_.setItalic(true);
    }
    ~ItalicScope() { g_.setItalic(was_); }
    ItalicScope(const ItalicScope&) = delete;
    ItalicScope& operator=(const ItalicScope&) = delete;

  private:
    Graphics& g_;
    bool was_;
};

// y grows downward, so positive offsets lower a fragment. Low is scaled by the line step; the
// others by the text height.
double offset(Shift shift, double h, double step)
{
    switch (shift) {
    case Shift::None:
        return 0;
    case Shift::Sub:
        return 0.25 * h;
    case Shift::Sup:
        return -0.25 * h;
    case Shift::Num:
        return -0.5 * h;
    case Shift::Den:
        return 0.5 * h;
    case Shift::DenSup:
        return 0.3 * h;
    case Shift::Low:
        return 0.2 * step;
    }
    return 0;
}

void drawLine(Graphics& g, const HelpLine& line, double y, double step)
{
    g.setBold(line.style == Bold);
    g.setItalic(line.style == Italic);
    // The first fragment is drawn at the margin; the others are placed from the margin by
    // measurement.
    g.drawText(line.first, line.margin, y);
    for (const Fragment& p : line.fragments) {
        ItalicScope style(g, p.slanted);
        const double h = g.textHeight();
        if (p.bar) {
            // Bars sit 0.3 text height above the baseline, between the numerator at −0.5 and the
            // denominator at +0.5.
            const double yb = y - 0.3 * h;
            g.drawLine(line.margin + g.textWidth(p.text), yb, line.margin + g.textWidth(p.measure), yb);
            continue;
        }
        double x = line.margin + g.textWidth(p.measure);
        // fromK wins over at, and at wins over the measured x. 325 + width("K") lands a subscript
        // right after a K drawn at the 325 column.
        if (p.fromK)
            x = 325 + g.textWidth(QStringLiteral("K"));
        else if (p.at >= 0)
            x = p.at;
        g.drawText(p.text, x, y + offset(p.shift, h, step));
    }
    // Resets the style so the next line, or the caller, starts plain.
    g.setBold(false);
    g.setItalic(false);
}

// Passes metrics through and keeps the right and bottom edges of what
// would be drawn, drawing nothing.
class Bounds final : public MeasuringGraphics {
  public:
    using MeasuringGraphics::MeasuringGraphics;
    void drawLine(double x1, double y1, double x2, double y2) override { extend(std::max(x1, x2), std::max(y1, y2)); }
    void drawText(const QString& t, double x, double y) override
    {
        // The bottom edge includes the descent, so text boxes reach below their baseline.
        extend(x + textWidth(t), y + textHeight() - textAscent());
    }
    void drawTextUp(const QString&, double x, double y) override { extend(x, y); }
    void fillRect(double x, double y, double w, double h) override { extend(x + w, y + h); }
    void drawRect(double x, double y, double w, double h) override { extend(x + w, y + h); }
    void fillOval(double x, double y, double w, double h) override { extend(x + w, y + h); }
    void drawOval(double x, double y, double w, double h) override { extend(x + w, y + h); }
    void drawPicture(const QImage&, double x, double y, double w, double h) override { extend(x + w, y + h); }

    QSizeF extent() const { return {right_, bottom_}; }

  private:
    void extend(double x, double y)
    {
        right_ = std::max(right_, x);
        bottom_ = std::max(bottom_, y);
    }
    double right_ = 0, bottom_ = 0;
};

} // namespace

double drawHelp(Graphics& g, Integer itype, double top)
{
    const std::vector<HelpLine> lines = textFor(itype);
    if (lines.empty())
        return 0;
    const double step = lineStep(g);
    // The line position is a 32-bit number, as the layout gives it.
    float position = 0;
    for (const HelpLine& line : lines) {
        if (!line.drawnFor(itype))
            continue;
        // Lines skipped for this type add no advance, so the remaining lines close up.
        position += static_cast<float>(line.advance);
        drawLine(g, line, top + static_cast<double>(position) * step, step);
    }
    return static_cast<double>(position);
}

QSizeF helpExtent(Graphics& g, Integer itype)
{
    Bounds bounds(g);
    // Uses the default top of 16, which the header promises for the extent.
    drawHelp(bounds, itype);
    return bounds.extent();
}

} // namespace help

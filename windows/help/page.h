// Definition pages: theory pages written in a small markup, laid out once
// at a nominal width of 1000 units and drawn as vectors through Graphics,
// scaled into whatever rectangle the screen or a printed page gives them.
//
// Markup, one element per line:
//   # Heading            ## Subheading
//   text ...             a paragraph, wrapped at the page width (`word`
//                        is formula text)
//   = equation           formula text, {numerator}/{denominator} fractions
//   | a | b | c |        a table row; "|!" starts a header row
//   > example ...        a line of a worked example
//   @ note ...           a paragraph in small type (the page's sources)
//   (blank line)         ends a paragraph or a table
//   % comment            not drawn
// Braces belong to fractions: each closes on its own line, and fractions
// nest at most eight deep. A page that breaks this is not laid out; it
// shows one line of plain text instead (pageMalformed).
// Formula text is drawn as Module1::subscript draws chemical formulas
// (numbers before a charge lowered, the charge raised, "\" before a word
// for plain text); in addition "_" lowers and "^" raises the rest of a
// word, and a word that is a number is drawn plain. Formula text between
// double backticks (``2 H2O``) is typed text drawn by Module1::subscript
// alone, exactly as the program draws names and titles.
#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <vector>

#include "platform/graphics.h"

namespace help {

// A page as the main window draws it: its nominal size, and its drawing in
// nominal units.
class DefinitionPage {
  public:
    virtual ~DefinitionPage() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void draw(Graphics& g) const = 0;
};

// A page from markup source.
class MarkupPage final : public DefinitionPage {
  public:
    static constexpr double kWidth = 1000;

    // Lays the source out with the metrics of g (drawing nothing).
    MarkupPage(const QString& source, Graphics& measure);
    // Lays out with the default font of the application.
    explicit MarkupPage(const QString& source);

    double width() const override { return kWidth; }
    double height() const override { return height_; }
    void draw(Graphics& g) const override;
    // Makes the page at least h units high (blank below its content).
    void extendTo(double h) { height_ = h > height_ ? h : height_; }

    struct Op {
        enum Kind { Text, Formula, Line, Fill } kind;
        QString text;
        double x = 0, y = 0, x2 = 0, y2 = 0; // Line: ends; Fill: x, y, w, h
        double size = 0;
        bool bold = false, italic = false;
        QColor color;
    };
    const std::vector<Op>& ops() const { return ops_; }

  private:
    void layout(const QString& source, Graphics& g);
    std::vector<Op> ops_;
    double height_ = 0;
};

// What a page shows in place of markup whose braces do not close, or nest
// fractions more than eight deep: one line of plain text naming the line.
inline QString pageMalformed(qsizetype line)
{
    return QStringLiteral("This definition page could not be read: line %1 is malformed.").arg(line);
}

// Whether a word of formula text is a number (a sign, digits with a decimal
// point, an exponent, punctuation after it), which is drawn as it stands.
bool isNumber(const QString& word);

// Formula text: its width, and its drawing with the baseline at y.
double formulaWidth(Graphics& g, const QString& text);
void drawFormula(Graphics& g, const QString& text, double x, double y);
// How far formula text reaches above (up) and below (down) its baseline as
// drawn at g's current size, fractions included.
struct FormulaReach {
    double up = 0, down = 0;
};
FormulaReach formulaReach(Graphics& g, const QString& text);

// Draws page scaled into the rectangle (x, y, w, h) of g.
void drawPageInto(Graphics& g, const DefinitionPage& page, double x, double y, double w, double h);

} // namespace help

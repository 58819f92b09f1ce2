// The program's pictures, pages and sound, asked for by name. Each picture
// accessor holds its picture from the first call that gets one; the sound
// accessor looks once per run and holds the outcome. None of them throws: a
// missing page or picture gives null (or a null image), a missing sound
// gives silence.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "windows/help/page.h"

namespace help {

using PagePtr = std::shared_ptr<const DefinitionPage>;

// Where pages come from: by resource name ("LogConcPNG.png"). The program
// reads its markup sources; tests install pages of their own. Installing
// forgets every page held; null restores the program's loader.
void setPageLoader(std::function<PagePtr(const QString& name)> loader);
PagePtr loadBundledPage(const QString& name);

// The bundle's markup source of a page ("LogConcPNG.png" reads
// ":/pages/LogConcPNG.txt"); empty when there is none.
QString pageSource(const QString& name);

// The two printed halves of the Kf table: the source with the header and
// the first (half 1) or second (half 2) half of the table rows.
QString tableHalf(const QString& source, int half);

// The beep: plays through the sound seam.
class BundleSound {
  public:
    explicit BundleSound(QString name) : name_(std::move(name)) {}
    void play() const;

  private:
    QString name_;
};

// Forgets the held sound outcome (tests); probe answers whether the sound
// exists (null: the bundle's own look-up).
void resetSound(std::function<bool()> probe = nullptr);

// Makes sure the bundled resources are registered.
void registerBundle();

// Formula lines one under another in a box of w x h from its top left, each
// centred at the size (at most size) that fits its width, all of them
// smaller together where their height does not fit: the equation pictures.
void drawFormulaLines(Graphics& g, double w, double h, const QStringList& lines, double size);

// The exchange reactions and constants of the base saturation calculator
// (the lines of eqnCaPNG).
QStringList eqnCaLines();

} // namespace help

const help::BundleSound* beepMP3();

// Pictures drawn by the program at twice their size.
QImage daviesPNG(); // 222 x 70: the Davies equation as computed
QImage eqnCaPNG();  // 300 x 220: the exchange reactions of the base saturation calculator
QImage velmo64();   // 64 x 64: the program icon

// Definition pages 41 to 54, and the two printed pages of the Kf table.
const help::DefinitionPage* LogConcPNG();
const help::DefinitionPage* AcidAlphaPNG();
const help::DefinitionPage* SolvepHPNG();
const help::DefinitionPage* TitrationPNG();
const help::DefinitionPage* BufferCapacityPNG();
const help::DefinitionPage* MetalLigandDeltaPNG();
const help::DefinitionPage* RedoxPNG();
const help::DefinitionPage* EHpHPNG();
const help::DefinitionPage* CyclicPNG();
const help::DefinitionPage* BaseSaturationPNG();
const help::DefinitionPage* IonicStrengthPNG();
const help::DefinitionPage* FrostPNG();
const help::DefinitionPage* RozaDrawPNG();
const help::DefinitionPage* KfTablePNG();
const help::DefinitionPage* KfTable1PNG();
const help::DefinitionPage* KfTable2PNG();

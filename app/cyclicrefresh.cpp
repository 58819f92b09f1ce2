#include "app/cyclicrefresh.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <cstdint>
#include <exception>

#include "app/window1.h"
#include "model/voltammetry.h"
#include "model/voltammetryparameters.h"
#include "plot/cyclic.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"

namespace voltammetry {

using namespace Module1;

namespace {

void setGeometryIfChanged(QWidget* w, const QRect& r)
{
    if (w->geometry() != r)
        w->setGeometry(r);
}

// The width of the slider's widest label text over all its values, kept
// for the result and font it was measured for.
int widestLabel(const QLabel& label, const Result& r)
{
    static std::uint64_t generation = 0;
    static Integer steps = -1;
    static QFont font;
    static int widest = 0;
    if (steps == r.n && generation == r.generation && font == label.font())
        return widest;
    const QFontMetrics metrics = label.fontMetrics();
    widest = 0;
    for (Integer value = 0; value <= std::max<Integer>(r.n, 0); ++value)
        widest = std::max(widest, metrics.horizontalAdvance(timeLabel(r, value)));
    generation = r.generation;
    steps = r.n;
    font = label.font();
    return widest;
}

void placeSlider(forms::Window1& main, const Result& r)
{
    QSlider* slider = main.Slider1;
    QLabel* label = main.Label1;
    const SliderPlace place = sliderPlace(main.width());
    setGeometryIfChanged(slider, {place.left, place.top, place.width, slider->height()});
    const int n = static_cast<int>(r.n);
    if (slider->minimum() != 0 || slider->maximum() != n)
        slider->setRange(0, n);
    if (slider->singleStep() != kStride)
        slider->setSingleStep(static_cast<int>(kStride));
    if (slider->pageStep() != kStride)
        slider->setPageStep(static_cast<int>(kStride));
    sliderValue = slider->value();
    const QString text = timeLabel(r, sliderValue);
    // As wide as the slider, or as its widest text where that is wider (a
    // small window): centred under the slider, within the canvas. A step of
    // the slider changes the text only, so the read-out's band, which no
    // window may cover, holds still.
    const int needed = widestLabel(*label, r) + 2 * label->margin() + 4;
    const int width = std::min(std::max(place.width, needed), main.Canvas1->width());
    const int left = std::clamp(place.left - (width - place.width) / 2, 0, main.Canvas1->width() - width);
    setGeometryIfChanged(label, {left, place.top + slider->height(), width, label->height()});
    if (label->text() != text)
        label->setText(text);
}

void captionSpecies(const Result& r)
{
    if (!windowCyclicisopen || r.runs.empty())
        return;
    const auto captions = speciesCaptions(r.runs.front().initialCase, IUPAC);
    for (int k = 0; k < 3; ++k) {
        QRadioButton* b = WindowCyclic().RadioButton3[static_cast<std::size_t>(k)];
        if (!captions[static_cast<std::size_t>(k)].isEmpty() && b->text() != captions[static_cast<std::size_t>(k)])
            b->setText(captions[static_cast<std::size_t>(k)]);
    }
}

} // namespace

void refreshWindows()
{
    forms::Window1* main = existingWindow1();
    if (main == nullptr || itype != 36)
        return;
    // A slider range set here raises its change, which refreshes again.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    try {
        const Result& r = result();
        if (icyclic == 2) {
            placeSlider(*main, r);
            captionSpecies(r);
        }
        if (WindowEDataisopen) {
            // A refused scan rate lists no rows, as the canvas draws none.
            static const Result none;
            WindowEData().rows()->setResult(scanRatesUsable() ? r : none);
        }
    } catch (const std::exception&) {
        // The paint reports what fails; the refresh leaves the controls.
    }
    busy = false;
}

} // namespace voltammetry

// The drawing of the definition pages (plot types 41 to 54) on the screen
// canvas and on printed pages, from the page accessors of bundle.h.
#pragma once

#include <QString>

#include "model/module1.h"
#include "platform/graphics.h"
#include "windows/help/page.h"

namespace help {

// Shown instead of a page whose source cannot be loaded.
inline const QString kPageMissing = QStringLiteral("This definition page could not be loaded.");

// The on-screen page of a plot type; null for other types or a missing page.
const DefinitionPage* pageFor(Module1::Integer itype);

// Draws the page of Module1::itype on a canvas of Module1::canvaswidth x
// Module1::canvasheight. Module1::iprint 0 draws the screen page scrolled
// to scroll percent (0 to 100) at the canvas width less 35; 1 fits the
// page whole into the printed page (the Kf table turns it into 2 and is
// printed as its two halves on two pages). Returns true when the screen
// shows a page, so that its scroll bar shows.
bool drawDefinitionPage(Graphics& g, int scroll);

} // namespace help

// What the main window shows for plot type 36 besides the canvas, set by
// its refresh before each repaint: the time slider and its label of the
// profile view, the species captions of the parameter window and the rows
// of the data window. The kept simulation is renewed here when its inputs
// changed (the changed series together, on several threads), so that the
// paint only draws.
#pragma once

namespace voltammetry {

void refreshWindows();

} // namespace voltammetry

// How the shell reaches the dialog windows: one table, one line per window
// (app/inputwindows.cpp).
#pragma once

#include "model/module1.h"

namespace shell {

enum class Dialog {
    None,
    Ka,
    Kf,
    Alpha,
    BufferKf,
    BaseSaturation,
    K,
    Title,
    Indicator,
    Davies,
    Fraction,
    Ks,
    E,
    R,
    Cyclic,
    EData,
    P,
    Preferences,
    Color,
    Message,
    Download,
};

// Opens the window through its accessor (a closed window opens and applies
// its form) and brings it to the front.
void showDialog(Dialog d);
// Closes the window through its accessor, without testing its open flag.
void closeDialog(Dialog d);
// Asks the window for a deferred repaint when it exists.
void refreshDialog(Dialog d);

// The input window that Run and Overlay bring up for a plot type.
Dialog runWindowFor(Module1::Integer itype);
Dialog overlayWindowFor(Module1::Integer itype);

// Brings up the input window of the current plot type: opens it or brings
// it forward, then asks it to repaint so its series navigator follows.
void bringUpInputWindow(bool overlay);

// Closes every open dialog window by its open flag, in the fixed order, and
// removes the Options marks that go with four of them.
void closeOpenDialogs();

} // namespace shell

// Which of the eight state-dependent menu items can be chosen.
#pragma once

#include "model/module1.h"

namespace shell {

struct MenuEnabling {
    bool indicatorRange; // OptionIndicatorRange
    bool overlay;        // FileOverlay
    bool run;            // FileRun
    bool title;          // OptionTitle
    bool saveImage;      // FileSavepng and FileSavepdf
    bool print;          // FilePrint
    bool close;          // FileClose
};

// The rule for a plot type, given whether any dialog window with an open
// flag (the help window's included) is open.
MenuEnabling menuEnabling(Module1::Integer itype, bool anyWindowOpen);

// Whether any of the nineteen window-open flags is set.
bool anyWindowOpen();

} // namespace shell

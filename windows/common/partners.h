// Windows reached by windows that are built before them: the metal-ligand
// window, the other-ligand (buffer) window, the species fraction table, the
// plot-title editor and the help window. Callers test the partner's open
// flag first (Module1::windowKfisopen and the like) wherever the window's
// protocol says so, exactly as for a window that exists: reach() opens a
// closed window, as its accessor does.
#pragma once

class QString;
class SatelliteWindow;

namespace partners {

enum class Partner {
    Ka,       // WindowKa: acid dissociation constants
    Kf,       // WindowKf: metal-ligand formation constants
    BufferKf, // WindowBufferKf: other ligand or buffer
    Alpha,    // WindowAlpha: species fraction table
    Fraction, // WindowFraction: species-concentration table
    Title,    // WindowTitle: plot-title editor
    Message,  // WindowMessage: help
    E,        // WindowE: reduction equilibria
    R,        // WindowR: redox titration (below it, the indicator window)
    Ks,       // WindowKs: solubility constants (below it, the indicator window)
};

// The partner through its instance accessor (which opens it when it is
// closed), or null while that window is not part of the program yet.
SatelliteWindow* reach(Partner partner);

// The partner only while its open flag is set (reaching a closed window
// would open it), else null.
SatelliteWindow* open(Partner partner);

// Writes a text into a control of the partner while it is open.
void mirror(Partner partner, const QString& control, const QString& text);

} // namespace partners

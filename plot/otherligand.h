// The other ligand or buffer of the metal-ligand calculation as data: its
// typed texts per series, its constants in series 0 of the constant
// tables, the formation function of the metal with it (handed to the
// metal-ligand calculation as F0prime) and, for a buffer, the pH that its
// acid and base forms impose. Plain functions over the model, without
// widgets; the other-ligand window calls them with its field texts.
#pragma once

#include <array>

#include "model/module1.h"

namespace Module1 {

// Whether the other-ligand window reads its constants as log K (1) or as K
// (any other value), per series 1..20; 1 for every series at start. Its own
// flag: the metal-ligand window's Kflog says how that window's Kf texts
// read, and one box must not change how the other window's texts read.
inline Arr<Integer, 20> Kfblog = [] {
    Arr<Integer, 20> flags;
    flags.fill(1);
    return flags;
}();

// The twelve field texts of the window, EditField1 .. EditField12 (columns
// 1..12 of Kfbtext): base form (or other ligand) and acid form, mol/L; log
// Ka; log Kf1..Kf6; metal charge; ligand charge; ionic strength.
using BufferTexts = std::array<String, 12>;

// Form to model for series s: the texts into Kfbtext(0..12, s) (column 0
// the example name name(5)), the constants always as K into Ka(0, 0) and
// Kf(1..6, 0) (an empty field gives 0, a power of ten beyond the value's
// type reads as 0), nK(0), F0prime(0) = 1, the charges into chargeM(0) and
// chargeL(0), the ionic strength into ionicstrength(s) and iDavies(0) =
// iDavies(s). Reads Kfblog(s).
void storeBuffer(Integer s, const BufferTexts& texts);

// Row s of Kfbtext as the twelve field texts.
BufferTexts bufferTexts(Integer s);

// Plot types 11 and 12: a second ligand (no buffer pH); every other type of
// the metal-ligand family: a buffer whose base form binds the metal.
bool otherLigandCase(Integer plotType);

struct BufferResult {
    Double F0 = 1; // formation function of the metal with the species
    bool hasPH = false;
    Single pH = 0; // the buffer pH, when there is one
    String pHText; // the pH with "-##.000", or empty without one
};

// The results for series s from series 0 as storeBuffer left it: the
// coefficients of series s (davies), F0 from delta at the free base (or
// other ligand) concentration, and the buffer hydrogen-ion concentration
// acid x Ka / base corrected to a pH by the coefficients of the base's
// charge zL and of its acid form. Only a finite, positive [H+] gives a pH,
// and only then is it written into H(s). A ligand charge whose
// coefficients lie outside f (|z| > 10) turns series 0's corrections off
// with the model's message and leaves the pH uncorrected.
BufferResult computeBuffer(Integer s, const String& baseText, const String& acidText);

// "Other formation function = " or "Buffer formation function = " and F0.
String bufferFunctionCaption(Integer plotType, Double F0);
// "Buffer pH = " and the pH, or "none" without one.
String bufferpHCaption(const BufferResult& result);
// The metal-ligand window's label on the free ligand at the buffer pH.
String deprotonatedLabel(const String& pHText);

// One built-in data set of the window: the field texts for the "Log K" box
// on or off, its name and how it enters the plot title.
struct BufferExample {
    BufferTexts logK; // texts with the box on
    BufferTexts K;    // the same data with the box off
    String name;
    bool cutMetalName = false; // cut name(1) at " plus" and ", " first
    String suffix;             // " additional complexation" or " buffer complexation"
};
// The data set of a plot type: chloride for 11, 12 and 15-18, the ammonia
// buffer for 13, 14 and 19; null for any other type.
const BufferExample* bufferExample(Integer plotType);

// name(1) cut before " plus", then before ", ", where either stands after
// its first character.
String cutMetalName(const String& metalName);

// The metal-ligand title slot: the metal-ligand name, the titrant
// protonation when aN(s) < 1, then, when suffix is not empty, ", ",
// name(5) and suffix.
String bufferTitle(Integer s, const String& suffix);

} // namespace Module1

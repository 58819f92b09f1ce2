// What the plot-title editor does to the model, apart from its window: the
// title and name slots each plot type and input window use, the writing of
// the typed texts into them ("Apply to") and the refill of the editor's
// fields from them. Plain functions over Module1; no widgets.
#pragma once

#include <QString>
#include <vector>

#include "app/inputwindows.h"
#include "model/module1.h"

namespace titles {

using Module1::Integer;

// The name slot the editor shows in its title field for a plot type.
Integer shownNameSlot(Integer itype);

// Metal-ligand plot types, whose title quotes two more names.
bool metalLigand(Integer itype);

// The editor's three texts as typed and its formatting box.
struct EditorTexts {
    QString title;        // EditField1
    QString complexation; // EditField2: the other ligand or buffer
    QString protonation;  // EditField3: the acid that protonates the ligand
    bool plain = false;   // CheckBoxOff: a leading ":" on everything written
};

// One input window that keeps a name slot, in the order they are visited.
struct NameTarget {
    shell::Dialog window;
    const Module1::Boolean* isopen;
    Integer slot;
};
const std::vector<NameTarget>& nameTargets();

// The text a name slot takes from the editor's fields. The other-ligand
// window's slot takes the complexation name; during a metal-ligand plot
// type the acid window edits the ligand's protonation, so its slot takes
// the protonation name instead of the title.
QString nameText(const NameTarget& target, const EditorTexts& texts, Integer itype);

// The title the current plot type gets: the title text, for metal-ligand
// types followed by the protonation and complexation phrases of the edited
// series, the whole behind one ":" in plain mode.
QString composedTitle(const EditorTexts& texts, Integer itype);

// What an application of the texts asks to repaint.
struct Repaints {
    std::vector<shell::Dialog> windows; // open input windows, in visiting order
    bool main = false;
};

// Writes the name slots of the open input windows (while plotnote is set)
// and the title slot of the current plot type (while plottitle is set).
// Closed windows are never touched.
Repaints apply(const EditorTexts& texts);

// The editor's fields as a refill shows them; only the metal-ligand types
// show the complexation and protonation names.
struct Refill {
    QString title;
    QString complexation;
    QString protonation;
    bool namesShown = false;
};

// The refill's steps on the model: the current family's name slot loses
// one leading ":" and gets it back only in plain mode. The two extra names
// are shown without a leading ":" and their slots stay as they are.
Refill refill(bool plain);

// Whether any input window that keeps a name slot is open.
bool anyNameWindowOpen();

} // namespace titles

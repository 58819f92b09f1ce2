// Texts that fit their controls in the platform font. The layouts are
// fixed, so a caption the program writes (a longer state of a label, a
// series count, a computed number) could otherwise run past its control
// and be cut.
#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;
class QWidget;

// The pixel size a control was built with: the size it returns to when its
// text fits again.
void rememberTextSize(QWidget* control);

// Shrinks a label's, check box's, radio button's, push button's or field's
// text size, from its remembered size down to 8 pixels, until its text fits
// its rectangle (a wrapping label: its lines fit the height; a field: its
// whole text in sight, as an example's long name). Other controls are left
// alone.
void fitText(QWidget* control);

// True when the control's whole text is shown at its current size (a
// label, a button, or a field: its text not scrolled out of sight).
bool textFits(const QWidget* control);

// The text of value for a field: the shortest text that reads back to it
// when that fits the field's text area in the field's font, else the same
// number with fewer significant digits (never cut, its start and exponent
// always shown). Empty for a value that is not finite.
// A 32-bit value starts from its own shortest text, cut to the seven
// significant digits it holds.
QString fittedNumber(const QLineEdit* field, double value);
QString fittedNumber(const QLineEdit* field, float value);
// A 64-bit value worked out from inputs that hold fewer digits (32-bit
// inputs hold Module1::kSingleDigits): it starts from heldDigits.
QString fittedNumber(const QLineEdit* field, double value, int heldDigits);
// The same for a room of that many pixels in that font (a table cell).
QString fittedNumber(const QFontMetrics& fm, int room, double value);
QString fittedNumber(const QFontMetrics& fm, int room, float value);
// Writes fittedNumber into the field.
void showNumber(QLineEdit* field, double value);
void showNumber(QLineEdit* field, float value);
void showNumber(QLineEdit* field, double value, int heldDigits);

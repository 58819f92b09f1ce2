/*
 * Shrinks control fonts until their text fits and shortens numbers to fit fields. Each control's
 * built pixel size is stored as a dynamic property. fitText restarts from that size on every call
 * and steps down one pixel at a time while fitsAt reports the text as cut. fitsAt measures labels,
 * buttons and fields against the room their style leaves. The number helpers measure the same text
 * room and drop significant digits until the number fits.
 */
#include "windows/common/fitting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <charconv>
#include <climits>
#include <cmath>

#include "model/numtext.h"
#include "windows/common/controltable.h"

namespace {

// Name of the dynamic property that holds the built pixel size.
constexpr const char* kBaseSize = "velmoTextSize";
// Fitting never goes below this size, even when the text still does not fit there.
constexpr int kSmallest = 8;

// Width the style gives the text of a check box, radio button or push
// button.
int buttonTextRoom(const QAbstractButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.rect = b->rect();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(b) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(b); push != nullptr && push->isDefault()) {
        // A default push button gets the default-button feature, so the style can reserve its
        // extra frame.
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return b->style()->subElementRect(element, &option, b).width();
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    // A multi-line caption is as wide as its widest line.
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Width of a field's text area in pixels.
int textRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    // Frame width counts only when the field draws a frame.
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    // The line edit keeps two pixels on each side of its text.
    const QMargins margins = field->textMargins();
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - margins.left() -
           margins.right() - 4;
}

bool fitsAt(const QWidget* control, const QFont& font)
{
    const QFontMetrics fm(font);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A trailing line break adds an empty line that shows nothing.
        QString text = label->text();
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        // Rich text is not measured and always counts as fitting.
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return widestLine(fm, text) <= room.width();
        // Wrapped: every word fits a line and the lines fit the height.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > room.width())
                return false;
        // Wrapped text is laid out in the label's width with unbounded height, then compared with
        // the height the label has.
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, text);
        return needed.height() <= room.height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QString text = button->text();
        return text.isEmpty() || widestLine(fm, text) <= buttonTextRoom(button);
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return fm.horizontalAdvance(field->text()) <= textRoom(field);
    return true;
}

} // namespace

void rememberTextSize(QWidget* control)
{
    control->setProperty(kBaseSize, control->font().pixelSize());
}

bool textFits(const QWidget* control)
{
    return fitsAt(control, control->font());
}

void fitText(QWidget* control)
{
    if (qobject_cast<QLabel*>(control) == nullptr && qobject_cast<QAbstractButton*>(control) == nullptr &&
        qobject_cast<QLineEdit*>(control) == nullptr)
        return;
    const QVariant base = control->property(kBaseSize);
    if (!base.isValid() || base.toInt() <= 0)
        return;
    QFont font = control->font();
    // Starting from the base on each call lets a control grow back when its text becomes shorter.
    // With base 13 and text that fits at 11, sizes 13, 12 and 11 are tried.
    int size = base.toInt();
    font.setPixelSize(size);
    while (size > kSmallest && !fitsAt(control, font))
        font.setPixelSize(--size);
    // Setting the font only on a changed size avoids a font change for a control that already has
    // the right size.
    if (control->font().pixelSize() != size)
        control->setFont(font);
}

namespace {

QString fitted(const QFontMetrics& fm, int room, double value, const QString& full, int mostDigits)
{
    // Empty text and text that already fits are returned unchanged.
    if (full.isEmpty() || fm.horizontalAdvance(full) <= room)
        return full;
    QString text = full;
    // Digits drop one at a time and the first text that fits wins. When none fits, the last
    // non-empty text tried is kept; the full text stays only if every shortened text is empty.
    for (int digits = mostDigits; digits >= 1; --digits) {
        const QString shorter = Module1::digitsText(value, digits);
        if (shorter.isEmpty())
            continue;
        text = shorter;
        if (fm.horizontalAdvance(text) <= room)
            break;
    }
    return text;
}

} // namespace

QString fittedNumber(const QLineEdit* field, double value)
{
    // A double starts from 16 significant digits.
    return fitted(QFontMetrics(field->font()), textRoom(field), value, Module1::str(value), 16);
}

QString fittedNumber(const QLineEdit* field, float value)
{
    // A float is widened for shortening but starts from its own held text and kSingleDigits.
    return fitted(QFontMetrics(field->font()), textRoom(field), static_cast<double>(value), Module1::heldText(value),
                  Module1::kSingleDigits);
}

QString fittedNumber(const QLineEdit* field, double value, int heldDigits)
{
    return fitted(QFontMetrics(field->font()), textRoom(field), value, Module1::heldText(value, heldDigits),
                  heldDigits);
}

QString fittedNumber(const QFontMetrics& fm, int room, double value)
{
    return fitted(fm, room, value, Module1::str(value), 16);
}

QString fittedNumber(const QFontMetrics& fm, int room, float value)
{
    return fitted(fm, room, static_cast<double>(value), Module1::heldText(value), Module1::kSingleDigits);
}

void showNumber(QLineEdit* field, double value)
{
    setControlText(field, fittedNumber(field, value));
}

void showNumber(QLineEdit* field, float value)
{
    setControlText(field, fittedNumber(field, value));
}

void showNumber(QLineEdit* field, double value, int heldDigits)
{
    setControlText(field, fittedNumber(field, value, heldDigits));
}

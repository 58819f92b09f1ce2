// Whether a label shows its text as it was typed: as plain text, not read
// as markup (where "99<b><!--" would show as "99").
#pragma once

#include <QLabel>
#include <QTextDocument>

inline bool showsTextAsTyped(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

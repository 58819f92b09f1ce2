// The keep record's frame: suggested name, save dialog, dispatch by block
// code, the shared line writers and the atomic write.
#include "keep/keep.h"

#include <exception>
#include <utility>

#include "keep/blocks.h"
#include "keep/redox.h"
#include "model/numtext.h"
#include "platform/savefile.h"
#include "platform/seams.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

// A typed name made safe as a file name: no path separators or control
// characters, no blanks around it.
QString cleanFileName(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        out.append(c);
    }
    return out.trimmed();
}

std::function<SpeciesTableText()>& tableSource()
{
    static std::function<SpeciesTableText()> source;
    return source;
}

// The table of block code t as a fresh fill shows it.
SpeciesTableText computedTable(Integer t)
{
    SpeciesTableText table;
    table.chosen = cursor_pos;
    if (t == 27 || t == 28) {
        table.caption = masterChosenCaption();
        for (const MasterTableRow& row : masterSpeciesTable(cursor_pos))
            table.rows << row.text;
    } else if (t == 37 || t == 38) {
        table.caption = QStringLiteral("Chosen E");
        for (const String& row : redoxFractionRows(seriesCount(), cursor_pos))
            table.rows << row;
    }
    return table;
}

} // namespace

std::function<SpeciesTableText()> setSpeciesTableSource(std::function<SpeciesTableText()> source)
{
    return std::exchange(tableSource(), std::move(source));
}

SpeciesTableText speciesTableShown(Integer t)
{
    return tableSource() ? tableSource()() : computedTable(t);
}

QString keepHeading(const QString& literal, Integer s)
{
    if (no > 1)
        return literal + QStringLiteral(", series ") + str(s);
    return literal;
}

void textfileKa(Integer s, QStringList& out)
{
    const bool logForm = Kalog(s) == 1;
    for (Integer j = 1; j <= nK(s); ++j) {
        if (logForm)
            out << QStringLiteral("Log Ka") + str(j) + QStringLiteral(" = ") + heldText(log10(Ka(j, s)));
        else
            out << QStringLiteral("Ka") + str(j) + QStringLiteral(" = ") + heldText(Ka(j, s));
    }
    if (nK(s) == 0)
        out << QStringLiteral("No valid Ka");
    if (logForm)
        out << QStringLiteral("Log Kw = ") + heldText(log10(Kw(s)));
    else
        out << QStringLiteral("Kw = ") + str(Kw(s));
}

void textfileKf(Integer s, QStringList& out)
{
    const bool logForm = Kflog(s) == 1;
    for (Integer j = 1; j <= nK(s); ++j) {
        if (logForm)
            out << QStringLiteral("Log Kf") + str(j) + QStringLiteral(" = ") + heldText(log10(Kf(j, s)));
        else
            out << QStringLiteral("Kf") + str(j) + QStringLiteral(" = ") + str(Kf(j, s));
    }
    if (nK(s) == 0)
        out << QStringLiteral("No valid Kf");
}

void textfileDavies(Integer s, QStringList& out)
{
    // With corrections on, the lines give this series' own coefficients
    // (several series may have different ionic strengths); otherwise the
    // coefficients as the last computation left them.
    KeepCoefficients saved;
    if (iDavies(s) == 1)
        davies(s);
    out << QStringLiteral("Chosen ionic strength = ") + heldText(ionicstrength(s));
    for (Integer z = 1; z <= 5; ++z)
        out << QStringLiteral("f") + str(z) + QStringLiteral(" = ") + heldText(f(z));
}

QStringList keepRecord(Integer t)
{
    QStringList out;
    if (t >= 1 && t <= 10)
        keepAcidBase(t, out);
    else if (t >= 11 && t <= 19)
        keepMetalLigand(t, out);
    else if (t == 21 || t == 22 || (t >= 25 && t <= 28))
        keepMasterIon(t, out);
    else if (t == 31 || t == 32 || t == 35 || t == 37 || t == 38)
        keepRedox(t, out);
    else if (t == 33 || t == 34 || t == 40)
        keepRedoxTitration(t, out);
    else if (t == 39)
        keepPourbaix(out);
    else if (t == 36)
        keepCyclic(out);
    else if (t == 23 || t == 24)
        keepPrecipitation(t, out);
    else if (t == 29)
        keepDavies(out);
    else if (t == 30)
        keepBaseSaturation(out);
    // A record is plain text with one minus sign, the ASCII hyphen, also
    // where a caption it copies shows the typographic one.
    for (QString& line : out)
        line.replace(QChar(0x2212), u'-');
    return out;
}

QString keepFileName()
{
    QString base;
    const Integer slot = itype / 10;
    if (itype == 10 && !name(0).isEmpty())
        base = name(0);
    else if (slot >= 0 && slot <= name.bound(0))
        base = name(slot);
    base = cleanFileName(base);
    if (base.isEmpty())
        base = QStringLiteral("Velmo");
    return base + QStringLiteral("_keep.txt");
}

bool writeKeepFile(const QString& path, const QStringList& lines, QString* error)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return platform::saveFile(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

void textfile(Integer t)
{
    const QString path = platform::dialogs().saveFile(keepFileName(), QStringLiteral("Text (*.txt)"));
    if (path.isEmpty())
        return;
    QStringList lines;
    try {
        lines = keepRecord(t);
    } catch (const std::exception& e) {
        // Nothing is written: a record cut short would pass for a whole one.
        platform::showMessage(QStringLiteral("The keep record could not be made: ") +
                              platform::elideLongText(QString::fromLocal8Bit(e.what())));
        return;
    }
    QString error;
    if (!writeKeepFile(path, lines, &error))
        platform::showMessage(QStringLiteral("The keep record could not be written to ") +
                              platform::elideLongText(path) + QStringLiteral(".") + CR +
                              platform::elideLongText(error));
}

} // namespace Module1

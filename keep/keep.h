// The keep record: a plain-text file of the inputs and results of the
// current plot type and its series. The record's lines are built by plain
// functions over the model (no widgets); textfile asks for the file and
// writes them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "model/module1.h"

namespace Module1 {

// Asks for a file (suggested name: keepFileName()) and writes the keep
// record of block code t. Cancelling writes nothing; a failed write leaves
// no partial file and is reported in a message box.
void textfile(Integer t);

// The lines of the keep record of block code t (no line end after each):
// the block the code selects, or none for a code without a block.
QStringList keepRecord(Integer t);

// The suggested file name: the current plot family's example name (plot
// type 10 tries the acid name first) cleaned for a file name, else
// "Velmo", followed by "_keep.txt".
QString keepFileName();

// Writes the lines, each followed by a line feed, as UTF-8, atomically.
// Returns false with a reason in error when the file cannot be written.
bool writeKeepFile(const QString& path, const QStringList& lines, QString* error);

// What the species table shows: the caption and text of its chosen value
// and the text of each value row, row 0 first.
struct SpeciesTableText {
    QString caption;
    QString chosen;
    QStringList rows;
};

// The species solves' blocks (27, 28, 37, 38) copy the species table as it
// shows it. The window layer gives the table, opening and filling it when
// it is closed; without a source (headless) the table of block code t is
// computed from the model as a freshly filled table shows it.
// Returns the source it replaces.
std::function<SpeciesTableText()> setSpeciesTableSource(std::function<SpeciesTableText()> source);
SpeciesTableText speciesTableShown(Integer t);

// Shared line writers of the blocks, for one series.
// Acid constants and the water product, as K or log K by Kalog(s).
void textfileKa(Integer s, QStringList& out);
// Formation constants, as K or log K by Kflog(s).
void textfileKf(Integer s, QStringList& out);
// Ionic strength and the activity coefficients f1..f5 of series s.
void textfileDavies(Integer s, QStringList& out);

// The series heading of a pattern block: the literal alone for one series,
// else the literal, ", series " and the series number.
QString keepHeading(const QString& literal, Integer s);

} // namespace Module1

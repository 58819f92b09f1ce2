// How the program writes a file (keep records, PNG and PDF, the update
// download): through a QSaveFile, so that the named file changes only once
// the whole of the new one is on the disk. Qt 6.4's commit() reports
// success when its own final flush fails (a full disk): it then puts an
// empty file in place of the earlier one. So the flush is made and checked
// first, and the error checked again after the commit.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

class QFileDevice;
class QSaveFile;

namespace platform {

// Ends a save whose bytes are all written: flushes and checks the file,
// commits it and checks again. On a failure the write is cancelled, the
// earlier file keeps every byte, and error (when given) says why.
bool commitSave(QSaveFile& file, QString* error);

// Opens path for a save, lets write fill the device (false when it could
// not) and ends it with commitSave. False, with the reason in error, when
// anything failed; the earlier file is then as it was.
bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error);

// The flush that ends every save: the file's own, or in tests a double that
// fails as a full disk does.
class SaveFlush {
  public:
    virtual ~SaveFlush() = default;
    // Flushes the file; the reason of a failure, or the empty text.
    virtual QString flush(QFileDevice& file) = 0;
};
// Installs the flush saves use (null: the file's own).
void install(SaveFlush* flush);

} // namespace platform

// Where a save dialog starts: the folder of the file last saved in this run,
// else the user's documents folder. Nothing is kept between runs.
#pragma once

#include <QString>

namespace platform {

QString saveDialogFolder();
// Notes the folder of a file the user chose in a save dialog.
void rememberSavedFile(const QString& path);
// Forgets it (a new run; for tests).
void forgetSaveFolder();

} // namespace platform

// Thin seams over the platform: message boxes, the caution dialog, the
// save-file dialog, the system log and sound. The application installs the
// Qt implementations; tests install doubles. Nothing here includes widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box with a text; returns when it is dismissed.
    virtual void message(const QString& text) = 0;
    // Caution dialog: 1 action, 2 alternate, 3 cancel, 0 closed otherwise.
    // Empty alternate/cancel captions leave those buttons out.
    virtual int choice(const QString& message, const QString& explanation, const QString& action,
                       const QString& alternate, const QString& cancel) = 0;
    // Save-file dialog; returns the chosen path or the empty text when
    // cancelled. filter is like "Text (*.txt)".
    virtual QString saveFile(const QString& suggestedName, const QString& filter) = 0;
};

class SystemLog {
public:
    virtual ~SystemLog() = default;
    virtual void write(const QString& line) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a sound of the bundle by name ("beep").
    virtual void play(const QString& name) = 0;
};

// The installed implementations (never null: stand-ins until installed).
Dialogs& dialogs();
SystemLog& systemLog();
Sound& sound();
void install(Dialogs* dialogs);
void install(SystemLog* log);
void install(Sound* sound);

// Whether cutting text before index `at` splits a character of two UTF-16
// units (an emoji): such a character is kept whole or left out whole.
bool insidePair(const QString& text, qsizetype at);

// A message's lines longer than a line's worth (120 characters) broken at
// blanks into several, so that the box fits the screen and every word of
// the message is read. A character of two UTF-16 units (an emoji) is never
// split between two lines.
QString breakLongLines(const QString& text);
// A text from outside the program (a typed name, a server's reply) made
// short enough to quote: past 120 characters, its first 60, an ellipsis
// and its last 59, a character of two UTF-16 units kept whole or left out.
QString elideLongText(const QString& line);

// Shows a message now, or, while a paint is under way, queues it (once per
// text) to be shown after the paint: a paint never opens a dialog. The
// program's own words reach the user whole (breakLongLines); a caller
// quoting text from outside shortens that part (elideLongText).
void showMessage(const QString& text);
// Shows the queued messages; normally called from the event loop.
void flushMessages();
QStringList pendingMessages();

// Marks a paint in progress for its lifetime.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};
bool painting();

} // namespace platform

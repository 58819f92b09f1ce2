// Test doubles of the platform seams: they record what was asked and
// answer from a script, never blocking on a dialog.
#pragma once

#include <QStringList>
#include <deque>

#include "platform/savefile.h"
#include "platform/seams.h"

class FakeDialogs : public platform::Dialogs {
public:
    void message(const QString& text) override { messages.append(text); }
    int choice(const QString& message, const QString&, const QString&, const QString&, const QString&) override
    {
        choices.append(message);
        if (choiceAnswers.empty())
            return 0;
        const int a = choiceAnswers.front();
        choiceAnswers.pop_front();
        return a;
    }
    QString saveFile(const QString& suggestedName, const QString& filter) override
    {
        suggestions.append(suggestedName);
        filters.append(filter);
        return savePath;
    }

    QStringList messages, choices, suggestions, filters;
    std::deque<int> choiceAnswers;
    QString savePath; // empty: the user cancels
};

class FakeLog : public platform::SystemLog {
public:
    void write(const QString& line) override { lines.append(line); }
    QStringList lines;
};

class FakeSound : public platform::Sound {
public:
    void play(const QString& name) override { played.append(name); }
    QStringList played;
};

// The flush that ends a save, failing as on a full disk, for the lifetime
// of the double; nothing is flushed.
class FullDiskFlush : public platform::SaveFlush {
public:
    FullDiskFlush() { platform::install(this); }
    ~FullDiskFlush() override { platform::install(static_cast<platform::SaveFlush*>(nullptr)); }
    FullDiskFlush(const FullDiskFlush&) = delete;
    FullDiskFlush& operator=(const FullDiskFlush&) = delete;
    QString flush(QFileDevice&) override
    {
        ++flushes;
        return QStringLiteral("No space left on device");
    }
    int flushes = 0;
};

// Installs fresh doubles for the lifetime of a test and removes them after.
struct FakePlatform {
    FakePlatform()
    {
        platform::install(&dialogs);
        platform::install(&log);
        platform::install(&sound);
    }
    ~FakePlatform()
    {
        platform::flushMessages();
        platform::install(static_cast<platform::Dialogs*>(nullptr));
        platform::install(static_cast<platform::SystemLog*>(nullptr));
        platform::install(static_cast<platform::Sound*>(nullptr));
    }
    FakeDialogs dialogs;
    FakeLog log;
    FakeSound sound;
};

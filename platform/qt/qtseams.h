// The Qt implementations of the platform seams.
#pragma once

#include <memory>

#include "platform/seams.h"

class QSoundEffect;

namespace platform {

class QtDialogs final : public Dialogs {
  public:
    void message(const QString& text) override;
    int choice(const QString& message, const QString& explanation, const QString& action, const QString& alternate,
               const QString& cancel) override;
    QString saveFile(const QString& suggestedName, const QString& filter) override;
};

// Trace lines go to syslog(3).
class QtSystemLog final : public SystemLog {
  public:
    QtSystemLog();
    void write(const QString& line) override;
};

// Plays ":/sounds/<name>.wav" from the bundled resources; silent when there
// is none or no audio output. The outcome of the look-up is kept.
class QtSound final : public Sound {
  public:
    QtSound();
    ~QtSound() override;
    void play(const QString& name) override;

  private:
    std::unique_ptr<QSoundEffect> effect_;
    QString loaded_;
};

// Registers the program's bundled resources (pages, sounds) once.
void registerBundledResources();

// Installs the Qt implementations for the whole run.
void installQtSeams();

} // namespace platform

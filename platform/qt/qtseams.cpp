#include "platform/qt/qtseams.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <syslog.h>

#include "platform/savefolder.h"

namespace platform {

void QtDialogs::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

int QtDialogs::choice(const QString& message, const QString& explanation, const QString& action,
                      const QString& alternate, const QString& cancel)
{
    QMessageBox box(QMessageBox::Warning, QString(), message);
    box.setInformativeText(explanation);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* alternateButton = alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton* cancelButton = cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    box.setDefaultButton(actionButton);
    box.exec();
    const auto* clicked = box.clickedButton();
    if (clicked == nullptr)
        return 0;
    if (clicked == actionButton)
        return 1;
    if (alternateButton != nullptr && clicked == alternateButton)
        return 2;
    if (cancelButton != nullptr && clicked == cancelButton)
        return 3;
    return 0;
}

QString QtDialogs::saveFile(const QString& suggestedName, const QString& filter)
{
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                      saveDialogFolder() + u'/' + suggestedName, filter);
    rememberSavedFile(path);
    return path;
}

QtSystemLog::QtSystemLog() { openlog("velmo", LOG_PID, LOG_USER); }

void QtSystemLog::write(const QString& line)
{
    syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const QString& name)
{
    const QString path = QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
    if (!QFile::exists(path)) {
        QApplication::beep();
        return;
    }
    if (!effect_ || loaded_ != path) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl(QStringLiteral("qrc") + path));
        loaded_ = path;
    }
    effect_->play();
}

void installQtSeams()
{
    static QtDialogs dialogs;
    static QtSystemLog log;
    static QtSound sound;
    install(&dialogs);
    install(&log);
    install(&sound);
}

} // namespace platform

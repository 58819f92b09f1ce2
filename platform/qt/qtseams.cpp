#include "platform/qt/qtseams.h"

#include "platform/qt/qtnetwork.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <syslog.h>

#include "platform/savefolder.h"

// Outside any namespace, as the resource initialiser requires: the
// resources live in a static library, whose initialiser a linker would
// otherwise drop.
static void registerVelmoResources()
{
    Q_INIT_RESOURCE(velmo);
}

namespace platform {

void registerBundledResources()
{
    static const bool done = [] {
        registerVelmoResources();
        return true;
    }();
    (void)done;
}

namespace {

// A message quotes what was typed or sent ("99<b><!--", a server's reply):
// every text of the box is shown as it is, never read as markup.
void showAsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace

void QtDialogs::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    showAsPlainText(box);
    box.exec();
}

int QtDialogs::choice(const QString& message, const QString& explanation, const QString& action,
                      const QString& alternate, const QString& cancel)
{
    QMessageBox box(QMessageBox::Warning, QString(), message);
    box.setInformativeText(explanation);
    showAsPlainText(box);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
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

QtSystemLog::QtSystemLog()
{
    openlog("velmo", LOG_PID, LOG_USER);
}

void QtSystemLog::write(const QString& line)
{
    syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const QString& name)
{
    // Silent without the bundled sound or without an audio output: the
    // desktop's own bell would sound after every repaint.
    registerBundledResources();
    const QString path = QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
    if (!effect_ || loaded_ != path) {
        effect_.reset();
        loaded_ = path;
        if (!QFile::exists(path) || QMediaDevices::audioOutputs().isEmpty())
            return;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    if (effect_)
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
    // Kept to the end of the process: the network manager must not outlive
    // the application object in a static destructor.
    static QtNetwork* network = new QtNetwork;
    static QtDesktop desktop;
    install(network);
    install(&desktop);
}

} // namespace platform

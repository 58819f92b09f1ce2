#include "platform/seams.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace platform {

namespace {

// Stand-ins used until the application or a test installs the real ones:
// they never block and report on standard error.
class NullDialogs final : public Dialogs {
public:
    void message(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    // 0 reads as the dialog closed without a button, and the empty path below reads as a cancelled
    // save.
    int choice(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return 0;
    }
    QString saveFile(const QString&, const QString&) override { return QString(); }
};

class NullLog final : public SystemLog {
public:
    void write(const QString& line) override { std::fprintf(stderr, "%s\n", qPrintable(line)); }
};

class NullSound final : public Sound {
public:
    void play(const QString&) override {}
};

NullDialogs nullDialogs;
NullLog nullLog;
NullSound nullSound;
Dialogs* currentDialogs = &nullDialogs;
SystemLog* currentLog = &nullLog;
Sound* currentSound = &nullSound;

// Depth of nested PaintScopes: messages queue while it is above zero, and flushPosted keeps at
// most one timer pending.
int paintDepth = 0;
QStringList queued;
bool flushPosted = false;

} // namespace

Dialogs& dialogs() { return *currentDialogs; }
SystemLog& systemLog() { return *currentLog; }
Sound& sound() { return *currentSound; }
void install(Dialogs* d) { currentDialogs = d ? d : &nullDialogs; }
void install(SystemLog* l) { currentLog = l ? l : &nullLog; }
void install(Sound* s) { currentSound = s ? s : &nullSound; }

namespace {

constexpr qsizetype kLongestLine = 120;

} // namespace

bool insidePair(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

QString elideLongText(const QString& line)
{
    if (line.size() <= kLongestLine)
        return line;
    // Keeps 60 + ellipsis + 59 = 120 units; a pair straddling either cut is dropped, making that
    // side one unit shorter.
    qsizetype head = 60;
    if (insidePair(line, head))
        --head;
    qsizetype tail = kLongestLine - 60 - 1;
    if (insidePair(line, line.size() - tail))
        --tail;
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

QString breakLongLines(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        // Whole words onto each line while they fit; a word longer than a
        // line alone (a path) goes on in pieces, nothing of it left out.
        QString current;
        bool started = false;
        for (const QString& word : line.split(u' ')) {
            // E.g. current at 115 units and a 5-unit word: 115 + 1 + 5 = 121 > 120, so current
            // goes out as a line of its own.
            if (started && current.size() + 1 + word.size() > kLongestLine) {
                out.append(current);
                current.clear();
                started = false;
            }
            if (started)
                current += u' ';
            current += word;
            started = true;
            if (current.size() > kLongestLine) {
                qsizetype at = 0;
                while (current.size() - at > kLongestLine) {
                    // A 250-unit word leaves as 120 and 120, with the last 10 kept to start the
                    // next line; a pair straddling a cut makes that piece 119.
                    const qsizetype piece = insidePair(current, at + kLongestLine) ? kLongestLine - 1 : kLongestLine;
                    out.append(current.mid(at, piece));
                    at += piece;
                }
                current = current.mid(at);
            }
        }
        out.append(current);
    }
    return out.join(u'\n');
}

void showMessage(const QString& raw)
{
    const QString text = breakLongLines(raw);
    if (paintDepth == 0) {
        dialogs().message(text);
        return;
    }
    if (!queued.contains(text))
        queued.append(text);
    // Without an application no timer is posted, so the text waits for a direct flushMessages
    // call.
    if (!flushPosted && QCoreApplication::instance() != nullptr) {
        flushPosted = true;
        QTimer::singleShot(0, [] { flushMessages(); });
    }
}

void flushMessages()
{
    flushPosted = false;
    if (paintDepth != 0) {
        // Still drawing: try again once the paint has ended.
        if (!queued.isEmpty() && QCoreApplication::instance() != nullptr) {
            flushPosted = true;
            QTimer::singleShot(0, [] { flushMessages(); });
        }
        return;
    }
    // The queue is emptied before any dialog opens, so texts queued while a dialog runs go to a
    // fresh list instead of changing the one being shown.
    const QStringList texts = std::exchange(queued, {});
    for (const QString& t : texts)
        dialogs().message(t);
}

QStringList pendingMessages() { return queued; }

PaintScope::PaintScope() { ++paintDepth; }
PaintScope::~PaintScope() { --paintDepth; }
bool painting() { return paintDepth > 0; }

} // namespace platform

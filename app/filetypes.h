// The program's two file types, Text and png, registered once at start.
// The save dialogs select them by filter text: the keep record passes the
// Text type code "TEXT", the PNG export the png name "image/png"; "pdf"
// names no registered type. Header-only so that any folder may ask.
#pragma once

#include <QString>
#include <vector>

namespace FileTypes {

struct FileType {
    QString name;
    QString extensions; // without the dot
    QString typeCode;
    QString creatorCode;
    QString mimeType;
    bool imported;
    QString conformsTo;
    QString identifier;
    int registrations = 0; // registered with the platform at most once
};

inline FileType& Text()
{
    static FileType type{QStringLiteral("text/plain"),
                         QStringLiteral("txt"),
                         QStringLiteral("TEXT"),
                         QStringLiteral("????"),
                         QString(),
                         true,
                         QStringLiteral("public.data, public.content"),
                         QStringLiteral("public.text")};
    return type;
}

inline FileType& png()
{
    static FileType type{
        QStringLiteral("image/png"),    QStringLiteral("png"),       QStringLiteral("PNGf"), QString(), QString(), true,
        QStringLiteral("public.image"), QStringLiteral("public.png")};
    return type;
}

// Every file type of the program, Text first.
inline std::vector<FileType*>& all()
{
    static std::vector<FileType*> list;
    return list;
}

// Appends a type to the list and registers it, once. The desktop needs no
// declaration of these common types, so registering is only the record.
inline void registerType(FileType& type)
{
    if (type.registrations > 0)
        return;
    all().push_back(&type);
    type.registrations = 1;
}

// The save-dialog filter for a type code or name ("Text (*.txt)"); a name
// that is no registered type is taken as an extension ("pdf (*.pdf)").
inline QString filter(const QString& codeOrName)
{
    for (const FileType* t : all())
        if (t->typeCode == codeOrName || t->name == codeOrName)
            return (t == &Text() ? QStringLiteral("Text") : t->extensions) + QStringLiteral(" (*.") + t->extensions +
                   QStringLiteral(")");
    QString ext;
    for (QChar c : codeOrName)
        if (c.isLetterOrNumber())
            ext += c.toLower();
    return ext.isEmpty() ? QString() : ext + QStringLiteral(" (*.") + ext + QStringLiteral(")");
}

} // namespace FileTypes

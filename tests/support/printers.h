// How GoogleTest prints a text when an assertion fails: as the text, in
// quotes. Every test file of an executable must see the same printer, or the
// one instance the linker keeps may print a QString as its raw bytes; the
// build includes this header first in every test file.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

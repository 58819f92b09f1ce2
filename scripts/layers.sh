#!/usr/bin/env bash
# Checks that the floors of the tree stay in order: a file includes project
# headers of its own floor or lower ones only. Floors, lowest first:
#   platform < model < plot < keep < windows < app
# A window reaches the application only through the shell seam
# (app/shell.h, app/inputwindows.h). tests/ and bench/ stand above all.
# Prints each offending include with the rule it breaks and fails if any.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' |
    xargs -0 awk '
    BEGIN {
        n = split("platform model plot keep windows app", names, " ")
        for (i = 1; i <= n; i++) floorOf[names[i]] = i
        rule = "floors: platform < model < plot < keep < windows < app; " \
               "windows reach app/ only through app/shell.h and app/inputwindows.h"
    }
    function floor(path,   top) {
        top = substr(path, 1, index(path, "/") - 1)
        return (top in floorOf) ? floorOf[top] : 0
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        from = floor(FILENAME)
        if (!from) next
        header = $0
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        to = floor(header)
        if (!to || to <= from) next
        if (names[from] == "windows" && (header == "app/shell.h" || header == "app/inputwindows.h")) next
        printf "%s:%d: includes \"%s\": %s/ must not include %s/ (%s)\n", FILENAME, FNR, header, names[from], names[to], rule
        bad = 1
    }
    END {
        if (bad) { print "layers: a lower floor includes a higher one"; exit 1 }
        print "layers: every include keeps to its floor"
    }'

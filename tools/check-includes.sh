#!/usr/bin/env bash
# Fails when a folder of src/ includes one further up the house, or one that only app/ may know.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The floors are the libraries of CMakeLists.txt, in their order.
floors=$(awk '/^quimbo_folder/ { printf "%s ", $2 }' CMakeLists.txt)

grep -rnE '^#include ("|<SDL)' . | sed 's|^\./||' | awk -F: -v floors="$floors" '
    function floorOf(path,    i, found) {
        for (i = 1; i <= count; ++i) if (index(path, names[i] "/") == 1) found = i
        return found
    }
    BEGIN { count = split(floors, names, " ") }
    {
        split($3, parts, "\"")
        from = floorOf($1)
        to = floorOf($3 ~ /<SDL/ ? "engine/sdl/" : parts[2])
        hidden = names[to] ~ /\// && names[from] != "app"
        if (to != from && (to > from || hidden)) { print "src/" $0; bad = 1 }
    }
    END { exit bad }'

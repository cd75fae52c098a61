#!/usr/bin/env bash
# Puts the game's two fonts and their licences into the given folder.
set -euo pipefail

mkdir -p "${1:?usage: fonts.sh FOLDER}"
target=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# fetch <npm package> <SHA-256 of its archive> <font in the archive> <name in the game>
fetch() {
    local archive
    archive=$(npm pack --loglevel=error --prefer-offline --ignore-scripts "$1")
    sha256sum --check --quiet <<<"$2  $archive"
    tar -xzmf "$archive" package/LICENSE_FONT "package/400Regular/$3"
    install -m 644 package/LICENSE_FONT "$target/$4-LICENSE.txt"
    install -m 644 "package/400Regular/$3" "$target/$4.ttf"
}

fetch @expo-google-fonts/luckiest-guy@0.4.1 24350178e8f8cc94c0718a433e0703706b37c34962409bc4935c199fef7de24c \
    LuckiestGuy_400Regular.ttf LuckiestGuy
# Titan One stands in for the heading font, under that font's name.
fetch @expo-google-fonts/titan-one@0.4.1 cb0f6b7d371d158c4f549f3ffbf432ec4e1da0ce60642456f5d3df37235703b2 \
    TitanOne_400Regular.ttf KomikaTitle-Axis

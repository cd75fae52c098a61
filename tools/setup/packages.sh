#!/usr/bin/env bash
# Installs the Debian packages that are missing. With --test, also those that only the checks need.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config npm
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libcli11-dev libfmt-dev libstb-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    librsvg2-bin abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base)
if [[ ${1:-} == --test ]]; then
    # The real window's message box draws with the display's own fonts; x11-utils finds it and minimises.
    packages+=(clang-format clang-tidy xvfb xauth xdotool x11-utils xfonts-base libgl1-mesa-dri strace)
fi
# Node.js often comes from elsewhere than Debian, and any npm will do.
if command -v npm >/dev/null; then
    mapfile -t packages < <(printf '%s\n' "${packages[@]}" | grep -vx npm)
fi

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. The build needs your system's versions of: ${packages[*]}" >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

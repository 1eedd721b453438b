# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Kestrel developers
# Shared by scripts/run, scripts/test and scripts/bench: install what is missing, then build.
set -euo pipefail

KESTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# missing_packages LIST: the packages of the list file that are not installed; lines starting
# with "#" are comments.
missing_packages() {
    local pkg
    while read -r pkg; do
        case $pkg in '' | '#'*) continue ;; esac
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done < "$1"
}

# ensure_packages [LIST]: installs what the list file (scripts/packages.txt by default) names.
ensure_packages() {
    local missing
    missing=$(missing_packages "${1:-$KESTREL_ROOT/scripts/packages.txt}" | tr '\n' ' ')
    [ -n "${missing// /}" ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# build DIR [extra cmake arguments...]
# Configures every time, so the arguments given here hold whatever configured the folder before.
build() {
    local dir=$1
    shift
    cmake -S "$KESTREL_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    # Quiet when there is nothing to do; compiler messages still show.
    cmake --build "$dir" -- --quiet | { grep -v '^ninja: no work to do\.$' || true; }
}

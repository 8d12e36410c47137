#!/usr/bin/env bash
# Sets up Salvoria on a Debian 12 machine and builds it.
#   tools/setup.sh run    build, install the program into its own folder (SALVORIA_HOME, by default
#                         ~/Salvoria), create the database there once, start the program
#   tools/setup.sh test   build, run every test (they start a Firebird server of their own)
# Runs as root, or as a normal user with sudo. Everything that needs root is done before the
# build, so an unattended first run never stops half an hour later to ask for a password.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${SALVORIA_BUILD_DIR:-$ROOT/build}
# The family's data lives here, never in the build tree: rebuilding or deleting the build
# folder must not touch it.
PROGRAM_DIR=${SALVORIA_HOME:-$HOME/Salvoria}
PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
          firebird3.0-server firebird3.0-utils libfbclient2 firebird-dev libjpeg-dev zlib1g-dev
          libsodium-dev fonts-dejavu-core poppler-utils qt6-translations-l10n
          qt6-image-formats-plugins)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    export DEBIAN_FRONTEND=noninteractive
    # Without a terminal the server package makes up a random administrator password of its own;
    # neither the program nor the tests use the machine's server.
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: the whole tree, or only the targets named.
build() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$BUILD" -j "$(nproc)" "${targets[@]}"
}

# The embedded database keeps its lock files in /tmp/firebird, which only the group firebird
# may write. A normal user joins the group once (before the build, see above); until the next
# login sg grants it.
join_firebird_group() {
    if [ "$(id -u)" -ne 0 ] && ! id -nG "$USER" | grep -qw firebird; then
        as_root usermod -aG firebird "$USER"
    fi
}

with_firebird_group() {
    if [ "$(id -u)" -eq 0 ] || id -nG | grep -qw firebird; then
        "$@"
    else
        sg firebird -c "$(printf '%q ' "$@")"
    fi
}

install_program() {
    mkdir -p "$PROGRAM_DIR"
    # The family's health records: for the owner only, whatever the home folder allows.
    chmod 700 "$PROGRAM_DIR"
    # Program files are replaced; the database and the settings files are never touched.
    cp -f "$BUILD/bin/salvoria" "$BUILD/bin/salvoria-createdb" "$BUILD/bin/salvoria-upgrade-passwords" \
        "$PROGRAM_DIR/"
    rm -rf "$PROGRAM_DIR/Doku"
    cp -r "$BUILD/bin/Doku" "$PROGRAM_DIR/Doku"
    cp -f "$ROOT"/db/*.sql "$ROOT"/db/*.sh "$PROGRAM_DIR/"
    # The program has no built-in database account; it reads it from GB.INI. Embedded Firebird
    # does not check the password, but it holds one, so only the owner may read the file.
    # A GB.INI from an older installation may lack the account: it is added, nothing else changes.
    if ! grep -qi '^\[DATENBANK\]' "$PROGRAM_DIR/GB.INI" 2>/dev/null; then
        (umask 077 && printf '\n[DATENBANK]\nBenutzer=SYSDBA\nKennwort=tulipcorn\n' >> "$PROGRAM_DIR/GB.INI")
        chmod 600 "$PROGRAM_DIR/GB.INI"
    fi
    if [ ! -e "$PROGRAM_DIR/gb.fdb" ]; then
        with_firebird_group "$PROGRAM_DIR/salvoria-createdb" "$PROGRAM_DIR/gb.fdb"
    fi
}

case "${1:-}" in
run)
    install_packages
    join_firebird_group
    build salvoria salvoria-createdb salvoria-upgrade-passwords
    install_program
    with_firebird_group "$PROGRAM_DIR/salvoria"
    ;;
test)
    install_packages
    build
    cd "$BUILD"
    ctest --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "Aufruf: $0 run|test" >&2
    exit 2
    ;;
esac

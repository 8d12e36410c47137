#!/usr/bin/env bash
# Sets up Salvoria on a Debian 12 machine and builds it.
#   tools/setup.sh run    build, install the program into its own folder (SALVORIA_HOME, by default
#                         ~/Salvoria), create the database there once, start the program
#   tools/setup.sh test   build, start the Firebird server, run every test
# Runs as root, or as a normal user with sudo for the package installation.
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
    # The server asks for its administrator password on first install; the tests use this one.
    echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" \
        | as_root debconf-set-selections
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD" -j "$(nproc)"
}

# The embedded database keeps its lock files in /tmp/firebird, which only the group firebird
# may write. A normal user joins the group once; until the next login sg grants it.
with_firebird_group() {
    if [ "$(id -u)" -eq 0 ] || id -nG | grep -qw firebird; then
        "$@"
    else
        id -nG "$USER" | grep -qw firebird || as_root usermod -aG firebird "$USER"
        sg firebird -c "$(printf '%q ' "$@")"
    fi
}

install_program() {
    mkdir -p "$PROGRAM_DIR"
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

start_server() {
    # The server fails silently when localhost does not resolve.
    getent hosts localhost >/dev/null || echo "127.0.0.1 localhost" | as_root tee -a /etc/hosts >/dev/null
    as_root service firebird3.0 start >/dev/null
    for _ in $(seq 1 50); do
        (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && return
        sleep 0.2
    done
    echo "Der Firebird-Server antwortet nicht auf Port 3050." >&2
    exit 1
}

# A server on port 3050 that is not the one set up here (another password) must stop the
# tests at once, not let them run against a stranger.
check_server_account() {
    local folder=/tmp/salvoria-server-tests
    mkdir -p "$folder" && chmod 1777 "$folder"
    local probe="$folder/probe-$$.fdb"
    if ! printf "create database 'localhost:%s' user '%s' password '%s';\ndrop database;\n" "$probe" \
            "${SALVORIA_TEST_FB_USER:-SYSDBA}" "${SALVORIA_TEST_FB_PASSWORD:-masterkey}" \
            | isql-fb -q -b >/dev/null 2>&1; then
        echo "Der Firebird-Server auf Port 3050 nimmt das Testkonto nicht an (SALVORIA_TEST_FB_USER," \
             "SALVORIA_TEST_FB_PASSWORD, sonst SYSDBA/masterkey). Läuft dort ein anderer Server?" >&2
        exit 1
    fi
}

case "${1:-}" in
run)
    install_packages
    build
    install_program
    with_firebird_group "$PROGRAM_DIR/salvoria"
    ;;
test)
    install_packages
    build
    start_server
    check_server_account
    cd "$BUILD"
    ctest --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "Aufruf: $0 run|test" >&2
    exit 2
    ;;
esac

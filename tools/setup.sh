#!/usr/bin/env bash
# Sets up Salvoria on a Debian 12 machine and builds it.
#   tools/setup.sh run    build, create gb.fdb beside the program when missing, start the program
#   tools/setup.sh test   build, start the Firebird server, run every test
# Runs as root (or with sudo for the package installation).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${SALVORIA_BUILD_DIR:-$ROOT/build}
PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
          firebird3.0-server firebird3.0-utils libfbclient2 firebird-dev libjpeg-dev zlib1g-dev
          libsodium-dev fonts-dejavu-core poppler-utils qt6-translations-l10n)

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

case "${1:-}" in
run)
    install_packages
    build
    [ -e "$BUILD/bin/gb.fdb" ] || "$BUILD/bin/salvoria-createdb" "$BUILD/bin/gb.fdb"
    exec "$BUILD/bin/salvoria"
    ;;
test)
    install_packages
    build
    start_server
    cd "$BUILD"
    ctest --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "Aufruf: $0 run|test" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# The Firebird server of the tests: a server process of their own, in a scratch folder, with its
# own port, configuration, security database, administrator password and lock folder. The
# machine's Firebird service, which may hold a family's data, is never started, stopped or asked.
#   firebird-test-server.sh start DIR   create the folder once, start the server, wait until it answers
#   firebird-test-server.sh stop DIR    stop the server started in DIR (nothing else)
# The tests read DIR/port and DIR/password (owner only); their databases go to DIR/databases.
set -euo pipefail

command=${1:?Aufruf: $0 start|stop ORDNER}
DIR=${2:?Aufruf: $0 start|stop ORDNER}
ROOT=/usr/lib/x86_64-linux-gnu/firebird/3.0
SERVER=/usr/sbin/firebird

answers() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

running() {
    [ -s "$DIR/pid" ] && kill -0 "$(cat "$DIR/pid")" 2>/dev/null
}

# A port nobody listens on, so that two build folders or a family's server never meet.
free_port() {
    for port in $(seq 30500 30999); do
        answers "$port" || { echo "$port"; return; }
    done
    echo "Kein freier Port zwischen 30500 und 30999 für den Test-Server." >&2
    exit 1
}

# The server reads its configuration from the folder FIREBIRD names; everything else it finds
# there (messages, plugins, character sets) comes from the installed engine.
create_instance() {
    rm -rf "$DIR"
    mkdir -p "$DIR/lock" "$DIR/databases"
    chmod 700 "$DIR"
    for entry in "$ROOT"/*; do
        case $(basename "$entry") in
        firebird.conf | databases.conf) ;;
        # The character sets' module is only found as a file of this folder; a link to the
        # installed one loads, but defines no character set.
        intl) cp -rL "$entry" "$DIR/intl" ;;
        *) ln -s "$entry" "$DIR/$(basename "$entry")" ;;
        esac
    done
    cat > "$DIR/firebird.conf" <<EOF
RemoteServicePort = $(free_port)
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $DIR/security3.fdb
EOF
    cat > "$DIR/databases.conf" <<EOF
security.db = $DIR/security3.fdb
{
	RemoteAccess = false
}
EOF
    sed -n 's/^RemoteServicePort = //p' "$DIR/firebird.conf" > "$DIR/port"
    (umask 077 && head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$DIR/password")
    with_instance isql-fb -q -b <<< "create database '$DIR/security3.fdb' user SYSDBA;"
    with_instance isql-fb -q -b -user SYSDBA "$DIR/security3.fdb" \
        <<< "create user SYSDBA password '$(cat "$DIR/password")'; commit;"
}

with_instance() {
    FIREBIRD=$DIR FIREBIRD_LOCK=$DIR/lock FIREBIRD_TMP=$DIR "$@"
}

start() {
    running && return
    [ -s "$DIR/security3.fdb" ] || create_instance
    # A session of its own: CTest waits for nothing of it and ends it with nothing of its own.
    FIREBIRD=$DIR FIREBIRD_LOCK=$DIR/lock FIREBIRD_TMP=$DIR setsid "$SERVER" >> "$DIR/server.log" 2>&1 < /dev/null &
    echo $! > "$DIR/pid"
    local port
    port=$(cat "$DIR/port")
    for _ in $(seq 1 100); do
        answers "$port" && return
        running || break
        sleep 0.1
    done
    echo "Der Test-Server in $DIR antwortet nicht auf Port $port:" >&2
    cat "$DIR/server.log" >&2
    exit 1
}

stop() {
    running || return 0
    local pid
    pid=$(cat "$DIR/pid")
    kill "$pid"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || { rm -f "$DIR/pid"; return; }
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$DIR/pid"
}

case $command in
start) start ;;
stop) stop ;;
*)
    echo "Aufruf: $0 start|stop ORDNER" >&2
    exit 2
    ;;
esac

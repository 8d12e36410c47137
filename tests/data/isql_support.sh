# Shared by the isql-fb tests (sourced): a scratch folder removed at exit, and the steps they
# all take on database files in ISO 8859-1.
DB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../db" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

create_empty() {
    echo "create database '$1' user 'SYSDBA' page_size 8192 default character set ISO8859_1;" > "$WORK/create.sql"
    isql-fb -q -b -ch ISO8859_1 -i "$WORK/create.sql"
}

# Runs an SQL file on the database.
run_file() {
    isql-fb -q -b -ch ISO8859_1 -i "$1" "$2"
}

# Runs SQL (ISO 8859-1, like the database) and prints its rows, one value per line.
rows() {
    printf 'set heading off;\n%s\n' "$2" > "$WORK/query.sql"
    run_file "$WORK/query.sql" "$1" | sed -e 's/[[:space:]]*$//' -e '/^$/d'
}

latin1() {
    printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1
}

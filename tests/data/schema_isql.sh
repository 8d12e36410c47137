#!/usr/bin/env bash
# The schema script must also run through isql-fb on a newly created empty database,
# and the upgrade script must widen the password column of an older database.
set -euo pipefail
source "$(dirname "$0")/isql_support.sh"

query() {
    echo "$2" | isql-fb -q -b -ch ISO8859_1 "$1" | tr -s ' \n' ' '
}

create_empty "$WORK/fresh.fdb"
run_file "$DB_DIR/schema.sql" "$WORK/fresh.fdb"
tables=$(query "$WORK/fresh.fdb" "select count(*) from rdb\$relations where rdb\$system_flag = 0;")
# The 38 tables of the records, the change log and the schema's version.
[[ "$tables" == *" 40 "* ]] || { echo "expected 40 tables, got: $tables"; exit 1; }

create_empty "$WORK/old.fdb"
echo "create table BENUTZER (LOGNAME varchar(30) not null primary key, PW varchar(30)); commit;" \
    | isql-fb -q -b "$WORK/old.fdb"
run_file "$DB_DIR/upgrade-pw-column.sql" "$WORK/old.fdb"
width=$(query "$WORK/old.fdb" "select f.rdb\$character_length from rdb\$relation_fields r join rdb\$fields f on f.rdb\$field_name = r.rdb\$field_source where r.rdb\$relation_name = 'BENUTZER' and r.rdb\$field_name = 'PW';")
[[ "$width" == *" 128 "* ]] || { echo "expected PW width 128, got: $width"; exit 1; }
echo "schema and upgrade script run through isql-fb"

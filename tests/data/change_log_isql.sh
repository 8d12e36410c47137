#!/usr/bin/env bash
# A database made before the change log gets it from the upgrade script: the same triggers
# and indexes as a new database, on every table, and they log at once; the rows already stored stay,
# and running the script again changes nothing. Without the program's user name the log
# names the database account.
set -euo pipefail
source "$(dirname "$0")/isql_support.sh"

# Every trigger of the log: its name, table and source.
triggers="select trim(RDB\$TRIGGER_NAME) || ' ' || trim(RDB\$RELATION_NAME) || ' ' || RDB\$TRIGGER_TYPE, RDB\$TRIGGER_SOURCE
  from RDB\$TRIGGERS where trim(RDB\$TRIGGER_NAME) like '%\_AENDERUNG' escape '\\' order by RDB\$TRIGGER_NAME;"
indexes="select trim(RDB\$INDEX_NAME) || ' ' || coalesce(RDB\$INDEX_TYPE, 0) from RDB\$INDICES
  where RDB\$RELATION_NAME = 'AENDERUNG' order by RDB\$INDEX_NAME;"
# Every table but the log itself and the schema's version.
tables="select count(*) from RDB\$RELATIONS where coalesce(RDB\$SYSTEM_FLAG, 0) = 0 and RDB\$RELATION_NAME not in ('AENDERUNG', 'SCHEMAVERSION');"
# One line per entry, the changed columns joined by "/".
logged="select TABELLE || '|' || SCHLUESSEL || '|' || ART || '|' || BENUTZER || '|'
  || replace(cast(coalesce(SPALTEN, '') as varchar(2000)), ascii_char(10), '/') from AENDERUNG order by AEIDNR;"

create_empty "$WORK/fresh.fdb"
run_file "$DB_DIR/schema.sql" "$WORK/fresh.fdb"
rows "$WORK/fresh.fdb" "set blob all; $triggers $indexes" > "$WORK/fresh-triggers.txt"
count=$(rows "$WORK/fresh.fdb" "select count(*) from RDB\$TRIGGERS where trim(RDB\$TRIGGER_NAME) like '%\_AENDERUNG' escape '\\';")
(( count > 0 && count == $(rows "$WORK/fresh.fdb" "$tables") )) || fail "a new database logs $((count)) tables, not every one"
[[ -z "$(rows "$WORK/fresh.fdb" "select AEIDNR from AENDERUNG;")" ]] || fail "the schema's own rows were logged"

# The schema as it was before the change log, with a doctor stored.
sed '/^-- Change log:/,$d' "$DB_DIR/schema.sql" > "$WORK/old-schema.sql"
grep -q AENDERUNG "$WORK/old-schema.sql" && fail "the older schema still holds the change log"
create_empty "$WORK/old.fdb"
run_file "$WORK/old-schema.sql" "$WORK/old.fdb"
printf '%s\n' "insert into ARZT (NAME, PLZ, GELOESCHT) values ('Kern', '80331', 'N');" "commit;" > "$WORK/rows.sql"
run_file "$WORK/rows.sql" "$WORK/old.fdb"
kept="select * from BENUTZER; select * from PATIENT; select * from LAND;"
before=$(rows "$WORK/old.fdb" "$kept")

run_file "$DB_DIR/upgrade-change-log.sql" "$WORK/old.fdb"
printf '%s\n' "update ARZT set NAME = 'Kern-Berg', PLZ = null;" "commit;" > "$WORK/change.sql"
run_file "$WORK/change.sql" "$WORK/old.fdb"
run_file "$DB_DIR/upgrade-change-log.sql" "$WORK/old.fdb"

rows "$WORK/old.fdb" "set blob all; $triggers $indexes" > "$WORK/old-triggers.txt"
diff "$WORK/fresh-triggers.txt" "$WORK/old-triggers.txt" >&2 || fail "the upgraded triggers or indexes differ from a new database's"
actual=$(rows "$WORK/old.fdb" "$logged")
[[ "$actual" == "$(latin1 "ARZT|1|Geändert|SYSDBA|NAME: Kern -> Kern-Berg/PLZ: 80331 ->")" ]] \
    || fail "the upgraded database logged: $(printf '%s' "$actual" | iconv -f ISO-8859-1 -t UTF-8)"
[[ "$(rows "$WORK/old.fdb" "$kept")" == "$before" ]] || fail "the upgrade changed stored rows"
echo "change log in new and upgraded databases"

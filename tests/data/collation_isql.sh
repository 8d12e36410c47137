#!/usr/bin/env bash
# Lists sort as German users expect: a new database has the German collation on every text
# column, and the upgrade script gives it to an older database (the schema before it, with
# rows) without losing a row, a value or a key. Keys differing only in case stay distinct,
# and the key index still serves the sorted list.
set -euo pipefail
source "$(dirname "$0")/isql_support.sh"

# The text columns of the tables as the engine sees them: type, length, collation,
# NOT NULL, default and place.
text_columns="select trim(RF.RDB\$RELATION_NAME) || '.' || trim(RF.RDB\$FIELD_NAME) || ' ' || F.RDB\$FIELD_TYPE
    || ' ' || F.RDB\$CHARACTER_LENGTH || ' ' || coalesce(RF.RDB\$COLLATION_ID, F.RDB\$COLLATION_ID, 0)
    || ' ' || coalesce(RF.RDB\$NULL_FLAG, 0) || ' ' || coalesce(cast(RF.RDB\$DEFAULT_SOURCE as varchar(100)), '-')
    || ' ' || RF.RDB\$FIELD_POSITION
  from RDB\$RELATION_FIELDS RF join RDB\$RELATIONS R on R.RDB\$RELATION_NAME = RF.RDB\$RELATION_NAME
  join RDB\$FIELDS F on F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE
 where R.RDB\$SYSTEM_FLAG = 0 and F.RDB\$FIELD_TYPE in (14, 37)
 order by RF.RDB\$RELATION_NAME, RF.RDB\$FIELD_NAME;"
text_keys="select trim(RC.RDB\$RELATION_NAME) || '.' || trim(S.RDB\$FIELD_NAME) from RDB\$RELATION_CONSTRAINTS RC
  join RDB\$INDEX_SEGMENTS S on S.RDB\$INDEX_NAME = RC.RDB\$INDEX_NAME
 where RC.RDB\$CONSTRAINT_TYPE = 'PRIMARY KEY' order by 1;"
names="select NAME from ARZT where GELOESCHT = 'N' order by NAME;"
salutations="select ANREDE from ANREDE order by ANREDE;"
expected_names=$(latin1 $'adler\nAdler\nÄrger\nBach\nMueller\nMüller\nZander\nzu Salm')
expected_salutations=$(latin1 $'Familie\nFirma\nFrau\nherr\nHerr')

add_rows() {
    latin1 "insert into ARZT (NAME) values ('Zander');
insert into ARZT (NAME) values ('adler');
insert into ARZT (NAME) values ('Müller');
insert into ARZT (NAME) values ('Ärger');
insert into ARZT (NAME) values ('zu Salm');
insert into ARZT (NAME) values ('Adler');
insert into ARZT (NAME) values ('Mueller');
insert into ARZT (NAME) values ('Bach');
insert into ANREDE (ANREDE) values ('herr');
commit;" > "$WORK/rows.sql"
    run_file "$WORK/rows.sql" "$1"
}

check_german() {
    local db=$1 what=$2
    [[ "$(rows "$db" "$names")" == "$expected_names" ]] || fail "$what: doctors not in German order: $(rows "$db" "$names" | tr '\n' ',')"
    [[ "$(rows "$db" "$salutations")" == "$expected_salutations" ]] || fail "$what: salutations not in German order"
    rows "$db" "set plan on; $salutations" | grep -q "ORDER RDB\$PRIMARY" || fail "$what: the key index does not serve the sorted list"
    # A key differing only in case is a key of its own; the same key is refused.
    rows "$db" "insert into ANREDE (ANREDE) values ('HERR'); commit;" >/dev/null || fail "$what: HERR refused beside Herr and herr"
    if rows "$db" "insert into ANREDE (ANREDE) values ('Herr'); commit;" >/dev/null 2>&1; then
        fail "$what: a second Herr was taken"
    fi
    rows "$db" "$text_columns" | awk '$4 != 6 { bad = bad " " $1 } END { if (bad) { print bad; exit 1 } }' \
        || fail "$what: text columns without the German collation"
}

# A new database.
create_empty "$WORK/fresh.fdb"
run_file "$DB_DIR/schema.sql" "$WORK/fresh.fdb"
add_rows "$WORK/fresh.fdb"
check_german "$WORK/fresh.fdb" "new database"

# An older database: the schema without its German collation, with rows.
create_empty "$WORK/old.fdb"
sed '/SET DEFAULT COLLATION/d' "$DB_DIR/schema.sql" > "$WORK/old-schema.sql"
run_file "$WORK/old-schema.sql" "$WORK/old.fdb"
add_rows "$WORK/old.fdb"
[[ "$(rows "$WORK/old.fdb" "$names")" != "$expected_names" ]] || fail "the older database already sorts in German"
everything="select * from ARZT order by AIDNR; select * from ANREDE; select * from LAND; select * from PATIENT;
select * from BENUTZER; select * from FACHARZT; select * from EINHEITEN order by EIDNR;"
before=$(rows "$WORK/old.fdb" "$everything")
keys_before=$(rows "$WORK/old.fdb" "$text_keys")

run_file "$DB_DIR/upgrade-german-collation.sql" "$WORK/old.fdb"
# Running it again changes nothing.
run_file "$DB_DIR/upgrade-german-collation.sql" "$WORK/old.fdb"

[[ "$(rows "$WORK/old.fdb" "$everything")" == "$before" ]] || fail "the upgrade changed stored rows"
[[ "$(rows "$WORK/old.fdb" "$text_keys")" == "$keys_before" ]] || fail "the upgrade lost a primary key"
check_german "$WORK/old.fdb" "upgraded database"
diff <(rows "$WORK/fresh.fdb" "$text_columns") <(rows "$WORK/old.fdb" "$text_columns") \
    || fail "the upgraded text columns differ from a new database's"
leftovers=$(rows "$WORK/old.fdb" "select count(*) from RDB\$FIELDS where RDB\$FIELD_NAME starting with 'UPGRADE_GERMAN_';
select count(*) from RDB\$RELATIONS where RDB\$RELATION_NAME starting with 'UPGRADE_GERMAN_';")
[[ "$(echo $leftovers)" == "0 0" ]] || fail "the upgrade left its helpers behind: $leftovers"
echo "German collation in new and upgraded databases"

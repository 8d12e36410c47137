#!/usr/bin/env bash
# An older database gets the list indexes of a new one from the upgrade script: from the
# schema before them, also before its German collation, whichever of the two upgrades runs
# first, and running it again or on a new database changes nothing. Afterwards the lists
# are read through the indexes in German order, and no row is lost.
set -euo pipefail
source "$(dirname "$0")/isql_support.sh"

run_script() {
    run_file "$DB_DIR/$1" "$2"
}

# Every index that is not a key's: name, table, direction, whether active, its columns. The
# change log's come with its own upgrade script.
indexes="select trim(I.RDB\$INDEX_NAME) || ' ' || trim(I.RDB\$RELATION_NAME) || ' ' || coalesce(I.RDB\$INDEX_TYPE, 0)
    || ' ' || coalesce(I.RDB\$INDEX_INACTIVE, 0) || ' ' || coalesce(I.RDB\$UNIQUE_FLAG, 0) || ' '
    || (select cast(list(trim(S.RDB\$FIELD_NAME), ',') as varchar(200)) from (select S.RDB\$FIELD_NAME
          from RDB\$INDEX_SEGMENTS S where S.RDB\$INDEX_NAME = I.RDB\$INDEX_NAME order by S.RDB\$FIELD_POSITION) S)
  from RDB\$INDICES I join RDB\$RELATIONS R on R.RDB\$RELATION_NAME = I.RDB\$RELATION_NAME
 where R.RDB\$SYSTEM_FLAG = 0 and I.RDB\$INDEX_NAME starting with 'IX_'
   and I.RDB\$RELATION_NAME <> 'AENDERUNG'
 order by I.RDB\$INDEX_NAME;"
doctors="select NAME from ARZT where GELOESCHT = 'N' order by NAME;"

add_doctors() {
    printf '%s\n' "insert into ARZT (NAME, GELOESCHT) values ('Zander', 'N');" \
        "insert into ARZT (NAME, GELOESCHT) values ('adler', 'N');" \
        "insert into ARZT (NAME, GELOESCHT) values ('Bach', 'N');" \
        "insert into ARZT (NAME, GELOESCHT) values ('Adler', 'N');" "commit;" > "$WORK/rows.sql"
    run_file "$WORK/rows.sql" "$1"
}

check_lists() {
    local db=$1 what=$2
    rows "$db" "$indexes" > "$WORK/indexes.txt"
    diff "$WORK/fresh-indexes.txt" "$WORK/indexes.txt" >&2 || fail "$what: the indexes differ from a new database's"
    rows "$db" "set plan on; $doctors" | grep -q "ORDER IX_ARZT_NAME" || fail "$what: the doctor list is sorted, not read through its index"
    [[ "$(rows "$db" "$doctors" | tr '\n' ',')" == "adler,Adler,Bach,Zander," ]] \
        || fail "$what: doctors not in German order: $(rows "$db" "$doctors" | tr '\n' ',')"
}

create_empty "$WORK/fresh.fdb"
run_script schema.sql "$WORK/fresh.fdb"
add_doctors "$WORK/fresh.fdb"
rows "$WORK/fresh.fdb" "$indexes" > "$WORK/fresh-indexes.txt"
[[ -s "$WORK/fresh-indexes.txt" ]] || fail "a new database has no list indexes"
check_lists "$WORK/fresh.fdb" "new database"
# On a new database the script finds every index there.
run_script upgrade-list-indexes.sql "$WORK/fresh.fdb"
check_lists "$WORK/fresh.fdb" "new database after the upgrade script"

sed '/^CREATE \(DESCENDING \)\?INDEX IX_/d' "$DB_DIR/schema.sql" > "$WORK/old-schema.sql"
sed '/SET DEFAULT COLLATION/d' "$WORK/old-schema.sql" > "$WORK/older-schema.sql"

# The schema before the list indexes, with rows.
create_empty "$WORK/old.fdb"
run_file "$WORK/old-schema.sql" "$WORK/old.fdb"
add_doctors "$WORK/old.fdb"
[[ -z "$(rows "$WORK/old.fdb" "$indexes")" ]] || fail "the older schema already has list indexes"
rows "$WORK/old.fdb" "set plan on; $doctors" | grep -q "SORT" || fail "the older database does not sort its doctor list"
before=$(rows "$WORK/old.fdb" "select * from ARZT order by AIDNR; select * from PATIENT; select * from ANREDE;")
run_script upgrade-list-indexes.sql "$WORK/old.fdb"
run_script upgrade-list-indexes.sql "$WORK/old.fdb"
[[ "$(rows "$WORK/old.fdb" "select * from ARZT order by AIDNR; select * from PATIENT; select * from ANREDE;")" == "$before" ]] \
    || fail "the upgrade changed stored rows"
check_lists "$WORK/old.fdb" "upgraded database"

# Older still, without the German collation: either upgrade may come first.
for order in "upgrade-list-indexes.sql upgrade-german-collation.sql" \
             "upgrade-german-collation.sql upgrade-list-indexes.sql"; do
    create_empty "$WORK/older.fdb"
    run_file "$WORK/older-schema.sql" "$WORK/older.fdb"
    add_doctors "$WORK/older.fdb"
    for script in $order; do
        run_script "$script" "$WORK/older.fdb"
    done
    check_lists "$WORK/older.fdb" "database upgraded by $order"
    rm "$WORK/older.fdb"
done
echo "list indexes in new and upgraded databases"

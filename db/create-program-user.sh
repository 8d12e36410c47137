#!/usr/bin/env bash
# Creates a database user for Salvoria on a Firebird server that may only read and write the
# program's tables and draw keys from its generators: no table, trigger or user can be
# changed with it, unlike with SYSDBA. Name it in GB.INI [DATENBANK] instead of SYSDBA.
#   bash db/create-program-user.sh DATENBANK [BENUTZER]
# DATENBANK as in GB.INI (server:path); BENUTZER is SALVORIA unless given. Reads the SYSDBA
# password and then the new user's password from standard input (asked for on a terminal),
# so neither appears on a command line. Run it again after a schema upgrade that added tables.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "Aufruf: $0 DATENBANK [BENUTZER]" >&2
    exit 2
fi
DATABASE=$1
PROGRAM_USER=${2:-SALVORIA}
if ! [[ $PROGRAM_USER =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ ]]; then
    echo "Der Benutzername darf nur Buchstaben, Ziffern und _ enthalten und muss mit einem Buchstaben beginnen." >&2
    exit 2
fi
PROGRAM_USER=${PROGRAM_USER^^}

[ -t 0 ] && printf 'Kennwort von SYSDBA: ' >&2
IFS= read -rs ADMIN_PASSWORD
[ -t 0 ] && printf '\nKennwort für %s: ' "$PROGRAM_USER" >&2
IFS= read -rs USER_PASSWORD
[ -t 0 ] && printf '\n' >&2
if [ -z "$USER_PASSWORD" ]; then
    echo "Das Kennwort des neuen Benutzers darf nicht leer sein." >&2
    exit 2
fi
# Inside an SQL string a quote is written twice.
QUOTED_PASSWORD=${USER_PASSWORD//\'/\'\'}

ISC_USER=SYSDBA ISC_PASSWORD=$ADMIN_PASSWORD isql-fb -q -b -ch ISO8859_1 "$DATABASE" <<SQL
CREATE OR ALTER USER $PROGRAM_USER PASSWORD '$QUOTED_PASSWORD';
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE NAME VARCHAR(63);
BEGIN
    FOR SELECT TRIM(RDB\$RELATION_NAME) FROM RDB\$RELATIONS
        WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 AND RDB\$VIEW_BLR IS NULL
            AND RDB\$RELATION_NAME NOT IN ('AENDERUNG', 'SCHEMAVERSION')
        INTO :NAME DO
        EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE, DELETE ON "' || NAME || '" TO $PROGRAM_USER';
    FOR SELECT TRIM(RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS
        WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 AND RDB\$GENERATOR_NAME <> 'GEN_AENDERUNGID' INTO :NAME DO
        EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE "' || NAME || '" TO $PROGRAM_USER';
    -- The change log is only read by the user; only its triggers write it, so no entry can
    -- be altered, removed or made up.
    IF (EXISTS (SELECT 1 FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = 'AENDERUNG')) THEN
        EXECUTE STATEMENT 'GRANT SELECT ON AENDERUNG TO $PROGRAM_USER';
    -- The program reads the schema's version; only the owner's upgrade raises it.
    IF (EXISTS (SELECT 1 FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = 'SCHEMAVERSION')) THEN
        EXECUTE STATEMENT 'GRANT SELECT ON SCHEMAVERSION TO $PROGRAM_USER';
    FOR SELECT TRIM(RDB\$TRIGGER_NAME) FROM RDB\$TRIGGERS
        WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 AND TRIM(RDB\$TRIGGER_NAME) LIKE '%\\_AENDERUNG' ESCAPE '\\' INTO :NAME DO
    BEGIN
        EXECUTE STATEMENT 'GRANT INSERT ON AENDERUNG TO TRIGGER "' || NAME || '"';
        EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE GEN_AENDERUNGID TO TRIGGER "' || NAME || '"';
    END
END^
SET TERM ; ^
COMMIT;
SQL
echo "Benutzer $PROGRAM_USER darf jetzt mit $DATABASE arbeiten."

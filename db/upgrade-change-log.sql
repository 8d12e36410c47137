-- Gives an existing database the change log of a new one: the table AENDERUNG with its
-- generator and indexes, and on every other table the trigger that writes into it. Run it
-- again after a table or column was added: the triggers are generated anew from the
-- columns the database lists. The log itself is kept; no other row changes.
-- Run: isql-fb -q -b -ch ISO8859_1 -i db/upgrade-change-log.sql <database>
-- On a server, run db/create-program-user.sh again afterwards, so the program's database
-- user may read the log and its triggers may write it.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'AENDERUNG')) THEN
        EXECUTE STATEMENT 'CREATE TABLE AENDERUNG (
            AEIDNR          INTEGER NOT NULL PRIMARY KEY,
            ZEITPUNKT       TIMESTAMP NOT NULL,
            BENUTZER        VARCHAR(63) NOT NULL,
            TABELLE         VARCHAR(63) NOT NULL,
            SCHLUESSEL      VARCHAR(100),
            PIDNR           INTEGER,
            ART             VARCHAR(10) NOT NULL,
            SPALTEN         BLOB SUB_TYPE TEXT)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_AENDERUNGID')) THEN
        EXECUTE STATEMENT 'CREATE GENERATOR GEN_AENDERUNGID';
END^

SET TERM ; ^

COMMIT;

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_AENDERUNG_NEUESTE')) THEN
        EXECUTE STATEMENT 'CREATE DESCENDING INDEX IX_AENDERUNG_NEUESTE ON AENDERUNG (AEIDNR)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_AENDERUNG_PIDNR')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_AENDERUNG_PIDNR ON AENDERUNG (PIDNR)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_AENDERUNG_BENUTZER')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_AENDERUNG_BENUTZER ON AENDERUNG (BENUTZER)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_AENDERUNG_TABELLE')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_AENDERUNG_TABELLE ON AENDERUNG (TABELLE)';
    IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_AENDERUNG_ZEITPUNKT')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_AENDERUNG_ZEITPUNKT ON AENDERUNG (ZEITPUNKT)';
END^

SET TERM ; ^

COMMIT;

-- One trigger per table writes its inserts, changes and deletions into AENDERUNG. The
-- triggers are generated from the tables and columns the database lists, so none is left
-- out; after a table or column was added, db/upgrade-change-log.sql generates them anew.
-- A soft delete (GELOESCHT set to "J") counts as a deletion. An update that changes no
-- value is not logged.

SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE TAB VARCHAR(63);
    DECLARE KEYCOL VARCHAR(63);
    DECLARE COL VARCHAR(63);
    DECLARE FTYPE SMALLINT;
    DECLARE FSCALE SMALLINT;
    DECLARE HAS_PIDNR SMALLINT;
    DECLARE HAS_GELOESCHT SMALLINT;
    DECLARE LINE VARCHAR(4000);
    DECLARE CHECKS BLOB SUB_TYPE TEXT;
    DECLARE LF CHAR(1);

    -- The value of a column as the log shows it: dates and times as German users write
    -- them, hundredths as the decimal they stand for.
    DECLARE FUNCTION SHOWN(V VARCHAR(100), FTYPE SMALLINT, FSCALE SMALLINT) RETURNS VARCHAR(1000) AS
        DECLARE DAY_TEXT VARCHAR(300);
    BEGIN
        DAY_TEXT = 'LPAD(EXTRACT(DAY FROM ' || V || '), 2, ''0'') || ''.'' || LPAD(EXTRACT(MONTH FROM ' || V
            || '), 2, ''0'') || ''.'' || EXTRACT(YEAR FROM ' || V || ')';
        IF (FTYPE = 12) THEN
            RETURN DAY_TEXT;
        IF (FTYPE = 35) THEN
            RETURN DAY_TEXT || ' || '' '' || SUBSTRING(CAST(CAST(' || V || ' AS TIME) AS VARCHAR(13)) FROM 1 FOR 8)';
        IF (FTYPE = 13) THEN
            RETURN 'SUBSTRING(CAST(' || V || ' AS VARCHAR(13)) FROM 1 FOR 8)';
        IF (FSCALE = -2) THEN
            RETURN 'REPLACE(CAST(' || V || ' / 100 AS VARCHAR(40)), ''.'', '','')';
        IF (FSCALE < 0) THEN
            RETURN 'REPLACE(CAST(' || V || ' AS VARCHAR(40)), ''.'', '','')';
        IF (FTYPE IN (14, 37)) THEN
            RETURN V;
        RETURN 'CAST(' || V || ' AS VARCHAR(40))';
    END
BEGIN
    LF = ASCII_CHAR(10);
    FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS
        WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL
            AND RDB$RELATION_NAME NOT IN ('AENDERUNG', 'SCHEMAVERSION')
        INTO :TAB DO
    BEGIN
        KEYCOL = NULL;
        SELECT FIRST 1 TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C
            JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME
            WHERE C.RDB$RELATION_NAME = :TAB AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
            ORDER BY S.RDB$FIELD_POSITION INTO :KEYCOL;
        HAS_PIDNR = 0;
        HAS_GELOESCHT = 0;
        CHECKS = '';
        FOR SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0)
            FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
            WHERE RF.RDB$RELATION_NAME = :TAB ORDER BY RF.RDB$FIELD_POSITION
            INTO :COL, :FTYPE, :FSCALE DO
        BEGIN
            IF (COL = 'PIDNR') THEN HAS_PIDNR = 1;
            IF (COL = 'GELOESCHT') THEN HAS_GELOESCHT = 1;
            -- The password hash, old or new, never reaches the log.
            IF (TAB = 'BENUTZER' AND COL = 'PW') THEN
                LINE = '''PASSWORT: geändert''';
            ELSE IF (FTYPE = 261) THEN
                LINE = '''' || COL || ': geändert''';
            ELSE
                LINE = '''' || COL || ': '' || COALESCE(' || SHOWN('OLD."' || COL || '"', FTYPE, FSCALE)
                    || ', '''') || '' -> '' || COALESCE(' || SHOWN('NEW."' || COL || '"', FTYPE, FSCALE) || ', '''')';
            CHECKS = CHECKS
                || '        IF (NEW."' || COL || '" IS DISTINCT FROM OLD."' || COL || '") THEN' || LF
                || '        BEGIN' || LF
                || '            IF (N > 0) THEN' || LF
                || '                S = S || ASCII_CHAR(10);' || LF
                || '            S = S || ' || LINE || ';' || LF
                || '            N = N + 1;' || LF
                || '        END' || LF;
        END
        EXECUTE STATEMENT
            'CREATE OR ALTER TRIGGER "' || TAB || '_AENDERUNG" FOR "' || TAB || '"' || LF
            || 'ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS' || LF
            || '    DECLARE S BLOB SUB_TYPE TEXT = '''';' || LF
            || '    DECLARE N INTEGER = 0;' || LF
            || '    DECLARE ART VARCHAR(10) = ''Geändert'';' || LF
            || 'BEGIN' || LF
            || '    IF (INSERTING) THEN' || LF
            || '        ART = ''Neu'';' || LF
            || '    ELSE IF (DELETING) THEN' || LF
            || '        ART = ''Gelöscht'';' || LF
            || '    ELSE' || LF
            || '    BEGIN' || LF
            || CHECKS
            || '        IF (N = 0) THEN' || LF
            || '            EXIT;' || LF
            || IIF(HAS_GELOESCHT = 1,
                   '        IF (NEW."GELOESCHT" = ''J'' AND OLD."GELOESCHT" IS DISTINCT FROM ''J'') THEN' || LF
                   || '            ART = ''Gelöscht'';' || LF, '')
            || '    END' || LF
            || '    INSERT INTO AENDERUNG (AEIDNR, ZEITPUNKT, BENUTZER, TABELLE, SCHLUESSEL, PIDNR, ART, SPALTEN)' || LF
            || '    VALUES (GEN_ID(GEN_AENDERUNGID, 1), CURRENT_TIMESTAMP,' || LF
            || '            COALESCE(RDB$GET_CONTEXT(''USER_SESSION'', ''PROGRAMMBENUTZER''), CURRENT_USER),' || LF
            || '            ''' || TAB || ''', '
            || IIF(KEYCOL IS NULL, 'NULL', 'CAST(IIF(DELETING, OLD."' || KEYCOL || '", NEW."' || KEYCOL || '") AS VARCHAR(100))')
            || ', ' || IIF(HAS_PIDNR = 1, 'IIF(DELETING, OLD."PIDNR", NEW."PIDNR")', 'NULL')
            || ', :ART, IIF(:N = 0, NULL, :S));' || LF
            || 'END';
    END
END^

SET TERM ; ^

COMMIT;

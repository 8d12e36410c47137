-- Widens BENUTZER.PW of an existing database so it can hold Argon2id password hashes.
-- Run: isql-fb -q -b -ch ISO8859_1 -i db/upgrade-pw-column.sql <database>

ALTER TABLE BENUTZER ALTER COLUMN PW TYPE VARCHAR(128);

COMMIT;

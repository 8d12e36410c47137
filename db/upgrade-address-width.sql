-- Widens the practice and private addresses of doctors and therapists of an existing database,
-- so an address composed from postcode, town and street (up to 213 characters) always fits.
-- Run: isql-fb -q -b -ch ISO8859_1 -i db/upgrade-address-width.sql <database>

ALTER TABLE ARZT ALTER COLUMN PRAXIS TYPE VARCHAR(255);
ALTER TABLE ARZT ALTER COLUMN PRIVATADRESSE TYPE VARCHAR(255);
ALTER TABLE THERAPEUT ALTER COLUMN PRAXIS TYPE VARCHAR(255);
ALTER TABLE THERAPEUT ALTER COLUMN PRIVATADRESSE TYPE VARCHAR(255);

COMMIT;

#pragma once

#include <QString>
#include <QtGlobal>

// Argon2id hash of the password's UTF-8 bytes, as a text of at most 128 characters
// for BENUTZER.PW.
QString hashPassword(const QString& password);

// Whether a stored BENUTZER.PW value is a hash rather than the old scrambled form.
bool isPasswordHash(const QString& stored);

enum class PasswordCheck {
    Rejected,
    Accepted,
    // Right password, but the stored value should be replaced by hashPassword(typed).
    AcceptedNeedsRehash,
};

// The hash of a random password that was thrown away, made with the same costs as
// hashPassword: no password matches it, and checking one against it takes as long as
// checking a real user's. The sign-in checks an unknown user's password against it, so
// the time taken does not tell whether a user name exists.
const QString& unknownUserHash();

// Whether the typed password is the one whose hash is stored, for a signed-in user who
// confirms his password. Only a hash confirms: the old scrambled form is replaced whenever
// the database is opened and at every sign-in.
bool confirmsPassword(const QString& typed, const QString& stored);

// Compares case-sensitively against either a hash or the old form scrambled with
// KennwortKodieren(legacyMask). An empty typed password never matches.
PasswordCheck checkPassword(const QString& typed, const QString& stored, quint8 legacyMask);

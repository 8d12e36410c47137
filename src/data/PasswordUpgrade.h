#pragma once

#include <QtGlobal>

namespace db {
class Transaction;
}

// Replaces every password in BENUTZER that is still kept in the old scrambled form by its
// hash. The old form can be turned back into the password, so it must not wait for its
// user's next sign-in, which may never come. A value that does not unscramble to typed
// text was written with another mask and is left alone: hashing it would lock its user out
// for good, while the right mask in the settings still lets him sign in.
// All or nothing: returns how many were replaced, or throws db::Error with none replaced.
int hashScrambledPasswords(db::Transaction& transaction, quint8 legacyMask);

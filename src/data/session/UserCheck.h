#pragma once

#include "data/Passwords.h"
#include "data/session/SignedInUser.h"

#include <QString>
#include <functional>

namespace db {
class Transaction;
}

// Checks a typed user name and password against BENUTZER. Names and passwords are
// case-sensitive and must match exactly, blanks included; a deleted user cannot sign in.
// An unknown name costs a password check as well, so the time taken does not reveal which
// names exist. An old scrambled password that matches is replaced by a hash at once.
struct UserCheckResult {
    enum class Outcome { SignedIn, Unknown, QueryFailed };
    Outcome outcome = Outcome::Unknown;
    SignedInUser user;
    QString failure; // why the query failed, in German
};

// How a typed password is compared with a stored value; the sign-in uses checkPassword.
using PasswordVerifier = std::function<PasswordCheck(const QString& typed, const QString& stored, quint8 legacyMask)>;

UserCheckResult checkUser(db::Transaction& transaction, const QString& name, const QString& password,
                          quint8 legacyMask, const PasswordVerifier& verify = checkPassword);

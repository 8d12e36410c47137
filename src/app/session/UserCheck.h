#pragma once

#include "app/session/SignedInUser.h"

#include <QString>

namespace db {
class Transaction;
}

// Checks a typed user name and password against BENUTZER. Names and passwords are
// case-sensitive; a deleted user cannot sign in. An old scrambled password that matches
// is replaced by a hash at once, so it is never needed again.
struct UserCheckResult {
    enum class Outcome { SignedIn, Unknown, QueryFailed };
    Outcome outcome = Outcome::Unknown;
    SignedInUser user;
};

UserCheckResult checkUser(db::Transaction& transaction, const QString& name, const QString& password,
                          quint8 legacyMask);

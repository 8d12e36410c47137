/*
 * Looks up one BENUTZER row by name and verifies the typed password against its stored value, or
 * against unknownUserHash() when no exactly matching row exists. For an accepted, undeleted user
 * it fills a SignedInUser from the row's J/N rights. A user without a patient number is turned
 * away. A password the verifier accepts but marks for rehash is stored anew inside its own
 * WriteUnit, and a failure there does not block the sign-in. Any other db::Error yields an emptied
 * result with outcome QueryFailed and a German message.
 */
#include "UserCheck.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/Passwords.h"
#include "data/UserMessages.h"

namespace {

bool isJ(const db::Query& row, const char* column)
{
    // Only exactly "J" grants a right; "j", "N" or an empty value all read as false.
    return row.text(column) == QLatin1String("J");
}

void storeHash(db::Transaction& transaction, const QString& name, const QString& password)
{
    // The unit undoes the update if execute() throws, so a failed rehash is not left pending on
    // the shared transaction.
    db::WriteUnit unit(transaction);
    db::Query update(transaction, QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = :LOGNAME"));
    update.bind(QStringLiteral("PW"), hashPassword(password));
    update.bind(QStringLiteral("LOGNAME"), name);
    update.execute();
    unit.commit();
}

} // namespace

UserCheckResult checkUser(db::Transaction& transaction, const QString& name, const QString& password,
                          quint8 legacyMask, const PasswordVerifier& verify)
{
    UserCheckResult result;
    try {
        db::Query query(transaction,
                        QStringLiteral("select LOGNAME, PIDNR, PW, GELOESCHT, RMESSWERTE, RPATIENT, RKOSTEN, REREIGNIS, "
                                       "RPLANUNG, RBENUTZER from BENUTZER where LOGNAME = :LOGNAME"));
        query.bind(QStringLiteral("LOGNAME"), name);
        query.execute();
        // The database compares names as if padded with blanks; a name typed with a blank
        // after it is another name.
        const bool found = query.next() && query.text("LOGNAME") == name;
        // The verifier runs even when no row matched, so an unknown name costs about as much time
        // as a wrong password.
        const PasswordCheck check = verify(password, found ? query.text("PW") : unknownUserHash(), legacyMask);
        // A deleted user is refused only after the password check, which keeps the timing the same
        // for deleted and wrong passwords.
        if (!found || check == PasswordCheck::Rejected || isJ(query, "GELOESCHT"))
            return result;

        SignedInUser& user = result.user;
        user.AnmeldeName = name;
        user.BenutzerPIDNR = query.text("PIDNR");
        user.RechtMesswerte = isJ(query, "RMESSWERTE");
        user.RechtPatient = isJ(query, "RPATIENT");
        user.RechtKosten = isJ(query, "RKOSTEN");
        user.RechtEreignis = isJ(query, "REREIGNIS");
        user.RechtPlanung = isJ(query, "RPLANUNG");
        user.RechtBenutzer = isJ(query, "RBENUTZER");
        // Every field is read before the cursor is closed and before storeHash runs its update on
        // the same transaction.
        query.close();
        if (user.BenutzerPIDNR.isEmpty())
            return result; // a user without a patient has nothing to work on
        if (check == PasswordCheck::AcceptedNeedsRehash) {
            try {
                storeHash(transaction, name, password);
            } catch (const db::Error&) {
                // Still signed in; the old form stays valid and is replaced at the next sign-in.
            }
        }
        result.outcome = UserCheckResult::Outcome::SignedIn;
    } catch (const db::Error& error) {
        // Resetting discards any rights already copied before the failure, so a QueryFailed result
        // never carries a partly filled user.
        result = {};
        result.outcome = UserCheckResult::Outcome::QueryFailed;
        result.failure = databaseFailureMessage(error);
    }
    return result;
}

/*
 * Looks up a login name in BENUTZER and turns the row into a SignedInUser with its rights flags,
 * or leaves the outcome at Unknown. A name with no row, a rejected password, a row marked deleted,
 * or a row with an empty PIDNR all give Unknown. A db::Error during the lookup gives QueryFailed
 * with an empty user. A password accepted in an old form is rehashed on the same transaction, and
 * a failure there does not stop the sign-in.
 */
#include "UserCheck.h"

#include "data/Passwords.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"

namespace {

// The flags are stored as text, and only exactly "J" counts as set; "j", "N" or an empty value all
// count as false.
bool isJ(const db::Query& row, const char* column)
{
    return row.text(column) == QLatin1String("J");
}

// Replaces the stored PW of that login with hashPassword(password) and commits it through a
// WriteUnit on the caller's transaction.
void storeHash(db::Transaction& transaction, const QString& name, const QString& password)
{
    db::WriteUnit unit(transaction);
    db::Query update(transaction, QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = :LOGNAME"));
    update.bind(QStringLiteral("PW"), hashPassword(password));
    update.bind(QStringLiteral("LOGNAME"), name);
    update.execute();
    unit.commit();
}

} // namespace

UserCheckResult checkUser(db::Transaction& transaction, const QString& name, const QString& password,
                          quint8 legacyMask)
{
    UserCheckResult result;
    try {
        db::Query query(transaction,
                        QStringLiteral("select PIDNR, PW, GELOESCHT, RMESSWERTE, RPATIENT, RKOSTEN, REREIGNIS, "
                                       "RPLANUNG, RBENUTZER from BENUTZER where LOGNAME = :LOGNAME"));
        query.bind(QStringLiteral("LOGNAME"), name);
        query.execute();
        // No row for the name: the outcome stays Unknown and the user stays empty.
        if (!query.next())
            return result;
        const PasswordCheck check = checkPassword(password, query.text("PW"), legacyMask);
        // Rejection and deletion are checked before any field is copied into the result.
        if (check == PasswordCheck::Rejected || isJ(query, "GELOESCHT"))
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
        // The select is closed before storeHash runs its update on the same transaction.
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
    } catch (const db::Error&) {
        // Discards any partly filled user, so a failed query never carries rights out.
        result = {};
        result.outcome = UserCheckResult::Outcome::QueryFailed;
    }
    return result;
}

/*
 * Finds the users whose stored password is neither empty nor a hash and unscrambles to typed text
 * with the given mask. It then rewrites each one as a hash inside one write unit. The count it
 * returns is the number of rows the updates really changed.
 */
#include "data/PasswordUpgrade.h"

#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/Helpers.h"
#include "data/Passwords.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

struct Scrambled {
    QString name;
    QString stored;
};

// Typed passwords hold printable characters only, never control characters.
bool isTypedText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // Printable ASCII plus printable Latin-1. A wrong mask mostly produces control characters
        // and fails this test.
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
    });
}

std::vector<Scrambled> scrambledPasswords(db::Transaction& transaction, quint8 legacyMask)
{
    std::vector<Scrambled> found;
    db::Query users(transaction, QStringLiteral("select LOGNAME, PW from BENUTZER where PW is not null order by LOGNAME"));
    users.execute();
    while (users.next()) {
        const QString stored = users.text("PW");
        if (!stored.isEmpty() && !isPasswordHash(stored) && isTypedText(KennwortKodieren(stored, legacyMask)))
            found.push_back({ users.text("LOGNAME"), stored });
    }
    return found;
}

} // namespace

int hashScrambledPasswords(db::Transaction& transaction, quint8 legacyMask)
{
    const std::vector<Scrambled> found = scrambledPasswords(transaction, legacyMask);
    // With nothing to replace, no write unit is opened.
    if (found.empty())
        return 0;

    db::WriteUnit unit(transaction);
    // Only a value still as read: one changed meanwhile is someone's new password.
    db::Query update(transaction, QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = :LOGNAME and PW = :OLDPW"));
    int replaced = 0;
    for (const Scrambled& user : found) {
        QString password = KennwortKodieren(user.stored, legacyMask);
        update.bind(QStringLiteral("PW"), hashPassword(password));
        // Blanks overwrite the unscrambled password in its buffer once it has been hashed.
        password.fill(QLatin1Char(' '));
        update.bind(QStringLiteral("LOGNAME"), user.name);
        update.bind(QStringLiteral("OLDPW"), user.stored);
        update.execute();
        // A row whose PW changed since it was read matches no row here, so it adds 0.
        replaced += int(update.rowsAffected());
    }
    // Commit only after every update has run; a throwing update skips the commit.
    unit.commit();
    return replaced;
}

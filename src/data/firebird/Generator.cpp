#include "Generator.h"

#include "DbError.h"
#include "Query.h"

#include <QRegularExpression>

namespace db {

qint64 nextGeneratorValue(Transaction& transaction, const QString& generator, int increment)
{
    // The name is spliced into the SQL text, since GEN_ID takes an identifier and not a bound
    // parameter. So only a letter followed by up to 62 letters, digits, '_' or '$' passes.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!identifier.match(generator).hasMatch())
        throw Error(QStringLiteral("Ungültiger Generatorname: %1").arg(generator));
    Query query(transaction,
                QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment));
    query.execute();
    query.next();
    const qint64 value = query.integer(0);
    query.close();
    return value;
}

} // namespace db

/*
 * Returns the declared character length of a table's column, read from the system tables. The
 * result is cached per database location and table for the life of the program. The first call for
 * a table loads the widths of all its columns in the listed field types in one query. Unknown
 * columns, and columns of other types, give 0.
 */
#include "TextWidths.h"

#include "Connection.h"
#include "Query.h"
#include "Transaction.h"

#include <QHash>

namespace db {

int textWidth(Transaction& transaction, const QString& table, const QString& column)
{
    using Widths = QHash<QString, int>;
    static QHash<QString, Widths> byTable;
    const QString key = transaction.connection().location().text + u'|' + table.toUpper();
    auto found = byTable.find(key);
    if (found == byTable.end()) {
        // RDB$FIELD_NAME is padded, so without trim the names would never match the upper-cased
        // lookups.
        Query rows(transaction, QStringLiteral("select trim(r.RDB$FIELD_NAME) as NAME, f.RDB$CHARACTER_LENGTH as WIDTH "
                                               "from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                                               "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                               "where r.RDB$RELATION_NAME = :TABLE and f.RDB$FIELD_TYPE in (14, 37)"));
        rows.bind(QStringLiteral("TABLE"), table.toUpper());
        rows.execute();
        Widths widths;
        while (rows.next())
            widths.insert(rows.text("NAME"), int(rows.integer("WIDTH")));
        found = byTable.insert(key, widths);
    }
    // Example: ("arzt", "name") looks up NAME under the key "<location>|ARZT".
    return found->value(column.toUpper(), 0);
}

} // namespace db

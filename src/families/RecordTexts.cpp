/*
 * Answers two questions about one record before a viewer opens. Each answer comes from a single
 * select on the third data module's transaction, built from the table, key and column names the
 * caller gives, with the id bound as its only parameter. A database error is shown to the user and
 * turned into the "nothing there" answer.
 */
#include "RecordTexts.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/UserMessages.h"
#include "widgets/Dialogs.h"

namespace recordtexts {

bool anyText(QWidget* parent, const QString& table, const QString& key, const QStringList& columns, qint32 id)
{
    try {
        db::Query texts(DataModules::current().module3().IBTransaction1,
                        QStringLiteral("select %1 from %2 where %3 = :id").arg(columns.join(QStringLiteral(", ")), table, key));
        texts.bind(0, id);
        texts.execute();
        // No row for the id counts as no text.
        if (!texts.next())
            return false;
        for (const QString& column : columns)
            if (!texts.text(column).isEmpty())
                return true;
        return false;
    } catch (const db::Error& error) {
        dialogs::message(parent, databaseFailureMessage(error));
        return false;
    }
}

int storedFileKind(QWidget* parent, const QString& table, const QString& key, const QString& blobColumn,
                   const QString& kindColumn, qint32 id)
{
    try {
        db::Query file(DataModules::current().module3().IBTransaction1,
                       QStringLiteral("select %1 from %2 where %3 = :id and %4 is not null")
                           .arg(kindColumn, table, key, blobColumn));
        file.bind(0, id);
        file.execute();
        if (!file.next())
            return -1;
        // A stored file whose kind column is null counts as kind 0, so -1 means only that no row
        // with a non-null blob matched.
        return file.isNull(0) ? 0 : int(file.integer(0));
    } catch (const db::Error& error) {
        dialogs::message(parent, databaseFailureMessage(error));
        return -1;
    }
}

} // namespace recordtexts

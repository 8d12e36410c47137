/*
 * Fills and dumps the user tables of a Firebird database for the backup tests. The table and
 * column lists come from the system tables. fillEveryTable writes rows of sample values chosen by
 * each column's type code, scale, length and sub-type. tableContents reads every row back as
 * sorted text, so two databases can be compared as plain string lists. Every query runs in the
 * transaction passed in.
 */
#include "TableContents.h"

#include "data/firebird/Query.h"

#include <QDateTime>
#include <variant>

namespace backuptest {
namespace {

// One column as read from the system tables; its type, scale, length and sub-type decide the
// sample value.
struct Column {
    QString name;
    int type;
    int scale;
    int length;
    int subType;
};

QList<Column> columnsOf(db::Transaction& transaction, const QString& table)
{
    // Computed columns are left out because they take no inserted value; the length is the
    // character length where set, else the length in bytes, and rows come in column position
    // order, which the insert's name list then follows.
    db::Query query(transaction,
                    QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SCALE, 0), "
                                   "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH), "
                                   "coalesce(f.RDB$FIELD_SUB_TYPE, 0) "
                                   "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                   "where rf.RDB$RELATION_NAME = :TABELLE and f.RDB$COMPUTED_BLR is null "
                                   "order by rf.RDB$FIELD_POSITION"));
    // Binds the table name to the query's only parameter, :TABELLE, by its position.
    query.bind(0, table);
    query.execute();
    QList<Column> columns;
    while (query.next())
        columns.append({ query.text(0), int(query.integer(1)), int(query.integer(2)), int(query.integer(3)),
                         int(query.integer(4)) });
    return columns;
}

db::Value sample(const Column& column, int row)
{
    switch (column.type) {
    case 7:
    case 8:
    case 16:
        // A negative scale marks a scaled number: with scale -2, row 1 gives db::Decimal {2234,
        // 2}.
        if (column.scale < 0)
            return db::Decimal { 1234 + 1000 * row, -column.scale };
        return qint64(100 + row);
    case 10:
    case 27:
        return 2.5 + row;
    case 12:
        // Day 1 + row stays in February only while row is at most 27.
        return QDate(2020, 2, 1 + row);
    case 13:
        return QTime(9, 30 + row, 15);
    case 35:
        return QDateTime(QDate(2021, 12, 24), QTime(18, row, 5, 300));
    case 14:
    case 37:
        // Cut to the column's width so the value fits; the column's name is appended after the
        // umlauts and the row number.
        return (QStringLiteral("Ä%1ßü").arg(row) + column.name).left(column.length);
    case 261: {
        if (column.subType == 1)
            return QStringLiteral("Größe %1\nÖl").arg(row);
        QByteArray bytes;
        // Each byte value 0..255 appears once, rotated by the row, so row 1 starts at 1 and ends
        // with 0.
        for (int b = 0; b < 256; ++b)
            bytes.append(char((b + row) & 0xFF));
        return bytes;
    }
    default:
        // Type codes without a case get nullptr.
        return nullptr;
    }
}

QString shown(db::Query& query, int column)
{
    if (query.isNull(column))
        return QStringLiteral("<null>");
    // Text columns are shown as hex of their raw bytes, so a restore must give back the same
    // bytes, not just text that decodes alike.
    if (query.kind(column) == db::Query::Kind::Text)
        return QString::fromLatin1(query.bytes(column).toHex());
    return std::visit(
        [](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QStringLiteral("<null>");
            else if constexpr (std::is_same_v<T, db::Decimal>)
                return value.toString();
            else if constexpr (std::is_same_v<T, QString>)
                return value;
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QString::fromLatin1(value.toHex());
            else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, double>)
                return QString::number(value, 'g', 17);
            else if constexpr (std::is_same_v<T, QTime>)
                return value.toString(QStringLiteral("HH:mm:ss.zzz"));
            else if constexpr (std::is_same_v<T, QDateTime>)
                return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            else
                return value.toString(Qt::ISODate);
        },
        query.value(column).storage());
}

} // namespace

QStringList userTables(db::Transaction& transaction)
{
    // Rows with a nonzero system flag and views are left out; the names come back sorted.
    db::Query query(transaction, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                                "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null "
                                                "order by 1"));
    query.execute();
    QStringList tables;
    while (query.next())
        tables << query.text(0);
    return tables;
}

void fillEveryTable(db::Transaction& transaction, int rows)
{
    for (const QString& table : userTables(transaction)) {
        // The schema's version keeps its one row: any other would make it a newer program's.
        if (table == QLatin1String("SCHEMAVERSION"))
            continue;
        const QList<Column> columns = columnsOf(transaction, table);
        QStringList names;
        QStringList parameters;
        for (const Column& column : columns) {
            names << column.name;
            parameters << QStringLiteral(":P%1").arg(parameters.size());
        }
        for (int row = 0; row < rows; ++row) {
            db::Query insert(transaction, QStringLiteral("insert into %1 (%2) values (%3)")
                                              .arg(table, names.join(u','), parameters.join(u',')));
            for (int i = 0; i < columns.size(); ++i)
                insert.bind(i, sample(columns[i], row));
            insert.execute();
        }
    }
    // commitRetaining commits the inserts and keeps the transaction usable for the caller.
    transaction.commitRetaining();
}

QMap<QString, QStringList> tableContents(db::Transaction& transaction)
{
    QMap<QString, QStringList> contents;
    for (const QString& table : userTables(transaction)) {
        db::Query query(transaction, QStringLiteral("select * from %1").arg(table));
        query.execute();
        QStringList& rows = contents[table];
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.columnCount(); ++i)
                values << query.columnName(i) + QLatin1Char('=') + shown(query, i);
            rows << values.join(QStringLiteral(" | "));
        }
        // Sorting removes whatever order select * returns, so only the rows themselves count.
        rows.sort();
    }
    return contents;
}

} // namespace backuptest

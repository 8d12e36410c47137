/*
 * Gives grid tests a fresh database with one open transaction that execute, select and
 * insertDoctors all run on. The members are built in declaration order: database, then a
 * connection on its parameters, then a transaction on that connection.
 */
#include "GridTestDatabase.h"

GridTestDatabase::GridTestDatabase()
    : m_connection(m_database.params())
    , m_transaction(m_connection)
{
}

void GridTestDatabase::execute(const QString& sql)
{
    // The query runs on the shared transaction and is not committed here.
    db::Query(m_transaction, sql).execute();
}

std::unique_ptr<db::Query> GridTestDatabase::select(const QString& sql,
                                                    std::initializer_list<std::pair<QString, db::Value>> bindings)
{
    auto query = std::make_unique<db::Query>(m_transaction, sql);
    for (const auto& [name, value] : bindings)
        query->bind(name, value);
    query->execute();
    return query;
}

void GridTestDatabase::insertDoctors(int count)
{
    // A recursive CTE yields 0 to 999. Crossing it with 0 to 99 gives i = a*100 + b from 0 to
    // 99999, so a COUNT above 100000 still inserts 100000 rows. Doctor i gets a six-digit
    // zero-padded name, postcode 10000 + i and 2000-01-01 plus i days.
    db::Query insert(m_transaction,
                     QStringLiteral("insert into ARZT (NAME, VORNAME, PLZ, ANLAGEDATUM) "
                                    "with recursive n as (select 0 i from rdb$database union all "
                                    "select i + 1 from n where i < 999), "
                                    "numbers as (select a.i * 100 + b.i i from n a cross join n b where b.i < 100) "
                                    "select 'Arzt ' || lpad(cast(i as varchar(6)), 6, '0'), "
                                    "'Vorname ' || cast(i as varchar(6)), cast(10000 + i as varchar(6)), "
                                    "dateadd(i day to date '2000-01-01') from numbers where i < :COUNT"));
    insert.bind(QStringLiteral("COUNT"), count);
    insert.execute();
    // Commits while keeping the transaction open, so later selects on it still work.
    m_transaction.commitRetaining();
}

QString GridTestDatabase::doctorName(int i)
{
    // Pads with zeros to six digits, matching the SQL lpad: doctorName(42) is "Arzt 000042".
    return QStringLiteral("Arzt %1").arg(i, 6, 10, QLatin1Char('0'));
}

std::vector<GridColumn> GridTestDatabase::doctorColumns()
{
    return {
        { QStringLiteral("AIDNR"), {}, 0 },
        { QStringLiteral("NAME"), QStringLiteral("Name"), 120 },
        { QStringLiteral("VORNAME"), QStringLiteral("Vorname"), 80 },
        { QStringLiteral("PLZ"), {}, 60, Qt::AlignRight },
        { QStringLiteral("ANLAGEDATUM"), QStringLiteral("Anlagedatum"), 100, Qt::AlignHCenter, CellFormat::Date },
    };
}

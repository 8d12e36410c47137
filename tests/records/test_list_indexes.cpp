#include "TestDatabase.h"

#include "core/RecordTypes.h"
#include "core/SearchConditions.h"
#include "data/firebird/Query.h"
#include "records/lookups/LookupTables.h"

#include <QtTest>

namespace {

// Every lookup table, in one place: a new one joins here. Record types come from recordTypes().
const std::vector<const LookupTable& (*)()> lookupTables = {
    lookups::abteilung,  lookups::anrede,       lookups::anwendung,   lookups::briefanrede,
    lookups::diagnose,   lookups::einheiten,    lookups::facharzt,    lookups::fachgebiet,
    lookups::funktion,   lookups::informationsherkunft, lookups::kbereich, lookups::land,
    lookups::mwstSaetze, lookups::namenszusatz, lookups::postleitdaten, lookups::titel,
    lookups::verpackung, lookups::wirkstoff,
};

// Lists written by hand rather than described: a table and the column they order or filter by.
struct HandList {
    const char* table;
    const char* column;
    bool ordered; // the list is read in this column's ascending order
};
const std::vector<HandList> handLists = {
    { "BENUTZER", "LOGNAME", true },       // the user list
    { "BENUTZER", "PIDNR", false },        // a patient's accounts
    { "PATIENT", "NAME", true },           // the patient pick lists
    { "KRANKENKASSE", "KASSENAME", true }, // the patient editor's insurer list
    { "GEBURT", "PIDNR", false },          // a patient's birth record
    { "EREIGNIS", "PIDNR", false },        // a patient's events, values, costs and appointments
    { "MESSWERTE", "PIDNR", false },
    { "KOSTEN", "PIDNR", false },
    { "PLANUNG", "PIDNR", false },
};

// Orders by a column whose keys exceed the server's index key size (8 KB pages, German
// collation): the server sorts these lists, which stay short.
const std::vector<std::pair<const char*, const char*>> tooLongForAnIndex = {
    { "THERAPIE", "BEHANDLUNG" }, // 1000 characters of treatment text
};

bool tooLong(const RecordType& type, const QString& column)
{
    for (const auto& [table, name] : tooLongForAnIndex)
        if (type.table == QLatin1String(table) && column == QLatin1String(name))
            return true;
    return false;
}

// "P.NAME" names the column NAME of the list's own table.
QString bare(const QString& column)
{
    return column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
}

// Columns compared for equality: a whole index range instead of the table.
QStringList filterColumns(const RecordType& type)
{
    QStringList columns;
    if (type.patientBinding.isBound())
        columns << type.patientBinding.patientColumn;
    for (const Criterion& criterion : type.criteria) {
        if (criterion.shape == ConditionShape::LinkKey || criterion.shape == ConditionShape::EqualsListValue)
            columns << criterion.column;
        if (criterion.shape == ConditionShape::FlagOfEntry)
            columns << criterion.entryColumns;
    }
    columns.removeDuplicates();
    return columns;
}

} // namespace

// Lists open as fast over a long table as over a short one only when the server reads their
// order and their filter from an index instead of sorting or scanning the whole table.
class TestListIndexes : public QObject {
    Q_OBJECT

    testsupport::AttachedDatabase m_db;

    // An active index whose first column is this one; for an order an ascending one.
    bool indexStartsWith(const QString& table, const QString& column, bool ascending)
    {
        db::Query index(m_db.transaction,
                        QStringLiteral("select count(*) from RDB$INDICES I join RDB$INDEX_SEGMENTS S "
                                       "on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                       "where I.RDB$RELATION_NAME = :TABLE and S.RDB$FIELD_NAME = :COLUMN "
                                       "and S.RDB$FIELD_POSITION = 0 and coalesce(I.RDB$INDEX_INACTIVE, 0) = 0 "
                                       "and (:ANY_DIRECTION = 1 or coalesce(I.RDB$INDEX_TYPE, 0) = 0)"));
        index.bind(QStringLiteral("TABLE"), table);
        index.bind(QStringLiteral("COLUMN"), bare(column));
        index.bind(QStringLiteral("ANY_DIRECTION"), ascending ? 0 : 1);
        index.execute();
        return index.next() && index.integer(0) > 0;
    }

    QStringList missing(const QString& table, const QStringList& columns, bool ascending)
    {
        QStringList absent;
        for (const QString& column : columns)
            if (!indexStartsWith(table, column, ascending))
                absent << table + QLatin1Char('.') + bare(column);
        return absent;
    }

    // A joined list names the other table's columns by its alias.
    QStringList missing(const RecordType& type, const QStringList& columns, bool ascending)
    {
        QStringList absent;
        for (const QString& column : columns) {
            QString table = type.table;
            for (const auto& [alias, aliased] : type.joinedList.aliases)
                if (column.startsWith(alias + QLatin1Char('.')))
                    table = aliased;
            absent << missing(table, { column }, ascending);
        }
        return absent;
    }

    // A joined list's own table drives the join, so that every row shows even when its
    // linked record is gone; an order by a linked column is then sorted, over the list's
    // own (small) table.
    static bool ownColumn(const RecordType& type, const QString& column)
    {
        for (const auto& [alias, table] : type.joinedList.aliases)
            if (column.startsWith(alias + QLatin1Char('.')))
                return table == type.table;
        return true;
    }

private slots:
    void recordLists_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < recordTypes().size(); ++i)
            QTest::newRow(qPrintable(recordTypes()[i]->table)) << int(i);
    }

    // Each sort choice, search order and equality filter of a record type's list has an index.
    void recordLists()
    {
        QFETCH(int, index);
        const RecordType& type = *recordTypes()[std::size_t(index)];
        QStringList orders = type.orderColumns();
        orders.removeIf([&type](const QString& column) { return tooLong(type, column); });
        QStringList absent = missing(type, orders, true) + missing(type, filterColumns(type), false);
        absent.removeDuplicates();
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("no index for ") + absent.join(QStringLiteral(", "))));
    }

    void recordListPlans_data() { recordLists_data(); }

    // The statements the overviews really run come through an index, in every order: the
    // server neither sorts them nor reads the whole table first. Only the plan shows that an
    // index serves the order as written, with its collation and direction, also in a join.
    void recordListPlans()
    {
        QFETCH(int, index);
        const RecordType& type = *recordTypes()[std::size_t(index)];
        PatientScope everyone;
        everyone.all = true;
        QStringList sorted;
        for (const QString& order : type.orderColumns()) {
            if (!ownColumn(type, order) || tooLong(type, order))
                continue;
            db::Query list(m_db.transaction, listStatement(type, {}, order, everyone).sql);
            const QString plan = list.plan();
            if (plan.contains(QLatin1String("SORT")) || !plan.contains(QLatin1String(" ORDER ")))
                sorted << order + QStringLiteral(": ") + plan;
        }
        QVERIFY2(sorted.isEmpty(), qPrintable(sorted.join(QLatin1Char('\n'))));
    }

    // The lookup windows and drop-down lists read each table in its value's order.
    void lookupLists()
    {
        QStringList absent;
        for (const auto lookup : lookupTables)
            absent << missing(lookup().table, { lookup().orderBy }, true);
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("no index for ") + absent.join(QStringLiteral(", "))));
    }

    void handWrittenLists()
    {
        QStringList absent;
        for (const HandList& list : handLists)
            absent << missing(QString::fromLatin1(list.table), { QString::fromLatin1(list.column) }, list.ordered);
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("no index for ") + absent.join(QStringLiteral(", "))));
    }

    // The check itself tells an index from none: a column without one is reported.
    void aColumnWithoutIndexIsFound()
    {
        QCOMPARE(missing(QStringLiteral("ARZT"), { QStringLiteral("HOMEPAGE"), QStringLiteral("NAME") }, true),
                 QStringList { QStringLiteral("ARZT.HOMEPAGE") });
        db::Query list(m_db.transaction, QStringLiteral("select * from ARZT where GELOESCHT='N' order by HOMEPAGE"));
        QVERIFY(list.plan().contains(QLatin1String("SORT")));
    }
};

QTEST_MAIN(TestListIndexes)
#include "test_list_indexes.moc"

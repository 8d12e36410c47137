#include "TestDatabase.h"

#include "core/RecordTypes.h"
#include "core/SearchConditions.h"
#include "core/types/EreignisType.h"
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
    { "KOSTEN", "K.BEMERKUNGEN" }, // 1000 characters of remarks
    { "PLANUNG", "ITEMDESC" },     // 1000 characters of an appointment's description
};

// Orders in two directions at once, which no one index serves: the server sorts them over
// the one patient's rows (a family's measurements of some years).
const std::vector<std::pair<const char*, const char*>> twoDirections = {
    { "MESSWERTE", "M.DATUM desc, M.ZEIT" }, // newest day first, its times in order
};

bool serverSorts(const RecordType& type, const QString& column)
{
    for (const auto& [table, name] : tooLongForAnIndex)
        if (type.table == QLatin1String(table) && column == QLatin1String(name))
            return true;
    for (const auto& [table, order] : twoDirections)
        if (type.table == QLatin1String(table) && column == QLatin1String(order))
            return true;
    return false;
}

// "P.NAME" names the column NAME of the list's own table.
QString bare(const QString& column)
{
    return column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
}

// The aliases a joined or patient-bound list writes its columns with, and their tables.
const std::vector<std::pair<QString, QString>>& aliasesOf(const RecordType& type)
{
    return type.joinedList.isJoined() ? type.joinedList.aliases : type.patientBinding.aliases;
}

// A list that only ever shows one patient's records: his number leads every read.
bool onePatientAtATime(const RecordType& type)
{
    return type.patientBinding.isBound() && !type.patientBinding.allWithRight;
}

// Columns compared for equality: a whole index range instead of the table. Within one
// patient's records the patient's range is that range.
QStringList filterColumns(const RecordType& type)
{
    QStringList columns;
    if (type.patientBinding.isBound())
        columns << type.patientBinding.patientColumn;
    if (onePatientAtATime(type))
        return columns;
    for (const Criterion& criterion : type.criteria) {
        if (criterion.shape == ConditionShape::LinkKey || criterion.shape == ConditionShape::EqualsListValue
            || criterion.shape == ConditionShape::CodeOfEntry)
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

    // An active index whose first columns are these, in this order; for an order an
    // ascending one.
    bool indexStartsWith(const QString& table, const QStringList& columns, bool ascending)
    {
        db::Query segments(m_db.transaction,
                           QStringLiteral("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME from RDB$INDICES I "
                                          "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                          "where I.RDB$RELATION_NAME = :TABLE "
                                          "and coalesce(I.RDB$INDEX_INACTIVE, 0) = 0 "
                                          "and (:ANY_DIRECTION = 1 or coalesce(I.RDB$INDEX_TYPE, 0) = 0) "
                                          "order by I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
        segments.bind(QStringLiteral("TABLE"), table);
        segments.bind(QStringLiteral("ANY_DIRECTION"), ascending ? 0 : 1);
        segments.execute();
        QMap<QString, QStringList> indexes;
        while (segments.next())
            indexes[segments.text(0).trimmed()] << segments.text(1).trimmed();
        QStringList wanted;
        for (const QString& column : columns)
            wanted << bare(column);
        for (const QStringList& indexed : std::as_const(indexes))
            if (indexed.mid(0, wanted.size()) == wanted)
                return true;
        return false;
    }

    QStringList missing(const QString& table, const QStringList& columns, bool ascending)
    {
        QStringList absent;
        for (const QString& column : columns)
            if (!indexStartsWith(table, { column }, ascending))
                absent << table + QLatin1Char('.') + bare(column);
        return absent;
    }

    // A joined or patient-bound list names the other tables' columns by their aliases. A
    // list of one patient's records reads its own orders (checked ascending) within the
    // patient's index range.
    QStringList missing(const RecordType& type, const QStringList& columns, bool ascending)
    {
        QStringList absent;
        for (const QString& column : columns) {
            QString table = type.table;
            for (const auto& [alias, aliased] : aliasesOf(type))
                if (column.startsWith(alias + QLatin1Char('.')))
                    table = aliased;
            const bool withinPatient = ascending && onePatientAtATime(type) && table == type.table
                && bare(column) != bare(type.patientBinding.patientColumn);
            if (!withinPatient)
                absent << missing(table, { column }, ascending);
            else if (!indexStartsWith(table, { type.patientBinding.patientColumn, column }, true))
                absent << table + QLatin1Char('.') + bare(type.patientBinding.patientColumn) + QLatin1Char('+')
                        + bare(column);
        }
        return absent;
    }

    // A joined list's own table drives the join, so that every row shows even when its
    // linked record is gone; an order by a linked column is then sorted, over the list's
    // own (small) table, or over the one patient's records.
    static bool ownColumn(const RecordType& type, const QString& column)
    {
        for (const auto& [alias, table] : aliasesOf(type))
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
        orders.removeIf([&type](const QString& column) { return serverSorts(type, column); });
        QStringList absent = missing(type, orders, true) + missing(type, filterColumns(type), false);
        absent.removeDuplicates();
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("no index for ") + absent.join(QStringLiteral(", "))));
    }

    void recordListPlans_data() { recordLists_data(); }

    // The statements the overviews really run come through an index, in every order: the
    // server neither sorts them nor reads the whole table first. Only the plan shows that an
    // index serves the order as written, with its collation and direction, also in a join;
    // a list of one patient's records is read for one patient, as it always is.
    void recordListPlans()
    {
        QFETCH(int, index);
        const RecordType& type = *recordTypes()[std::size_t(index)];
        const PatientScope scope = onePatientAtATime(type) ? PatientScope { false, QStringLiteral("1") }
                                                           : PatientScope { true, {} };
        QStringList sorted;
        for (const QString& order : type.orderColumns()) {
            if (!ownColumn(type, order) || serverSorts(type, order))
                continue;
            db::Query list(m_db.transaction, listStatement(type, {}, order, scope).sql);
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

    // Within one patient's records an order needs an index led by the patient's number and
    // then its column; a linked table's column is found under its alias.
    void anOrderWithinAPatientNeedsBothColumns()
    {
        const QString table = QStringLiteral("EREIGNIS");
        QVERIFY(indexStartsWith(table, { QStringLiteral("PIDNR"), QStringLiteral("E.EREIGNIS") }, true));
        QVERIFY(!indexStartsWith(table, { QStringLiteral("EREIGNIS"), QStringLiteral("PIDNR") }, true));
        QCOMPARE(missing(ereignisType(),
                         { QStringLiteral("E.ANWENDUNG"), QStringLiteral("E.EREIGNIS"), QStringLiteral("Z.NAME"),
                           QStringLiteral("Z.HOMEPAGE") },
                         true),
                 (QStringList { QStringLiteral("EREIGNIS.PIDNR+ANWENDUNG"), QStringLiteral("ARZT.HOMEPAGE") }));
        db::Query list(m_db.transaction,
                       QStringLiteral("select E.ERIDNR from EREIGNIS E "
                                      "where (E.PIDNR = ? and E.GELOESCHT='N') order by E.ANWENDUNG"));
        QVERIFY(list.plan().contains(QLatin1String("SORT")));
    }
};

QTEST_MAIN(TestListIndexes)
#include "test_list_indexes.moc"

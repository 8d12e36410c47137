/*
 * Checks every record type against a fresh attached database. Table columns come from
 * RDB$RELATION_FIELDS, and generated statements are executed and their result columns looked up by
 * name. Data-driven slots receive one row per record type from everyType. They check editor
 * columns, list statements for every order, each search criterion run with a sample entry, and
 * drop-down and duplicate-check sources. A last slot covers the short-information kinds. Failures
 * name the missing columns joined by commas.
 */
#include "TestDatabase.h"

#include "core/KurzinfoTypes.h"
#include "core/RecordTypes.h"
#include "core/SearchConditions.h"
#include "data/firebird/Query.h"

#include <QSet>
#include <QtTest>

// Lets a record type pointer travel through QTest data columns.
Q_DECLARE_METATYPE(const RecordType*)

// Every record type's description against the schema of a fresh database: what its editor
// stores, what its lists read and order by, what its drop-down lists and searches select.
// A renamed column or a mistyped alias fails here instead of in front of a user.
class TestRecordSchema : public QObject {
    Q_OBJECT

private:
    // One attached database, shared by every test function of this object.
    testsupport::AttachedDatabase m_db;

    QSet<QString> tableColumns(const QString& table)
    {
        // trim is needed because Firebird stores system-table names as blank-padded CHAR.
        db::Query query(m_db.transaction, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                         "where RDB$RELATION_NAME = :t"));
        query.bind(0, table);
        query.execute();
        QSet<QString> columns;
        while (query.next())
            columns << query.text(0);
        // An unknown table yields an empty set, which editorColumnsExist reports as a missing
        // table.
        return columns;
    }

    // Runs the statement and names every expected column it does not deliver.
    QStringList missingColumns(const ListStatement& statement, const QStringList& expected)
    {
        // Executing the statement already proves it parses and runs. Its result columns are then
        // looked up by name, and empty expected names are skipped.
        db::Query query(m_db.transaction, statement.sql);
        for (int i = 0; i < statement.values.size(); ++i)
            query.bind(i, statement.values[i]);
        query.execute();
        QStringList missing;
        for (const QString& column : expected)
            if (!column.isEmpty() && query.columnIndex(column) < 0)
                missing << column;
        return missing;
    }

    // Picks an entry that each criterion shape accepts, so addCondition does not refuse it.
    // Entry-based shapes take their first listed entry, or an empty string if none is listed.
    // Hundredths use a comma decimal.
    static QString sampleEntry(const Criterion& criterion)
    {
        switch (criterion.shape) {
        case ConditionShape::FlagOfEntry:
        case ConditionShape::CodeOfEntry:
            return criterion.entries.value(0);
        case ConditionShape::Year:
        case ConditionShape::YearNumber:
            return QStringLiteral("2001");
        case ConditionShape::Month:
        case ConditionShape::Day:
        case ConditionShape::LinkKey:
            return QStringLiteral("1");
        case ConditionShape::HundredthsDigits:
            return QStringLiteral("12,5");
        default:
            return QStringLiteral("A");
        }
    }

    // One data row per record type, named after its table.
    static void everyType()
    {
        QTest::addColumn<const RecordType*>("type");
        for (const RecordType* type : recordTypes())
            QTest::newRow(qPrintable(type->table)) << type;
    }

private slots:
    void editorColumnsExist_data() { everyType(); }
    void editorColumnsExist()
    {
        QFETCH(const RecordType*, type);
        const QSet<QString> columns = tableColumns(type->table);
        QVERIFY2(!columns.isEmpty(), "the table is missing");
        QStringList missing;
        // The key and every field and choice column must exist. Empty names, from fields without a
        // column, are skipped.
        QStringList stored { type->key };
        for (const EditorField& field : type->fields) {
            stored << field.column;
            for (const ChoiceItem& item : field.choices)
                stored << item.column;
        }
        for (const QString& column : stored)
            if (!column.isEmpty() && !columns.contains(column))
                missing << column;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u',')));
    }

    // Each order the list can be read in delivers every column the grid and print list show.
    void listsDeliverTheirColumns_data() { everyType(); }
    void listsDeliverTheirColumns()
    {
        QFETCH(const RecordType*, type);
        const QStringList orders = type->orderColumns();
        QVERIFY(!orders.isEmpty());
        const QStringList shown = type->listedColumns();
        for (const QString& order : orders) {
            // No search condition, so only the order and the listed columns are tested.
            const ListStatement statement = listStatement(*type, {}, order, PatientScope { true, {} });
            const QStringList missing = missingColumns(statement, shown);
            QVERIFY2(missing.isEmpty(), qPrintable(order + QStringLiteral(": ") + missing.join(u',')));
        }
    }

    void searchesRun_data() { everyType(); }
    void searchesRun()
    {
        QFETCH(const RecordType*, type);
        for (const Criterion& criterion : type->criteria) {
            SearchCondition condition;
            if (criterion.shape == ConditionShape::DateRange) {
                // A date range takes two dates instead of one text entry.
                addDateRange(condition, criterion, QDate(2001, 1, 1), QDate(2001, 12, 31));
            } else {
                const QString refusal = addCondition(condition, criterion, sampleEntry(criterion));
                QVERIFY2(refusal.isEmpty(), qPrintable(criterion.control + QStringLiteral(": ") + refusal));
            }
            // Falls back to the list order when the type has no search order of its own.
            const QString order = type->defaultSearchOrder.isEmpty() ? type->defaultOrder : type->defaultSearchOrder;
            const ListStatement statement = listStatement(*type, condition, order, PatientScope { true, {} });
            // No expected columns: the statement only has to execute.
            QVERIFY2(missingColumns(statement, {}).isEmpty(), qPrintable(criterion.control));
        }
    }

    // Drop-down lists of editor and search window, and the columns the duplicate checks compare.
    void listSourcesDeliverTheirColumns_data() { everyType(); }
    void listSourcesDeliverTheirColumns()
    {
        QFETCH(const RecordType*, type);
        std::vector<ListSource> sources;
        for (const EditorField& field : type->fields)
            sources.push_back(field.list);
        for (const Criterion& criterion : type->criteria)
            sources.push_back(criterion.list);
        // Each duplicate check's compared columns become a select from the type's own table with
        // no key column.
        for (const QStringList& compared : { type->duplicate.columns, type->duplicateQuestion.columns })
            if (!compared.isEmpty())
                sources.push_back({ QStringLiteral("select %1 from %2").arg(compared.join(u','), type->table), compared, {} });
        for (const ListSource& source : sources) {
            // Fields and criteria without a drop-down carry no SQL.
            if (source.sql.isEmpty())
                continue;
            // The key column is checked along with the displayed ones. An empty key is skipped by
            // missingColumns.
            const QStringList missing = missingColumns({ source.sql, {} }, source.displayColumns + QStringList { source.keyColumn });
            QVERIFY2(missing.isEmpty(), qPrintable(source.sql + QStringLiteral(": ") + missing.join(u',')));
        }
    }

    // The short information of a record reads the columns its lines name.
    void shortInformationColumnsExist()
    {
        int shown = 0;
        // Walks kind numbers from 1 up to Wirkstoff, skipping numbers with no type and editable
        // kinds. Exactly nine kinds must remain.
        for (int typ = 1; typ <= int(KurzinfoKind::Wirkstoff); ++typ) {
            const KurzinfoType* type = kurzinfoType(typ);
            if (!type || isKurzinfoEditKind(type->kind))
                continue;
            const QStringList columns = type->columns();
            QVERIFY2(!columns.isEmpty(), qPrintable(type->table));
            const QString sql = QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), type->table);
            QVERIFY2(missingColumns({ sql, {} }, columns).isEmpty(), qPrintable(sql));
            // The key must be a real table column, because it is not part of the selected columns.
            QVERIFY2(tableColumns(type->table).contains(type->key), qPrintable(type->table + QStringLiteral(": key")));
            ++shown;
        }
        QCOMPARE(shown, 9);
    }
};

// No GUI is needed for database-only checks.
QTEST_GUILESS_MAIN(TestRecordSchema)
#include "test_record_schema.moc"

/*
 * Exercises RecordModel against real Firebird selects and against rows built in memory, each test
 * on a new database. A column list names fields, titles, widths and formats; setQuery reads the
 * first batch at once and the rest on fetchMore or fetchAll. The display role gives the cell
 * formatted per its CellFormat, while ValueRole gives the value as read. The tests cover
 * formatting per format, batch reading under QAbstractItemModelTester, footers, writing a row
 * through a handler, the style roles, and the errors a select or a later fetch can raise.
 */
#include "GridTestDatabase.h"

#include "data/firebird/DbError.h"
#include "widgets/grid/RecordModel.h"
#include "widgets/Look.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

// Lets CellFormat travel in a QVariant, which the QTest data columns of that type and QFETCH need.
Q_DECLARE_METATYPE(CellFormat)

namespace {

// A select of `count` numbered rows: the number, its half as a decimal, a date and a text.
QString numberedRows(int count)
{
    // Row i yields I = i, HALB = i / 2 with two decimals, TAG = 2024-01-01 plus i days and T =
    // 'Zeile ' followed by i; the recursion starts from rdb$database, which has exactly one row.
    return QStringLiteral("with recursive n as (select 1 i from rdb$database union all "
                          "select i + 1 from n where i < %1) "
                          "select i as I, cast(i as numeric(18,2)) / 2 as HALB, "
                          "dateadd(i day to date '2024-01-01') as TAG, 'Zeile ' || i as T from n")
        .arg(count);
}

std::vector<GridColumn> numberedColumns()
{
    return { { QStringLiteral("I"), {}, 0 },
             { QStringLiteral("HALB"), QStringLiteral("Hälfte"), 60, Qt::AlignRight, CellFormat::Decimal2,
               ColumnFooter::Sum },
             { QStringLiteral("TAG"), QStringLiteral("Tag"), 80, Qt::AlignHCenter, CellFormat::Date },
             { QStringLiteral("T"), QStringLiteral("Text"), 80 } };
}

QVariant valueOf(const RecordModel& model, int row, int column)
{
    // ValueRole returns the cell as read, unlike the display role's formatted text.
    return model.data(model.index(row, column), RecordModel::ValueRole);
}

} // namespace

// The list model over real selects: cell texts per format, reading rows in batches.
class TestRecordModel : public QObject {
    Q_OBJECT

private slots:
    // A new database per test, so the rows each test inserts are the whole table contents.
    void init() { m_db = std::make_unique<GridTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void cellTextFollowsTheColumnFormat_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<CellFormat>("format");
        QTest::addColumn<QString>("expected");
        // Decimal2 shows a comma and exactly two places, for integers too.
        QTest::newRow("hundredths") << "(cast(1250 as numeric(18,2))/100)" << CellFormat::Decimal2 << "12,50";
        QTest::newRow("hundredths negative") << "(cast(-5 as numeric(18,2))/100)" << CellFormat::Decimal2 << "-0,05";
        QTest::newRow("integer gets decimals") << "7" << CellFormat::Decimal2 << "7,00";
        // Hundredths reads the stored number as a count of hundredths: 1990 shows as 19,90 and -5
        // as -0,05.
        QTest::newRow("stored hundredths") << "cast(1990 as numeric(18,2))" << CellFormat::Hundredths << "19,90";
        QTest::newRow("stored hundredths, cents") << "-5" << CellFormat::Hundredths << "-0,05";
        // Rounding goes straight from the four read places to two: 0.1249 gives 0,12, where
        // rounding first to 0.125 and then again would give 0,13.
        QTest::newRow("rounds once, half up") << "cast(0.1249 as numeric(18,4))" << CellFormat::Decimal2 << "0,12";
        // A dropped 5 rounds away from zero, so -2.345 becomes -2,35 rather than -2,34.
        QTest::newRow("rounds half away from zero") << "cast(-2.345 as numeric(18,3))" << CellFormat::Decimal2
                                                    << "-2,35";
        // A null shows as empty text, as it does under Date below.
        QTest::newRow("null decimal") << "cast(null as numeric(18,2))" << CellFormat::Decimal2 << "";
        QTest::newRow("date") << "date '2024-03-05'" << CellFormat::Date << "05.03.2024";
        QTest::newRow("date of a timestamp") << "timestamp '2024-03-05 17:45:00'" << CellFormat::Date << "05.03.2024";
        QTest::newRow("null date") << "cast(null as date)" << CellFormat::Date << "";
        QTest::newRow("time") << "time '07:05:30'" << CellFormat::Time << "07:05";
        QTest::newRow("flag") << "cast('J' as char(1))" << CellFormat::Flag << "J";
        QTest::newRow("text keeps blanks inside") << "'Dr.  med.'" << CellFormat::Text << "Dr.  med.";
        QTest::newRow("umlauts") << "'Müller'" << CellFormat::Text << "Müller";
    }
    void cellTextFollowsTheColumnFormat()
    {
        QFETCH(QString, expression);
        QFETCH(CellFormat, format);
        QFETCH(QString, expected);
        RecordModel model;
        // Column 0 reads ID; the formatted cell under test is column 1.
        model.setColumns({ { QStringLiteral("ID"), {}, 0 }, { QStringLiteral("WERT"), {}, 80, Qt::AlignRight, format } });
        model.setQuery(m_db->select(QStringLiteral("select 1 ID, %1 WERT from rdb$database").arg(expression)));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(), expected);
    }

    // Each cell keeps the value as read and shows it in its column's format.
    void typedValuesShowPerFormat_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<CellFormat>("format");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QVariant>("value");
        const QVariant null;
        const QDateTime stamp(QDate(2024, 3, 5), QTime(17, 45, 30));
        // Integer sources of either width are kept as qint64.
        QTest::newRow("integer as text") << "cast(-42 as integer)" << CellFormat::Text << "-42" << QVariant(qint64(-42));
        QTest::newRow("integer in hundredths") << "cast(7 as bigint)" << CellFormat::Decimal2 << "7,00"
                                               << QVariant(qint64(7));
        // Numerics are kept as db::Decimal of the unscaled integer and its scale, so 12.50 is
        // {1250, 2}; under Text they show with a point, not the Decimal2 comma.
        QTest::newRow("decimal as text keeps its point") << "cast(12.5 as numeric(18,2))" << CellFormat::Text
                                                         << "12.50" << QVariant::fromValue(db::Decimal { 1250, 2 });
        QTest::newRow("decimal rounded") << "cast(-2.345 as numeric(18,3))" << CellFormat::Decimal2 << "-2,35"
                                         << QVariant::fromValue(db::Decimal { -2345, 3 });
        // A double is rounded half away from zero as well: 0.125 shows as 0,13.
        QTest::newRow("double in hundredths") << "cast(0.125 as double precision)" << CellFormat::Decimal2 << "0,13"
                                              << QVariant(0.125);
        QTest::newRow("double as text") << "cast(2.5 as double precision)" << CellFormat::Text << "2.5"
                                        << QVariant(2.5);
        // A text that parses as a number is still formatted under Decimal2, but its value stays
        // the string.
        QTest::newRow("text holding a number") << "'12.5'" << CellFormat::Decimal2 << "12,50" << QVariant("12.5");
        QTest::newRow("date") << "date '2024-03-05'" << CellFormat::Date << "05.03.2024"
                              << QVariant(QDate(2024, 3, 5));
        QTest::newRow("date as text") << "date '2024-03-05'" << CellFormat::Text << "05.03.2024"
                                      << QVariant(QDate(2024, 3, 5));
        QTest::newRow("date of a stamp") << "timestamp '2024-03-05 17:45:30'" << CellFormat::Date << "05.03.2024"
                                         << QVariant(stamp);
        QTest::newRow("time of a stamp") << "timestamp '2024-03-05 17:45:30'" << CellFormat::Time << "17:45"
                                         << QVariant(stamp);
        QTest::newRow("stamp as text") << "timestamp '2024-03-05 17:45:30'" << CellFormat::Text
                                       << "05.03.2024 17:45:30" << QVariant(stamp);
        QTest::newRow("time") << "time '07:05:30'" << CellFormat::Time << "07:05" << QVariant(QTime(7, 5, 30));
        QTest::newRow("time as text") << "time '07:05:30'" << CellFormat::Text << "07:05:30"
                                      << QVariant(QTime(7, 5, 30));
        // Text that is no date shows empty under Date while the value keeps the string.
        QTest::newRow("text that is no date") << "'morgen'" << CellFormat::Date << "" << QVariant("morgen");
        // The char(3) padding is gone from both the text and the value.
        QTest::newRow("flag") << "cast('N' as char(3))" << CellFormat::Flag << "N" << QVariant("N");
        QTest::newRow("umlauts") << "'Größe'" << CellFormat::Text << "Größe" << QVariant("Größe");
        // A null of any type gives an invalid QVariant as its value.
        QTest::newRow("null text") << "cast(null as varchar(5))" << CellFormat::Text << "" << null;
        QTest::newRow("null integer") << "cast(null as integer)" << CellFormat::Decimal2 << "" << null;
        QTest::newRow("null decimal") << "cast(null as numeric(18,2))" << CellFormat::Decimal2 << "" << null;
        QTest::newRow("null date") << "cast(null as date)" << CellFormat::Date << "" << null;
        QTest::newRow("null time") << "cast(null as time)" << CellFormat::Time << "" << null;
        QTest::newRow("null stamp") << "cast(null as timestamp)" << CellFormat::Date << "" << null;
    }
    void typedValuesShowPerFormat()
    {
        QFETCH(QString, expression);
        QFETCH(CellFormat, format);
        QFETCH(QString, expected);
        QFETCH(QVariant, value);
        RecordModel model;
        model.setColumns({ { QStringLiteral("ID"), {}, 0 }, { QStringLiteral("WERT"), {}, 80, Qt::AlignRight, format },
                           { QStringLiteral("DANACH"), {}, 40 } });
        // DANACH sits after the tested cell, so reading each type must leave the next column
        // intact.
        model.setQuery(m_db->select(
            QStringLiteral("select 1 ID, %1 WERT, 'x' DANACH from rdb$database").arg(expression)));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(), expected);
        QCOMPARE(valueOf(model, 0, 1), value);
        // value() reports null exactly when ValueRole holds no value.
        QCOMPARE(model.value(0, 1).isNull(), !value.isValid());
        // The cells around it are read past it intact.
        QCOMPARE(valueOf(model, 0, 0), QVariant(qint64(1)));
        QCOMPARE(model.text(0, 2), QStringLiteral("x"));
    }

    void modelStaysConsistentWhileReadingInBatches()
    {
        RecordModel model;
        model.setColumns(numberedColumns());
        model.setQuery(m_db->select(numberedRows(3 * RecordModel::batchSize + 10)));
        // setQuery has read exactly one batch and left the rest for later fetches.
        QCOMPARE(model.rowCount(), RecordModel::batchSize);
        // Attached only now: the tester asks for more rows while a reset is still being
        // announced, which it then counts against the model.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Each fetchMore appends at most one batch; after the first batch this takes three more
        // calls, the last one reading the 10 remaining rows.
        while (model.canFetchMore({}))
            model.fetchMore({});
        QCOMPARE(model.rowCount(), 3 * RecordModel::batchSize + 10);
        // Row 777 is i = 778: half of it is 389.00, and 778 days after 2024-01-01, across the leap
        // year, is 17.02.2026.
        QCOMPARE(model.text(777, 1), QStringLiteral("389,00"));
        QCOMPARE(valueOf(model, 777, 1), QVariant::fromValue(db::Decimal { 38900, 2 }));
        QCOMPARE(model.text(777, 2), QStringLiteral("17.02.2026"));
        QCOMPARE(model.text(777, 3), QStringLiteral("Zeile 778"));
        // A second query replaces all rows instead of adding to them.
        model.setQuery(m_db->select(numberedRows(5)));
        QCOMPARE(model.rowCount(), 5);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void computedRowsShowLikeReadOnesWithTheirFooter()
    {
        RecordModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns(numberedColumns());
        // A row may be shorter than the column list, and an invalid QDate counts as null just like
        // db::Value().
        model.setRows({ { qint64(1), db::Decimal { 1250, 2 }, QDate(2024, 2, 29), QStringLiteral("Maß ≥ 3") },
                        { qint64(2), db::Value(), QDate(), QStringLiteral("kurz") },
                        { qint64(3), 0.5 } });
        QCOMPARE(model.rowCount(), 3);
        // Rows set in memory have no query behind them, so nothing is left to fetch.
        QVERIFY(!model.canFetchMore({}));
        const QStringList first { model.text(0, 0), model.text(0, 1), model.text(0, 2), model.text(0, 3) };
        QCOMPARE(first, (QStringList { "1", "12,50", "29.02.2024", "Maß ≥ 3" }));
        const QStringList third { model.text(2, 1), model.text(2, 2), model.text(2, 3) };
        // The cells missing from the end of the third row show as empty text.
        QCOMPARE(third, (QStringList { "0,50", "", "" }));
        QVERIFY(model.value(1, 1).isNull());
        QVERIFY(model.value(1, 2).isNull());
        QCOMPARE(valueOf(model, 1, 3), QVariant(QStringLiteral("kurz")));

        QVERIFY(!model.hasFooter());
        QSignalSpy footerChanged(&model, &RecordModel::footerChanged);
        // Footer values are formatted with their column's format, so {1300, 2} in the Decimal2
        // column becomes 13,00; null entries give an empty QString.
        model.setFooter({ db::Value(), db::Decimal { 1300, 2 }, db::Value(), QStringLiteral("Summe") });
        QCOMPARE(footerChanged.count(), 1);
        QVERIFY(model.hasFooter());
        QCOMPARE(model.footerText(1), QStringLiteral("13,00"));
        QCOMPARE(model.footerText(3), QStringLiteral("Summe"));
        QCOMPARE(model.footerText(0), QString());
        // Replacing the rows also drops the footer.
        model.setRows({});
        QVERIFY(!model.hasFooter());
        QCOMPARE(model.footerText(1), QString());
    }

    void aWrittenCellShowsAsTypedAndKeepsItsNeighbours()
    {
        RecordModel model;
        model.setColumns(numberedColumns());
        model.setQuery(m_db->select(numberedRows(3)));
        std::map<int, QString> stored;
        // The handler gets the row and a map from column to the text typed into each changed cell
        // only; returning true accepts the post.
        model.setRowHandler([&](int, const std::map<int, QString>& cells) {
            stored = cells;
            return true;
        });
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("7,5")));
        QVERIFY(model.setData(model.index(1, 3), QStringLiteral("neu")));
        QVERIFY(model.postRow());
        QCOMPARE(stored, (std::map<int, QString> { { 1, QStringLiteral("7,5") }, { 3, QStringLiteral("neu") } }));
        const QStringList shown { model.text(1, 0), model.text(1, 1), model.text(1, 2), model.text(1, 3) };
        // Written cells show the text as typed, 7,5 rather than a reformatted 7,50, while
        // untouched cells keep their read values.
        QCOMPARE(shown, (QStringList { "2", "7,5", "03.01.2024", "neu" }));
        QCOMPARE(valueOf(model, 1, 1), QVariant(QStringLiteral("7,5")));
        QCOMPARE(valueOf(model, 1, 2), QVariant(QDate(2024, 1, 3)));
        // Other rows stay as read: row 2 is i = 3, half of it 1,50.
        QCOMPARE(model.text(2, 1), QStringLiteral("1,50"));
    }

    void showsMeasuredValuesThroughHundredthsReads()
    {
        // MIDNR is left out of the inserts, so its value comes from the database; the test only
        // asks for a non-empty, distinct value per row.
        m_db->execute(QStringLiteral("insert into MESSWERTE (DATUM, ZEIT, TEMPERATUR, GELOESCHT) "
                                     "values ('2023-12-31', '21:15:00', 3815, 'N')"));
        m_db->execute(QStringLiteral("insert into MESSWERTE (DATUM, ZEIT, TEMPERATUR, GELOESCHT) "
                                     "values ('2024-01-01', '06:00:00', 3660, 'N')"));
        RecordModel model;
        model.setColumns({ { QStringLiteral("MIDNR"), {}, 0 },
                           { QStringLiteral("DATUM"), QStringLiteral("Datum"), 80, Qt::AlignHCenter, CellFormat::Date },
                           { QStringLiteral("ZEIT"), QStringLiteral("Zeit"), 50, Qt::AlignHCenter, CellFormat::Time },
                           { QStringLiteral("TEMPERGET"), QStringLiteral("Temperatur"), 70, Qt::AlignRight,
                             CellFormat::Decimal2 },
                           { QStringLiteral("GELOESCHT"), {}, 20, Qt::AlignLeft, CellFormat::Flag } });
        // The unquoted alias Temperget is stored in upper case, which is how the TEMPERGET column
        // finds it; ordering by DATUM puts the 2023 row first.
        model.setQuery(m_db->select(QStringLiteral("select MIDNR, DATUM, ZEIT, (TEMPERATUR/100) Temperget, "
                                                   "GELOESCHT from MESSWERTE order by DATUM")));
        QCOMPARE(model.rowCount(), 2);
        const QStringList first { model.text(0, 1), model.text(0, 2), model.text(0, 3), model.text(0, 4) };
        const QStringList second { model.text(1, 1), model.text(1, 2), model.text(1, 3), model.text(1, 4) };
        // The stored 3815 has to come out as 38,15 through the select's division and the Decimal2
        // column.
        QCOMPARE(first, (QStringList { "31.12.2023", "21:15", "38,15", "N" }));
        QCOMPARE(second, (QStringList { "01.01.2024", "06:00", "36,60", "N" }));
        QVERIFY(!model.text(0, 0).isEmpty());
        QVERIFY(model.text(0, 0) != model.text(1, 0));
    }

    void rolesCarryAlignmentFontAndColours()
    {
        m_db->insertDoctors(3);
        RecordModel model;
        model.setColumns(GridTestDatabase::doctorColumns());
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT order by NAME")));
        const QModelIndex plz = model.index(1, 3);
        // The column's horizontal alignment is combined with vertical centring.
        QCOMPARE(model.data(plz, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model.data(model.index(1, 4), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(model.data(plz, Qt::ForegroundRole).value<QColor>(), look::navy());
        QVERIFY(model.data(plz, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(plz, Qt::BackgroundRole).isValid());
        // Model index (1, 3) is grid row 2, column 4 in the colour table.
        model.colours().setCell(2, 4, Qt::red); // grid position: row and column count from 1
        QCOMPARE(model.data(plz, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // Column 3 has no title, so its header is empty.
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QString());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!(model.flags(plz) & Qt::ItemIsEditable));
    }

    void aMissingFieldIsRefusedAndLeavesTheListEmpty()
    {
        m_db->insertDoctors(2);
        RecordModel model;
        model.setColumns(GridTestDatabase::doctorColumns());
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT")));
        QCOMPARE(model.rowCount(), 2);
        // The second select lacks fields the columns name, so setQuery throws db::Error.
        QVERIFY_THROWS_EXCEPTION(db::Error, model.setQuery(m_db->select(QStringLiteral("select AIDNR, NAME from ARZT"))));
        // The failed setQuery also drops the two rows of the previous query.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.hasMoreRows());
    }

    void readsLargeListsInBatches()
    {
        m_db->insertDoctors(100000);
        RecordModel model;
        model.setColumns(GridTestDatabase::doctorColumns());
        // All 100000 inserted rows pass the GELOESCHT filter, as the final count shows.
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME")));
        QCOMPARE(model.rowCount(), RecordModel::batchSize);
        QVERIFY(model.canFetchMore({}));
        QCOMPARE(model.text(RecordModel::batchSize - 1, 1), GridTestDatabase::doctorName(RecordModel::batchSize - 1));

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 2 * RecordModel::batchSize);
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first new row, which must follow right after the first
        // batch.
        QCOMPARE(inserted.at(0).at(1).toInt(), RecordModel::batchSize);

        model.fetchAll();
        QCOMPARE(model.rowCount(), 100000);
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.text(99999, 1), GridTestDatabase::doctorName(99999));
        // The expected date of row i is 2000-01-01 plus i days.
        QCOMPARE(model.text(99999, 4), QDate(2000, 1, 1).addDays(99999).toString(QStringLiteral("dd.MM.yyyy")));
    }

    void aFailingFetchKeepsTheRowsReadSoFar()
    {
        RecordModel model;
        model.setColumns({ { QStringLiteral("I"), {}, 0 }, { QStringLiteral("Q"), {}, 50 } });
        // Row 301 divides by zero: the error surfaces while the view asks for more rows.
        model.setQuery(m_db->select(QStringLiteral("with recursive n as (select 1 i from rdb$database union all "
                                                   "select i + 1 from n where i < 1000) "
                                                   "select i as I, 1/(301 - i) as Q from n")));
        // The first batch ends at or before row 300, so setQuery itself does not fail.
        QCOMPARE(model.rowCount(), RecordModel::batchSize);
        QSignalSpy failed(&model, &RecordModel::fetchFailed);
        model.fetchAll();
        // fetchAll stops at the error and emits fetchFailed once with a non-empty message.
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        // Rows 1 to 300 are kept; model row 299 holds i = 300.
        QCOMPARE(model.rowCount(), 300);
        QCOMPARE(model.text(299, 0), QStringLiteral("300"));
        // After the failure no further fetch is offered.
        QVERIFY(!model.canFetchMore({}));
    }

    void anotherQueryReplacesTheRows()
    {
        m_db->insertDoctors(5);
        RecordModel model;
        model.setColumns(GridTestDatabase::doctorColumns());
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT order by NAME")));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT order by NAME desc")));
        // Replacing the query announces a single model reset.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 5);
        // Descending order puts the fifth name first.
        QCOMPARE(model.text(0, 1), GridTestDatabase::doctorName(4));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // Asking for a row after clear yields an empty QString.
        QCOMPARE(model.text(0, 1), QString());
    }

private:
    std::unique_ptr<GridTestDatabase> m_db;
};

QTEST_MAIN(TestRecordModel)
#include "test_recordmodel.moc"

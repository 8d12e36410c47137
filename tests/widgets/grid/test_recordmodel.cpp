#include "GridTestDatabase.h"

#include "data/firebird/DbError.h"
#include "widgets/Look.h"
#include "widgets/grid/RecordModel.h"

#include <QFont>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CellFormat)

// The list model over real selects: cell texts per format, reading rows in batches.
class TestRecordModel : public QObject {
    Q_OBJECT

private slots:
    void init() { m_db = std::make_unique<GridTestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void cellTextFollowsTheColumnFormat_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<CellFormat>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hundredths") << "(cast(1250 as numeric(18,2))/100)" << CellFormat::Decimal2 << "12,50";
        QTest::newRow("hundredths negative") << "(cast(-5 as numeric(18,2))/100)" << CellFormat::Decimal2 << "-0,05";
        QTest::newRow("integer gets decimals") << "7" << CellFormat::Decimal2 << "7,00";
        QTest::newRow("rounds once, half up") << "cast(0.1249 as numeric(18,4))" << CellFormat::Decimal2 << "0,12";
        QTest::newRow("rounds half away from zero") << "cast(-2.345 as numeric(18,3))" << CellFormat::Decimal2
                                                    << "-2,35";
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
        model.setColumns({ { QStringLiteral("ID"), {}, 0 }, { QStringLiteral("WERT"), {}, 80, Qt::AlignRight, format } });
        model.setQuery(m_db->select(QStringLiteral("select 1 ID, %1 WERT from rdb$database").arg(expression)));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(), expected);
    }

    void showsMeasuredValuesThroughHundredthsReads()
    {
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
        model.setQuery(m_db->select(QStringLiteral("select MIDNR, DATUM, ZEIT, (TEMPERATUR/100) Temperget, "
                                                   "GELOESCHT from MESSWERTE order by DATUM")));
        QCOMPARE(model.rowCount(), 2);
        const QStringList first { model.text(0, 1), model.text(0, 2), model.text(0, 3), model.text(0, 4) };
        const QStringList second { model.text(1, 1), model.text(1, 2), model.text(1, 3), model.text(1, 4) };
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
        QCOMPARE(model.data(plz, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model.data(model.index(1, 4), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(model.data(plz, Qt::ForegroundRole).value<QColor>(), look::navy());
        QVERIFY(model.data(plz, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(plz, Qt::BackgroundRole).isValid());
        model.colours().setCell(2, 4, Qt::red); // grid position: row and column count from 1
        QCOMPARE(model.data(plz, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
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
        QVERIFY_THROWS_EXCEPTION(db::Error, model.setQuery(m_db->select(QStringLiteral("select AIDNR, NAME from ARZT"))));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.hasMoreRows());
    }

    void readsLargeListsInBatches()
    {
        m_db->insertDoctors(100000);
        RecordModel model;
        model.setColumns(GridTestDatabase::doctorColumns());
        model.setQuery(m_db->select(QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME")));
        QCOMPARE(model.rowCount(), RecordModel::batchSize);
        QVERIFY(model.canFetchMore({}));
        QCOMPARE(model.text(RecordModel::batchSize - 1, 1), GridTestDatabase::doctorName(RecordModel::batchSize - 1));

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 2 * RecordModel::batchSize);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), RecordModel::batchSize);

        model.fetchAll();
        QCOMPARE(model.rowCount(), 100000);
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.text(99999, 1), GridTestDatabase::doctorName(99999));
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
        QCOMPARE(model.rowCount(), RecordModel::batchSize);
        QSignalSpy failed(&model, &RecordModel::fetchFailed);
        model.fetchAll();
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        QCOMPARE(model.rowCount(), 300);
        QCOMPARE(model.text(299, 0), QStringLiteral("300"));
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
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.text(0, 1), GridTestDatabase::doctorName(4));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.text(0, 1), QString());
    }

private:
    std::unique_ptr<GridTestDatabase> m_db;
};

QTEST_MAIN(TestRecordModel)
#include "test_recordmodel.moc"

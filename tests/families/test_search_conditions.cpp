/*
 * Runs several ConditionShape kinds through addCondition and listStatement on Firebird over the
 * doctors' table, then compares the names each statement finds with an expected list. It also
 * checks that month, day and amount shapes refuse entries with other characters, with a message,
 * and leave the condition empty. init gives each test a fresh DoctorWorld with three doctors whose
 * capture dates and KHIDNR values pit near misses against each other: years 2001 and 2011, months
 * 1 and 11, days 3 and 13, keys 1 and 12.
 */
#include "DoctorWorld.h"

#include "core/SearchConditions.h"
#include "core/types/ArztType.h"
#include "data/firebird/Query.h"

#include <QtTest>

// Registers ConditionShape as a metatype so QTest data columns can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(ConditionShape)

// The condition shapes that the doctor search does not use, run on Firebird over the
// doctors' table: the rows each shape finds, whatever the entry looks like.
class TestSearchConditions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // Each doctor supplies only NAME, ANLAGEDATUM and KHIDNR; insertDoctor is left to fill the
        // rest.
        const auto add = [&](const char* name, QDate captured, int hospital) {
            m_world->insertDoctor({ { QStringLiteral("NAME"), name },
                                    { QStringLiteral("ANLAGEDATUM"), captured },
                                    { QStringLiteral("KHIDNR"), hospital } });
        };
        add("Januar", QDate(2001, 1, 3), 5);
        add("November", QDate(2011, 11, 13), 12);
        add("Spaet", QDate(1999, 1, 23), 1);
    }
    void cleanup() { m_world.reset(); }

    void shapesFindTheirRows_data()
    {
        QTest::addColumn<ConditionShape>("shape");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("whole year") << ConditionShape::Year << "ANLAGEDATUM" << "1999" << QStringList { "Spaet" };
        // "01" is inside 2001 and 2011 but not 1999.
        QTest::newRow("part of a year")
            << ConditionShape::Year << "ANLAGEDATUM" << "01" << QStringList { "Januar", "November" };
        // Finding nothing shows the underscore is matched as itself: as a one-character wildcard,
        // "_0" would hit both 2001 and 2011.
        QTest::newRow("year with a wildcard") << ConditionShape::Year << "ANLAGEDATUM" << "_0" << QStringList {};
        QTest::newRow("month 1 is not November")
            << ConditionShape::Month << "ANLAGEDATUM" << "1" << QStringList { "Januar", "Spaet" };
        // The entry has a leading blank, yet it still selects the 3rd, and it does not select the
        // 13th.
        QTest::newRow("day 3 is not the 13th") << ConditionShape::Day << "ANLAGEDATUM" << " 3" << QStringList { "Januar" };
        QTest::newRow("key 1 is not 12")
            << ConditionShape::LinkKey << "KHIDNR" << "1" << QStringList { "Spaet" };
        QTest::newRow("contains keeps the case")
            << ConditionShape::Contains << "NAME" << "ember" << QStringList { "November" };
        QTest::newRow("contains, other case") << ConditionShape::Contains << "NAME" << "EMBER" << QStringList {};
        // KHIDNR values are 5, 12 and 1: "0,12" picks only 12, while "1" picks 12 and 1, both of
        // which contain the digit, and not 5.
        QTest::newRow("amount with comma looks for its hundredths")
            << ConditionShape::HundredthsDigits << "KHIDNR" << "0,12" << QStringList { "November" };
        QTest::newRow("amount without comma looks for its digits anywhere")
            << ConditionShape::HundredthsDigits << "KHIDNR" << "1" << QStringList { "November", "Spaet" };
    }
    void shapesFindTheirRows()
    {
        QFETCH(ConditionShape, shape);
        QFETCH(QString, column);
        QFETCH(QString, entry);
        QFETCH(QStringList, names);
        Criterion criterion;
        criterion.shape = shape;
        criterion.column = column;
        SearchCondition condition;
        // An empty returned message means the entry was accepted and added to the condition.
        QCOMPARE(addCondition(condition, criterion, entry), QString());

        // The statement is ordered by NAME, which is why each expected list is alphabetical.
        const ListStatement statement = listStatement(arztType(), condition, QStringLiteral("NAME"));
        db::Query query(DataModules::current().module1().IBTransaction1, statement.sql);
        // Values are bound by position, in the order listStatement placed them in its SQL.
        for (int i = 0; i < statement.values.size(); ++i)
            query.bind(i, statement.values.at(i));
        query.execute();
        QStringList found;
        while (query.next())
            found << query.text(QStringLiteral("NAME"));
        QCOMPARE(found, names);
    }

    void monthAndDayTakeOnlyNumbers_data()
    {
        QTest::addColumn<ConditionShape>("shape");
        QTest::newRow("month") << ConditionShape::Month;
        QTest::newRow("day") << ConditionShape::Day;
    }
    void monthAndDayTakeOnlyNumbers()
    {
        QFETCH(ConditionShape, shape);
        Criterion criterion;
        criterion.shape = shape;
        criterion.column = QStringLiteral("ANLAGEDATUM");
        SearchCondition condition;
        // An entry containing quotes and an OR clause is refused whole instead of being put into
        // the SQL.
        QCOMPARE(addCondition(condition, criterion, QStringLiteral("1' or '1'='1")),
                 QStringLiteral("Bitte nur Zahlen eingeben!"));
        QVERIFY(condition.isEmpty());
    }

    void anAmountTakesOnlyDigitsAndAComma()
    {
        Criterion criterion;
        criterion.shape = ConditionShape::HundredthsDigits;
        criterion.column = QStringLiteral("KHIDNR");
        SearchCondition condition;
        // A percent sign is refused for amounts, the same as any character other than a digit or
        // comma.
        QCOMPARE(addCondition(condition, criterion, QStringLiteral("1%")),
                 QStringLiteral("Bitte nur Zahlen oder Komma eingeben!"));
        QVERIFY(condition.isEmpty());
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestSearchConditions)
#include "test_search_conditions.moc"

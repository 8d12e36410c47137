/*
 * Runs the same checks on the literature and device lists, each described by one Reference entry,
 * so every test is data-driven over the kinds in references(). A Reference ties the command
 * table's item to its table, key and name columns and its shared record context. It also holds a
 * factory for its overview window, the class names, caption and grid name that window must show,
 * and the list tools it offers. Tests insert rows through DoctorWorld, open the overview or run a
 * menu command, and check the grid, the database and the modal dialogs that opened.
 */
#include "DoctorWorld.h"

#include "families/CommandTable.h"
#include "records/geraete/GeraeteWindows.h"
#include "records/literatur/LiteraturWindows.h"
#include "records/RecordWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QtTest>

// Lets QFETCH carry CommandKind values in the data tables.
Q_DECLARE_METATYPE(CommandKind)

namespace {

// Literature and devices as their lists meet the user.
struct Reference {
    QString item; // the command table's item
    QString table;
    QString key;
    QString nameColumn;
    // Accessor for the kind's shared record context; tests set its mode through it.
    RecordContext& (*context)();
    // Builds a fresh overview window for each test.
    std::function<std::unique_ptr<OverviewWindow>()> overview;
    QString overviewClass;
    QString editorClass;
    QString caption;
    QString gridName;
    // Whether the change buttons BitBtn3 and BitBtn4 stay visible in review mode (mode 2):
    // literature hides them, devices keep them.
    bool reviewKeepsChanges;
    QStringList listTools; // sort, reload, search, print
};

const QList<Reference>& references()
{
    // Built once, on the first call, and shared by every test.
    static const QList<Reference> all {
        { "Literatur", "LITERATUR", "LTIDNR", "AUTOR", &literaturContext,
          [] { return std::make_unique<TLiteraturForm>(); }, "TLiteraturForm", "TLiterNeuForm", "Literatur-Datenbank",
          "DBAdvStringGrid1", false, { "ComboBox1", "BitBtn1", "BitBtn2", "SpeedButton2" } },
        { "Geräte", "GERAETE", "GIDNR", "NAME", &geraeteContext, [] { return std::make_unique<TGeraeteForm>(); },
          "TGeraeteForm", "TGeraeteNeuForm", "Geräteübersicht", "DBAdvGrid1", true, {} },
    };
    return all;
}

const Reference& reference(const QString& item)
{
    for (const Reference& each : references())
        if (each.item == item)
            return each;
    // An unknown item ends the test with an exception instead of running against the wrong kind.
    throw std::runtime_error("no reference record " + item.toStdString());
}

// Adds one data row per kind, named by its item, for tests that need nothing else.
void eachReference()
{
    QTest::addColumn<QString>("item");
    for (const Reference& each : references())
        QTest::newRow(qPrintable(each.item)) << each.item;
}

// The full tool set; each list must show exactly the members of its own listTools, so literature
// shows all four and devices none.
const QStringList everyListTool { "ComboBox1", "BitBtn1", "BitBtn2", "SpeedButton2" };

} // namespace

// What literature and devices share in their lists: the menu commands, the tools each list
// offers, and deleting without a question.
class TestReferenceLists : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // Every kind's context starts over in mode 1, so no test inherits another's settings.
        for (const Reference& each : references())
            resetContext(each.context(), 1);
    }
    void cleanup() { m_world.reset(); }

    void deletingAsksNothingAndLeavesTheList_data() { eachReference(); }
    void deletingAsksNothingAndLeavesTheList()
    {
        QFETCH(QString, item);
        const Reference& r = reference(item);
        for (const char* name : { "Alpha", "Beta", "Gamma" })
            m_world->insert(r.table, r.key, { { r.nameColumn, name } });
        std::unique_ptr<OverviewWindow> overview = r.overview();
        QVERIFY(showActive(*overview));
        // Keys are read in grid order, so index 1 is the second row. That is the row clicked below
        // as grid row 2, since grid rows count from 1.
        const int beta = gridTexts(*overview->grid(), r.key).at(1).toInt();
        clickGrid(*overview->grid(), 2, gridColumnOf(*overview->grid(), r.nameColumn));
        press(*overview, QStringLiteral("BitBtn3"));
        QVERIFY(m_world->dialogs().shown().isEmpty());
        QCOMPARE(gridTexts(*overview->grid(), r.nameColumn), (QStringList { "Alpha", "Gamma" }));
        // The row is only marked deleted: it leaves the list, GELOESCHT becomes 'J', and all three
        // rows remain in the table.
        QCOMPARE(m_world->row(r.table, r.key, beta).value("GELOESCHT"), QStringLiteral("J"));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(r.table)), 3);
    }

    void eachListOffersItsOwnTools_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("modus");
        for (const Reference& each : references())
            for (const int modus : { 1, 2 })
                QTest::addRow("%s, mode %d", qPrintable(each.item), modus) << each.item << modus;
    }
    void eachListOffersItsOwnTools()
    {
        QFETCH(QString, item);
        QFETCH(int, modus);
        const Reference& r = reference(item);
        r.context().modus = quint8(modus);
        std::unique_ptr<OverviewWindow> overview = r.overview();
        QVERIFY(showActive(*overview));
        QCOMPARE(overview->windowTitle(), r.caption);
        QCOMPARE(overview->grid()->objectName(), r.gridName);
        // Change buttons show in mode 1, and in mode 2 only where reviewKeepsChanges is set.
        // Devices in mode 2 therefore keep them visible.
        const bool changes = modus == 1 || r.reviewKeepsChanges;
        for (const char* button : { "BitBtn3", "BitBtn4" })
            QVERIFY2(find<QWidget>(*overview, QString::fromLatin1(button))->isVisible() == changes, button);
        for (const QString& tool : everyListTool)
            QVERIFY2(find<QWidget>(*overview, tool)->isVisible() == r.listTools.contains(tool), qPrintable(tool));
    }

    void menuCommandsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<int>("modus");
        for (const Reference& each : references()) {
            QTest::addRow("%s: Neu", qPrintable(each.item)) << each.item << CommandKind::Neu << 0;
            QTest::addRow("%s: Bearbeiten", qPrintable(each.item)) << each.item << CommandKind::Bearbeiten << 1;
            QTest::addRow("%s: Übersicht", qPrintable(each.item)) << each.item << CommandKind::Uebersicht << 2;
        }
    }
    void menuCommandsOpenTheWindows()
    {
        QFETCH(QString, item);
        QFETCH(CommandKind, kind);
        QFETCH(int, modus);
        const Reference& r = reference(item);
        CommandTable table;
        registerRecordWindows(table);
        // Mode 9 is no command's target, so reading 0, 1 or 2 proves that the command set the
        // mode.
        r.context().modus = 9;
        int seen = -1;
        m_world->modal()->then([&](QDialog& opened) {
            // Captured while the dialog is open, after the command has set the mode.
            seen = r.context().modus;
            opened.reject();
        });
        QVERIFY(table.run(kind, r.item, nullptr, SignedInUser {}));
        // Neu opens the editor class; the other two commands open the overview class.
        QCOMPARE(m_world->modal()->opened(), QStringList { kind == CommandKind::Neu ? r.editorClass : r.overviewClass });
        QCOMPARE(seen, modus);
    }

    void aReviewedRecordOpensReadOnly_data() { eachReference(); }
    void aReviewedRecordOpensReadOnly()
    {
        QFETCH(QString, item);
        const Reference& r = reference(item);
        m_world->insert(r.table, r.key, { { r.nameColumn, "Alpha" } });
        r.context().modus = 2;
        std::unique_ptr<OverviewWindow> overview = r.overview();
        QVERIFY(showActive(*overview));
        bool saveShown = true;
        // In review mode the editor opens with its save button hidden.
        m_world->modal()->then([&](QDialog& editor) { saveShown = find<QWidget>(editor, QStringLiteral("Button1"))->isVisible(); });
        doubleClickGrid(*overview->grid(), 1, gridColumnOf(*overview->grid(), r.nameColumn));
        QCOMPARE(m_world->modal()->opened(), QStringList { r.editorClass });
        QVERIFY(!saveShown);
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestReferenceLists)
#include "test_reference_lists.moc"

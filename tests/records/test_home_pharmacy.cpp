/*
 * Exercises the home pharmacy editor (THausapoNeuForm), its list (THausapoForm) and the list's
 * search dialog against a new DoctorWorld per test. init seeds two medications, Aspirin and
 * Bepanthen. The tests use their keys both to build package rows through package and to find
 * entries shown as name plus bracketed key. Each test queues dialog answers or a modal callback
 * first, then presses the button that opens the window. It then checks the recorded messages, the
 * grid texts or the stored HAUSAPOTHEKE rows.
 */
#include "DoctorWorld.h"

#include "core/types/ArzneiType.h"
#include "core/types/HausapoType.h"
#include "records/hausapotheke/HausapoWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected texts, looked up in DoctorWorld's recorded questions and messages.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString dateMissing = QStringLiteral("Bitte geben Sie ein Datum ein.");

} // namespace

// The home pharmacy's windows on a fresh embedded database, driven as a user would.
class TestHomePharmacy : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        resetContext(hausapoContext(), 1);
        // Only Aspirin gets a body area (KBEREICH). Both rows set GELOESCHT to N.
        m_aspirin = m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "KBEREICH", "Magen" }, { "GELOESCHT", "N" } });
        m_salbe = m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Bepanthen" }, { "GELOESCHT", "N" } });
    }
    void cleanup() { m_world.reset(); }

    // Either date left empty must produce the date message and no save question. Only a row with
    // both dates stores a package.
    void bothDatesAreRequired_data()
    {
        QTest::addColumn<QString>("bought");
        QTest::addColumn<QString>("expires");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no expiry date") << "01.02.2026" << "" << false;
        QTest::newRow("no purchase date") << "" << "01.02.2028" << false;
        QTest::newRow("both") << "01.02.2026" << "01.02.2028" << true;
    }
    void bothDatesAreRequired()
    {
        QFETCH(QString, bought);
        QFETCH(QString, expires);
        QFETCH(bool, stored);
        // Modus 0 gives a blank editor for a new package, as the title checked next shows.
        resetContext(hausapoContext(), 0);
        THausapoNeuForm editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neue Arznei in der Hausapotheke erfassen"));
        QVERIFY(choose(editor, "ComboBox1", QStringLiteral("Aspirin, (%1)").arg(m_aspirin)));
        enter(editor, "MaskEdit1", bought);
        enter(editor, "MaskEdit2", expires);
        enter(editor, "Memo1", "Schublade im Bad");
        // Queued in order for the save question and any question that follows it.
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        editor.save();
        QCOMPARE(m_world->dialogs().questions().contains(saveQuestion), stored);
        QCOMPARE(m_world->dialogs().messages().contains(dateMissing), !stored);
        QCOMPARE(m_world->count("select count(*) from HAUSAPOTHEKE"), stored ? 1 : 0);
        if (stored) {
            // The expiry typed as 01.02.2028 must be stored as 2028-02-01, so entry is
            // day.month.year. ENTSORGT was never entered and must be N.
            QCOMPARE(m_world->count("select count(*) from HAUSAPOTHEKE where ANIDNR = :A and ENTSORGT = 'N' "
                                    "and WOBEIPACKINFO = 'Schublade im Bad' and VERFALLDATUM = '2028-02-01'",
                                    { { "A", m_aspirin } }),
                     1);
        }
    }

    void packagesAtHandLeaveOutTheDisposedOnes()
    {
        package(m_aspirin, "2025-01-10", "2027-01-01", "J");
        package(m_salbe, "2025-03-10", "2027-03-01", "N");
        THausapoForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Aspirin", "Bepanthen" }));
        press(overview, "BitBtn3");
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), QStringList { "Bepanthen" });
        press(overview, "BitBtn1");
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Aspirin", "Bepanthen" }));
    }

    // The list opens by medication name, with the sort list on its first entry.
    void theOverviewOpensByMedicationName()
    {
        package(m_salbe, "2024-01-10", "2027-03-01", "N");
        package(m_aspirin, "2025-06-10", "2027-01-01", "N");
        // Bepanthen was bought earlier, yet Aspirin comes first, so the rows follow the name even
        // though the sort list shows Kaufdatum.
        THausapoForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Aspirin", "Bepanthen" }));
        QCOMPARE(find<QComboBox>(overview, "ComboBox1")->currentText(), QStringLiteral("Kaufdatum"));
    }

    // The year fields take digits and - . / : only; every other key, Enter too, is swallowed
    // without a word, and Enter does not start the search.
    void theYearFieldsSwallowOtherKeysSilently_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("purchase year") << "Edit1";
        QTest::newRow("expiry year") << "Edit2";
    }
    void theYearFieldsSwallowOtherKeysSilently()
    {
        QFETCH(QString, control);
        package(m_aspirin, "2025-01-10", "2025-05-15", "N", "Bad");
        THausapoForm overview;
        QVERIFY(showActive(overview));
        QString typed;
        QString hint;
        bool stillOpen = false;
        m_world->modal()->then([&](QDialog& search) {
            auto* year = find<QLineEdit>(search, control);
            year->setFocus();
            // Of "2a0x2;5 -./:" only the digits and -./: may pass, giving "2025-./:". The letters,
            // the semicolon and the space are dropped.
            QTest::keyClicks(year, QStringLiteral("2a0x2;5 -./:"));
            QTest::keyClick(year, Qt::Key_Return);
            typed = year->text();
            hint = year->toolTip();
            // A still visible dialog with result 0 shows that Return neither closed it nor ended
            // the search.
            stillOpen = search.isVisible() && search.result() == 0;
            search.reject();
        });
        press(overview, "BitBtn2");
        QCOMPARE(typed, QStringLiteral("2025-./:"));
        // Only the purchase-year field carries a tooltip.
        QCOMPARE(hint, control == "Edit1" ? QStringLiteral("Bitte Zahlen eingeben") : QString());
        QVERIFY(stillOpen);
        QVERIFY(!m_world->dialogs().shown().contains(QStringLiteral("Bitte nur Zahlen eingeben!")));
    }

    void searchFindsByMedicationAndExactExpiryMonthInBodyAreaOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("found"); // WOBEIPACKINFO in the list's order
        // The key excludes the second Aspirin. Month 1 must not match 11 by prefix. Body-area
        // order puts Arme (Flur) before Zähne (Bad).
        QTest::newRow("medication by its key") << "ComboBox3" << "Aspirin" << QStringList { "Flur", "Bad" };
        QTest::newRow("expiry month 1 is not 11") << "ComboBox6" << "1" << QStringList { "Bad" };
        QTest::newRow("expiry month 11") << "ComboBox6" << "11" << QStringList { "Keller" };
    }
    void searchFindsByMedicationAndExactExpiryMonthInBodyAreaOrder()
    {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QFETCH(QStringList, found);
        // Another medication of the same name must not be found with the chosen one.
        const int otherAspirin =
            m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "GELOESCHT", "N" } });
        package(m_aspirin, "2025-01-10", "2027-01-15", "N", "Bad", "Zähne");
        package(m_aspirin, "2025-01-10", "2027-05-15", "N", "Flur", "Arme");
        package(otherAspirin, "2025-01-10", "2027-11-15", "N", "Keller", "Beine");
        THausapoForm overview;
        QVERIFY(showActive(overview));
        m_world->modal()->then([&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Hausapotheke-Suche"));
            auto* list = find<QComboBox>(search, control);
            // The medication list shows name plus key, so the entry is built from m_aspirin. The
            // month lists take the entry as it is.
            const QString shownEntry = control == "ComboBox3" ? QStringLiteral("Aspirin, (%1)").arg(m_aspirin) : entry;
            QVERIFY(choose(search, control, shownEntry));
            Q_UNUSED(list);
            press(search, "RadioButton5"); // body area
            press(search, "Button1");
        });
        press(overview, "BitBtn2");
        QCOMPARE(gridTexts(*overview.grid(), "WOBEIPACKINFO"), found);
    }

    // The drop-down list opens as wide as its widest entry, so the key at the end shows.
    void theMedicationListOpensWideEnoughForItsLongestEntry()
    {
        // A name long enough to be wider than the closed combo box.
        const int id = m_world->insert("ARZNEI", "ANIDNR",
                                       { { "NAME", "Acetylsalicylsäure-Ratiopharm Filmtabletten magensaftresistent 100 mg" },
                                         { "GELOESCHT", "N" } });
        resetContext(hausapoContext(), 0);
        THausapoNeuForm editor;
        QVERIFY(showActive(editor));
        auto* list = find<QComboBox>(editor, "ComboBox1");
        const int entry = list->findText(QStringLiteral(", (%1)").arg(id), Qt::MatchEndsWith);
        QVERIFY(entry >= 0);
        // Width of the entry in the popup's font. The closed field must be narrower than that, and
        // the popup's minimum width wider.
        const int needed = QFontMetrics(list->view()->font()).horizontalAdvance(list->itemText(entry));
        QVERIFY2(list->width() < needed, "the field itself is narrower than the entry");
        QVERIFY2(list->view()->minimumWidth() > needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->view()->minimumWidth()).arg(needed)));
    }

    void newMedicationIsChosenAndTheInputStays()
    {
        resetContext(hausapoContext(), 0);
        THausapoNeuForm editor;
        enter(editor, "Memo1", "Schrank");
        enter(editor, "MaskEdit2", "01.02.2028");
        // Runs inside the medication editor that SpeedButton2 opens modally. Saving Voltaren there
        // must make it the chosen entry while the typed place and expiry date remain.
        m_world->modal()->then([](QDialog& medication) {
            enter(medication, "Edit1", "Voltaren");
            press(medication, "Button1");
        });
        // Queued before the press for the questions asked when the medication editor saves.
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, "SpeedButton2");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TArzneiNeuForm" });
        // count returns the single selected value, here Voltaren's key.
        const int voltaren = m_world->count("select ANIDNR from ARZNEI where NAME = 'Voltaren'");
        QCOMPARE(shown(editor, "ComboBox1"), QStringLiteral("Voltaren, (%1)").arg(voltaren));
        QCOMPARE(shown(editor, "Memo1"), QStringLiteral("Schrank"));
        QCOMPARE(shown(editor, "MaskEdit2"), QStringLiteral("01.02.2028"));
    }

private:
    // Inserts one package of the given medication. The dates are ISO strings turned into QDate,
    // disposed is J or N, and insert and area fill WOBEIPACKINFO and KBEREICH.
    void package(int anidnr, const char* bought, const char* expires, const char* disposed,
                 const char* insert = "", const char* area = "")
    {
        m_world->insert("HAUSAPOTHEKE", "HAIDNR",
                        { { "ANIDNR", anidnr }, { "KAUFDATUM", QDate::fromString(bought, Qt::ISODate) },
                          { "VERFALLDATUM", QDate::fromString(expires, Qt::ISODate) }, { "ENTSORGT", disposed },
                          { "WOBEIPACKINFO", insert }, { "KBEREICH", area }, { "GELOESCHT", "N" } });
    }

    std::unique_ptr<DoctorWorld> m_world;
    // Keys of the two medications seeded in init.
    int m_aspirin = 0;
    int m_salbe = 0;
};

QTEST_MAIN(TestHomePharmacy)
#include "test_home_pharmacy.moc"

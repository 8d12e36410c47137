/*
 * Tests the AENDERUNG change log through DoctorWorld. Each case writes rows through editor and
 * overview windows or plain SQL, then reads the log back and compares it. init builds a fresh
 * world and resets the doctor context; cleanup releases the world and empties the log window's
 * context, so no case sees another's state. entries collects one table's log rows. The window test
 * drives the log window and its search dialog through modal callbacks that are queued before the
 * command that opens them.
 */
#include "DoctorWorld.h"

#include "core/types/AenderungType.h"
#include "core/types/ArztType.h"
#include "data/firebird/Connection.h"
#include "families/CommandTable.h"
#include "records/aenderung/AenderungWindows.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
// The text the log search is expected to show when no entry matches; compared against the dialog
// texts the world recorded.
const QString nothingFound = QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden.");

// One AENDERUNG row reduced to the four columns the tests compare: user, record key, kind of
// change and the changed-columns text.
struct LogEntry {
    QString benutzer;
    QString schluessel;
    QString art;
    QString spalten;
};

// Item texts of the named combo box in list order, blank entries included, so a test can check
// what the list offers.
QStringList comboItems(const QDialog& window, const QString& name)
{
    const auto* list = find<QComboBox>(window, name);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// The change log on a real database: the triggers write what the windows saved, under the
// signed-in program user, and the log window shows each user only what he may see.
class TestChangeLog : public QObject {
    Q_OBJECT

private slots:
    // Every case starts from a new world, and the doctor context is reset before any doctor window
    // opens.
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        resetContext(arztContext(), 1);
    }
    // The log window's context is not touched in init, so it is reset here to keep whatever one
    // case left in it from reaching the next.
    void cleanup()
    {
        m_world.reset();
        aenderungContext() = RecordContext {};
    }

    // A new doctor, a changed name and a deletion, each made through its window, each
    // logged with its kind, the program user and only what really changed.
    void windowsWritesAreLoggedUnderTheProgramUser()
    {
        // Sets the program user that the log records in BENUTZER; every entry below is checked for
        // this name.
        DataModules::current().module1().IBDatabase1.setProgramUser(QStringLiteral("anna"));
        {
            // Each window lives only inside its block, so it is gone before the next step opens
            // another window or reads the database.
            auto editor = openEditor<TArztNeuForm>(arztContext(), 0);
            enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Kern"));
            enter(*editor, QStringLiteral("Edit15"), QStringLiteral("80331"));
            // Queued before the press, because the questions come up during it: yes answers the
            // save question and no answers the question that follows it.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
        }
        // The new doctor's key is the highest AIDNR; the overview below lists it as the only
        // doctor.
        const int id = m_world->count(QStringLiteral("select max(AIDNR) from ARZT"));
        QVERIFY(id > 0);
        {
            // Mode 1 with the key reopens the same doctor, and only its name is changed.
            auto editor = openEditor<TArztNeuForm>(arztContext(), 1, id);
            enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Kern-Berg"));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
        }
        QCOMPARE(m_world->doctor(id).value(QStringLiteral("NAME")), QStringLiteral("Kern-Berg"));
        {
            // Row 0 of the grid holds the titles, so row 1 is the one doctor; BitBtn3 deletes it
            // by setting GELOESCHT to J while the row stays.
            TArztForm overview;
            QVERIFY(showActive(overview));
            DataGrid& grid = *overview.grid();
            QCOMPARE(grid.rowCount(), 1);
            clickGrid(grid, 1, 2);
            press(overview, QStringLiteral("BitBtn3"));
        }
        QCOMPARE(m_world->doctor(id).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));

        const QList<LogEntry> logged = entries(QStringLiteral("ARZT"));
        QCOMPARE(logged.size(), 3);
        const QString key = QString::number(id);
        QCOMPARE(logged[0].art, QStringLiteral("Neu"));
        QCOMPARE(logged[0].spalten, QString());
        QCOMPARE(logged[1].art, QStringLiteral("Geändert"));
        // Only NAME appears although the editor saved the whole record, so columns whose value did
        // not change are left out of SPALTEN.
        QCOMPARE(logged[1].spalten, QStringLiteral("NAME: Kern -> Kern-Berg"));
        QCOMPARE(logged[2].art, QStringLiteral("Gelöscht"));
        QCOMPARE(logged[2].spalten, QStringLiteral("GELOESCHT: N -> J"));
        // All three writes, insert, change and deletion alike, carry the program user and the
        // doctor's key as text.
        for (const LogEntry& entry : logged) {
            QCOMPARE(entry.benutzer, QStringLiteral("anna"));
            QCOMPARE(entry.schluessel, key);
        }
    }

    // Hundredths, dates and long texts as the log shows them; an update that changes no
    // value leaves no entry.
    void valuesAreShownAsUsersWriteThem()
    {
        // TEMPERATUR holds hundredths, so 3750 is logged as 37,50 and 3810 as 38,10, with a
        // decimal comma.
        m_world->execute(
            QStringLiteral("insert into MESSWERTE (PIDNR, DATUM, TEMPERATUR) values (1, '14.03.2026', 3750)"));
        m_world->execute(QStringLiteral("update MESSWERTE set TEMPERATUR = 3810, DATUM = '15.03.2026'"));
        // Writes the value TEMPERATUR already holds, so it must add no third MESSWERTE entry.
        m_world->execute(QStringLiteral("update MESSWERTE set TEMPERATUR = 3810"));
        // NEBENWIRKE is a long text; its update is logged without the texts, and repeating the
        // same value adds nothing.
        m_world->execute(QStringLiteral("insert into ARZNEI (NAME, NEBENWIRKE) values ('Tee', 'Müdigkeit')"));
        m_world->execute(QStringLiteral("update ARZNEI set NEBENWIRKE = 'Schwindel'"));
        m_world->execute(QStringLiteral("update ARZNEI set NEBENWIRKE = 'Schwindel'"));

        const QList<LogEntry> measured = entries(QStringLiteral("MESSWERTE"));
        QCOMPARE(measured.size(), 2);
        // Both changed columns share one entry, one line per column, joined by a newline.
        QCOMPARE(measured[1].spalten, QStringLiteral("DATUM: 14.03.2026 -> 15.03.2026\nTEMPERATUR: 37,50 -> 38,10"));
        const QList<LogEntry> medication = entries(QStringLiteral("ARZNEI"));
        QCOMPARE(medication.size(), 2);
        // The old and new texts are not copied; the word geändert alone marks the column.
        QCOMPARE(medication[1].spalten, QStringLiteral("NEBENWIRKE: geändert"));
    }

    // Two rows: the signed-in user holds the user right, or does not.
    void theLogWindowShowsOnlyWhatTheUserMaySee_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("with the user right") << true;
        QTest::newRow("without it") << false;
    }
    void theLogWindowShowsOnlyWhatTheUserMaySee()
    {
        QFETCH(bool, right);
        // The two new patients take PIDNR 2 and 3, which the update and the KOSTEN row rely on;
        // each insert and change adds log entries for the window to show.
        m_world->execute(QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Berg', 'Anna')"));
        m_world->execute(QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Zeh', 'Otto')"));
        m_world->execute(QStringLiteral("update PATIENT set ORT = 'Passau' where PIDNR in (2, 3)"));
        m_world->execute(QStringLiteral("insert into KOSTEN (PIDNR, RE_BETRAG) values (3, 1250)"));
        m_world->insertDoctor({ { QStringLiteral("NAME"), QStringLiteral("Kern") } });
        // The user is patient 2. With the right every entry is visible; without it only the
        // entries whose PIDNR is 2.
        SignedInUser user;
        user.AnmeldeName = QStringLiteral("anna");
        user.BenutzerPIDNR = QStringLiteral("2");
        user.RechtBenutzer = right;
        // The expected row count comes from the database by the same rule the window must apply;
        // requiring at least two keeps the comparison from passing on an empty grid.
        const int visible = m_world->count(right ? QStringLiteral("select count(*) from AENDERUNG")
                                                 : QStringLiteral("select count(*) from AENDERUNG where PIDNR = 2"));
        QVERIFY(visible >= 2);

        // The log windows are registered into a fresh command table, so the command run below
        // opens them the way the program's commands do.
        CommandTable commands;
        registerAenderungWindows(commands);
        // Queued before the command runs, because the log window opens modally and the checks must
        // run while it is shown; the search dialog's callback is queued inside it the same way.
        m_world->modal()->then([&](QDialog& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("Änderungsprotokoll"));
            for (const char* offer : { "BitBtn3", "BitBtn4" })
                QVERIFY(!find<QWidget>(window, QString::fromLatin1(offer))->isVisible());
            DataGrid& grid = *static_cast<TAenderungForm&>(window).grid();
            // One grid row per visible entry, counted on the key column.
            QCOMPARE(gridTexts(grid, QStringLiteral("AEIDNR")).size(), visible);
            const QStringList patients = gridTexts(grid, QStringLiteral("PIDNR"));
            // Patient 3's entries, his insert, his ORT change and his costs, show only with the
            // right, as does the doctor's entry in table ARZT.
            QCOMPARE(patients.contains(QStringLiteral("3")), right);
            QCOMPARE(gridTexts(grid, QStringLiteral("TABELLE")).contains(QStringLiteral("ARZT")), right);
            // Without the right, patient 2 is the only patient left in the grid.
            if (!right)
                QCOMPARE(QSet<QString>(patients.begin(), patients.end()), QSet<QString> { QStringLiteral("2") });
            // Newest first.
            const QStringList keys = gridTexts(grid, QStringLiteral("AEIDNR"));
            QVERIFY(keys.first().toInt() > keys.last().toInt());
            // A double-click shows the newest entry whole.
            doubleClickGrid(grid, 1, 2);
            const QString shownEntry = m_world->dialogs().lastMessage();
            // With the right the newest entry is the doctor's insert; without it, it is patient
            // 2's ORT change, whose old value is empty.
            QVERIFY2(shownEntry.endsWith(right ? QStringLiteral("ARZT 1 (Neu)")
                                               : QStringLiteral("PATIENT 2 (Geändert)\n\nORT:  -> Passau")),
                     qPrintable(shownEntry));

            // Otto Zeh's own record, searched for by table and key.
            m_world->modal()->then([&](QDialog& search) {
                // The table list of the search offers ARZT only to a user with the right.
                QCOMPARE(comboItems(search, QStringLiteral("ComboBox2")).contains(QStringLiteral("ARZT")), right);
                QVERIFY(choose(search, QStringLiteral("ComboBox2"), QStringLiteral("PATIENT")));
                // Key 3 is Otto Zeh: with the right his insert and his ORT change match, two
                // entries; without the right nothing matches and the no-hits message appears.
                enter(search, QStringLiteral("Edit1"), QStringLiteral("3"));
                press(search, QStringLiteral("Button1"));
            });
            // BitBtn2 opens the search dialog, whose callback is queued above; the grid is read
            // after the dialog has closed.
            press(window, QStringLiteral("BitBtn2"));
            const QStringList found = gridTexts(grid, QStringLiteral("SCHLUESSEL"));
            QCOMPARE(found.size(), right ? 2 : 0);
            QCOMPARE(m_world->dialogs().shown().contains(nothingFound), !right);
        });
        // Opens the log window as this user; the checks inside the callbacks run while it is open.
        QVERIFY(commands.run(CommandKind::Uebersicht, QStringLiteral("Änderungsprotokoll"), nullptr, user));
        // Both windows must really have opened, or the checks in the callbacks would never have
        // run.
        QCOMPARE(m_world->modal()->opened(), (QStringList { "TAenderungForm", "TSuMAenderungFrm" }));
    }

private:
    // The log of the table, oldest first.
    QList<LogEntry> entries(const QString& table)
    {
        QList<LogEntry> found;
        const int count = m_world->count(QStringLiteral("select count(*) from AENDERUNG where TABELLE = :T"),
                                         { { QStringLiteral("T"), table } });
        const int first = m_world->count(QStringLiteral("select min(AEIDNR) from AENDERUNG where TABELLE = :T"),
                                         { { QStringLiteral("T"), table } });
        // Walks AEIDNR upward from the table's lowest key, skipping other tables, until as many
        // entries as counted are found; with keys 5 and 7 for the table and 6 for another, it
        // reads 5, skips 6, reads 7 and stops.
        for (int id = first; found.size() < count; ++id) {
            const QHash<QString, QString> row = m_world->row(QStringLiteral("AENDERUNG"), QStringLiteral("AEIDNR"), id);
            if (row.value(QStringLiteral("TABELLE")) == table)
                found.append({ row.value(QStringLiteral("BENUTZER")), row.value(QStringLiteral("SCHLUESSEL")),
                               row.value(QStringLiteral("ART")), row.value(QStringLiteral("SPALTEN")) });
        }
        return found;
    }

    // The database world of the running case, made in init and released in cleanup.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestChangeLog)
#include "test_change_log.moc"

/*
 * Drives the patient overview and editor windows against a test database and checks what they
 * list, store, print and ask. Each test sets the shared patient context through open, then builds
 * a window, scripts the answers to its questions and modal dialogs through guards, and checks the
 * result in the grid or with a query. init seeds one insurer and four patients, one of them marked
 * deleted, under a fixed clock. cleanup clears the context and tears down the modules before the
 * database they were built on. Writes go through one module's transaction and reads through
 * another's.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"
#include "WindowControls.h"

#include "core/types/PatientType.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "families/PrintList.h"
#include "medical/births/GeburtContext.h"
#include "records/patient/PatientWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;

using testsupport::find;

namespace {

// Picks an entry of a named list by its exact text. Returns false and changes nothing when the
// list is absent or holds no such entry, so callers can assert that the pick took place.
bool choose(QWidget& window, const char* list, const QString& entry)
{
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(list));
    // MatchExactly needs the whole text, so 'Zzz Kasse (1)' alone does not match the entry 'Zzz
    // Kasse (1), (2)' that also carries its key.
    const int index = box ? box->findText(entry, Qt::MatchExactly) : -1;
    if (index >= 0)
        box->setCurrentIndex(index);
    return index >= 0;
}

// Collects one grid column's texts from every data row. Row 0 holds the headings (the insurer
// heading is read there below), so data rows run from 1 to rowCount inclusive.
QStringList column(DataGrid* grid, int col)
{
    QStringList texts;
    grid->fetchAll();
    for (int row = 1; row <= grid->rowCount(); ++row)
        texts << grid->cellText(row, col);
    return texts;
}

} // namespace

// The patient windows: rights decide whose records are listed.
class TestPatients : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The modules are built from the database's parameters, so the database must exist first;
        // cleanup tears them down in the reverse order.
        m_database = std::make_unique<testsupport::TestDatabase>();
        m_modules = std::make_unique<DataModules>(m_database->params());
        // A fixed clock makes the stored creation day predictable; the new-patient test compares
        // ANLAGEDATUM against this day.
        Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        // The editor shows this insurer as its name followed by ', (1)', so its key is 1 and the
        // first patient points to it through KIDNR 1.
        execute(QStringLiteral("insert into KRANKENKASSE (KASSENAME) values ('AOK Bayern')"));
        // This patient gets PIDNR 2: the right-less tests list only PIDNR 2 and find this name
        // there. It is the only one with an insurer, and it carries the member number that the
        // new-patient test types in another letter case.
        execute(QStringLiteral("insert into PATIENT (NAME, VORNAME, GEBDATUM, KIDNR, KK_MITGLNR) "
                               "values ('Berg', 'Anna', '14.02.1980', 1, 'A-100')"));
        // Born on day 3 of its month, so the day-3 search must find this row alone.
        execute(QStringLiteral("insert into PATIENT (NAME, VORNAME, GEBDATUM) values ('Zeh', 'Otto', '03.12.1950')"));
        // Born in month 11, so a search for month 1 must not find it.
        execute(QStringLiteral("insert into PATIENT (NAME, VORNAME, GEBDATUM) values ('Alt', 'Ida', '01.11.1940')"));
        // Marked deleted, so no list may show it.
        execute(QStringLiteral("insert into PATIENT (NAME, VORNAME, GELOESCHT) values ('Weg', 'Gone', 'J')"));
    }
    void cleanup()
    {
        // The patient context is shared state read by every window; resetting it keeps one test's
        // mode, id and rights out of the next.
        patientContext() = RecordContext {};
        Clock::useSystem();
        m_modules.reset();
        m_database.reset();
    }

    void withoutTheRightOnlyTheOwnRecordIsListedAndPrinted()
    {
        // Mode 1, list limited to PIDNR 2, without the right to see every patient.
        open(1, QStringLiteral("2"), false);
        TPatientForm overview;
        QCOMPARE(column(overview.grid(), 2), QStringList { "Berg" });
        // Without the right these controls stay hidden, and the chooser ComboBox2 is disabled.
        for (const char* hidden : { "ComboBox1", "BitBtn1", "BitBtn2" })
            QVERIFY(find<QWidget>(overview, hidden)->isHidden());
        QVERIFY(!find<QComboBox>(overview, "ComboBox2")->isEnabled());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        // The printout runs the overview's current statement, so it carries the same limit: the
        // own row appears, the other patients do not.
        QVERIFY(TPRN_PatientUebsFrm().saveAsPdf(overview.currentStatement(), pdf));
        const QString printed = pdfPages(pdf).join(QLatin1Char('\n'));
        QVERIFY(printed.contains(QStringLiteral("Berg")));
        QVERIFY(!printed.contains(QStringLiteral("Zeh")));
        QVERIFY(!printed.contains(QStringLiteral("Salvoria")));
    }

    void withTheRightAllPatientsAreListedAlsoWithoutInsurer()
    {
        // With the right the PIDNR limit does not apply. Every undeleted patient appears, sorted
        // by name, including one that init does not insert and the rows without any insurer.
        open(2, QStringLiteral("1"), true);
        TPatientForm overview;
        QCOMPARE(column(overview.grid(), 2), (QStringList { "Alt", "Berg", "Salvoria", "Zeh" }));
        // Column 21 holds the insurer name; its heading sits in row 0.
        const int kassenname = 21;
        QCOMPARE(overview.grid()->cellText(0, kassenname), QStringLiteral("Kassenname"));
        // Only the first patient has an insurer; the others still appear with an empty insurer
        // name, in the same order as the name column.
        QCOMPARE(column(overview.grid(), kassenname), (QStringList { "", "AOK Bayern", "", "" }));
        QVERIFY(find<QComboBox>(overview, "ComboBox2")->isEnabled());
    }

    void newPatientNeedsDatesUnlessTheMemberNumberIsKnown()
    {
        // The guard scripts and records message boxes and questions for the length of the test.
        ScriptedDialogs::Guard dialogs;
        open(0, QStringLiteral("1"), true);
        TPatientNeuForm editor;
        // With an unknown member number and no birth date, saving stops at the date message before
        // asking anything, and no row is written.
        find<QLineEdit>(editor, "Edit1")->setText(QStringLiteral("neu-1"));
        find<QLineEdit>(editor, "Edit5")->setText(QStringLiteral("Klein"));
        editor.save();
        QCOMPARE(dialogs->messages(), QStringList { "Bitte geben Sie ein Datum ein." });
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where NAME = 'Klein'")), 0);

        dialogs->clear();
        // The member number now matches the stored one except for letter case, which waives the
        // date check.
        find<QLineEdit>(editor, "Edit1")->setText(QStringLiteral("a-100")); // known, in other letter case
        // Answers are queued in the order the questions come: yes to saving, then no to saving
        // more.
        dialogs->answerYes();
        dialogs->answerNo();
        editor.save();
        QCOMPARE(dialogs->questions(),
                 (QStringList { "Wollen Sie die Daten speichern?", "Wollen Sie noch Weiteres speichern?" }));
        // The saved row has no birth date, is not deleted and carries the fixed clock's day as its
        // creation date.
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where NAME = 'Klein' and GEBDATUM is null "
                                      "and GELOESCHT = 'N' and ANLAGEDATUM = '12.12.2026'")),
                 1);
    }

    void deletingAsksFirst()
    {
        ScriptedDialogs::Guard dialogs;
        open(1, QStringLiteral("1"), true);
        TPatientForm overview;
        // column() counts data rows from index 0 while grid rows start at 1, hence the +1.
        const int row = int(column(overview.grid(), 2).indexOf(QStringLiteral("Zeh"))) + 1;
        overview.grid()->setCurrentCell(row, 2);
        // Declining must leave the row undeleted.
        dialogs->answerNo();
        overview.deleteChosen();
        QCOMPARE(dialogs->questions(), QStringList { "Möchten Sie den markierten Datensatz löschen?" });
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where NAME = 'Zeh' and GELOESCHT = 'N'")), 1);
        // The cell is chosen again so that the second attempt targets the same patient.
        overview.grid()->setCurrentCell(row, 2);
        dialogs->answerYes();
        overview.deleteChosen();
        // Deleting only marks the row with GELOESCHT = 'J'. The row stays in the table but leaves
        // the list.
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where NAME = 'Zeh' and GELOESCHT = 'J'")), 1);
        QVERIFY(!column(overview.grid(), 2).contains(QStringLiteral("Zeh")));
    }

    void deletingPatientsNeedsTheRight()
    {
        ScriptedDialogs::Guard dialogs;
        // Without the right, the only listed row is the own one (PIDNR 2).
        open(1, QStringLiteral("2"), false);
        TPatientForm overview;
        QCOMPARE(column(overview.grid(), 2), QStringList { "Berg" });
        overview.grid()->setCurrentCell(1, 2);
        // A yes is queued, yet the delete button stops before any question: it shows the refusal
        // message, uses no answer and leaves the row undeleted.
        dialogs->answerYes();
        find<QPushButton>(overview, "BitBtn3")->click();
        QCOMPARE(dialogs->messages(), QStringList { "Sie haben keine Rechte, Patienten zu löschen - Abbruch!" });
        QCOMPARE(dialogs->questions(), QStringList());
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where PIDNR = 2 and GELOESCHT = 'N'")), 1);
        QCOMPARE(column(overview.grid(), 2), QStringList { "Berg" });
    }

    // Each row names the search dialog's list to set, the entry to choose there and the names
    // expected afterwards; month 1 must not find the patient born in month 11.
    void searchByBirthMonthFindsOnlyThatMonth_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("month 2") << "ComboBox2" << "2" << QStringList { "Berg" };
        QTest::newRow("month 1 is not November") << "ComboBox2" << "1" << QStringList {};
        QTest::newRow("day 3 is not the 13th") << "ComboBox3" << "3" << QStringList { "Zeh" };
    }
    void searchByBirthMonthFindsOnlyThatMonth()
    {
        QFETCH(QString, criterion);
        QFETCH(QString, entry);
        QFETCH(QStringList, names);
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        open(1, QStringLiteral("1"), true);
        TPatientForm overview;
        // The modal guard runs this callback on the search dialog once it opens. It chooses the
        // entry and presses Button1, after which the grid shows the hits.
        modal->then([&](QDialog& search) {
            auto* list = search.findChild<QComboBox*>(criterion);
            list->setCurrentIndex(list->findText(entry));
            find<QPushButton>(search, "Button1")->click();
        });
        overview.openSearch();
        QCOMPARE(column(overview.grid(), 2), names);
    }

    // The patient search opens in the name field, and the birth year, month and day stand
    // under their heading "Geburtsdatum:".
    void searchStartsInTheNameWithTheBirthDateUnderItsHeading()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        open(1, QStringLiteral("1"), true);
        TPatientForm overview;
        QString focus;
        QRect heading;
        QRect telephone;
        QRect year;
        modal->then([&](QDialog& search) {
            // The focus is read as soon as the dialog opens, before anything moves it.
            focus = search.focusWidget() ? search.focusWidget()->objectName() : QString();
            for (const QLabel* label : search.findChildren<QLabel*>()) {
                // Hidden labels are skipped, so only the labels on screen decide the layout.
                if (!label->isVisible())
                    continue;
                if (label->text() == QLatin1String("Geburtsdatum:"))
                    heading = label->geometry();
                if (label->text() == QLatin1String("Telefon:"))
                    telephone = label->geometry();
                if (label->text() == QLatin1String("Jahr:"))
                    year = label->geometry();
            }
            // Rejecting closes the search without changing the list.
            search.reject();
        });
        overview.openSearch();
        QCOMPARE(focus, QStringLiteral("Edit2"));
        QVERIFY2(heading.isValid(), "no heading \"Geburtsdatum:\"");
        // The telephone label must sit above the heading, and the heading above the year label.
        QVERIFY(telephone.bottom() < heading.top());
        QVERIFY(heading.bottom() < year.top());
    }

    void insurerDetailsShowTheChosenInsurer()
    {
        ScriptedModal::Guard modal;
        open(1, QStringLiteral("1"), true);
        // Id 2 opens the editor on the first patient, whose insurer is the one seeded by init.
        patientContext().id = 2;
        TPatientNeuForm editor;
        // Entries show the insurer name followed by its key in parentheses.
        QCOMPARE(find<QComboBox>(editor, "ComboBox5")->currentText(), QStringLiteral("AOK Bayern, (1)"));
        QString shown;
        // The short-info dialog shows the bare name, without the key suffix.
        modal->then([&shown](QDialog& info) { shown = find<QLabel>(info, "ValueLabel1")->text(); });
        testsupport::press(editor, QStringLiteral("SpeedButton2"));
        QCOMPARE(modal->opened(), QStringList { "TKurzinfoForm" });
        QCOMPARE(shown, QStringLiteral("AOK Bayern"));
    }

    void newInsurerIsChosenAndACancelledOneKeepsTheChoice()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        open(1, QStringLiteral("1"), true);
        patientContext().id = 2;
        TPatientNeuForm editor;
        auto* insurers = find<QComboBox>(editor, "ComboBox5");
        QCOMPARE(insurers->currentText(), QStringLiteral("AOK Bayern, (1)"));

        // Cancelling the new-insurer dialog must leave the current choice as it was.
        modal->then([](QDialog& insurer) { insurer.reject(); });
        testsupport::press(editor, QStringLiteral("SpeedButton3"));
        QCOMPARE(insurers->currentText(), QStringLiteral("AOK Bayern, (1)"));

        // This yes and no answer the two questions that follow once the insurer dialog's Button1
        // is pressed.
        dialogs->answerYes();
        dialogs->answerNo();
        modal->then([](QDialog& insurer) {
            find<QLineEdit>(insurer, "Edit1")->setText(QStringLiteral("Techniker Krankenkasse"));
            find<QPushButton>(insurer, "Button1")->click();
        });
        testsupport::press(editor, QStringLiteral("SpeedButton3"));
        QCOMPARE(modal->opened(), (QStringList { "TKKNeuForm", "TKKNeuForm" }));
        // The new insurer is chosen with a freshly assigned key, so only the text before the key
        // is compared.
        QVERIFY2(insurers->currentText().startsWith(QStringLiteral("Techniker Krankenkasse, (")),
                 qPrintable(insurers->currentText()));
        QCOMPARE(insurers->count(), 3);
    }

    void birthDataAreReachableFromThePatientEditor_data()
    {
        // For each patient mode: whether the birth-data button is enabled, and the mode the birth
        // editor must receive.
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("birthModus");
        QTest::newRow("new") << 0 << false << 0;
        QTest::newRow("edit") << 1 << true << 1;
        QTest::newRow("review") << 2 << true << 2;
    }
    void birthDataAreReachableFromThePatientEditor()
    {
        QFETCH(int, modus);
        QFETCH(bool, enabled);
        QFETCH(int, birthModus);
        ScriptedModal::Guard modal;
        open(quint8(modus), QStringLiteral("1"), true);
        // A new patient has no id yet; the other modes open the first patient.
        patientContext().id = modus == 0 ? 0 : 2;
        TPatientNeuForm editor;
        auto* button = find<QPushButton>(editor, "GeburtsdatenButton");
        QCOMPARE(button->isEnabled(), enabled);
        if (!enabled)
            return;
        // An empty callback is queued so that the birth editor's opening is recorded.
        modal->then([](QDialog&) {});
        button->click();
        QCOMPARE(modal->opened(), QStringList { "TGeburtNeuForm" });
        // The birth context receives the patient mode unchanged, together with the edited
        // patient's id.
        QCOMPARE(int(geburtContext().GeburtModus), birthModus);
        QCOMPARE(geburtContext().PatientID, 2);
    }

    void savingMoreLeavesNoBirthDataForTheUnsavedPatient()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        open(1, QStringLiteral("1"), true);
        patientContext().id = 2;
        TPatientNeuForm editor;
        auto* birth = find<QPushButton>(editor, "GeburtsdatenButton");
        QVERIFY(birth->isEnabled());
        // The second yes, to saving more, turns the editor into a form for a new patient.
        dialogs->answerYes(2); // save, then save more
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Patienten erfassen"));
        // The editor now holds an unsaved patient, so the birth-data button is disabled and a real
        // mouse click opens nothing.
        QVERIFY(!birth->isEnabled());
        QTest::mouseClick(birth, Qt::LeftButton);
        QCOMPARE(modal->opened(), QStringList());
    }

    void withoutTheRightSavingMoreDoesNotTurnIntoANewPatient()
    {
        ScriptedDialogs::Guard dialogs;
        open(1, QStringLiteral("2"), false);
        patientContext().id = 2;
        TPatientNeuForm editor;
        find<QLineEdit>(editor, "Edit13")->setText(QStringLiteral("anna@example.de"));
        // Yes to saving and to saving more. Without the right, the editor still closes as accepted
        // instead of switching to a new patient.
        dialogs->answerYes(2);
        editor.save();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The change landed in the existing row.
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where EMAIL = 'anna@example.de' and PIDNR = 2")), 1);
    }

    void aNameWithANumberInParenthesesNeverRepointsTheInsurer()
    {
        // The stored key is kept beside each entry; "Zzz Kasse (1)" must not pass for insurer 1.
        ScriptedDialogs::Guard dialogs;
        // This insurer gets key 2, so its entry reads 'Zzz Kasse (1), (2)'.
        execute(QStringLiteral("insert into KRANKENKASSE (KASSENAME) values ('Zzz Kasse (1)')"));
        open(1, QStringLiteral("2"), true);
        patientContext().id = 2;
        TPatientNeuForm editor;
        QCOMPARE(find<QComboBox>(editor, "ComboBox5")->currentText(), QStringLiteral("AOK Bayern, (1)"));
        dialogs->answerYes();
        dialogs->answerNo();
        editor.save();
        QCOMPARE(dialogs->messages().last(), QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));
        // count() returns the first column of the first row, so this reads the stored KIDNR
        // itself: still 1 after saving unchanged.
        QCOMPARE(count(QStringLiteral("select KIDNR from PATIENT where PIDNR = 2")), 1);

        patientContext().modus = 1;
        TPatientNeuForm again;
        // Choosing the entry whose name contains '(1)' must point the patient at key 2. The key is
        // read from the entry's stored key, not parsed from its text.
        QVERIFY(choose(again, "ComboBox5", QStringLiteral("Zzz Kasse (1), (2)")));
        dialogs->answerYes();
        dialogs->answerNo();
        again.save();
        QCOMPARE(count(QStringLiteral("select KIDNR from PATIENT where PIDNR = 2")), 2);
    }

private:
    // Sets the shared patient context for the next window: the mode, no current record, the PIDNR
    // the list is limited to, and whether the user may see every patient. Tests that need a record
    // set id afterwards.
    static void open(quint8 modus, const QString& pidnr, bool right)
    {
        RecordContext& context = patientContext();
        context.modus = modus;
        context.id = 0;
        context.listePIDNR = pidnr;
        context.listeAlle = right;
    }

    // Runs a statement on the first module's transaction and commits while keeping the transaction
    // open, so the rows are visible to the reads that follow.
    void execute(const QString& sql)
    {
        db::Transaction& transaction = m_modules->module1().IBTransaction1;
        db::Query(transaction, sql).execute();
        transaction.commitRetaining();
    }

    // Reads through the third module's transaction and returns the first column of the first row
    // as an integer. It serves both for counts and for single values such as a KIDNR.
    qint64 count(const QString& sql)
    {
        db::Query query(m_modules->module3().IBTransaction1, sql);
        query.execute();
        query.next();
        return query.integer(0);
    }

    std::unique_ptr<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
};

QTEST_MAIN(TestPatients)
#include "test_patients.moc"

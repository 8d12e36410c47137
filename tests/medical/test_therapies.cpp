/*
 * Drives the therapy editor and overview windows as a user would, on a fresh embedded database,
 * with the clock fixed so the entry date is known. openEditor sets therapieContext to a mode (0
 * new, 1 change, 2 review, as the window titles show) and optionally an id, then builds the
 * editor. Answers to file choosers and modal windows are queued before the click or save that
 * triggers them. addThree inserts three therapies whose sort orders differ per column, which the
 * overview tests use for sorting, searching, cell clicks, deletion and the printed list.
 */
#include "DoctorWorld.h"
#include "PdfText.h"
#include "TestFiles.h"

#include "core/types/TherapieType.h"
#include "medical/therapie/TherapieWindows.h"
#include "medical/viewers/TMemoForm.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The only text a successful save shows; tests compare the whole list of shown dialogs against it.
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");

} // namespace

// The therapy windows on a fresh embedded database, driven as a user would.
class TestTherapies : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        resetContext(therapieContext(), 0);
        // A fixed clock makes the entry date written on save predictable; cleanup switches back to
        // the system clock so later tests get real time.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        // The one diagnosis the editor's ComboBox1 can list, and the one the new therapy chooses.
        m_world->execute("insert into DIAGNOSE (DIDNR, MEDDIAGNOSE) values (1, 'Lumbago')");
    }
    void cleanup()
    {
        m_world.reset();
        Clock::useSystem();
    }

    void newTherapyStoresEveryColumn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("flag");
        // Shows whether BILDPFAD keeps the chosen path; BILDTYP is 4 for a JPEG, 2 for a text file
        // and 0 for any other kind.
        QTest::addColumn<bool>("pathKept");
        QTest::newRow("JPEG picture") << "ruecken.jpg" << "4" << "J" << true;
        QTest::newRow("text file") << "uebungen.txt" << "2" << "J" << true;
        // A PNG is treated like no file: type 0, flag N and an empty path.
        QTest::newRow("another kind") << "scan.png" << "0" << "N" << false;
        QTest::newRow("no file") << QString() << "0" << "N" << false;
    }
    void newTherapyStoresEveryColumn()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, flag);
        QFETCH(bool, pathKept);
        // Every file holds the same few bytes; the kind is judged by its name alone.
        const QString path = file.isEmpty() ? QString() : testsupport::writeFile(m_files, file, "inhalt");
        {
            // Mode 0 opens the editor for a new therapy, so BitBtn5, which shows the picture,
            // stays hidden.
            auto editor = openEditor<TTherapieNeuForm>(therapieContext(), 0);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Therapie erfassen"));
            QVERIFY(find<QPushButton>(*editor, "BitBtn5")->isHidden());
            enter(*editor, "Edit1", "Rückenschule");
            QVERIFY(choose(*editor, "ComboBox1", "Lumbago"));
            enter(*editor, "Edit3", "zweimal die Woche");
            enter(*editor, "Memo1", "Kräftigung der Rumpfmuskulatur");
            // A file is chosen by clicking the viewport of the Edit4 text box, which opens the
            // queued file chooser.
            if (!path.isEmpty()) {
                m_world->dialogs().answerFile(path);
                QTest::mouseClick(find<QWidget>(*editor, "Edit4")->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                                  Qt::LeftButton);
            }
            // A successful save shows only the saved message and hides the editor.
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
            QVERIFY(editor->isHidden());
        }
        // The new key is read as the highest THIDNR, because the editor does not report it.
        const int id = m_world->count("select max(THIDNR) from THERAPIE");
        const QHash<QString, QString> row = m_world->row("THERAPIE", "THIDNR", id);
        // The entry date comes from the fixed clock, and BILD stays null, since only the path and
        // the kind are stored.
        const QHash<QString, QString> expected {
            { "NAME", "Rückenschule" }, { "DIAGNOSE", "Lumbago" }, { "BEMERKUNG", "zweimal die Woche" },
            { "BEHANDLUNG", "Kräftigung der Rumpfmuskulatur" }, { "EDATUM", QStringLiteral("14.03.2026") },
            { "BILDPFAD", pathKept ? QDir::toNativeSeparators(path) : QString("") }, { "BILDDATA", flag },
            { "BILDTYP", kind }, { "GELOESCHT", "N" }, { "BILD", QString() },
        };
        // The row has one column beyond those listed, so any further column makes this count fail
        // until it is added here.
        QCOMPARE(row.size(), expected.size() + 1);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(row.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2").arg(it.key(), row.value(it.key()))));
    }

    void aChangeKeepsWhatWasNotTouchedAndDatesTheEntryToday()
    {
        // DIAGNOSE holds text that is not in the diagnosis list, and the picture columns are
        // filled, to show that a change keeps both.
        const int id = m_world->insert("THERAPIE", "THIDNR",
                                       { { "NAME", "Fango" }, { "DIAGNOSE", "frei erfasst" }, { "BEMERKUNG", "warm" },
                                         { "BEHANDLUNG", "Packung 20 Minuten" }, { "EDATUM", QDate(2020, 5, 4) },
                                         { "BILDPFAD", "C:\\Bilder\\fango.jpg" }, { "BILDDATA", "J" },
                                         { "BILDTYP", 4 }, { "GELOESCHT", "N" } });
        // The whole row is kept so that the comparison below can allow only the two expected
        // changes.
        const QHash<QString, QString> before = m_world->row("THERAPIE", "THIDNR", id);
        {
            auto editor = openEditor<TTherapieNeuForm>(therapieContext(), 1, id);
            QCOMPARE(editor->windowTitle(), QStringLiteral("'Therapie' bearbeiten"));
            // A free-text diagnosis missing from the list is shown and kept.
            QCOMPARE(shown(*editor, "ComboBox1"), QStringLiteral("frei erfasst"));
            QVERIFY(!find<QPushButton>(*editor, "BitBtn5")->isHidden());
            enter(*editor, "Edit3", "sehr warm");
            // Only BEMERKUNG was edited, yet EDATUM is set to the fixed clock's day on every save
            // of a change.
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        }
        QHash<QString, QString> expected = before;
        expected["BEMERKUNG"] = QStringLiteral("sehr warm");
        expected["EDATUM"] = QStringLiteral("14.03.2026");
        // Every other column, including the picture path, type and flag, must come back exactly as
        // before.
        QCOMPARE(m_world->row("THERAPIE", "THIDNR", id), expected);
    }

    void aRefusedSaveKeepsTheWindowAndItsInput()
    {
        auto editor = openEditor<TTherapieNeuForm>(therapieContext(), 0);
        // A name of 101 characters is refused, with a message that names the therapy's name field.
        const QString name(101, QLatin1Char('x'));
        enter(*editor, "Edit1", name);
        enter(*editor, "Memo1", "Kräftigung");
        // The refused save must show only the one message, keep the window open with its input and
        // write no row.
        editor->save();
        QCOMPARE(m_world->dialogs().shown().size(), 1);
        QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("Bezeichnung der Therapie")),
                 qPrintable(m_world->dialogs().lastMessage()));
        QVERIFY(editor->isVisible());
        QCOMPARE(shown(*editor, "Edit1"), name);
        QCOMPARE(shown(*editor, "Memo1"), QStringLiteral("Kräftigung"));
        QCOMPARE(m_world->count("select count(*) from THERAPIE"), 0);
    }

    void theReviewRefusesToChooseAFile()
    {
        const int id = m_world->insert("THERAPIE", "THIDNR", { { "NAME", "Fango" }, { "GELOESCHT", "N" } });
        // Mode 2 opens the editor for review, where the file chooser must not open.
        auto editor = openEditor<TTherapieNeuForm>(therapieContext(), 2, id);
        QTest::mouseClick(find<QWidget>(*editor, "Edit4")->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                          Qt::LeftButton);
        QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("Eine Bearbeitung ist hier nicht möglich.")),
                 qPrintable(m_world->dialogs().lastMessage()));
        // Edit4 stays empty because no file chooser was shown.
        QCOMPARE(shown(*editor, "Edit4"), QString());
    }

    void goingIntoATextOfTheViewExplainsItCannotBeChanged_data()
    {
        QTest::addColumn<quint8>("modus");
        QTest::addColumn<bool>("explained");
        QTest::newRow("change") << quint8(1) << false;
        QTest::newRow("view") << quint8(2) << true;
    }
    // Moving focus into the three text controls shows the message once for each in review mode and
    // nothing in change mode.
    void goingIntoATextOfTheViewExplainsItCannotBeChanged()
    {
        QFETCH(quint8, modus);
        QFETCH(bool, explained);
        const int id = m_world->insert("THERAPIE", "THIDNR", { { "NAME", "Fango" }, { "GELOESCHT", "N" } });
        // No message may appear just from opening the editor, only once focus enters a text.
        auto editor = openEditor<TTherapieNeuForm>(therapieContext(), modus, id);
        QVERIFY(m_world->dialogs().shown().isEmpty());
        for (const char* text : { "Memo1", "Edit3", "Edit1" })
            find<QWidget>(*editor, text)->setFocus(Qt::TabFocusReason);
        const QStringList expected = explained ? QStringList(3, QStringLiteral("           Eine Bearbeitung ist hier nicht möglich.\n"
                                                                              "Bitte schließen Sie das Fenster und klicken Sie anschließend \n"
                                                                              "     auf den Bearbeitungspunkt 'Eintrag bearbeiten'."))
                                               : QStringList();
        QCOMPARE(m_world->dialogs().shown(), expected);
    }

    void theEditorShowsThePictureFileOfTheTherapy()
    {
        const int id = m_world->insert("THERAPIE", "THIDNR",
                                       { { "NAME", "Fango" }, { "BILDPFAD", "C:\\Bilder\\fango.jpg" },
                                         { "BILDDATA", "J" }, { "BILDTYP", 4 }, { "GELOESCHT", "N" } });
        // In review mode BitBtn5 is shown, as the entry has a picture path.
        auto editor = openEditor<TTherapieNeuForm>(therapieContext(), 2, id);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Einzelübersicht einer Therapie"));
        QString title;
        m_world->modal()->then([&title](QDialog& viewer) { title = viewer.windowTitle(); });
        // BitBtn5 opens the picture viewer modally, and its title names the therapy.
        press(*editor, "BitBtn5");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TBildAnsehenForm" });
        QVERIFY2(title.contains(QStringLiteral("Bild zu: Fango")), qPrintable(title));
    }

    void listSortsAndSearchFindTheRightRows_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("names");
        // Names sort alphabetically; diagnoses run Asthma, Lumbago, Rheuma, so Atemtherapie,
        // Massage, Fango.
        QTest::newRow("Bezeichnung") << "Bezeichnung" << QStringList { "Atemtherapie", "Fango", "Massage" };
        QTest::newRow("Diagnose") << "Diagnose" << QStringList { "Atemtherapie", "Massage", "Fango" };
        // Treatments run Kneten, Packung, Übungen, so Massage, Fango, Atemtherapie; the date sort
        // puts the oldest entry first.
        QTest::newRow("Behandlung") << "Behandlung" << QStringList { "Massage", "Fango", "Atemtherapie" };
        QTest::newRow("Datum") << "Datum" << QStringList { "Fango", "Atemtherapie", "Massage" };
    }
    void listSortsAndSearchFindTheRightRows()
    {
        QFETCH(QString, sort);
        QFETCH(QStringList, names);
        addThree();
        resetContext(therapieContext(), 1);
        TTherapieUebsForm overview;
        QVERIFY(showActive(overview));
        // Before a sort is chosen the overview lists by name.
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Atemtherapie", "Fango", "Massage" }));
        // Choosing a sort in ComboBox1 reorders the grid at once.
        QVERIFY(choose(overview, "ComboBox1", sort));
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), names);

        m_world->modal()->then([](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Therapie-Suche"));
            // "woche" in Edit2 matches "einmal die Woche" and "jede Woche" but not "täglich", so
            // the search ignores case and finds Fango and Massage.
            typeInto(search, "Edit2", "woche");
            press(search, "Button1");
        });
        press(overview, "BitBtn2");
        // The search result keeps the name order, not the sort chosen before.
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Fango", "Massage" }));
    }

    void theTreatmentCellShowsItsText()
    {
        addThree();
        resetContext(therapieContext(), 2);
        TTherapieUebsForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        // BEHANDLUNG is grid column 5 when counted from one.
        QCOMPARE(gridColumnOf(grid, "BEHANDLUNG"), 5);
        QString text;
        m_world->modal()->then([&text](QDialog& memo) { text = static_cast<TMemoForm&>(memo).text(); });
        // Row 2 is Fango in the default name order, so the memo shows its treatment "Packung".
        clickGrid(grid, 2, 5);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
        QCOMPARE(text, QStringLiteral("Packung"));
        // The click also makes Fango the current therapy in the shared context.
        QCOMPARE(therapieContext().id, m_fango);
    }

    void thePictureCellOpensTheFileViewerOnlyWithAPath()
    {
        addThree();
        // Only Fango gets a picture path, so the two clicks below should open exactly one viewer.
        m_world->execute("update THERAPIE set BILDPFAD = 'C:\\Bilder\\fango.jpg', BILDDATA = 'J' where NAME = 'Fango'");
        resetContext(therapieContext(), 1);
        TTherapieUebsForm overview;
        QVERIFY(showActive(overview));
        QString title;
        m_world->modal()->then([&title](QDialog& viewer) { title = viewer.windowTitle(); });
        // Column 6 is the picture cell; without a path a click opens nothing.
        clickGrid(*overview.grid(), 1, 6); // Atemtherapie: no path
        clickGrid(*overview.grid(), 2, 6);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TBildAnsehenForm" });
        QVERIFY2(title.contains(QStringLiteral("Bild zu: Fango")), qPrintable(title));
    }

    // A double-click opens the therapy for editing, also from an overview opened for review.
    void doubleClickOpensTheTherapyForEditing_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("change") << 1;
        QTest::newRow("review") << 2;
    }
    void doubleClickOpensTheTherapyForEditing()
    {
        QFETCH(int, modus);
        addThree();
        // The overview's own mode does not matter: the editor opened by a double-click is always a
        // change editor here.
        resetContext(therapieContext(), quint8(modus));
        TTherapieUebsForm overview;
        QVERIFY(showActive(overview));
        QString caption;
        QString name;
        bool nameReadOnly = true;
        // The editor is modal, so its title and name field are read inside the callback and it is
        // then rejected to return control.
        m_world->modal()->then([&](QDialog& editor) {
            caption = editor.windowTitle();
            name = shown(editor, QStringLiteral("Edit1"));
            nameReadOnly = find<QLineEdit>(editor, QStringLiteral("Edit1"))->isReadOnly();
            editor.reject();
        });
        // Row 2 in the default name order is Fango.
        doubleClickGrid(*overview.grid(), 2, 2);
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TTherapieNeuForm") });
        QCOMPARE(caption, QStringLiteral("'Therapie' bearbeiten"));
        QCOMPARE(name, QStringLiteral("Fango"));
        // The name field can be edited, as the editor is in change mode even when the overview was
        // opened for review.
        QVERIFY(!nameReadOnly);
        QCOMPARE(therapieContext().id, m_fango);
    }

    void deletingAsksNothingAndThePrintListShowsTheOverviewsRows()
    {
        addThree();
        // An entry already marked deleted must appear neither in the grid nor in the print.
        m_world->insert("THERAPIE", "THIDNR", { { "NAME", "Gelöschte Kur" }, { "GELOESCHT", "J" } });
        resetContext(therapieContext(), 1);
        TTherapieUebsForm overview;
        QVERIFY(showActive(overview));
        // Row 3 in the default name order selects Massage, which BitBtn3 then deletes without a
        // question.
        clickGrid(*overview.grid(), 3, 2);
        press(overview, "BitBtn3");
        QVERIFY(m_world->dialogs().shown().isEmpty());
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), (QStringList { "Atemtherapie", "Fango" }));
        // Deletion only sets GELOESCHT to J, so the earlier deleted row and Massage make two.
        QCOMPARE(m_world->count("select count(*) from THERAPIE where GELOESCHT = 'J'"), 2);

        const QString pdf = m_files.filePath(QStringLiteral("therapie.pdf"));
        // The print list is built from the overview's current statement, so it holds the rows the
        // grid shows after the delete.
        QVERIFY(TPRN_TherapieUebsForm().saveAsPdf(overview.currentStatement(), pdf));
        const QString page = pdfPages(pdf).join(QLatin1Char('\n'));
        for (const char* expected : { "Therapie-Übersicht", "Bezeichnung:", "Diagnose:", "Eintragungsdatum:",
                                      "Atemtherapie", "Fango", "Asthma", "03.02.2021" })
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
        // Neither the just-deleted Massage nor the earlier deleted entry may be printed.
        for (const char* absent : { "Massage", "Gelöschte Kur" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), qPrintable(page));
    }

private:
    // Fango's treatment sorts before Atemtherapie's, Massage's before both; dates the other way.
    void addThree()
    {
        m_world->insert("THERAPIE", "THIDNR",
                        { { "NAME", "Atemtherapie" }, { "DIAGNOSE", "Asthma" }, { "BEMERKUNG", "täglich" },
                          { "BEHANDLUNG", "Übungen" }, { "EDATUM", QDate(2022, 1, 1) }, { "GELOESCHT", "N" } });
        // Fango's key is kept because several tests check that a click makes it the current
        // therapy.
        m_fango = m_world->insert("THERAPIE", "THIDNR",
                                  { { "NAME", "Fango" }, { "DIAGNOSE", "Rheuma" }, { "BEMERKUNG", "einmal die Woche" },
                                    { "BEHANDLUNG", "Packung" }, { "EDATUM", QDate(2021, 2, 3) }, { "GELOESCHT", "N" } });
        m_world->insert("THERAPIE", "THIDNR",
                        { { "NAME", "Massage" }, { "DIAGNOSE", "Lumbago" }, { "BEMERKUNG", "jede Woche" },
                          { "BEHANDLUNG", "Kneten" }, { "EDATUM", QDate(2023, 6, 7) }, { "GELOESCHT", "N" } });
    }

    // Rebuilt in every init and dropped in every cleanup, so no test sees another's rows.
    std::unique_ptr<DoctorWorld> m_world;
    // Holds the files the editor tests choose; it is not emptied between tests.
    QTemporaryDir m_files;
    // Set each time addThree runs; it stays 0 in tests that do not call it.
    int m_fango = 0;
};

QTEST_MAIN(TestTherapies)
#include "test_therapies.moc"

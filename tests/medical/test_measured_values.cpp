/*
 * Drives the measured values windows through the Qt Test framework: the editor TMesswerteNeuForm,
 * the list TMesswerteForm, its search dialog and the print list. Each test gets a fresh
 * DoctorWorld with the clock fixed at 14.03.2026 09:30 and two patients. Sets are inserted
 * straight into MESSWERTE through set. Numbers typed with a decimal comma are stored as hundredths
 * with two decimals, so 37,5 becomes 3750.00, and are shown divided back. A save first asks
 * whether to save, then reports success and asks whether to capture more. Tests therefore queue
 * yes or no answers before calling save, and the log lists the questions in the order they were
 * asked.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/MesswerteType.h"
#include "data/LinkEntry.h"
#include "medical/messwerte/MesswerteWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLabel>
#include <QtTest>

namespace {

// The three messages of a save, in the order the log shows them: the confirmation question, the
// success note and the question whether to go on.
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString question = QStringLiteral("Wollen Sie die Daten speichern?");
const QString more = QStringLiteral("Wollen Sie noch weitere Daten speichern?");

} // namespace

// The measured values windows on a fresh embedded database, driven as a user would.
class TestMeasuredValues : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        // The context is shared global state and outlives a window, so it is reset before each
        // test.
        resetContext(messwerteContext(), 0);
        m_berg = m_world->insertPatient("Berg", "Anna");
        m_dorn = m_world->insertPatient("Dorn", "Carl");
    }
    void cleanup()
    {
        m_world.reset();
        Clock::useSystem();
    }

    void aNewSetStoresHundredthsAndEmptyFieldsAsNothing_data()
    {
        QTest::addColumn<QString>("zusatz1");
        QTest::addColumn<QString>("zusatz1Stored");
        QTest::addColumn<QString>("zusatz2Stored");
        // When the first additional value is left empty, both additional columns are stored as
        // 0.00. When 4000 is entered, the first stores 400000.00 and the second stays null.
        QTest::newRow("both additional values empty") << "" << "0.00" << "0.00";
        QTest::newRow("one additional value") << "4000" << "400000.00" << QString();
    }
    void aNewSetStoresHundredthsAndEmptyFieldsAsNothing()
    {
        QFETCH(QString, zusatz1);
        QFETCH(QString, zusatz1Stored);
        QFETCH(QString, zusatz2Stored);
        openedBy(messwerteContext(), m_berg, true);
        {
            auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 0);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Messwerte erfassen"));
            QCOMPARE(shown(*editor, "ComboBox1"), linkEntry("Berg, Anna", m_berg));
            QCOMPARE(shown(*editor, "DateTimePicker1"), QStringLiteral("14.03.2026"));
            // The time defaults to 08:00, not to the fixed clock's 09:30.
            QCOMPARE(shown(*editor, "DateTimePicker2"), QStringLiteral("08:00"));
            QCOMPARE(QApplication::focusWidget(), find<QWidget>(*editor, "Edit1"));
            enter(*editor, "Edit1", "37,5");
            enter(*editor, "Edit3", "120");
            enter(*editor, "Edit23", "2,45");
            enter(*editor, "Edit52", zusatz1);
            // The answers are used in order: yes to the save question, then no to the question
            // about more data, which closes the editor.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), (QStringList { question, saved, more }));
            QVERIFY(editor->isHidden());
        }
        const QHash<QString, QString> row = lastSet();
        // 37,5 × 100 = 3750.00, 120 gives 12000.00 and 2,45 gives 245.00.
        QCOMPARE(row.value("TEMPERATUR"), QStringLiteral("3750.00"));
        QCOMPARE(row.value("BLUTDRUCKSYS"), QStringLiteral("12000.00"));
        QCOMPARE(row.value("CALCIUM"), QStringLiteral("245.00"));
        QCOMPARE(row.value("ZUSATZ1ZAHL"), zusatz1Stored);
        QCOMPARE(row.value("ZUSATZ2ZAHL"), zusatz2Stored);
        QCOMPARE(row.value("DATUM"), QStringLiteral("14.03.2026"));
        QCOMPARE(row.value("ZEIT"), QStringLiteral("08:00:00"));
        QCOMPARE(row.value("PIDNR"), QString::number(m_berg));
        QCOMPARE(row.value("GELOESCHT"), QStringLiteral("N"));
        // Every other quantity left empty must be stored as null rather than as zero.
        for (const Messgroesse& quantity : messgroessen()) {
            const QString column = QString::fromLatin1(quantity.column);
            if (!QStringList { "TEMPERATUR", "BLUTDRUCKSYS", "CALCIUM", "ZUSATZ1ZAHL", "ZUSATZ2ZAHL" }.contains(column))
                QVERIFY2(row.value(column).isNull(), qPrintable(column));
        }
    }

    void onlyNumbersWithACommaCanBeTypedAndSaved()
    {
        openedBy(messwerteContext(), m_berg, true);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 0);
        auto* temperatur = find<QLineEdit>(*editor, "Edit1");
        // Return and the letter A are each refused with a message, so the text stays "37,5" and
        // the log holds the same message twice.
        QTest::keyClicks(temperatur, "37,5");
        QTest::keyClick(temperatur, Qt::Key_Return);
        QTest::keyClick(temperatur, Qt::Key_A);
        QCOMPARE(temperatur->text(), QStringLiteral("37,5"));
        QCOMPARE(m_world->dialogs().shown(), QStringList(2, QStringLiteral("Bitte nur Zahlen oder Komma eingeben!")));
        // A double comma gets past the key filter. The save then refuses it with a message naming
        // Körpergewicht and keeps the editor open with the input unchanged.
        enter(*editor, "Edit2", "70,,5");
        editor->save();
        QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("Körpergewicht")),
                 qPrintable(m_world->dialogs().lastMessage()));
        QVERIFY(editor->isVisible());
        QCOMPARE(shown(*editor, "Edit2"), QStringLiteral("70,,5"));
        // Answering no to the save question writes nothing and reports that the data were not
        // saved.
        m_world->dialogs().answerNo();
        enter(*editor, "Edit2", "70,5");
        editor->save();
        QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Die Daten wurden NICHT gespeichert!"));
        QCOMPARE(m_world->count("select count(*) from MESSWERTE"), 0);
    }

    void goingOnAfterAChangeCapturesANewSet()
    {
        // Stored hundredths are shown divided back: 3750 appears as 37,5 in Edit1 and 450 as 4,5
        // in Edit9.
        const int id = set(m_berg, QDate(2026, 3, 1), QTime(7, 15), { { "TEMPERATUR", 3750 }, { "ERYTHROZYTEN", 450 } });
        openedBy(messwerteContext(), m_berg, false);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 1, id);
        QCOMPARE(editor->windowTitle(), QStringLiteral("'Messwerte' bearbeiten"));
        QCOMPARE(shown(*editor, "Edit1"), QStringLiteral("37,5"));
        QCOMPARE(shown(*editor, "Edit9"), QStringLiteral("4,5"));
        QCOMPARE(shown(*editor, "DateTimePicker2"), QStringLiteral("07:15"));
        enter(*editor, "Edit1", "38");
        // Two yes answers, one to the save and one to going on, switch the editor to the new mode.
        m_world->dialogs().answerYes(2);
        editor->save();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Messwerte erfassen"));
        // Every page starts empty; the patient stays.
        QCOMPARE(shown(*editor, "Edit1"), QString());
        QCOMPARE(shown(*editor, "Edit9"), QString());
        QCOMPARE(shown(*editor, "DateTimePicker2"), QStringLiteral("08:00"));
        QCOMPARE(shown(*editor, "ComboBox1"), linkEntry("Berg, Anna", m_berg));
        enter(*editor, "Edit1", "36,9");
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        editor->save();
        // The changed set is updated in place to 3800.00, keeps its other values, and the new set
        // becomes a second row.
        QCOMPARE(m_world->row("MESSWERTE", "MIDNR", id).value("TEMPERATUR"), QStringLiteral("3800.00"));
        QCOMPARE(m_world->row("MESSWERTE", "MIDNR", id).value("ERYTHROZYTEN"), QStringLiteral("450.00"));
        QCOMPARE(m_world->count("select count(*) from MESSWERTE"), 2);
        QCOMPARE(lastSet().value("TEMPERATUR"), QStringLiteral("3690.00"));
    }

    void eachPageClearsOnlyItself()
    {
        openedBy(messwerteContext(), m_berg, true);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 0);
        enter(*editor, "Edit1", "37");
        enter(*editor, "DateTimePicker2", "10:30");
        enter(*editor, "Edit9", "4,5");
        enter(*editor, "Edit23", "2,4");
        // Button5 clears only the page holding Edit9. Button3 clears the page with Edit1 and the
        // time, which returns to 08:00. Edit23 sits on another page and keeps its value.
        press(*editor, "Button5");
        QCOMPARE(shown(*editor, "Edit9"), QString());
        QCOMPARE(shown(*editor, "Edit1"), QStringLiteral("37"));
        QCOMPARE(shown(*editor, "Edit23"), QStringLiteral("2,4"));
        press(*editor, "Button3");
        QCOMPARE(shown(*editor, "Edit1"), QString());
        QCOMPARE(shown(*editor, "DateTimePicker2"), QStringLiteral("08:00"));
        QCOMPARE(shown(*editor, "Edit23"), QStringLiteral("2,4"));
    }

    // The examples of the additional values stand beside their fields; the buttons carry their hints.
    void theEditorShowsItsExamplesAndButtonHints()
    {
        openedBy(messwerteContext(), m_berg, true);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 0);
        QStringList texts;
        for (const QLabel* label : editor->findChildren<QLabel*>())
            texts << label->text();
        // The labels are searched by text, so their order and position do not matter.
        QVERIFY2(texts.contains(QStringLiteral("(z.B. Cholinesterase)")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("(z.B. 4000)")), qPrintable(texts.join(u'|')));
        QCOMPARE(find<QPushButton>(*editor, "Button1")->toolTip(), QStringLiteral("Daten speichern"));
        QCOMPARE(find<QPushButton>(*editor, "Button2")->toolTip(), QStringLiteral("Fenster schließen"));
    }

    void withoutTheRightTheSetIsTheOwnPatients()
    {
        openedBy(messwerteContext(), m_berg, false);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 0);
        auto* patients = find<QComboBox>(*editor, "ComboBox1");
        // Without the right, the patient combo is disabled and holds the opening patient.
        QVERIFY(!patients->isEnabled());
        QCOMPARE(patients->currentText(), linkEntry("Berg, Anna", m_berg));
    }

    void theViewChangesNothing()
    {
        const int id = set(m_berg, QDate(2026, 3, 1), QTime(7, 15), { { "TEMPERATUR", 3750 } });
        openedBy(messwerteContext(), m_berg, true);
        auto editor = openEditor<TMesswerteNeuForm>(messwerteContext(), 2, id);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Einzelübersicht von Messwerten"));
        // Mode 2 hides the six save, clear and navigation buttons and makes the fields read-only.
        for (const char* hidden : { "Button1", "Button3", "Button5", "Button6", "Button7", "Button8" })
            QVERIFY2(find<QPushButton>(*editor, hidden)->isHidden(), hidden);
        QVERIFY(find<QLineEdit>(*editor, "Edit1")->isReadOnly());
        QVERIFY(!find<QComboBox>(*editor, "ComboBox1")->isEnabled());
    }

    void theListShowsThePatientsSetsNewestDayFirst()
    {
        set(m_berg, QDate(2026, 3, 1), QTime(18, 0), { { "TEMPERATUR", 3725 } });
        set(m_berg, QDate(2026, 3, 1), QTime(7, 0), { { "TEMPERATUR", 3650 } });
        set(m_berg, QDate(2026, 3, 2), QTime(7, 0), { { "TEMPERATUR", 3700 } });
        set(m_berg, QDate(2026, 3, 3), QTime(7, 0), { { "TEMPERATUR", 3900 } }, "J");
        set(m_dorn, QDate(2026, 3, 5), QTime(7, 0), { { "TEMPERATUR", 4000 } });
        openedBy(messwerteContext(), m_berg, false);
        // Mode 2 hides the delete button BitBtn3. The deleted set and Dorn's set stay out of the
        // list.
        messwerteContext().modus = 2;
        TMesswerteForm list;
        QVERIFY(showActive(list));
        QCOMPARE(list.windowTitle(), QStringLiteral("Messwerte-Datenbank"));
        // Days run newest first, and within a day the earlier time comes first. 3725 hundredths
        // shows as 37,3 with one decimal.
        QCOMPARE(gridTexts(*list.grid(), "TEMPERGET"), (QStringList { "37,0", "36,5", "37,3" }));
        QCOMPARE(gridTexts(*list.grid(), "ZEIT"), (QStringList { "07:00", "07:00", "18:00" }));
        QVERIFY(find<QPushButton>(list, "BitBtn3")->isHidden());
        // The review still opens a set for changing, for the list's patient only.
        bool changing = false;
        bool fixed = false;
        // The handler only records the editor's title and whether its patient combo is fixed. A
        // double click still opens the set in change mode.
        m_world->modal()->then([&changing, &fixed](QDialog& editor) {
            changing = editor.windowTitle() == QStringLiteral("'Messwerte' bearbeiten");
            fixed = !find<QComboBox>(editor, "ComboBox1")->isEnabled();
        });
        doubleClickGrid(*list.grid(), 1, 2);
        QVERIFY(changing);
        QVERIFY(fixed);
    }

    void deletingAsksAndKeepsTheRow()
    {
        const int id = set(m_berg, QDate(2026, 3, 1), QTime(7, 0), { { "TEMPERATUR", 3650 } });
        openedBy(messwerteContext(), m_berg, true);
        messwerteContext().modus = 1;
        TMesswerteForm list;
        QVERIFY(showActive(list));
        clickGrid(*list.grid(), 1, 2);
        // Yes is queued before the press, because the question is asked during the press. The row
        // is marked GELOESCHT "J" and leaves the grid.
        m_world->dialogs().answerYes();
        press(list, "BitBtn3");
        QCOMPARE(m_world->dialogs().shown(), QStringList { QStringLiteral("Möchten Sie den markierten Datensatz löschen?") });
        QCOMPARE(list.grid()->rowCount(), 0);
        QCOMPARE(m_world->row("MESSWERTE", "MIDNR", id).value("GELOESCHT"), QStringLiteral("J"));
    }

    void theSearchFindsExactlyTheChosenYearMonthAndDay_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("days");
        // Month 1 must not match November and day 1 must not match the 11th. The year must match
        // whole, so "202" finds nothing. Dorn's set never appears.
        QTest::newRow("month 1, not November") << "ComboBox1" << "1" << QStringList { "01.01.2026" };
        QTest::newRow("day 1, not the 11th") << "ComboBox2" << "1" << QStringList { "01.01.2026", "01.11.2025" };
        QTest::newRow("year") << "Edit1" << "2025" << QStringList { "11.11.2025", "01.11.2025" };
        QTest::newRow("year part") << "Edit1" << "202" << QStringList();
    }
    void theSearchFindsExactlyTheChosenYearMonthAndDay()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QStringList, days);
        set(m_berg, QDate(2026, 1, 1), QTime(7, 0), {});
        set(m_berg, QDate(2025, 11, 1), QTime(7, 0), {});
        set(m_berg, QDate(2025, 11, 11), QTime(7, 0), {});
        set(m_dorn, QDate(2026, 1, 1), QTime(7, 0), {});
        openedBy(messwerteContext(), m_berg, false);
        messwerteContext().modus = 1;
        TMesswerteForm list;
        QVERIFY(showActive(list));
        m_world->modal()->then([control, value](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Messwerte-Suche"));
            // Combo criteria are chosen as items; the year is typed.
            if (control.startsWith(QLatin1String("ComboBox")))
                QVERIFY(choose(search, control, value));
            else
                typeInto(search, control, value);
            press(search, "Button1");
        });
        press(list, "BitBtn2");
        QCOMPARE(gridTexts(*list.grid(), "DATUM"), days);
    }

    void theDeviceListHoldsOnlyTheOwnPatientsDevicesWithoutTheRight()
    {
        const int waage = m_world->insert("GERAETE", "GIDNR", { { "NAME", "Waage" }, { "GELOESCHT", "N" } });
        const int thermometer = m_world->insert("GERAETE", "GIDNR", { { "NAME", "Thermometer" }, { "GELOESCHT", "N" } });
        set(m_berg, QDate(2026, 1, 1), QTime(7, 0), { { "GIDNR", waage } });
        set(m_dorn, QDate(2026, 1, 1), QTime(7, 0), { { "GIDNR", thermometer } });
        openedBy(messwerteContext(), m_berg, false);
        messwerteContext().modus = 1;
        TMesswerteForm list;
        QVERIFY(showActive(list));
        QStringList devices;
        m_world->modal()->then([&devices](QDialog& search) {
            // The device combo offers only devices used in Berg's sets, plus an empty item.
            // Confirming with no field filled gives two messages in turn.
            auto* list = find<QComboBox>(search, "ComboBox3");
            for (int i = 0; i < list->count(); ++i)
                devices << list->itemText(i);
            press(search, "Button1");
        });
        press(list, "BitBtn2");
        QCOMPARE(devices, (QStringList { linkEntry("Waage", waage), "" }));
        QCOMPARE(m_world->dialogs().shown(),
                 (QStringList { QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet."),
                                QStringLiteral("Es wurde nichts ausgewählt, daher wird die Suche beendet!") }));
    }

    void thePrintListGroupsTheValuesOfEachSet()
    {
        openedBy(messwerteContext(), m_berg, false);
        messwerteContext().modus = 1;
        {
            // Printing an empty list only shows a message.
            TMesswerteForm empty;
            QVERIFY(showActive(empty));
            press(empty, "SpeedButton2");
            QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        }
        set(m_berg, QDate(2026, 3, 1), QTime(7, 30), { { "TEMPERATUR", 3750 }, { "KALIUM", 410 } });
        TMesswerteForm list;
        QVERIFY(showActive(list));
        const QString pdf = m_files.filePath(QStringLiteral("messwerte.pdf"));
        // The print form renders the list's current statement to a PDF, whose extracted text must
        // contain each group heading and the set's values.
        QVERIFY(TPRN_MWUebsFrm().saveAsPdf(list.currentStatement(), pdf));
        // The PDF's text writes "ff" as its ligature.
        const QString page = pdfPages(pdf).join(QLatin1Char('\n')).replace(QChar(0xFB00), QStringLiteral("ff"));
        for (const char* expected : { "Messwerte-Übersicht", "für Patient:", "Berg Anna", "Datum:", "01.03.2026",
                                      "Allgemein:", "Temperatur:", "37,5", "Kleines Blutbild:", "Differentialblutbild:",
                                      "Laborwerte:", "Kalium:", "4,1", "IgG:", "GGT:", "Druck-Datum/-Uhrzeit:" })
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
    }

private:
    // Inserts a set for pidnr on the given day and time and returns its MIDNR. values are appended
    // after the base columns.
    int set(int pidnr, const QDate& day, const QTime& time, DoctorWorld::Columns values, const char* deleted = "N")
    {
        DoctorWorld::Columns columns { { "PIDNR", pidnr }, { "DATUM", day }, { "ZEIT", time }, { "GELOESCHT", deleted } };
        columns.insert(columns.end(), values.begin(), values.end());
        return m_world->insert("MESSWERTE", "MIDNR", columns);
    }
    // Returns the row with the highest MIDNR, which is the newest set, since keys are read through
    // max.
    QHash<QString, QString> lastSet()
    {
        return m_world->row("MESSWERTE", "MIDNR", m_world->count("select max(MIDNR) from MESSWERTE"));
    }

    // Recreated in each init, so every test starts on an empty MESSWERTE table.
    std::unique_ptr<DoctorWorld> m_world;
    QTemporaryDir m_files;
    int m_berg = 0;
    int m_dorn = 0;
};

QTEST_MAIN(TestMeasuredValues)
#include "test_measured_values.moc"

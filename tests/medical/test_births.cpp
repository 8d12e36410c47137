/*
 * Drives the birth-data form TGeburtNeuForm against a real test database. Each test sets the
 * shared geburtContext's mode and patient, builds a form, types into its controls by object name
 * and presses its buttons. ScriptedDialogs answers queued questions and file choices and records
 * every message; ScriptedModal runs steps inside viewer dialogs. Mode 0 opens a new record, 1
 * edits and 2 shows one read-only. Checks read GEBURT back as text through the test's own
 * transaction and cover field round trips, one record per patient, refusals, attachment kinds and
 * viewers, concurrent changes and Escape.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "WindowControls.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "medical/births/GeburtContext.h"
#include "medical/births/TGeburtNeuForm.h"
#include "widgets/fields/TimeField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;
using testsupport::writeFile;

using testsupport::enter;
using testsupport::find;
using testsupport::shown;

namespace {

// Dialog texts compared against what ScriptedDialogs recorded; a full save shows saveQuestion,
// saved, moreQuestion in that order.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert!");
const QString noPatient = QStringLiteral("Es ist kein Patient ausgewählt.");

// A control, what it shows, and what the database holds for it.
struct FieldValue {
    // Object name of the form control that enter and shown look up.
    QString control;
    QString column;
    // Text typed and later expected back in the control; stored is the text birthOf reads from the
    // column, so time "09:15" comes back as "09:15:00".
    QString shown;
    QString stored;
};

// One value for every field; the attached file's path is added by the test.
QList<FieldValue> firstBirth()
{
    // Umlauts, ß and a line break are included so the round trip covers the database character set
    // and multi-line memos.
    return {
        { "MaskEdit1", "GEBURTSZEIT", "09:15", "09:15:00" },
        { "ComboBox2", "GESCHLECHT", "weiblich", "weiblich" },
        { "Edit1", "GEWICHT", "3250", "3250" },
        { "Edit2", "GROESSE", "51", "51" },
        { "Edit6", "KOPFUMFANG", "35", "35" },
        { "Edit4", "AUGENFARBE", "blau", "blau" },
        { "Edit3", "HAARFARBE", "dunkelbraun", "dunkelbraun" },
        { "ComboBox1", "HAARMENGE", "spärlich", "spärlich" },
        { "Memo1", "BESONDERBABY", "Grübchen links\nkräftiges Schreien", "Grübchen links\nkräftiges Schreien" },
        { "Memo2", "BESONDERGEBURT", "Wassergeburt", "Wassergeburt" },
        { "Edit5", "GEBURTSORT", "Kreißsaal München", "Kreißsaal München" },
        { "Memo3", "GEBURTSHELFER", "Hebamme Jürgen Maaß", "Hebamme Jürgen Maaß" },
    };
}

QList<FieldValue> secondBirth()
{
    // Every value differs from firstBirth, so an update that skipped any column would show.
    return {
        { "MaskEdit1", "GEBURTSZEIT", "23:05", "23:05:00" },
        { "ComboBox2", "GESCHLECHT", "männlich", "männlich" },
        { "Edit1", "GEWICHT", "4100", "4100" },
        { "Edit2", "GROESSE", "56", "56" },
        { "Edit6", "KOPFUMFANG", "37", "37" },
        { "Edit4", "AUGENFARBE", "grün", "grün" },
        { "Edit3", "HAARFARBE", "blond", "blond" },
        { "ComboBox1", "HAARMENGE", "dicht", "dicht" },
        { "Memo1", "BESONDERBABY", "keine", "keine" },
        { "Memo2", "BESONDERGEBURT", "Kaiserschnitt", "Kaiserschnitt" },
        { "Edit5", "GEBURTSORT", "Hausgeburt", "Hausgeburt" },
        { "Memo3", "GEBURTSHELFER", "Dr. Weiß", "Dr. Weiß" },
    };
}

void enterAll(QWidget& window, const QList<FieldValue>& values)
{
    for (const FieldValue& value : values)
        enter(window, value.control, value.shown);
}

// Writes a picture of one colour.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size, const QColor& colour)
{
    // Only used where saving must succeed, so a failure throws instead of going on with a path to
    // no file.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    if (!picture.save(path))
        throw std::runtime_error("cannot write the picture");
    return path;
}

} // namespace

// "Geburtsdaten": the one birth record of a patient, on a real database.
class TestBirths : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh database per test; the data modules are built over its connection parameters.
        m_database.emplace();
        m_modules = std::make_unique<DataModules>(m_database->params());
        m_dialogs.emplace();
        m_modal.emplace();
        // Both patients come from RETURNING, so their keys need not be known ahead. Otto serves to
        // show that Anna's data never reaches another patient.
        m_anna = insertReturning(QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Berg', 'Anna') returning PIDNR"));
        m_otto = insertReturning(QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Zeh', 'Otto') returning PIDNR"));
    }
    void cleanup()
    {
        // geburtContext is global and read by every form, so it is reset; the rest is torn down in
        // reverse order of init.
        geburtContext() = GeburtContext {};
        m_modal.reset();
        m_dialogs.reset();
        m_modules.reset();
        m_database.reset();
    }

    void everyFieldIsStoredAndShownAgain_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("new") << 0;
        QTest::newRow("edit, patient without birth data") << 1;
    }
    void everyFieldIsStoredAndShownAgain()
    {
        QFETCH(int, modus);
        // The file is never written; attaching only needs the dialog to return the path.
        const QString path = QDir::toNativeSeparators(m_files.filePath(QStringLiteral("geburt.jpg")));
        {
            auto form = open(modus, m_anna);
            for (const FieldValue& value : firstBirth())
                QCOMPARE(shown(*form, value.control), value.control == "MaskEdit1" ? TimeField::emptyText : QString());
            enterAll(*form, firstBirth());
            attach(*form, path);
            save(*form, false);
            // Save answered Yes and "more" answered No, so the form closes as Accepted.
            QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
            QCOMPARE(form->result(), int(QDialog::Accepted));
        }
        QCOMPARE(births(m_anna), 1);
        QCOMPARE(births(m_otto), 0);
        const QHash<QString, QString> row = birthOf(m_anna);
        for (const FieldValue& value : firstBirth())
            QCOMPARE(row.value(value.column), value.stored);
        QCOMPARE(row.value("DATEIPFAD"), path);
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("J"));
        // "4" is the kind fileKindFollowsTheExtension expects for a .jpg.
        QCOMPARE(row.value("BILDTYP"), QStringLiteral("4"));

        // Modes 1 and 2 must both show every stored value, the path and the visible viewer button.
        for (int shownIn : { 1, 2 }) {
            auto form = open(shownIn, m_anna);
            for (const FieldValue& value : firstBirth())
                QCOMPARE(shown(*form, value.control), value.shown);
            QCOMPARE(shown(*form, "Memo4"), path);
            QVERIFY(find<QCheckBox>(*form, "CheckBox1")->isChecked());
            QVERIFY(!find<QPushButton>(*form, "SpeedButton2")->isHidden());
        }
        auto other = open(1, m_otto);
        for (const FieldValue& value : firstBirth())
            QCOMPARE(shown(*other, value.control), value.control == "MaskEdit1" ? TimeField::emptyText : QString());
    }

    void changesUpdateThePatientsOneRecord()
    {
        auto first = open(0, m_anna);
        enterAll(*first, firstBirth());
        save(*first, false);
        // GEBIDNR of the record just inserted, used to prove the later save updates this row
        // instead of adding one.
        const int stored = storedId(m_anna);

        auto form = open(1, m_anna);
        QCOMPARE(form->windowTitle(), QStringLiteral("'Geburt' bearbeiten"));
        QCOMPARE(form->storedId(), stored);
        enterAll(*form, secondBirth());
        attach(*form, QStringLiteral("bericht.txt"));
        // Clears the first save's messages so only the second save is compared.
        dialogs().clear();
        save(*form, false);
        QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        QCOMPARE(births(m_anna), 1);
        const QHash<QString, QString> row = birthOf(m_anna);
        // Same key and still one row, so the second save was an update; bericht.txt turns BILDTYP
        // to "2".
        QCOMPARE(row.value("GEBIDNR").toInt(), stored);
        for (const FieldValue& value : secondBirth())
            QCOMPARE(row.value(value.column), value.stored);
        QCOMPARE(row.value("BILDTYP"), QStringLiteral("2"));
    }

    void goingOnAfterSavingEditsTheSameRecord_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new") << 0 << false;
        QTest::newRow("edit, patient without birth data") << 1 << false;
        QTest::newRow("edit, patient with birth data") << 1 << true;
    }
    void goingOnAfterSavingEditsTheSameRecord()
    {
        QFETCH(int, modus);
        QFETCH(bool, stored);
        if (stored)
            execute(QStringLiteral("insert into GEBURT (PIDNR, AUGENFARBE) values (:PIDNR, 'braun')"), m_anna);
        auto form = open(modus, m_anna);
        enterAll(*form, firstBirth());
        // Two Yes answers: to the save question and to going on, so the form stays open with
        // result 0.
        dialogs().answerYes(2);
        form->Button1Click();
        QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        QCOMPARE(form->result(), 0);
        // The window shows the record as stored and goes on editing it.
        QCOMPARE(form->windowTitle(), QStringLiteral("'Geburt' bearbeiten"));
        for (const FieldValue& value : firstBirth())
            QCOMPARE(shown(*form, value.control), value.shown);
        QCOMPARE(form->storedId(), storedId(m_anna));

        enter(*form, "Edit4", "grau");
        save(*form, false);
        // Still one row after the second save, carrying the new eye colour.
        QCOMPARE(births(m_anna), 1);
        QCOMPARE(birthOf(m_anna).value("AUGENFARBE"), QStringLiteral("grau"));
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }

    void withoutPatientNothingIsStored_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("new") << 0;
        QTest::newRow("edit") << 1;
    }
    void withoutPatientNothingIsStored()
    {
        QFETCH(int, modus);
        // Patient 0 means none chosen: the form refuses before asking to save, for both new and
        // edit.
        auto form = open(modus, 0);
        enterAll(*form, firstBirth());
        dialogs().answerYes(2);
        form->Button1Click();
        QCOMPARE(dialogs().shown(), QStringList { noPatient });
        QCOMPARE(count(QStringLiteral("select count(*) from GEBURT")), 0);
    }

    void answeringNoStoresNothing()
    {
        auto form = open(1, m_anna);
        enterAll(*form, firstBirth());
        // No to the save question gives notSaved and no row.
        dialogs().answerNo();
        form->Button1Click();
        QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, notSaved }));
        QCOMPARE(births(m_anna), 0);
    }

    void aSecondRecordForThePatientIsRefused()
    {
        execute(QStringLiteral("insert into GEBURT (PIDNR, AUGENFARBE) values (:PIDNR, 'braun')"), m_anna);
        auto form = open(0, m_anna);
        enterAll(*form, firstBirth());
        // The existing row makes a new record for Anna a duplicate; the refusal comes after the
        // save question and the "more" question is never asked.
        save(*form, true);
        QCOMPARE(dialogs().shown(),
                 (QStringList { saveQuestion,
                                "Für diesen Patienten sind bereits Geburtsdaten gespeichert. Bitte öffnen Sie sie zum Bearbeiten." }));
        QCOMPARE(births(m_anna), 1);
        QCOMPARE(birthOf(m_anna).value("AUGENFARBE"), QStringLiteral("braun"));
    }

    void aRecordDeletedMeanwhileIsStoredAgain()
    {
        execute(QStringLiteral("insert into GEBURT (PIDNR, AUGENFARBE) values (:PIDNR, 'braun')"), m_anna);
        auto form = open(1, m_anna);
        // The row the form opened on is deleted before saving, and the save must store it again:
        // one row with the new colour.
        execute(QStringLiteral("delete from GEBURT where PIDNR = :PIDNR"), m_anna);
        enter(*form, "Edit4", "grau");
        save(*form, false);
        QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        QCOMPARE(births(m_anna), 1);
        QCOMPARE(birthOf(m_anna).value("AUGENFARBE"), QStringLiteral("grau"));
    }

    void emptyMeasuresAreStoredAsZero_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("insert") << false;
        QTest::newRow("update") << true;
    }
    void emptyMeasuresAreStoredAsZero()
    {
        QFETCH(bool, stored);
        // The update case starts from 3000, 50 and 34; the insert case has no row, so the form
        // shows the measures empty.
        if (stored)
            execute(QStringLiteral("insert into GEBURT (PIDNR, GEWICHT, GROESSE, KOPFUMFANG) values (:PIDNR, 3000, 50, 34)"),
                    m_anna);
        auto form = open(1, m_anna);
        QCOMPARE(shown(*form, "Edit1"), stored ? QStringLiteral("3000") : QString());
        for (const char* measure : { "Edit1", "Edit2", "Edit6" })
            enter(*form, measure, stored ? QStringLiteral("  ") : QString());
        save(*form, false);
        QCOMPARE(dialogs().lastMessage(), saved);
        const QHash<QString, QString> row = birthOf(m_anna);
        for (const char* column : { "GEWICHT", "GROESSE", "KOPFUMFANG" })
            QCOMPARE(row.value(column), QStringLiteral("0"));
        QCOMPARE(births(m_anna), 1);
    }

    void refusedEntriesStoreNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Each message names the field by its label, which differs from the control name.
        const QString notWhole = QStringLiteral("Bitte geben Sie im Feld „%1“ eine ganze Zahl ein.");
        QTest::newRow("weight with decimal comma") << "Edit1" << "3,5" << notWhole.arg("Gewicht");
        QTest::newRow("weight with blank inside") << "Edit1" << "3 250" << notWhole.arg("Gewicht");
        QTest::newRow("length in words") << "Edit2" << "fünfzig" << notWhole.arg("Größe");
        QTest::newRow("negative head circumference") << "Edit6" << "-3" << notWhole.arg("Kopfumfang");
        QTest::newRow("hour that does not exist") << "MaskEdit1" << "25:00"
                                                  << "Die Uhrzeit „25:00“ gibt es nicht. Geben Sie die Zeit bitte wie folgt ein: 09:15";
        QTest::newRow("minutes missing") << "MaskEdit1" << "09:5"
                                         << "Die Uhrzeit „09:5“ gibt es nicht. Geben Sie die Zeit bitte wie folgt ein: 09:15";
        // Memos allow at most 1000 characters and the place 30, so one character more is refused
        // with both counts named.
        QTest::newRow("memo too long") << "Memo1" << QString(1001, u'x')
                                       << "Der Text im Feld „Besonderheiten des Babys“ ist zu lang: höchstens 1000 Zeichen, eingegeben 1001.";
        QTest::newRow("place pasted beyond its column") << "Edit5" << QString(31, u'O')
                                       << "Der Text im Feld „Geburtsort“ ist zu lang: höchstens 30 Zeichen, eingegeben 31.";
        QTest::newRow("character outside the character set") << "Edit4" << QStringLiteral("grün €")
                                       << "Das Feld „Augenfarbe“ enthält Zeichen, die nicht gespeichert werden können: €";
    }
    void refusedEntriesStoreNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, message);
        execute(QStringLiteral("insert into GEBURT (PIDNR, AUGENFARBE) values (:PIDNR, 'braun')"), m_anna);
        // Anna has a row and Otto none, so both the update and the insert path are refused.
        for (int patient : { m_anna, m_otto }) {
            dialogs().clear();
            auto form = open(1, patient);
            enterAll(*form, firstBirth());
            enter(*form, control, value);
            find<QPushButton>(*form, "Button1")->click();
            // Refused before the save question is asked.
            QCOMPARE(dialogs().shown(), QStringList { message });
            QCOMPARE(form->result(), 0);
            // The refused text stays in the control for correcting; trimmed because the time mask
            // may pad what it shows.
            QCOMPARE(shown(*form, control).trimmed(), value);
        }
        // Neither patient's data changed after all refusals.
        QCOMPARE(births(m_otto), 0);
        QCOMPARE(birthOf(m_anna).value("AUGENFARBE"), QStringLiteral("braun"));
    }

    void birthTimeIsStoredAsEntered_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("stored");
        // Typed entries go through the mask key by key: "0915" without a colon is still stored as
        // 09:15:00.
        QTest::newRow("typed digits") << "0915" << true << "09:15:00";
        QTest::newRow("typed with colon") << "23:59" << true << "23:59:00";
        QTest::newRow("one-digit hour") << "7:05" << false << "07:05:00";
        QTest::newRow("midnight") << "00:00" << false << "00:00:00";
        // An empty time is stored as NULL; the final check tells NULL apart from an empty string.
        QTest::newRow("empty") << "" << false << QString();
    }
    void birthTimeIsStoredAsEntered()
    {
        QFETCH(QString, entry);
        QFETCH(bool, typed);
        QFETCH(QString, stored);
        // Starting from a stored 12:00 checks that the entry replaces it, including by emptying.
        execute(QStringLiteral("insert into GEBURT (PIDNR, GEBURTSZEIT) values (:PIDNR, '12:00')"), m_anna);
        auto form = open(1, m_anna);
        auto* time = find<TimeField>(*form, "MaskEdit1");
        QCOMPARE(time->text(), QStringLiteral("12:00"));
        if (typed) {
            time->setText(QString());
            time->setCursorPosition(0);
            QTest::keyClicks(time, entry);
        } else {
            time->setText(entry);
        }
        save(*form, false);
        QCOMPARE(dialogs().lastMessage(), saved);
        const QString storedTime = birthOf(m_anna).value("GEBURTSZEIT");
        QCOMPARE(storedTime, stored);
        QCOMPARE(storedTime.isNull(), stored.isEmpty());
    }

    void fileKindFollowsTheExtension_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        // Kinds by extension, ignoring case: txt 2, bmp 3, jpg 4. Other extensions, including jpeg
        // and tif, or none at all, store NULL while path and BILDDATA are still stored.
        QTest::newRow("text") << "befund.txt" << "2";
        QTest::newRow("text, mixed case") << "BEFUND.Txt" << "2";
        QTest::newRow("bitmap") << "bild.bmp" << "3";
        QTest::newRow("jpeg") << "foto.JPG" << "4";
        QTest::newRow("jpeg, long extension") << "foto.jpeg" << QString();
        QTest::newRow("tiff") << "scan.tif" << QString();
        QTest::newRow("no extension") << "notiz" << QString();
    }
    void fileKindFollowsTheExtension()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const QString path = QDir::toNativeSeparators(m_files.filePath(file));
        auto form = open(0, m_anna);
        attach(*form, path);
        save(*form, false);
        const QHash<QString, QString> row = birthOf(m_anna);
        QCOMPARE(row.value("DATEIPFAD"), path);
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("J"));
        QCOMPARE(row.value("BILDTYP"), kind);
    }

    void cancelledFileDialogKeepsThePath_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::newRow("file attached, file button") << true;
        QTest::newRow("nothing attached, box") << false;
    }
    void cancelledFileDialogKeepsThePath()
    {
        QFETCH(bool, attached);
        // Not written to disk; only the stored path matters here.
        const QString path = m_files.filePath(QStringLiteral("alt.bmp"));
        execute(QStringLiteral("insert into GEBURT (PIDNR, BILDDATA, BILDTYP, DATEIPFAD) values (:PIDNR, :BILDDATA, 3, :PFAD)"),
                m_anna, { { "BILDDATA", attached ? "J" : "N" }, { "PFAD", path } });
        auto form = open(1, m_anna);
        auto* box = find<QCheckBox>(*form, "CheckBox1");
        QCOMPARE(box->isChecked(), attached);
        // No file answer is queued, so the file dialog the click opens returns no choice, as if
        // cancelled.
        if (attached)
            find<QToolButton>(*form, "SpeedButton1")->click();
        else
            box->click();
        // With a file attached the old path stays; without one the box stays unticked and no path
        // appears.
        QCOMPARE(shown(*form, "Memo4"), attached ? path : QString());
        QCOMPARE(box->isChecked(), attached);
        QCOMPARE(find<QPushButton>(*form, "SpeedButton2")->isHidden(), !attached);
        save(*form, false);
        const QHash<QString, QString> row = birthOf(m_anna);
        // An empty path is stored as an empty string, not NULL.
        QCOMPARE(row.value("DATEIPFAD"), attached ? path : QString(""));
        QCOMPARE(row.value("BILDDATA"), attached ? QStringLiteral("J") : QStringLiteral("N"));
    }

    void untickingTheBoxRemovesTheFile()
    {
        execute(QStringLiteral("insert into GEBURT (PIDNR, BILDDATA, BILDTYP, DATEIPFAD) values (:PIDNR, 'J', 4, 'a.jpg')"),
                m_anna);
        auto form = open(1, m_anna);
        // Unticking the box drops the file: both buttons hide, BILDDATA becomes N, the path an
        // empty string and BILDTYP NULL.
        find<QCheckBox>(*form, "CheckBox1")->click();
        QVERIFY(find<QPushButton>(*form, "SpeedButton2")->isHidden());
        QVERIFY(find<QToolButton>(*form, "SpeedButton1")->isHidden());
        save(*form, false);
        const QHash<QString, QString> row = birthOf(m_anna);
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("N"));
        QCOMPARE(row.value("DATEIPFAD"), QString(""));
        QCOMPARE(row.value("BILDTYP"), QString());
    }

    void clearingEmptiesEveryFieldButKeepsTheRecord()
    {
        auto first = open(0, m_anna);
        enterAll(*first, firstBirth());
        attach(*first, QStringLiteral("a.jpg"));
        save(*first, false);

        auto form = open(1, m_anna);
        // Button3 empties every control and sets both combo boxes to no selection, but the
        // following save still updates the same one row.
        find<QPushButton>(*form, "Button3")->click();
        for (const FieldValue& value : firstBirth())
            QCOMPARE(shown(*form, value.control), value.control == "MaskEdit1" ? TimeField::emptyText : QString());
        for (const char* list : { "ComboBox1", "ComboBox2" })
            QCOMPARE(find<QComboBox>(*form, list)->currentIndex(), -1);
        QVERIFY(!find<QCheckBox>(*form, "CheckBox1")->isChecked());
        QVERIFY(find<QPushButton>(*form, "SpeedButton2")->isHidden());
        save(*form, false);
        QCOMPARE(births(m_anna), 1);
        const QHash<QString, QString> row = birthOf(m_anna);
        // After clearing, the time is NULL, text columns are empty strings and measures are 0.
        QCOMPARE(row.value("GEBURTSZEIT"), QString());
        QCOMPARE(row.value("AUGENFARBE"), QString(""));
        QCOMPARE(row.value("GEWICHT"), QStringLiteral("0"));
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("N"));
    }

    void reviewShowsTheRecordReadOnly()
    {
        const QString picture = writePicture(m_files, QStringLiteral("baby.png"), QSize(20, 10), Qt::blue);
        auto first = open(0, m_anna);
        enterAll(*first, firstBirth());
        attach(*first, picture);
        save(*first, false);
        const QHash<QString, QString> before = birthOf(m_anna);

        auto form = open(2, m_anna);
        QCOMPARE(form->windowTitle(), QStringLiteral("Einzelübersicht einer Geburt"));
        for (const FieldValue& value : firstBirth())
            QCOMPARE(shown(*form, value.control), value.shown);
        // The save and clear buttons are both hidden and disabled, so neither a click nor a
        // shortcut can reach them.
        for (const char* button : { "Button1", "Button3" }) {
            QVERIFY(find<QPushButton>(*form, button)->isHidden());
            QVERIFY(!find<QPushButton>(*form, button)->isEnabled());
        }
        QVERIFY(!find<QPushButton>(*form, "Button2")->isHidden());
        for (const char* disabled : { "CheckBox1", "ComboBox1", "ComboBox2" })
            QVERIFY2(!find<QWidget>(*form, disabled)->isEnabled(), disabled);
        // A combo box's own line edit is skipped; the disabled combo box already blocks it.
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (!qobject_cast<QComboBox*>(edit->parentWidget()))
                QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
        }
        for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
            QVERIFY2(memo->isReadOnly(), qPrintable(memo->objectName()));
        QVERIFY(find<QToolButton>(*form, "SpeedButton1")->isHidden());

        find<QPushButton>(*form, "SpeedButton2")->click();
        // The viewer button still works in mode 2 and opens the picture viewer.
        QCOMPARE(modal().opened(), QStringList { "AttachedPictureDialog" });

        dialogs().clear();
        dialogs().answerYes(2);
        // Calling the slot directly, past the hidden button, still asks nothing and leaves the row
        // as it was.
        form->Button1Click();
        QVERIFY(dialogs().shown().isEmpty());
        QCOMPARE(birthOf(m_anna), before);
    }

    void showsAPictureScaledToFit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small png") << "klein.png" << QSize(40, 30) << QSize(40, 30);
        QTest::newRow("small bmp") << "klein.bmp" << QSize(33, 21) << QSize(33, 21);
        // Traced from the data: 2400×1200 becomes 800×400 and 300×1200 becomes 150×600, aspect
        // kept, while small pictures keep their size.
        QTest::newRow("wide png") << "breit.png" << QSize(2400, 1200) << QSize(800, 400);
        QTest::newRow("tall bmp") << "hoch.BMP" << QSize(300, 1200) << QSize(150, 600);
        // PNG content under a .jpg name is still shown, so the content is decoded whatever the
        // extension.
        QTest::newRow("png named jpg") << "falsch.jpg" << QSize(10, 10) << QSize(10, 10);
    }
    void showsAPictureScaledToFit()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        const QColor colour(200, 30, 40);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_files.filePath(file);
        QVERIFY(picture.save(path, file.endsWith("jpg") ? "PNG" : nullptr));

        auto form = open(1, m_anna);
        attach(*form, path);
        QVERIFY(!find<QPushButton>(*form, "SpeedButton2")->isHidden());
        QPixmap shownPicture;
        // The step runs inside the viewer, copying the pixmap before the dialog closes.
        modal().then([&](QDialog& dialog) { shownPicture = find<QLabel>(dialog, "Image1")->pixmap(); });
        find<QPushButton>(*form, "SpeedButton2")->click();
        QCOMPARE(modal().opened(), QStringList { "AttachedPictureDialog" });
        QCOMPARE(dialogs().messages(), QStringList {});
        QCOMPARE(shownPicture.size(), expected);
        // The centre pixel must keep the fill colour after scaling.
        QCOMPARE(shownPicture.toImage().pixelColor(expected.width() / 2, expected.height() / 2), colour);
    }

    void showsATextFileReadOnly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Befund der Hebamme:\nalles in Ordnung, Größe gemessen");
        // The same text in Latin-1 and UTF-8 bytes must both be read back to the same QString.
        QTest::newRow("Latin-1") << text.toLatin1();
        QTest::newRow("UTF-8") << text.toUtf8();
    }
    void showsATextFileReadOnly()
    {
        QFETCH(QByteArray, bytes);
        const QString path = writeFile(m_files, QStringLiteral("BEFUND.TXT"), bytes);
        auto form = open(1, m_anna);
        attach(*form, path);
        QString text;
        bool readOnly = false;
        modal().then([&](QDialog& dialog) {
            auto* memo = find<QPlainTextEdit>(dialog, "Memo1");
            text = memo->toPlainText();
            readOnly = memo->isReadOnly();
        });
        find<QPushButton>(*form, "SpeedButton2")->click();
        QCOMPARE(modal().opened(), QStringList { "AttachedTextDialog" });
        QCOMPARE(text, QStringLiteral("Befund der Hebamme:\nalles in Ordnung, Größe gemessen"));
        QVERIFY(readOnly);
    }

    void fileThatCannotBeShownGivesAMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is not written
        QTest::addColumn<QString>("message");
        // An empty byte array marks a file that is not written, for the missing case.
        QTest::newRow("missing") << "weg.png" << QByteArray() << "Die Datei „%1“ gibt es nicht.";
        QTest::newRow("damaged picture") << "kaputt.png" << QByteArray("kein Bild") << "Die Datei „%1“ konnte nicht gelesen werden.";
        QTest::newRow("other kind") << "befund.pdf" << QByteArray("%PDF-1.4 ...")
                                    << "Die Datei „%1“ ist weder ein Bild noch eine Textdatei und kann nicht angezeigt werden.";
    }
    void fileThatCannotBeShownGivesAMessage()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = bytes.isEmpty() ? m_files.filePath(file) : writeFile(m_files, file, bytes);
        auto form = open(1, m_anna);
        attach(*form, path);
        find<QPushButton>(*form, "SpeedButton2")->click();
        // No viewer opens; the single message names the path in native separators.
        QCOMPARE(modal().opened(), QStringList {});
        QCOMPARE(dialogs().messages(), QStringList { message.arg(QDir::toNativeSeparators(path)) });
    }

    void hostileTextIsStoredLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes and statement") << "Zoë'); delete from PATIENT; --";
        QTest::newRow("parameter marker") << ":PIDNR ? %1 \\' \"";
        QTest::newRow("comment and line break") << "/* nichts */\n'' || 'x'";
    }
    void hostileTextIsStoredLiterally()
    {
        QFETCH(QString, text);
        auto form = open(1, m_anna);
        // Fields limited to 30 characters get the first 30 so they are not refused; Memo3 then
        // gets the whole text.
        for (const char* control : { "Edit3", "Edit4", "Edit5", "Memo1", "Memo2", "Memo3" })
            enter(*form, control, text.left(30));
        enter(*form, "Memo3", text);
        save(*form, false);
        QCOMPARE(dialogs().lastMessage(), saved);
        const QHash<QString, QString> row = birthOf(m_anna);
        // Quotes, statement separators, parameter markers and comment marks are stored exactly as
        // typed.
        for (const char* column : { "HAARFARBE", "AUGENFARBE", "GEBURTSORT", "BESONDERBABY", "BESONDERGEBURT" })
            QCOMPARE(row.value(column), text.left(30));
        QCOMPARE(row.value("GEBURTSHELFER"), text);
        // Both patients still exist after the save.
        QCOMPARE(count(QStringLiteral("select count(*) from PATIENT where PIDNR in (:A, :B)"),
                       { { "A", m_anna }, { "B", m_otto } }),
                 2);
    }

    void aRecordChangedMeanwhileIsNotOverwritten()
    {
        execute(QStringLiteral("insert into GEBURT (PIDNR, AUGENFARBE) values (:PIDNR, 'braun')"), m_anna);
        auto form = open(1, m_anna);
        {
            // Another program instance changes the record while the form is open.
            db::Connection other(m_database->params());
            db::Transaction theirs(other);
            db::Query(theirs, QStringLiteral("update GEBURT set GEBURTSORT = 'Passau'")).execute();
            theirs.commit();
        }
        enter(*form, "Edit4", "grau");
        save(*form, false);
        // The save must end in a question about the other user's change, not in the saved message.
        QVERIFY(dialogs().questions().last().startsWith(
            QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert.")));
        QVERIFY(!dialogs().messages().contains(saved));
        // Neither the form's colour nor any overwrite of the other change reaches the row, and the
        // form still shows the typed text.
        QCOMPARE(birthOf(m_anna).value("AUGENFARBE"), QStringLiteral("braun"));
        QCOMPARE(birthOf(m_anna).value("GEBURTSORT"), QStringLiteral("Passau"));
        QCOMPARE(shown(*form, "Edit4"), QStringLiteral("grau"));
    }

    void escapeAsksBeforeTypedInputIsLost()
    {
        auto form = open(0, m_anna);
        form->show();
        enter(*form, "Edit4", "grau");
        // Escape with typed input asks first: No keeps the form open after one question, Yes then
        // closes it and stores nothing.
        dialogs().answerNo();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs().questions().size(), 1);
        dialogs().answerYes();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(births(m_anna), 0);
    }

private:
    using Bindings = std::initializer_list<std::pair<const char*, db::Value>>;

    std::unique_ptr<TGeburtNeuForm> open(int modus, int patient)
    {
        // The form reads the context when it is built, so mode and patient are set before
        // construction.
        geburtContext().GeburtModus = quint8(modus);
        geburtContext().PatientID = patient;
        return std::make_unique<TGeburtNeuForm>();
    }

    // Chooses the file in the file dialog, through the box or the file button.
    void attach(TGeburtNeuForm& form, const QString& path)
    {
        // Queues the path for the file dialog. An unticked box opens that dialog when ticked; a
        // ticked one needs the file button.
        dialogs().answerFile(path);
        auto* box = find<QCheckBox>(form, "CheckBox1");
        if (box->isChecked())
            find<QToolButton>(form, "SpeedButton1")->click();
        else
            box->click();
        // Throws instead of failing quietly, so a test never goes on with a different attachment
        // than it meant.
        if (shown(form, "Memo4") != QDir::toNativeSeparators(path))
            throw std::runtime_error("the file was not attached");
    }

    // Presses "Daten speichern", answers Yes, then the question about going on.
    void save(TGeburtNeuForm& form, bool goOn)
    {
        // Answers are queued before the click because the questions are modal and come during it:
        // first the save question, then going on.
        dialogs().answerYes();
        if (goOn)
            dialogs().answerYes();
        else
            dialogs().answerNo();
        find<QPushButton>(form, "Button1")->click();
    }

    ScriptedDialogs& dialogs() { return **m_dialogs; }
    // Both guards are reached through their dereference operators.
    ScriptedModal& modal() { return *m_modal->operator->(); }
    db::Transaction& transaction() { return m_modules->module1().IBTransaction1; }

    int insertReturning(const QString& sql)
    {
        db::Query query(transaction(), sql);
        query.execute();
        // Column 0 holds the key from the statement's RETURNING clause.
        const int key = int(query.integer(0));
        // commitRetaining makes the row visible to the form while keeping the test's transaction
        // open for later reads.
        transaction().commitRetaining();
        return key;
    }

    void execute(const QString& sql, int patient, Bindings bindings = {})
    {
        db::Query query(transaction(), sql);
        // PIDNR is always bound, so every statement passed here names :PIDNR; the rest are bound
        // by name from bindings.
        query.bind(QStringLiteral("PIDNR"), patient);
        for (const auto& [name, value] : bindings)
            query.bind(QString::fromLatin1(name), value);
        query.execute();
        transaction().commitRetaining();
    }

    int count(const QString& sql, Bindings bindings = {})
    {
        db::Query query(transaction(), sql);
        for (const auto& [name, value] : bindings)
            query.bind(QString::fromLatin1(name), value);
        query.execute();
        // A count statement yields exactly one row; its first column is the result.
        query.next();
        const int result = int(query.integer(0));
        query.close();
        return result;
    }

    int births(int patient)
    {
        return count(QStringLiteral("select count(*) from GEBURT where PIDNR = :PIDNR"), { { "PIDNR", patient } });
    }

    int storedId(int patient)
    {
        return birthOf(patient).value("GEBIDNR").toInt();
    }

    // Every column of the patient's birth row as text (NULL as a null string).
    QHash<QString, QString> birthOf(int patient)
    {
        db::Query row(transaction(), QStringLiteral("select * from GEBURT where PIDNR = :PIDNR"));
        row.bind(QStringLiteral("PIDNR"), patient);
        row.execute();
        QHash<QString, QString> values;
        if (row.next()) {
            for (int column = 0; column < row.columnCount(); ++column) {
                // BILD is left out of the comparison; a patient without a row gives an empty hash,
                // so lookups return null strings.
                if (row.columnName(column) != QLatin1String("BILD"))
                    values.insert(row.columnName(column), row.text(column));
            }
        }
        row.close();
        return values;
    }

    std::optional<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
    std::optional<ScriptedDialogs::Guard> m_dialogs;
    std::optional<ScriptedModal::Guard> m_modal;
    // One temporary directory for the whole test object; every test's files are written into it.
    QTemporaryDir m_files;
    int m_anna = 0;
    int m_otto = 0;
};

QTEST_MAIN(TestBirths)
#include "test_births.moc"

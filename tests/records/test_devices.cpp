/*
 * Drives the device editor (TGeraeteNeuForm) and the device list (TGeraeteForm) against a new
 * DoctorWorld that init creates and cleanup drops, so every test starts from empty tables with the
 * device and supplier contexts reset. Each test seeds rows with m_world->insert. It queues dialog
 * answers or a modal callback before pressing the button that raises them. It then compares the
 * recorded messages in order, and the stored rows. The anonymous namespace holds the expected
 * message texts and helpers that open the editor, read the stored picture and pick a supplier by
 * its key.
 */
#include "DoctorWorld.h"

#include "data/firebird/Query.h"
#include "families/FieldControls.h"
#include "medical/viewers/TMemoForm.h"
#include "records/geraete/GeraeteWindows.h"
#include "records/lieferant/LieferantWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected texts of the message and question boxes. Tests compare them, in order, against the list
// of dialogs DoctorWorld recorded.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert!");
const QString found = QStringLiteral("Dieser Eintrag ist bereits enthalten.");
const QString anyway = QStringLiteral("Wollen Sie die Daten trotzdem speichern?");
// Table and key column names passed to insert and row for device rows.
const QString devices = QStringLiteral("GERAETE");
const QString gidnr = QStringLiteral("GIDNR");

// Opens the device editor in the given modus. In these tests 0 with id 0 gives a blank editor, 1
// loads row id for editing and 2 loads it for review, as the window titles checked below show.
std::unique_ptr<TGeraeteNeuForm> openEditor(quint8 modus, int id = 0)
{
    return ::openEditor<TGeraeteNeuForm>(geraeteContext(), modus, id);
}

// Reads BILD straight from the database rather than through the editor, so the stored bytes can be
// compared. A missing row and a NULL column both yield an empty QByteArray.
QByteArray storedPicture(int id)
{
    db::Query query(DataModules::current().module3().IBTransaction1,
                    QStringLiteral("select BILD from GERAETE where GIDNR = :ID"));
    // The query's single :ID parameter is bound by position 0.
    query.bind(0, id);
    query.execute();
    return query.next() && !query.isNull(0) ? query.bytes(0) : QByteArray();
}

QComboBox& suppliers(QWidget& editor)
{
    // Dereferences find's result directly, so the editor must have a control named ComboBox2.
    return *find<QComboBox>(editor, QStringLiteral("ComboBox2"));
}

void chooseSupplier(QWidget& editor, int lidnr)
{
    QComboBox& list = suppliers(editor);
    // Two suppliers may share a display name, so the entry is located by its key, taking the last
    // match. A failing QVERIFY returns from this helper and marks the test failed, but the caller
    // continues.
    const int index = fieldcontrols::lastEntryWithKey(list, QString::number(lidnr));
    QVERIFY(index >= 0);
    list.setCurrentIndex(index);
}

} // namespace

// The device editor and list: the picture kept while no other is chosen, the supplier by its
// key, the question about a name already used, and the long texts of the list.
class TestDevices : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh world and both contexts set to modus 1, so neither data nor window
    // mode carries over between test functions.
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        resetContext(geraeteContext(), 1);
        resetContext(lieferantContext(), 1);
    }
    void cleanup() { m_world.reset(); }

    // A 4x3 BMP goes into BILD directly, while BILDPFAD names a file that does not exist. The
    // editor must show the stored picture, keep it after a cancelled file dialog and write the
    // same bytes back on save.
    void changingWithoutANewFileKeepsThePicture()
    {
        QByteArray picture;
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(&buffer, "BMP"));
        const int id = m_world->insert(devices, gidnr, { { "NAME", "Inhalator" }, { "BILDTYP", 3 },
                                                         { "BILDDATA", "J" }, { "BILDPFAD", "/nicht/mehr/da.bmp" } });
        m_world->execute(QStringLiteral("update GERAETE set BILD = :B where GIDNR = :ID"),
                         { { "B", db::Value(picture) }, { "ID", id } });
        {
            std::unique_ptr<TGeraeteNeuForm> editor = openEditor(1, id);
            QCOMPARE(editor->windowTitle(), QStringLiteral("'Gerät' bearbeiten"));
            QCOMPARE(shown(*editor, QStringLiteral("CheckBox1")), QStringLiteral("J"));
            QCOMPARE(shown(*editor, QStringLiteral("Memo7")), QStringLiteral("/nicht/mehr/da.bmp"));
            auto* show = find<QPushButton>(*editor, QStringLiteral("BitBtn1"));
            QVERIFY(show->isVisible());
            QCOMPARE(show->text(), QStringLiteral("Bild/Text anzeigen"));
            // The callback is queued before the press because the viewer runs modally, and only
            // the callback can inspect it while it is open.
            m_world->modal()->then([](QDialog& viewer) { QCOMPARE(viewer.windowTitle(), QStringLiteral("Bildanzeige")); });
            press(*editor, QStringLiteral("BitBtn1")); // the stored picture, though its file is gone
            QCOMPARE(m_world->modal()->opened(), QStringList { "TViewForm" });
            // An empty answer makes the file dialog count as cancelled, so SpeedButton4 must leave
            // Memo7 and the picture untouched.
            m_world->dialogs().answerFile(QString()); // the file dialog is cancelled
            press(*editor, QStringLiteral("SpeedButton4"));
            QCOMPARE(shown(*editor, QStringLiteral("Memo7")), QStringLiteral("/nicht/mehr/da.bmp"));
            enter(*editor, QStringLiteral("Memo1"), QStringLiteral("mit Maske"));
            // The name Inhalator already exists as this very row, so even an edit meets the
            // name-in-use question. This single Yes answers its "save anyway" question, and no
            // plain save question follows.
            m_world->dialogs().answerYes();
            press(*editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().shown(), (QStringList { found, anyway, saved }));
            QVERIFY(!editor->isVisible());
        }
        // Read after the editor was destroyed at the closing brace above.
        const auto row = m_world->row(devices, gidnr, id);
        QCOMPARE(row.value("BESCHREIBUNG"), QStringLiteral("mit Maske"));
        QCOMPARE(row.value("BILDTYP"), QStringLiteral("3"));
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("J"));
        QCOMPARE(row.value("BILDPFAD"), QStringLiteral("/nicht/mehr/da.bmp"));
        // A byte-for-byte match shows the save did not replace the picture, although its file path
        // no longer exists.
        QCOMPARE(storedPicture(id), picture);

        // The list's picture flag shows it too; a device without picture shows nothing.
        m_world->insert(devices, gidnr, { { "NAME", "Waage" } });
        TGeraeteForm overview;
        QVERIFY(showActive(overview));
        // In list order the Inhalator row shows the flag J and the Waage row, inserted without
        // BILDDATA, shows an empty cell.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("BILDDATA")), (QStringList { "J", "" }));
        const int column = gridColumnOf(*overview.grid(), QStringLiteral("BILDDATA"));
        clickGrid(*overview.grid(), 1, column);
        clickGrid(*overview.grid(), 2, column);
        QCOMPARE(m_world->modal()->opened(), (QStringList { "TViewForm", "TViewForm" }));
        // Neither click may produce a message mentioning "kein Bild".
        QVERIFY(m_world->dialogs().messages().filter(QStringLiteral("kein Bild")).isEmpty());
    }

    // Each row gives whether an existing device is edited, the name typed or expected, the queued
    // answer and the exact messages. Together they show that the name check ignores case, that an
    // unused name gets the plain save question instead, and that No ends in the not-saved message.
    void aNameInUseIsQuestioned_data()
    {
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("new, name in other case") << false << "blutdruckMESSGERÄT" << true
                                                 << QStringList { found, anyway, saved };
        QTest::newRow("new, name unused") << false << "Waage" << true << QStringList { saveQuestion, saved };
        QTest::newRow("new, name in use, no") << false << "Blutdruckmessgerät" << false
                                              << QStringList { found, anyway, notSaved };
        QTest::newRow("changed without renaming") << true << "Blutdruckmessgerät" << true
                                                  << QStringList { found, anyway, saved };
    }
    void aNameInUseIsQuestioned()
    {
        QFETCH(bool, changing);
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(QStringList, said);
        // Every row starts with one device named Blutdruckmessgerät, which the name check then
        // finds.
        const int id = m_world->insert(devices, gidnr, { { "NAME", "Blutdruckmessgerät" } });
        std::unique_ptr<TGeraeteNeuForm> editor = openEditor(changing ? 1 : 0, changing ? id : 0);
        auto* names = find<QComboBox>(*editor, QStringLiteral("ComboBox1"));
        QVERIFY(names->isEditable());
        // When editing, the name box must already hold the loaded name, which the row data
        // repeats.
        if (changing)
            QCOMPARE(names->currentText(), name);
        else
            names->setEditText(name);
        if (yes)
            m_world->dialogs().answerYes();
        else
            m_world->dialogs().answerNo();
        press(*editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().shown(), said);
        // Only a new device answered with Yes adds a row. An edit updates in place and No
        // discards, so the count stays 1. For example, new "Waage" with Yes gives a count of 2.
        const bool added = !changing && yes;
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from GERAETE")), added ? 2 : 1);
        if (added)
            QCOMPARE(m_world->row(devices, gidnr, id + 1).value("NAME").toUpper(), name.toUpper());
    }

    // Three suppliers, two of them named Medi GmbH, so only the key in the entry text tells them
    // apart. The editor must store the LIDNR of the one chosen, the second.
    void theSupplierIsStoredByItsKey()
    {
        m_world->insert(QStringLiteral("LIEFERANT"), QStringLiteral("LIDNR"), { { "FIRMA", "Alpha" } });
        const int first = m_world->insert(QStringLiteral("LIEFERANT"), QStringLiteral("LIDNR"), { { "FIRMA", "Medi GmbH" } });
        const int second = m_world->insert(QStringLiteral("LIEFERANT"), QStringLiteral("LIDNR"), { { "FIRMA", "Medi GmbH" } });
        {
            std::unique_ptr<TGeraeteNeuForm> editor = openEditor(0);
            QCOMPARE(suppliers(*editor).currentText(), QString());
            // Entries read as the company name followed by the key in brackets.
            QCOMPARE(suppliers(*editor).itemText(1), QStringLiteral("Medi GmbH, (%1)").arg(first));
            names(*editor, QStringLiteral("Pulsoximeter"));
            chooseSupplier(*editor, second);
            m_world->dialogs().answerYes();
            press(*editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().lastMessage(), saved);
        }
        // count returns the query's single value, here the highest device key, which belongs to
        // the device just saved.
        const int id = m_world->count(QStringLiteral("select max(GIDNR) from GERAETE"));
        QCOMPARE(m_world->row(devices, gidnr, id).value("LIDNR"), QString::number(second));

        // A supplier deleted meanwhile is still shown and kept.
        m_world->execute(QStringLiteral("update LIEFERANT set GELOESCHT = 'J' where LIDNR = :L"), { { "L", second } });
        // Reopening for edit must still select the supplier deleted meanwhile by its key, and
        // saving must keep that key.
        std::unique_ptr<TGeraeteNeuForm> editor = openEditor(1, id);
        QCOMPARE(fieldcontrols::chosenKey(suppliers(*editor)), QString::number(second));
        QVERIFY(suppliers(*editor).currentText().contains(QString::number(second)));
        m_world->dialogs().answerYes();
        press(*editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().lastMessage(), saved);
        QCOMPARE(m_world->row(devices, gidnr, id).value("LIDNR"), QString::number(second));
    }

    void aNewSupplierJoinsTheListChosen_data()
    {
        // Whether the supplier editor opened from the device editor is saved or cancelled.
        QTest::addColumn<bool>("captured");
        QTest::newRow("captured") << true;
        QTest::newRow("cancelled") << false;
    }
    // SpeedButton3 opens the supplier editor modally. A saved supplier must join the list and be
    // chosen, a cancelled one leaves Alpha chosen, and the other fields keep what was typed.
    void aNewSupplierJoinsTheListChosen()
    {
        QFETCH(bool, captured);
        const int alpha = m_world->insert(QStringLiteral("LIEFERANT"), QStringLiteral("LIDNR"), { { "FIRMA", "Alpha" } });
        std::unique_ptr<TGeraeteNeuForm> editor = openEditor(0);
        names(*editor, QStringLiteral("Pulsoximeter"));
        enter(*editor, QStringLiteral("Memo2"), QStringLiteral("Sauerstoff messen"));
        chooseSupplier(*editor, alpha);
        // -1 shows the callback never ran. The callback records the supplier context's modus while
        // the dialog is open, which must be 0.
        int modus = -1;
        m_world->modal()->then([&](QDialog& window) {
            modus = lieferantContext().modus;
            if (!captured) {
                window.reject();
                return;
            }
            enter(window, QStringLiteral("Edit1"), QStringLiteral("Zeta Medizintechnik"));
            // Queued in order for the questions the supplier editor asks when its Button1 is
            // pressed.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(window, QStringLiteral("Button1"));
        });
        press(*editor, QStringLiteral("SpeedButton3"));
        QCOMPARE(m_world->modal()->opened(), QStringList { "TLieferantNeuForm" });
        QCOMPARE(modus, 0);
        // When cancelled, the highest supplier key is still Alpha's, so zeta equals alpha and the
        // list keeps 2 entries. When saved, a third entry appears and is the chosen one.
        const int zeta = m_world->count(QStringLiteral("select max(LIDNR) from LIEFERANT"));
        QCOMPARE(zeta != alpha, captured);
        QCOMPARE(fieldcontrols::chosenKey(suppliers(*editor)), QString::number(captured ? zeta : alpha));
        QCOMPARE(suppliers(*editor).count(), captured ? 3 : 2);
        // The rest of the form is as it was.
        QCOMPARE(shown(*editor, QStringLiteral("ComboBox1")), QStringLiteral("Pulsoximeter"));
        QCOMPARE(shown(*editor, QStringLiteral("Memo2")), QStringLiteral("Sauerstoff messen"));
    }

    void detailsShowTheChosenSupplier()
    {
        const int alpha = m_world->insert(QStringLiteral("LIEFERANT"), QStringLiteral("LIDNR"),
                                          { { "FIRMA", "Alpha" }, { "ORT", "Ulm" } });
        std::unique_ptr<TGeraeteNeuForm> editor = openEditor(0);
        // SpeedButton2 opens the chosen supplier's details only when a supplier is chosen.
        press(*editor, QStringLiteral("SpeedButton2")); // none chosen: nothing to show
        QVERIFY(m_world->modal()->opened().isEmpty());
        chooseSupplier(*editor, alpha);
        QString title;
        m_world->modal()->then([&](QDialog& window) { title = window.windowTitle(); });
        press(*editor, QStringLiteral("SpeedButton2"));
        QCOMPARE(m_world->modal()->opened(), QStringList { "TKurzinfoForm" });
        QVERIFY(!title.isEmpty());
    }

    void reviewModeChangesNothing()
    {
        const int id = m_world->insert(devices, gidnr, { { "NAME", "Waage" } });
        // Modus 2 opens the editor for review. Its buttons must be hidden, its name, supplier and
        // CheckBox1 controls disabled and Memo2 read-only, so no input can reach the database.
        std::unique_ptr<TGeraeteNeuForm> editor = openEditor(2, id);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Einzelübersicht eines Gerätes"));
        for (const char* hidden : { "Button1", "Button3", "SpeedButton3" })
            QVERIFY2(!find<QWidget>(*editor, QString::fromLatin1(hidden))->isVisible(), hidden);
        for (const char* disabled : { "ComboBox1", "ComboBox2", "CheckBox1" })
            QVERIFY2(!find<QWidget>(*editor, QString::fromLatin1(disabled))->isEnabled(), disabled);
        QVERIFY(find<QPlainTextEdit>(*editor, QStringLiteral("Memo2"))->isReadOnly());
    }

    // The change button explains the double-click in the device list's own words.
    void theChangeButtonExplainsTheDoubleClick()
    {
        resetContext(geraeteContext(), 1);
        TGeraeteForm overview;
        QVERIFY(showActive(overview));
        press(overview, "BitBtn4");
        QCOMPARE(m_world->dialogs().shown(),
                 QStringList { QStringLiteral("Bitte Klicken Sie doppelt auf denjenigen Datensatz in der Tabelle, den Sie "
                                              "ändern möchten.") });
    }

    // One row per long-text column of the list. The third text spans two lines, so the viewer must
    // keep the line break.
    void aClickOnALongTextShowsIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Verwendung") << "VERWENDUNG" << "bei Atemnot";
        QTest::newRow("Wirkung") << "WIRKUNG" << "weitet die Bronchien";
        QTest::newRow("Technische Daten") << "TECHNISCHEDATEN" << "230 V\n50 Hz";
    }
    void aClickOnALongTextShowsIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        m_world->insert(devices, gidnr, { { "NAME", "Inhalator" }, { "VERWENDUNG", "bei Atemnot" },
                                          { "WIRKUNG", "weitet die Bronchien" }, { "TECHNISCHEDATEN", "230 V\n50 Hz" } });
        m_world->insert(devices, gidnr, { { "NAME", "Waage" } });
        geraeteContext().modus = 2;
        TGeraeteForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), (QStringList { "Inhalator", "Waage" }));
        QString shownText;
        // The cast relies on the modal window being a TMemoForm, which the opened() check below
        // confirms.
        m_world->modal()->then([&](QDialog& window) { shownText = static_cast<TMemoForm&>(window).text(); });
        const int column = gridColumnOf(*overview.grid(), field);
        clickGrid(*overview.grid(), 1, column);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
        QCOMPARE(shownText, text);
        // Waage has no long texts, so a click on its cell must leave opened() at the single
        // TMemoForm.
        clickGrid(*overview.grid(), 2, column); // no texts: nothing to show
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
    }

private:
    // Sets the device name through the editable name combo box, as a user typing it would.
    static void names(QWidget& editor, const QString& name)
    {
        find<QComboBox>(editor, QStringLiteral("ComboBox1"))->setEditText(name);
    }

    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestDevices)
#include "test_devices.moc"

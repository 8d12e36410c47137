/*
 * Checks how the doctor editor saves when other users or the database interfere. Before each test,
 * init builds a fresh DoctorWorld holding one doctor, Huber in Passau, and points arztContext at
 * that doctor. Interference comes through OtherInstance, which has its own attachment and
 * transaction, or through a commit trigger. Answers to the editor's questions are queued on the
 * scripted dialogs before each save, in the order the questions come. The editor's fields, the
 * messages and questions told, and the stored row are then compared.
 */
#include "DoctorWorld.h"

#include "core/types/ArztType.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "records/arzt/ArztWindows.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
// Asked as a question when the stored row was changed after the editor loaded it. Yes reloads the
// row; No keeps the input.
const QString changedMeanwhile = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. "
                                                "Die Daten wurden NICHT gespeichert!\n\n"
                                                "Wollen Sie die gespeicherten Daten neu laden? "
                                                "Ihre Eingaben in diesem Fenster gehen dabei verloren.");
// Asked on Escape only when typed input would be lost.
const QString closeUnsaved = QStringLiteral("Ihre Eingaben sind noch nicht gespeichert. "
                                            "Wollen Sie das Fenster trotzdem schließen?");

// Looks up one of the editor's QLineEdit children by object name.
QLineEdit* edit(QWidget& editor, const char* name)
{
    return find<QLineEdit>(editor, QString::fromLatin1(name));
}

// A second program working on the same database: its own attachment and transaction.
class OtherInstance {
public:
    explicit OtherInstance(const db::ConnectionParams& params)
        : m_connection(params)
        , m_transaction(m_connection)
    {
        // Started here so that execute can run at once. commitRetaining keeps the transaction open
        // for later statements, and until a commit its updates hold their rows locked.
        m_transaction.start();
    }
    void execute(const QString& sql, std::initializer_list<db::Value> values)
    {
        db::Query statement(m_transaction, sql);
        int position = 0;
        // Values bind to positions counted from 0, in the order they are listed.
        for (const db::Value& value : values)
            statement.bind(position++, value);
        statement.execute();
    }
    void commit() { m_transaction.commitRetaining(); }

private:
    db::Connection m_connection;
    db::Transaction m_transaction;
};

} // namespace

// How the editors of the record families save when the database or other users interfere:
// nothing is overwritten unseen, nothing stays pending, nothing is reported that did not happen.
class TestEditorSaves : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // m_id is also written into arztContext().id so that every editor built by a test opens
        // this doctor.
        m_id = m_world->insertDoctor({ { QStringLiteral("NAME"), QStringLiteral("Huber") },
                                       { QStringLiteral("ORT"), QStringLiteral("Passau") } });
        arztContext().id = m_id;
    }
    void cleanup() { m_world.reset(); }

    void anUpdateByAnotherUserIsNeverOverwritten()
    {
        arztContext().modus = 1;
        // The editor is built before the other update, so it still holds Passau while the database
        // already has Regensburg.
        TArztNeuForm editor;
        OtherInstance other(m_world->params());
        other.execute(QStringLiteral("update ARZT set ORT = ? where AIDNR = ?"), { QStringLiteral("Regensburg"), m_id });
        other.commit();

        edit(editor, "Edit1")->setText(QStringLiteral("Huber-Meier"));
        m_world->dialogs().answerYes(); // save
        m_world->dialogs().answerNo();  // do not reload
        editor.save();

        // The conflict is asked, not just told. Answering No stores nothing and keeps the typed
        // name.
        QCOMPARE(m_world->dialogs().questions().last(), changedMeanwhile);
        QVERIFY(!m_world->dialogs().messages().contains(saved));
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), QStringLiteral("Regensburg"));
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("NAME")), QStringLiteral("Huber"));
        QCOMPARE(edit(editor, "Edit1")->text(), QStringLiteral("Huber-Meier"));

        // Reloading shows the other user's data; a save after it is accepted.
        m_world->dialogs().answerYes(); // save
        m_world->dialogs().answerYes(); // reload
        editor.save();
        // After the reload, the fields show the committed values, and the editor's own name change
        // is dropped.
        QCOMPARE(edit(editor, "Edit16")->text(), QStringLiteral("Regensburg"));
        QCOMPARE(edit(editor, "Edit1")->text(), QStringLiteral("Huber"));
        edit(editor, "Edit1")->setText(QStringLiteral("Huber-Meier"));
        m_world->dialogs().answerYes(); // save
        m_world->dialogs().answerYes(); // go on with more
        editor.save();
        QCOMPARE(m_world->dialogs().messages().last(), saved);
        // The accepted save writes the new name on top of the other user's town, so Regensburg
        // survives.
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("NAME")), QStringLiteral("Huber-Meier"));
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), QStringLiteral("Regensburg"));
    }

    void twoSavesFromOneEditorFollowEachOther()
    {
        // The editor's own update must not count as someone else's on the next save.
        arztContext().modus = 1;
        TArztNeuForm editor;
        for (const QString& town : { QStringLiteral("Landshut"), QStringLiteral("Straubing") }) {
            edit(editor, "Edit16")->setText(town);
            m_world->dialogs().answerYes(); // save
            m_world->dialogs().answerNo();  // no more
            editor.save();
            QCOMPARE(m_world->dialogs().messages().last(), saved);
            QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), town);
            // Clears the result left by the previous save before the next round.
            editor.setResult(0);
        }
    }

    void aRecordDeletedMeanwhileIsNotReportedAsSaved_data()
    {
        QTest::addColumn<QString>("removal");
        // A row flagged as deleted and a row removed outright must both be reported as deleted.
        QTest::newRow("deleted flag") << "update ARZT set GELOESCHT = 'J' where AIDNR = ?";
        QTest::newRow("row gone") << "delete from ARZT where AIDNR = ?";
    }
    void aRecordDeletedMeanwhileIsNotReportedAsSaved()
    {
        QFETCH(QString, removal);
        arztContext().modus = 1;
        TArztNeuForm editor;
        OtherInstance other(m_world->params());
        other.execute(removal, { m_id });
        other.commit();

        edit(editor, "Edit16")->setText(QStringLiteral("Deggendorf"));
        // Only the save question is answered. The deletion is told as a message, with no further
        // question.
        m_world->dialogs().answerYes();
        editor.save();
        QCOMPARE(m_world->dialogs().messages().last(),
                 QStringLiteral("Der Datensatz wurde inzwischen gelöscht. Die Daten wurden NICHT gespeichert!"));
        QVERIFY(!m_world->dialogs().messages().contains(saved));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where ORT = 'Deggendorf'")), 0);
        QCOMPARE(edit(editor, "Edit16")->text(), QStringLiteral("Deggendorf"));
    }

    void aRowLockedByAnotherUserIsToldInGerman()
    {
        arztContext().modus = 1;
        TArztNeuForm editor;
        OtherInstance other(m_world->params());
        // This update is left uncommitted, so the other transaction holds the row lock while the
        // editor saves.
        other.execute(QStringLiteral("update ARZT set ORT = ? where AIDNR = ?"), { QStringLiteral("Cham"), m_id });

        edit(editor, "Edit16")->setText(QStringLiteral("Deggendorf"));
        m_world->dialogs().answerYes();
        editor.save();
        const QString told = m_world->dialogs().messages().last();
        QVERIFY2(told.startsWith(QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet.")),
                 qPrintable(told));
        // Raw server wording such as deadlock or conflict must not reach the user.
        QVERIFY2(!told.contains(QStringLiteral("deadlock")) && !told.contains(QStringLiteral("conflict")),
                 qPrintable(told));
        // m_world reads the committed town, Passau, because the other update was never committed.
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), QStringLiteral("Passau"));
        QCOMPARE(edit(editor, "Edit16")->text(), QStringLiteral("Deggendorf"));
    }

    void aFailedCommitLeavesNothingForTheNextSave()
    {
        // A commit that fails (as with a full disk): the insert it carried must not be
        // committed by the next save as well.
        m_world->execute(QStringLiteral("create exception SALVORIA_TEST_FAIL 'commit refused'"));
        m_world->execute(QStringLiteral(
            "create trigger SALVORIA_TEST_COMMIT on transaction commit as begin "
            "if (rdb$get_context('USER_SESSION', 'FAIL_COMMIT') = '1') then exception SALVORIA_TEST_FAIL; end"));
        arztContext().modus = 0;
        arztContext().id = 0;
        TArztNeuForm editor;
        edit(editor, "Edit1")->setText(QStringLiteral("Zweifach"));

        // The select runs only to set the flag. USER_SESSION values belong to the attachment that
        // sets them, so the flag affects commits made on m_world's attachment.
        m_world->count(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_COMMIT', '1') from rdb$database"));
        m_world->dialogs().answerYes();
        editor.save();
        QVERIFY(m_world->dialogs().messages().last().startsWith(QStringLiteral("Die Daten wurden NICHT gespeichert.")));
        QVERIFY(!m_world->dialogs().messages().contains(saved));

        m_world->count(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_COMMIT', '0') from rdb$database"));
        // With the flag cleared, the save question gets Yes and the question after the save gets
        // No.
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        editor.save();
        QCOMPARE(m_world->dialogs().messages().last(), saved);
        // Exactly one Zweifach row shows that the insert from the failed commit was not committed
        // again together with the second save.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where NAME = 'Zweifach'")), 1);
    }

    void inputThatCannotBeStoredIsRefusedBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("message");
        // Ort allows at most 100 characters, so 110 is refused. The message states both numbers.
        QTest::newRow("pasted beyond the width")
            << "Edit16" << QString(110, u'o') << "Der Text im Feld „Ort“ ist zu lang: höchstens 100 Zeichen, eingegeben 110.";
        // PLZ allows at most 10 characters, and 12 are entered.
        QTest::newRow("postcode beyond the width")
            << "Edit15" << "123456789012" << "Der Text im Feld „PLZ“ ist zu lang: höchstens 10 Zeichen, eingegeben 12.";
        // € is outside ISO 8859-1, so it cannot be stored, and the message names that character.
        QTest::newRow("a character outside ISO 8859-1")
            << "Edit1" << "Huber €" << "Das Feld „Name“ enthält Zeichen, die nicht gespeichert werden können: €";
    }
    void inputThatCannotBeStoredIsRefusedBeforeTheQuestion()
    {
        QFETCH(QString, control);
        QFETCH(QString, entered);
        QFETCH(QString, message);
        arztContext().modus = 1;
        TArztNeuForm editor;
        find<QLineEdit>(editor, control)->setText(entered);
        // No answers are queued. The refusal has to come before any save question.
        editor.save();
        QCOMPARE(m_world->dialogs().messages(), QStringList { message });
        QVERIFY(m_world->dialogs().questions().isEmpty());
        // The refused text stays in the field, and the stored name and town are unchanged.
        QCOMPARE(find<QLineEdit>(editor, control)->text(), entered);
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("NAME")), QStringLiteral("Huber"));
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), QStringLiteral("Passau"));
    }

    void escapeAsksBeforeTypedInputIsLost()
    {
        arztContext().modus = 1;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        edit(editor, "Edit16")->setText(QStringLiteral("Cham"));
        // No to closeUnsaved keeps the window open with its input. The later Yes closes it, and
        // nothing is stored.
        m_world->dialogs().answerNo();
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(m_world->dialogs().questions(), QStringList { closeUnsaved });
        QVERIFY(editor.isVisible());
        QCOMPARE(edit(editor, "Edit16")->text(), QStringLiteral("Cham"));

        m_world->dialogs().answerYes();
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(m_world->doctor(m_id).value(QStringLiteral("ORT")), QStringLiteral("Passau"));
    }

    void escapeWithoutChangesClosesAtOnce()
    {
        arztContext().modus = 1;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        // With nothing typed, Escape closes the window without asking.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QVERIFY(m_world->dialogs().questions().isEmpty());
    }

    void theEndButtonClosesAsDocumented()
    {
        arztContext().modus = 1;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        edit(editor, "Edit16")->setText(QStringLiteral("Cham"));
        // Button2 closes the window at once, even with typed input, and asks nothing.
        press(editor, QStringLiteral("Button2"));
        QVERIFY(!editor.isVisible());
        QVERIFY(m_world->dialogs().questions().isEmpty());
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
    // AIDNR of Huber, set by init for each test.
    int m_id = 0;
};

QTEST_MAIN(TestEditorSaves)
#include "test_editor_saves.moc"

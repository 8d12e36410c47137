/*
 * Drives the appointment editor TTerminNeuFrm through the object names of its child widgets, on a
 * fresh DoctorWorld database with Clock fixed to 10:28 on a set day and one patient inserted.
 * Tests type with enter, press buttons with press, read field text with shown, and compare the
 * texts the world's dialogs recorded. Yes/no answers are set on those dialogs before the button
 * that asks. Results are read from the editor's outcome, result, storedKey and appointmentsChanged
 * signal, and from PLANUNG through appointments::byKey and row counts on the transaction returned
 * by transaction(). Stored samples made by storeSample let tests open, change, lock and delete an
 * existing appointment.
 */
#include "DoctorWorld.h"

#include "appointments/editor/AppointmentEntry.h"
#include "appointments/editor/DropDownCalendar.h"
#include "appointments/editor/TTerminNeuFrm.h"
#include "appointments/planner/PlannerQueries.h"
#include "appointments/store/AppointmentStore.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WallClock.h"
#include "widgets/Clock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using appointments::Appointment;
using appointmententry::invalidEntryMessage;
using testsupport::enter;
using testsupport::find;
using testsupport::press;
using testsupport::shown;

namespace {

// Texts compared with the recorded dialogs. Failure messages are matched only by their start,
// because details follow it.
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString notSaved = QStringLiteral("Die Daten konnten nicht gespeichert werden.");
const QString deleteQuestion = QStringLiteral("Möchten Sie den markierten Datensatz löschen?");
const QString deleted = QStringLiteral("Die Daten wurden erfolgreich gelöscht!");
const QString notFetched = QStringLiteral("Die Daten konnten nicht aus der Datenbank geholt werden.");
// The day the clock is fixed to. A new appointment proposes it in both date fields and the first
// calendar.
const QDate today(2026, 3, 14);

// Reads the button's text colour from its palette, which is how the tests tell whether a category
// button is marked.
QColor textColour(QWidget& window, const char* button)
{
    return find<QPushButton>(window, button)->palette().color(QPalette::ButtonText);
}

// The text colour a marked category button takes; an unmarked button must differ from it.
const QColor red = QColor(255, 6, 0);

} // namespace

// The appointment editor on a fresh embedded database, driven by its controls' names.
class TestAppointmentEditor : public QObject {
    Q_OBJECT

private slots:
    // m_anna takes the highest PIDNR after the insert, the row just added for Berg Anna.
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        Clock::setFixed(QDateTime(today, QTime(10, 28)));
        m_world->execute(QStringLiteral("insert into PATIENT (NAME, VORNAME, GELOESCHT) values ('Berg', 'Anna', 'N')"));
        m_anna = m_world->count(QStringLiteral("select max(PIDNR) from PATIENT"));
    }
    void cleanup()
    {
        m_world.reset();
        // Returns Clock to the system time so the fixed time does not carry into later tests.
        Clock::useSystem();
    }

    void opensWithAProposal_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        // The proposed begin and end follow the clock to half hours: 10:28 gives 10:00 to 10:30
        // and 10:29 gives 10:30 to 11:00, while 09:45 gives 09:30. At 23:40 the end stops at 23:59
        // instead of running into the next day.
        QTest::newRow("10:28") << QTime(10, 28) << "10:00" << "10:30";
        QTest::newRow("10:29") << QTime(10, 29) << "10:30" << "11:00";
        QTest::newRow("09:45") << QTime(9, 45) << "09:30" << "10:00";
        QTest::newRow("23:40") << QTime(23, 40) << "23:30" << "23:59";
    }
    void opensWithAProposal()
    {
        QFETCH(QTime, now);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        Clock::setFixed(QDateTime(today, now));
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuer Termin"));
        QCOMPARE(shown(editor, "MaskEdit1"), begin);
        QCOMPARE(shown(editor, "MaskEdit2"), end);
        QCOMPARE(shown(editor, "MaskEdit3"), QStringLiteral("14.03.2026"));
        QCOMPARE(shown(editor, "MaskEdit4"), QStringLiteral("14.03.2026"));
        QCOMPARE(shown(editor, "Edit1"), QString());
        QCOMPARE(shown(editor, "Memo1"), QString());
        QVERIFY(find<QListWidget>(editor, "ListBox1")->isHidden());
        QVERIFY(find<QListWidget>(editor, "ListBox2")->isHidden());
        QVERIFY(find<QPushButton>(editor, "Button3")->isHidden());
        // kategorie 4 is the state with no category button marked. A click beside the fields
        // restores it, and saving in it stores picture 40.
        QCOMPARE(editor.kategorie(), 4);
        for (const char* button : { "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4" })
            QVERIFY(textColour(editor, button) != red);
        QCOMPARE(find<QPushButton>(editor, "BitBtn3")->text(), QStringLiteral("Sonstiger\nTermin"));
        QCOMPARE(find<QCalendarWidget>(editor, "PlannerDatePicker1Kalender")->selectedDate(), today);
        bool heading = false;
        for (const QLabel* label : editor.findChildren<QLabel*>())
            heading = heading || label->text() == QLatin1String("Bitte geben Sie den Termin ein:");
        QVERIFY(heading);

        // The proposal leaves the end check nothing to refuse.
        find<QWidget>(editor, "MaskEdit2")->setFocus(Qt::TabFocusReason);
        // The end field's check runs when focus leaves it, so focus is placed in MaskEdit2 first
        // and then moved on to Edit1.
        find<QWidget>(editor, "Edit1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        QCOMPARE(shown(editor, "MaskEdit2"), end);
    }

    void aBadEntryIsRefusedWhenTheFieldIsLeft_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Hours and minutes out of range, a time without minutes, day 32, month 13 and a two-digit
        // year must each be refused.
        QTest::newRow("begin hour 25") << "MaskEdit1" << "25:00";
        QTest::newRow("begin minute 60") << "MaskEdit1" << "10:60";
        QTest::newRow("end hour 24") << "MaskEdit2" << "24:00";
        QTest::newRow("end without minutes") << "MaskEdit2" << "11:";
        QTest::newRow("begin day 32") << "MaskEdit3" << "32.03.2026";
        QTest::newRow("end month 13") << "MaskEdit4" << "14.13.2026";
        QTest::newRow("end year of two digits") << "MaskEdit4" << "14.03.26";
    }
    void aBadEntryIsRefusedWhenTheFieldIsLeft()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        // The field gets focus before typing, so the move to Edit1 afterwards is a focus loss that
        // triggers the check. After the refusal, focus returns to the bad field and the window
        // stays open.
        find<QWidget>(editor, field)->setFocus(Qt::TabFocusReason);
        enter(editor, field, text);
        find<QWidget>(editor, "Edit1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_world->dialogs().shown(), QStringList { invalidEntryMessage });
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(editor, field));
        QVERIFY(editor.isVisible());
    }

    // Closing after a refused entry tells it once and closes without writing.
    void endingAfterABadEntryClosesTheWindow()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        find<QWidget>(editor, "MaskEdit1")->setFocus(Qt::TabFocusReason);
        enter(editor, "MaskEdit1", QStringLiteral("25:00"));
        // Button2 closes the window. The refusal for the pending time appears exactly once, and
        // the outcome stays Nothing.
        press(editor, "Button2");
        QCOMPARE(m_world->dialogs().shown(), QStringList { invalidEntryMessage });
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Nothing);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 0);
    }

    void enteringTheBeginMovesTheEnd_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("endBefore");
        QTest::addColumn<QString>("endAfter");
        // A begin before the end's hour leaves the end alone (09:15 keeps 14:45). Otherwise the
        // end moves to a later half hour: 14:00 gives 14:30, 14:15 gives 15:00, and 23:15 is
        // capped at 23:59.
        QTest::newRow("full hour") << "14:00" << "14:45" << "14:30";
        QTest::newRow("inside the hour") << "14:15" << "14:45" << "15:00";
        QTest::newRow("before the end's hour") << "09:15" << "14:45" << "14:45";
        QTest::newRow("inside the last hour") << "23:15" << "23:45" << "23:59";
    }
    void enteringTheBeginMovesTheEnd()
    {
        QFETCH(QString, begin);
        QFETCH(QString, endBefore);
        QFETCH(QString, endAfter);
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        // Setting the end first gives each row its own starting end. The begin is then typed with
        // focus in it, and moving focus to MaskEdit3 runs the begin check.
        enter(editor, "MaskEdit2", endBefore);
        find<QWidget>(editor, "MaskEdit1")->setFocus(Qt::TabFocusReason);
        enter(editor, "MaskEdit1", begin);
        find<QWidget>(editor, "MaskEdit3")->setFocus(Qt::TabFocusReason);
        QCOMPARE(shown(editor, "MaskEdit2"), endAfter);
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    void theTimeListsFillTheirFields()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        auto* list = find<QListWidget>(editor, "ListBox1");
        press(editor, "SpeedButton3");
        QVERIFY(list->isVisible());
        // The begin list has 48 entries and opens on the proposed 10:00 with keyboard focus.
        // Pressing SpeedButton3 again hides it.
        QCOMPARE(list->count(), 48);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("10:00"));
        QCOMPARE(QApplication::focusWidget(), list);
        press(editor, "SpeedButton3");
        QVERIFY(list->isHidden());

        press(editor, "SpeedButton3");
        QListWidgetItem* two = list->findItems(QStringLiteral("14:00"), Qt::MatchExactly).front();
        list->scrollToItem(two);
        // The item is scrolled into view before its centre is clicked, or the click could miss.
        // Choosing it fills the begin, hides the list and runs the begin check, which moves the
        // end to 14:30.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(two).center());
        QCOMPARE(shown(editor, "MaskEdit1"), QStringLiteral("14:00"));
        QVERIFY(list->isHidden());
        QCOMPARE(shown(editor, "MaskEdit2"), QStringLiteral("14:30")); // the begin check ran

        auto* endList = find<QListWidget>(editor, "ListBox2");
        press(editor, "SpeedButton2");
        // The end list opens on the current end, so it shows the value the begin check just set.
        QCOMPARE(endList->currentItem()->text(), QStringLiteral("14:30"));
        QListWidgetItem* late = endList->findItems(QStringLiteral("17:30"), Qt::MatchExactly).front();
        endList->scrollToItem(late);
        QTest::mouseClick(endList->viewport(), Qt::LeftButton, {}, endList->visualItemRect(late).center());
        QCOMPARE(shown(editor, "MaskEdit2"), QStringLiteral("17:30"));
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    void theDropDownCalendarsAndTheDateFieldsFollowEachOther()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        auto* calendar = find<QCalendarWidget>(editor, "PlannerDatePicker2Kalender");
        calendar->setSelectedDate(QDate(2026, 4, 2));
        // setSelectedDate does not emit clicked, so the test emits it to act like a user picking a
        // day. Only the end date follows the second calendar; the begin date keeps the fixed day.
        emit calendar->clicked(QDate(2026, 4, 2));
        QCOMPARE(shown(editor, "MaskEdit4"), QStringLiteral("02.04.2026"));
        QCOMPARE(shown(editor, "MaskEdit3"), QStringLiteral("14.03.2026"));

        enter(editor, "MaskEdit3", QStringLiteral("29.02.2028"));
        // The link also runs from field to calendar: a leap day typed into the begin date moves
        // the first calendar to it.
        QCOMPARE(find<QCalendarWidget>(editor, "PlannerDatePicker1Kalender")->selectedDate(), QDate(2028, 2, 29));
    }

    void saveInsertsOneRow_data()
    {
        QTest::addColumn<QString>("button"); // empty: no category
        QTest::addColumn<int>("image");
        // Each category button saves its own picture number, 0 to 3. With none pressed, picture 40
        // is stored.
        QTest::newRow("no category") << "" << 40;
        QTest::newRow("Arzt") << "BitBtn1" << 0;
        QTest::newRow("Impfung") << "BitBtn2" << 1;
        QTest::newRow("Sonstiger Termin") << "BitBtn3" << 2;
        QTest::newRow("Finanzen") << "BitBtn4" << 3;
    }
    void saveInsertsOneRow()
    {
        QFETCH(QString, button);
        QFETCH(int, image);
        TTerminNeuFrm editor(m_anna);
        // The spy is attached before showing, so any emission from then on is counted; exactly one
        // is expected per save.
        QSignalSpy changed(&editor, &TTerminNeuFrm::appointmentsChanged);
        QVERIFY(showActive(editor));
        if (!button.isEmpty()) {
            press(editor, button);
            QCOMPARE(textColour(editor, qPrintable(button)), red);
        }
        enter(editor, "Edit1", QStringLiteral("Hausarzt Dr. Weiß"));
        enter(editor, "Memo1", QStringLiteral("Überweisung mitnehmen\nNüchtern"));
        enter(editor, "MaskEdit3", QStringLiteral("16.03.2026"));
        enter(editor, "MaskEdit1", QStringLiteral("08:30"));
        enter(editor, "MaskEdit4", QStringLiteral("16.03.2026"));
        enter(editor, "MaskEdit2", QStringLiteral("09:15"));
        press(editor, "Button1");

        QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Stored);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 1);
        const QString key = editor.storedKey();
        // Only the key's length and its braces are checked, not what lies between them.
        QCOMPARE(key.size(), 38);
        QVERIFY(key.startsWith(QLatin1Char('{')) && key.endsWith(QLatin1Char('}')));
        const Appointment stored = *appointments::byKey(transaction(), key);
        QCOMPARE(stored.patient, qint64(m_anna));
        // Both times are compared as db::wallClock values of the typed date and time.
        QCOMPARE(stored.begin, db::wallClock(QDate(2026, 3, 16), QTime(8, 30)));
        QCOMPARE(stored.end, db::wallClock(QDate(2026, 3, 16), QTime(9, 15)));
        QCOMPARE(stored.subject, QStringLiteral("Hausarzt Dr. Weiß"));
        QCOMPARE(stored.description, QStringLiteral("Überweisung mitnehmen\nNüchtern"));
        QCOMPARE(stored.picture, image);
        QVERIFY(!stored.deleted);
    }

    void aClickBesideTheFieldsClearsTheCategory()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        press(editor, "BitBtn4");
        QCOMPARE(editor.kategorie(), 3);
        // A click at the panel's corner, away from every field and button, unmarks BitBtn4 and
        // returns kategorie to 4.
        QTest::mouseClick(find<QWidget>(editor, "Panel4"), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(editor.kategorie(), 4);
        QVERIFY(textColour(editor, "BitBtn4") != red);
    }

    void anEndBeforeTheBeginIsStoredAsEntered()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        // Only the dates are typed, so the proposed 10:00 and 10:30 stay. An end date before the
        // begin date is saved without complaint.
        enter(editor, "MaskEdit3", QStringLiteral("20.03.2026"));
        enter(editor, "MaskEdit4", QStringLiteral("19.03.2026"));
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        const Appointment stored = *appointments::byKey(transaction(), editor.storedKey());
        QCOMPARE(stored.begin, db::wallClock(QDate(2026, 3, 20), QTime(10, 0)));
        QCOMPARE(stored.end, db::wallClock(QDate(2026, 3, 19), QTime(10, 30)));
    }

    void aDayMissingFromItsMonthIsRefusedOnSaving()
    {
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        // No focus change follows the typing, so the impossible date is first caught when Button1
        // is pressed. The refusal moves focus to MaskEdit4 and writes nothing.
        enter(editor, "MaskEdit4", QStringLiteral("31.02.2026"));
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList { invalidEntryMessage });
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(editor, "MaskEdit4"));
        QVERIFY(editor.isVisible());
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 0);
    }

    void anOpenedAppointmentIsChangedInPlace()
    {
        // Opening with a key fills the fields from the row. Picture 2 marks BitBtn3 and gives
        // kategorie 2, and the delete button Button3 appears, which a new appointment hides.
        const QString key = storeSample(2);
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        QCOMPARE(shown(editor, "Edit1"), QStringLiteral("Impfung Tetanus"));
        QCOMPARE(shown(editor, "Memo1"), QStringLiteral("Impfpass mitbringen"));
        QCOMPARE(shown(editor, "MaskEdit3"), QStringLiteral("17.03.2026"));
        QCOMPARE(shown(editor, "MaskEdit1"), QStringLiteral("15:00"));
        QCOMPARE(shown(editor, "MaskEdit4"), QStringLiteral("17.03.2026"));
        QCOMPARE(shown(editor, "MaskEdit2"), QStringLiteral("15:30"));
        QCOMPARE(textColour(editor, "BitBtn3"), red);
        QCOMPARE(editor.kategorie(), 2);
        QVERIFY(!find<QPushButton>(editor, "Button3")->isHidden());

        enter(editor, "Edit1", QStringLiteral("Impfung Tetanus und Diphtherie"));
        enter(editor, "MaskEdit1", QStringLiteral("16:00"));
        enter(editor, "MaskEdit2", QStringLiteral("16:45"));
        // BitBtn2 switches the category, which is stored as picture 1. The save updates the same
        // key, so PLANUNG still holds one row.
        press(editor, "BitBtn2");
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        QCOMPARE(editor.storedKey(), key);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 1);
        const Appointment stored = *appointments::byKey(transaction(), key);
        QCOMPARE(stored.subject, QStringLiteral("Impfung Tetanus und Diphtherie"));
        QCOMPARE(stored.begin, db::wallClock(QDate(2026, 3, 17), QTime(16, 0)));
        QCOMPARE(stored.end, db::wallClock(QDate(2026, 3, 17), QTime(16, 45)));
        QCOMPARE(stored.picture, 1);
        QCOMPARE(stored.patient, qint64(m_anna));
    }

    // Someone else changed the appointment after it was opened: his change stays.
    void aChangeMadeMeanwhileIsNotOverwritten()
    {
        const QString key = storeSample(0);
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        // The row is updated after the editor read it. The editor's save must then fail with the
        // change kept in its field, and the row must keep the earlier update.
        Appointment other = *appointments::byKey(transaction(), key);
        other.subject = QStringLiteral("Vom anderen Benutzer");
        QVERIFY(appointments::update(transaction(), other));

        enter(editor, "Edit1", QStringLiteral("Meine Änderung"));
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown().size(), 1);
        QVERIFY(m_world->dialogs().shown().front().startsWith(notSaved));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Nothing);
        QCOMPARE(shown(editor, "Edit1"), QStringLiteral("Meine Änderung"));
        QCOMPARE(appointments::byKey(transaction(), key)->subject, QStringLiteral("Vom anderen Benutzer"));
    }

    void aFailedStoreKeepsTheWindowAndWritesNothing_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("description");
        // A 256-character subject, a 1001-character description and a euro sign each make the
        // store fail in the database. The message must begin with notSaved followed by a blank
        // line.
        QTest::newRow("subject too long") << QString(256, QLatin1Char('x')) << "";
        QTest::newRow("description too long") << "Zahnarzt" << QString(1001, QLatin1Char('y'));
        QTest::newRow("a character the database cannot hold") << "Rechnung 20 €" << "";
    }
    void aFailedStoreKeepsTheWindowAndWritesNothing()
    {
        QFETCH(QString, subject);
        QFETCH(QString, description);
        TTerminNeuFrm editor(m_anna);
        QSignalSpy changed(&editor, &TTerminNeuFrm::appointmentsChanged);
        QVERIFY(showActive(editor));
        enter(editor, "Edit1", subject);
        enter(editor, "Memo1", description);
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown().size(), 1);
        QVERIFY2(m_world->dialogs().shown().front().startsWith(notSaved + QStringLiteral("\n\n")),
                 qPrintable(m_world->dialogs().shown().front()));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Nothing);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(shown(editor, "Edit1"), subject);
        QCOMPARE(shown(editor, "Memo1"), description);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 0);

        // Nothing of the failed store is committed with the next write.
        enter(editor, "Edit1", QStringLiteral("Zahnarzt"));
        enter(editor, "Memo1", QString());
        press(editor, "Button1");
        // lastMessage is used because the earlier failure message is still among the recorded
        // ones.
        QCOMPARE(m_world->dialogs().lastMessage(), saved);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 1);
    }

    // Another program instance holds the row: the change waits for nothing and claims nothing.
    void aLockedAppointmentIsNotReportedSaved()
    {
        const QString key = storeSample(0);
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        // A second connection built from the same parameters updates the row in a transaction it
        // keeps open, so the row stays locked while the editor saves. The save must come back with
        // notSaved rather than block.
        db::Connection other(m_world->params());
        db::Transaction otherTx(other);
        db::Query hold(otherTx, QStringLiteral("update PLANUNG set ITEMDESC = 'gesperrt' where ITEMKEY = :K"));
        hold.bind(QStringLiteral("K"), key);
        hold.execute();

        enter(editor, "Edit1", QStringLiteral("Geändert"));
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown().size(), 1);
        QVERIFY(m_world->dialogs().shown().front().startsWith(notSaved));
        QVERIFY(editor.isVisible());
        otherTx.rollback();
        // The rollback undoes the ITEMDESC update, so the unchanged subject shows that the
        // editor's save wrote nothing.
        QCOMPARE(appointments::byKey(transaction(), key)->subject, QStringLiteral("Impfung Tetanus"));
    }

    void deletingMarksTheAppointment()
    {
        const QString key = storeSample(1);
        // A second sample with the same data checks that only the opened key is marked. Both rows
        // remain in PLANUNG.
        const QString kept = storeSample(1);
        TTerminNeuFrm editor(m_anna, key);
        QSignalSpy changed(&editor, &TTerminNeuFrm::appointmentsChanged);
        QVERIFY(showActive(editor));
        // The answer is set before pressing, because the question is asked while Button3 is being
        // handled.
        m_world->dialogs().answerYes();
        press(editor, "Button3");
        QCOMPARE(m_world->dialogs().shown(), (QStringList { deleteQuestion, deleted }));
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Deleted);
        QCOMPARE(changed.count(), 1);
        QVERIFY(appointments::byKey(transaction(), key)->deleted);
        QVERIFY(!appointments::byKey(transaction(), kept)->deleted);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 2);
    }

    void answeringNoClosesWithoutDeleting()
    {
        const QString key = storeSample(1);
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        // Answering No closes the editor as Rejected instead of returning to it, and the row stays
        // unmarked.
        m_world->dialogs().answerNo();
        press(editor, "Button3");
        QCOMPARE(m_world->dialogs().shown(), QStringList { deleteQuestion });
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Nothing);
        QVERIFY(!appointments::byKey(transaction(), key)->deleted);
    }

    void aFailedDeleteKeepsTheWindow()
    {
        const QString key = storeSample(1);
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        // Every PLANUNG row is removed under the open editor, so the delete fails after Yes. The
        // second message, after the question, reports the failure.
        m_world->execute(QStringLiteral("delete from PLANUNG"));
        m_world->dialogs().answerYes();
        press(editor, "Button3");
        QCOMPARE(m_world->dialogs().shown().size(), 2);
        QVERIFY(m_world->dialogs().shown().at(1).startsWith(QStringLiteral("Die Daten konnten nicht gelöscht werden.")));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.outcome(), TTerminNeuFrm::Outcome::Nothing);
    }

    // Hours the local clock skips or repeats are stored, found and reopened as typed.
    void anAppointmentInTheHourTheClocksChangeKeepsItsTimes_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        // Each row names a skipped or a repeated local hour. Begin and end must come back as the
        // db::wallClock of the typed day and time.
        QTest::newRow("clocks go forward") << QDate(2027, 3, 28) << QTime(2, 0) << QTime(4, 0);
        QTest::newRow("inside the skipped hour") << QDate(2027, 3, 28) << QTime(2, 30) << QTime(2, 45);
        QTest::newRow("clocks go back") << QDate(2027, 10, 31) << QTime(2, 30) << QTime(3, 0);
    }
    void anAppointmentInTheHourTheClocksChangeKeepsItsTimes()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        const QString date = day.toString(QStringLiteral("dd.MM.yyyy"));
        TTerminNeuFrm editor(m_anna);
        QVERIFY(showActive(editor));
        enter(editor, "Edit1", QStringLiteral("Nachtdienst Notaufnahme"));
        enter(editor, "MaskEdit3", date);
        enter(editor, "MaskEdit1", begin.toString(QStringLiteral("hh:mm")));
        enter(editor, "MaskEdit4", date);
        enter(editor, "MaskEdit2", end.toString(QStringLiteral("hh:mm")));
        press(editor, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        const QString key = editor.storedKey();
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG where ITEMBEGIN is null")), 0);
        const Appointment stored = *appointments::byKey(transaction(), key);
        QCOMPARE(stored.begin, db::wallClock(day, begin));
        QCOMPARE(stored.end, db::wallClock(day, end));
        // The planner's day query, given the day and the patient's PIDNR as text, must find
        // exactly this appointment, so the stored times also place it on the right day.
        const std::vector<Appointment> ofTheDay = plannerqueries::Datenabfrage(transaction(), day,
                                                                               QString::number(m_anna));
        QCOMPARE(ofTheDay.size(), size_t(1));
        QCOMPARE(ofTheDay.front().key, key);

        // Opened again and saved unchanged, it keeps both times.
        TTerminNeuFrm reopened(m_anna, key);
        QVERIFY(showActive(reopened));
        QCOMPARE(shown(reopened, "MaskEdit1"), begin.toString(QStringLiteral("hh:mm")));
        QCOMPARE(shown(reopened, "MaskEdit3"), date);
        press(reopened, "Button1");
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saved, saved }));
        const Appointment again = *appointments::byKey(transaction(), key);
        QCOMPARE(again.begin, db::wallClock(day, begin));
        QCOMPARE(again.end, db::wallClock(day, end));
    }

    void anAppointmentThatCannotBeFetchedOpensAsANewOne_data()
    {
        QTest::addColumn<bool>("deletedBefore");
        QTest::newRow("no such key") << false;
        QTest::newRow("deleted meanwhile") << true;
    }
    void anAppointmentThatCannotBeFetchedOpensAsANewOne()
    {
        QFETCH(bool, deletedBefore);
        QString key = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
        // The second row stores a sample and removes it through appointments::remove before
        // opening, so the fetch meets a removed appointment.
        if (deletedBefore) {
            key = storeSample(0);
            QVERIFY(appointments::remove(transaction(), key));
        }
        TTerminNeuFrm editor(m_anna, key);
        QVERIFY(showActive(editor));
        // In both rows the editor reports notFetched once and hides Button3. It shows the
        // new-appointment proposal, and saving inserts a row under a different key, the only row
        // not marked deleted.
        QCOMPARE(m_world->dialogs().shown(), QStringList { notFetched });
        QVERIFY(find<QPushButton>(editor, "Button3")->isHidden());
        QCOMPARE(shown(editor, "MaskEdit1"), QStringLiteral("10:00"));
        QCOMPARE(shown(editor, "Edit1"), QString());
        press(editor, "Button1");
        QVERIFY(editor.storedKey() != key);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG where GELOESCHT = 'N'")), 1);
    }

private:
    // The current data module's transaction, through which these tests make every appointments
    // call.
    db::Transaction& transaction() { return DataModules::current().module1().IBTransaction1; }

    // Inserts the same appointment for Anna each time, 15:00 to 15:30 with fixed texts and the
    // given picture, and returns the key that insert hands back. Tests that open it compare
    // against these values.
    QString storeSample(int picture)
    {
        Appointment appointment;
        appointment.patient = m_anna;
        appointment.begin = db::wallClock(QDate(2026, 3, 17), QTime(15, 0));
        appointment.end = db::wallClock(QDate(2026, 3, 17), QTime(15, 30));
        appointment.subject = QStringLiteral("Impfung Tetanus");
        appointment.description = QStringLiteral("Impfpass mitbringen");
        appointment.picture = picture;
        return appointments::insert(transaction(), appointment);
    }

    std::unique_ptr<DoctorWorld> m_world;
    // PIDNR of the patient inserted in init.
    int m_anna = 0;
};

QTEST_MAIN(TestAppointmentEditor)
#include "test_appointment_editor.moc"

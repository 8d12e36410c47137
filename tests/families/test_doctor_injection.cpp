/*
 * Feeds text that could alter an SQL statement or act as a LIKE pattern into each criterion of the
 * doctor search and into the editor's fields, expecting it to be matched and stored character for
 * character. The search test plants one matching doctor, bystanders, an optional near miss and a
 * deleted twin. For each criterion it compares the statement of a plain search with that of the
 * hostile one, then checks the hits and the messages shown. The editor test stores the same text
 * in a new record, then changes it, and reads every column back.
 */
#include "DoctorWorld.h"

#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The message the search is expected to show when it finds no rows.
const QString noHits = QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden.");

// Text that would change a statement if it were pasted into it, or that LIKE would read as
// a pattern. Every row is searched and stored as the characters it holds.
void hostileInputs(int longLength)
{
    // Eleven rows. The long row repeats an 8-character block until it reaches longLength and then
    // cuts it: for 100 that is 13 blocks (104 characters) cut to 100, and for 5000 exactly 625
    // blocks.
    QTest::addColumn<QString>("input");
    QTest::newRow("quote") << "O'Brien";
    QTest::newRow("double quotes") << "Dr. \"Doc\" Holliday";
    QTest::newRow("always true") << "' OR '1'='1";
    QTest::newRow("second statement") << "x'); delete from ARZT; --";
    QTest::newRow("comment") << "-- Kommentar";
    QTest::newRow("semicolon") << "; drop table ARZT";
    QTest::newRow("percent") << "100%";
    QTest::newRow("underscore") << "a_b";
    QTest::newRow("escape character") << "C:\\Praxis\\%";
    QTest::newRow("umlauts") << "Müßig-Größe ÄÖÜ";
    QString longText;
    while (longText.size() < longLength)
        longText += QStringLiteral("Ö'%_;-- ");
    QTest::newRow("very long") << longText.left(longLength);
}

QString digitsOf(const QString& text)
{
    // Keeps only the digits in their order, as the telephone criterion is expected to compare
    // them.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// What the column holds at most, as the doctor's description gives it.
int maxLengthOf(const QString& control)
{
    // Throws for an unknown control, so a misspelt name fails the test instead of silently storing
    // text with a zero limit.
    for (const EditorField& field : arztType().fields)
        if (field.control == control)
            return field.maxLength;
    throw std::runtime_error("no such field");
}

void typeOrPaste(QDialog& search, const QString& edit, const QString& text)
{
    // Texts over 200 characters are set in one step instead of being typed key by key.
    if (text.size() > 200)
        find<QLineEdit>(search, edit)->setText(text); // pasted
    else
        typeInto(search, edit, text);
}

} // namespace

// Hostile text in every criterion of "Arzt-Suche" and in the editor's fields is searched and
// stored literally: no error, no other rows, no change to the statement or the table.
class TestDoctorInjection : public QObject {
    Q_OBJECT

private slots:
    void init() { m_world = std::make_unique<DoctorWorld>(); }
    void cleanup() { m_world.reset(); }

    void everySearchCriterionTakesTheTextLiterally_data() { hostileInputs(5000); }
    void everySearchCriterionTakesTheTextLiterally()
    {
        QFETCH(QString, input);
        // The same cut text goes into the FACHARZT lookup table, so the specialty list can offer
        // it as an entry.
        const QString specialty = input.left(60);
        m_world->execute(QStringLiteral("insert into FACHARZT (FACHARZT) values (:F)"),
                         { { QStringLiteral("F"), specialty } });
        // The one doctor every matching criterion must find. Each column gets a cut of the input,
        // so whether the full input still matches depends on the cut length.
        const int victim = m_world->insertDoctor({ { QStringLiteral("NAME"), input.left(100) },
                                                   { QStringLiteral("PLZ"), input.left(10) },
                                                   { QStringLiteral("STRASSE"), input.left(100) },
                                                   { QStringLiteral("ORT"), input.left(100) },
                                                   { QStringLiteral("FACHARZT"), specialty },
                                                   { QStringLiteral("TELEFON1"), input.left(100) } });
        // Bystanders: no hostile text, and no telephone digit 1 that a pattern could pick up.
        for (const char* name : { "Alpha", "Beta", "Gamma" })
            m_world->insertDoctor({ { QStringLiteral("NAME"), name }, { QStringLiteral("PLZ"), "80333" },
                                    { QStringLiteral("STRASSE"), "Ring 2" }, { QStringLiteral("ORT"), "Ulm" },
                                    { QStringLiteral("FACHARZT"), "Urologie" },
                                    { QStringLiteral("TELEFON1"), "089/2345" } });
        // A near miss that LIKE would find if "%" or "_" were read as wildcards.
        const QString nearMiss = QString(input).replace(QLatin1Char('%'), QStringLiteral("xyz"))
                                     .replace(QLatin1Char('_'), QLatin1Char('Q'));
        // Only inputs that contain "%" or "_" yield a different near miss. Other inputs would just
        // duplicate the victim row.
        if (nearMiss != input)
            m_world->insertDoctor({ { QStringLiteral("NAME"), nearMiss.left(100) },
                                    { QStringLiteral("PLZ"), nearMiss.left(10) },
                                    { QStringLiteral("STRASSE"), nearMiss.left(100) },
                                    { QStringLiteral("ORT"), nearMiss.left(100) },
                                    { QStringLiteral("FACHARZT"), "Urologie" },
                                    { QStringLiteral("TELEFON1"), "089/2345" } });
        // A deleted doctor with the same name, which no search may return.
        m_world->insertDoctor({ { QStringLiteral("NAME"), input.left(100) }, { QStringLiteral("GELOESCHT"), "J" } });
        // Both counts are taken before searching, to prove later that no row was added or removed.
        const int doctors = m_world->doctorCount();
        const int lookups = m_world->count(QStringLiteral("select count(*) from FACHARZT"));

        TArztForm overview;
        QVERIFY(showActive(overview));

        struct Criterion {
            QString control;
            bool findsVictim;
        };
        // The victim is only found where the stored cut still equals the whole input. Name and
        // street, for example, only match inputs of 100 characters or fewer, and the postcode only
        // those of 10 or fewer. The telephone criterion finds it when the input starts with a
        // digit: "100%" qualifies, while "' OR '1'='1" does not.
        const QList<Criterion> criteria {
            { "ComboBox1", true },
            { "Edit1", input.size() <= 100 },
            { "Edit2", input.size() <= 10 },
            { "Edit3", input.size() <= 100 },
            { "Edit4", input.size() <= 100 },
            // The digits in order from the start of the number.
            { "Edit5", !digitsOf(input).isEmpty() && input.front().isDigit() },
        };
        for (const Criterion& criterion : criteria) {
            const bool isList = criterion.control.startsWith(QLatin1String("ComboBox"));
            const auto search = [&](const QString& text) {
                m_world->dialogs().clear();
                searchFrom(m_world->modal(), overview, [&](QDialog& window) {
                    if (isList)
                        QVERIFY(choose(window, criterion.control, text));
                    else
                        typeOrPaste(window, criterion.control, text);
                    press(window, QStringLiteral("Button1"));
                });
            };
            // A harmless search first records the statement text that an ordinary value produces.
            search(isList ? QStringLiteral("Urologie") : QStringLiteral("abc"));
            const QString plainStatement = overview.currentStatement().sql;

            search(isList ? specialty : input);

            const QString where = criterion.control + QStringLiteral(": ") + input.left(40);
            // The hostile value must leave the statement text identical to the plain one, so it
            // reached the database only as a bound value.
            QVERIFY2(overview.currentStatement().sql == plainStatement, qPrintable(where));
            const QStringList keys = gridTexts(*overview.grid(), QStringLiteral("AIDNR"));
            // The grid holds exactly the victim's key or nothing, never bystanders, near misses or
            // the deleted twin.
            QVERIFY2(keys == (criterion.findsVictim ? QStringList { QString::number(victim) } : QStringList()),
                     qPrintable(where + QStringLiteral(" found ") + keys.join(QLatin1Char(','))));
            // When nothing is found, the only message is the no-hits text. Finding the victim
            // shows no message.
            QVERIFY2(m_world->dialogs().messages()
                         == (criterion.findsVictim ? QStringList() : QStringList { noHits }),
                     qPrintable(where + QStringLiteral(" said ") + m_world->dialogs().messages().join(QLatin1Char('|'))));
        }
        // After every criterion, ARZT and FACHARZT hold exactly as many rows as before, and the
        // deleted twin is still the only row flagged "J".
        QCOMPARE(m_world->doctorCount(), doctors);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where GELOESCHT = 'J'")), 1);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from FACHARZT")), lookups);
    }

    void editorStoresTheTextLiterally_data() { hostileInputs(100); }
    void editorStoresTheTextLiterally()
    {
        QFETCH(QString, input);
        // Parallel lists: each control's text is expected in the column at the same index.
        const QStringList controls { "Edit1", "Edit2", "Edit3", "Edit15", "Edit16", "Edit14", "Edit4", "Edit7",
                                     "Memo1", "Memo2", "Memo3" };
        const QStringList columns { "NAME", "VORNAME", "STRASSE", "PLZ", "ORT", "PRAXIS", "TELEFON1", "EMAIL",
                                    "PRIVATADRESSE", "BEMERKUNG", "NOTIZEN" };
        const int bystander = m_world->insertDoctor({ { QStringLiteral("NAME"), "Alpha" } });
        const auto bystanderBefore = m_world->doctor(bystander);

        const auto fill = [&](QWidget& editor, const QString& suffix) {
            QHash<QString, QString> expected;
            for (int i = 0; i < controls.size(); ++i) {
                // Each value is cut to the field's maxLength, so the editor's length check never
                // refuses it and the save path is the one under test.
                const QString value = (input + suffix).left(maxLengthOf(controls.at(i)));
                QWidget* control = find<QWidget>(editor, controls.at(i));
                // Any control that is not a line edit is taken to be a plain-text memo.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    edit->setText(value);
                else
                    static_cast<QPlainTextEdit*>(control)->setPlainText(value);
                expected.insert(columns.at(i), value);
            }
            // Queues yes to saving and no to saving more, so the editor closes after one save.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(editor, QStringLiteral("Button1"));
            return expected;
        };
        const auto check = [&](int id, const QHash<QString, QString>& expected) {
            const auto row = m_world->doctor(id);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QVERIFY2(row.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(": ") + row.value(it.key())));
        };

        arztContext().modus = 0;
        arztContext().id = 0;
        QHash<QString, QString> expected;
        {
            TArztNeuForm editor;
            QVERIFY(showActive(editor));
            expected = fill(editor, QString());
        }
        // Only the success message appears among the messages: no error and no refusal.
        QCOMPARE(m_world->dialogs().messages(), QStringList { QStringLiteral("Die Daten wurden erfolgreich gespeichert!") });
        // Two rows: the bystander and the newly stored doctor.
        QCOMPARE(m_world->doctorCount(), 2);
        const int id = m_world->count(QStringLiteral("select max(AIDNR) from ARZT"));
        check(id, expected);

        m_world->dialogs().clear();
        arztContext().modus = 1;
        arztContext().id = id;
        {
            TArztNeuForm editor;
            QVERIFY(showActive(editor));
            // The changed editor loads the stored name exactly as written.
            QCOMPARE(find<QLineEdit>(editor, QStringLiteral("Edit1"))->text(), expected.value(QStringLiteral("NAME")));
            // The second pass appends a quote wherever the cut leaves room, so the update has to
            // carry different, quote-ending text.
            expected = fill(editor, QStringLiteral("'"));
        }
        QCOMPARE(m_world->dialogs().messages(), QStringList { QStringLiteral("Die Daten wurden erfolgreich gespeichert!") });
        QCOMPARE(m_world->doctorCount(), 2);
        check(id, expected);
        // Updating the changed doctor leaves the bystander's row as it was.
        QCOMPARE(m_world->doctor(bystander), bystanderBefore);
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestDoctorInjection)
#include "test_doctor_injection.moc"

/*
 * Tests the short information dialog TKurzinfoForm and its entry point showKurzinfo, using a fresh
 * TestDatabase and DataModules for each test. A KurzinfoExchange carries a type number, a record
 * key and the werte buffer. The form either shows the record for that key or fills its inputs from
 * werte, and Button1Click copies the inputs back into werte only when the length and character
 * checks pass. ScriptedDialogs and ScriptedModal guards capture messages and modal dialogs, so the
 * tests can read or script them. execute commits each insert on module1's transaction, which keyOf
 * then queries.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "evaluation/kurzinfo/TKurzinfoForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;

// The short information dialog: showing a record, editing one lookup entry.
class TestKurzinfo : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_database = std::make_unique<testsupport::TestDatabase>();
        // The modules are built from the test database's parameters, so the database must exist
        // first.
        m_modules = std::make_unique<DataModules>(m_database->params());
    }
    void cleanup()
    {
        // The modules are released before the database they were built on, in reverse order of
        // creation.
        m_modules.reset();
        m_database.reset();
    }

    void emptyIdOpensNothing()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        // Type 1 with an empty key.
        KurzinfoExchange exchange { 1, {}, {} };
        // An empty key gives only the message: showKurzinfo returns false and no modal dialog
        // opens.
        QVERIFY(!showKurzinfo(exchange, nullptr));
        QCOMPARE(dialogs->messages(), QStringList { "Es wurde kein Datensatz zum Anzeigen ausgewählt!" });
        QVERIFY(modal->opened().isEmpty());
    }

    void doctorIsShownWithComposedLines()
    {
        // Inserts one doctor with every part filled, so the composed lines can be checked.
        execute(QStringLiteral("insert into ARZT (TITEL, NAME, VORNAME, STRASSE, LAND, PLZ, ORT, TELEFON1, FACHARZT) "
                               "values ('Dr.', 'Sommer', 'Eva', 'Hauptstr. 1', 'D', '80331', 'München', '089/1234', "
                               "'Augenheilkunde')"));
        KurzinfoExchange exchange { 1, keyOf(QStringLiteral("select AIDNR from ARZT")), {} };
        TKurzinfoForm form(exchange);
        QCOMPARE(label(form, "Label1"), QStringLiteral("Arzt:"));
        // The title, name and first name are combined into one line, and the next checked line
        // joins country and postcode with "-" before the city.
        QCOMPARE(label(form, "ValueLabel1"), QStringLiteral("Dr. Sommer, Eva"));
        QCOMPARE(label(form, "ValueLabel3"), QStringLiteral("D-80331 München"));
        QCOMPARE(label(form, "Label7"), QStringLiteral("Facharzt für:"));
        QCOMPARE(label(form, "ValueLabel7"), QStringLiteral("Augenheilkunde"));
        // For this display-only type, Label8 and Edit1 are hidden, and the button only ends the
        // dialog.
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("Label8"))->isHidden());
        QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isHidden());
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("Be&enden"));
    }

    // Stored text is shown as written: markup in it is neither rendered nor followed.
    void storedMarkupIsShownAsPlainText()
    {
        // The single quotes in the markup are doubled inside the SQL literal and are stored as
        // single quotes.
        execute(QStringLiteral("insert into ARZT (NAME, VORNAME, FACHARZT) values "
                               "('<font color=red>Rot</font>', 'Eva', '<img src=''/etc/passwd''>')"));
        KurzinfoExchange exchange { 1, keyOf(QStringLiteral("select AIDNR from ARZT")), {} };
        TKurzinfoForm form(exchange);
        for (const char* name : { "ValueLabel1", "ValueLabel7" }) {
            const QLabel* value = form.findChild<QLabel*>(QString::fromLatin1(name));
            // Both value labels use Qt::PlainText, so the stored markup is shown literally rather
            // than rendered.
            QCOMPARE(value->textFormat(), Qt::PlainText);
        }
        QCOMPARE(label(form, "ValueLabel7"), QStringLiteral("<img src='/etc/passwd'>"));
        QVERIFY2(label(form, "ValueLabel1").contains(QStringLiteral("<font color=red>Rot</font>")),
                 qPrintable(label(form, "ValueLabel1")));
    }

    void missingRecordShowsCaptionsWithoutValues()
    {
        // No record of type 9 exists under key 4711, so the captions appear but every value stays
        // empty.
        KurzinfoExchange exchange { 9, QStringLiteral("4711"), {} };
        TKurzinfoForm form(exchange);
        QCOMPARE(label(form, "Label1"), QStringLiteral("Kassenname:"));
        QCOMPARE(label(form, "ValueLabel1"), QString());
        QCOMPARE(label(form, "ValueLabel3"), QString());
    }

    void hostileKeyIsOnlyAKey()
    {
        // The quotes in the key are taken as part of the key's value, so it finds no record and
        // ValueLabel2 stays empty.
        KurzinfoExchange exchange { 10, QStringLiteral("1' or '1'='1"), {} };
        // Catches any message the form might show.
        ScriptedDialogs::Guard dialogs;
        TKurzinfoForm form(exchange);
        QCOMPARE(label(form, "ValueLabel2"), QString());
    }

    void diagnosisEntryReturnsItsLongExplanationWhole()
    {
        // A 300-character first line plus a second line, to check that the text comes back whole,
        // with neither cutting nor merging of lines.
        const QString explanation = QString(300, QLatin1Char('x')) + QStringLiteral("\nzweite Zeile");
        // For type 15, werte supplies the two names and the explanation; the explanation fills
        // Memo1.
        KurzinfoExchange exchange { 15, QStringLiteral("7"), { QStringLiteral("Otitis media"),
                                                              QStringLiteral("Mittelohrentzündung"), explanation } };
        TKurzinfoForm form(exchange);
        auto* text = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QCOMPARE(text->toPlainText(), explanation);
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("Speichern und Beenden"));
        form.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("Ohrenentzündung"));
        text->setPlainText(explanation + QStringLiteral(" ergänzt"));
        // werte[0] was not edited and keeps its value, while the edited name and the extended
        // explanation are written back.
        form.Button1Click();
        QCOMPARE(exchange.werte[0], QStringLiteral("Otitis media"));
        QCOMPARE(exchange.werte[1], QStringLiteral("Ohrenentzündung"));
        QCOMPARE(exchange.werte[2], explanation + QStringLiteral(" ergänzt"));
    }

    void informationSourceReturnsEveryFieldInItsBuffer()
    {
        // Type 20 has six line edits mapped to werte[0] to werte[5], and Memo1 mapped to werte[6].
        KurzinfoExchange exchange { 20, QStringLiteral("1"), {} };
        TKurzinfoForm form(exchange);
        // A remark of 150 characters, to check that the remark reaches werte whole.
        const QString remark(150, QLatin1Char('r'));
        const char* edits[] = { "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6" };
        const QStringList values { "Apotheken-Umschau", "Postfach 1", "089/1", "089/2", "info@x.de", "www.x.de" };
        for (int i = 0; i < 6; ++i)
            form.findChild<QLineEdit*>(QString::fromLatin1(edits[i]))->setText(values.at(i));
        form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(remark);
        form.Button1Click();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(exchange.werte[size_t(i)], values.at(i));
        QCOMPARE(exchange.werte[6], remark);
    }

    void fieldsRefuseMoreThanTheirColumn_data()
    {
        // Each row names a type, the input to fill, the caption the message names, and the
        // column's character limit.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::newRow("Abteilung") << 11 << "Edit1" << "Abteilung" << 30;
        QTest::newRow("Land") << 22 << "Edit1" << "Land" << 5;
        QTest::newRow("Anrede") << 12 << "Edit1" << "Anrede" << 30;
        QTest::newRow("Körperbereich") << 21 << "Edit1" << "Körperbereich" << 40;
        QTest::newRow("remark of an information source") << 20 << "Memo1" << "Bemerkung" << 255;
    }
    // A paste beyond the column is refused with the field named, and the dialog keeps
    // every entry instead of closing with a cut text.
    void fieldsRefuseMoreThanTheirColumn()
    {
        QFETCH(int, typ);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(int, width);
        ScriptedDialogs::Guard dialogs;
        KurzinfoExchange exchange { typ, QStringLiteral("1"), { QStringLiteral("Alt") } };
        TKurzinfoForm form(exchange);
        QWidget* input = form.findChild<QWidget*>(field);
        QVERIFY(input && input->isVisibleTo(&form));
        // Sets the text on whichever kind of input the row names, a line edit or Memo1.
        const auto enter = [&](const QString& text) {
            if (auto* edit = qobject_cast<QLineEdit*>(input))
                edit->setText(text);
            else
                static_cast<QPlainTextEdit*>(input)->setPlainText(text);
        };
        const auto shown = [&] {
            auto* edit = qobject_cast<QLineEdit*>(input);
            return edit ? edit->text() : static_cast<QPlainTextEdit*>(input)->toPlainText();
        };
        // One character over the limit. For "Land", with a limit of 5, six characters give
        // "höchstens 5 Zeichen, eingegeben 6".
        const QString tooLong(width + 1, u'x');
        enter(tooLong);
        form.Button1Click();
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Der Text im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
                                   .arg(caption)
                                   .arg(width)
                                   .arg(width + 1) });
        // The dialog does not accept: the over-long text stays in the input and werte[0] keeps
        // "Alt".
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(shown(), tooLong);
        QCOMPARE(exchange.werte[0], QStringLiteral("Alt"));

        // Exactly as many characters as the limit allows are accepted.
        enter(QString(width, u'y'));
        form.Button1Click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void unstorableCharactersAreRefusedNamingTheField()
    {
        ScriptedDialogs::Guard dialogs;
        KurzinfoExchange exchange { 12, QStringLiteral("1"), {} };
        TKurzinfoForm form(exchange);
        // "€" cannot be stored, so the message names both the field "Anrede" and the refused
        // character.
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Preis in €"));
        form.Button1Click();
        QCOMPARE(dialogs->messages(),
                 QStringList { "Das Feld „Anrede“ enthält Zeichen, die nicht gespeichert werden können: €" });
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // The refused text is not copied, so werte[0] stays empty.
        QVERIFY(exchange.werte[0].isEmpty());
    }

    void closingWithoutTheButtonWritesNothing()
    {
        ScriptedModal::Guard modal;
        // The scripted handler edits Edit1 and then rejects the dialog, closing it without
        // Button1.
        modal->then([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Neu"));
            dialog.reject();
        });
        KurzinfoExchange exchange { 17, QStringLiteral("1"), { QStringLiteral("Alt") } };
        // A rejected dialog makes showKurzinfo return false, and werte keeps "Alt".
        QVERIFY(!showKurzinfo(exchange, nullptr));
        QCOMPARE(exchange.werte[0], QStringLiteral("Alt"));
    }

private:
    static QString label(QWidget& form, const char* name)
    {
        return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    void execute(const QString& sql)
    {
        // Runs the statement on module1's transaction and commits while keeping the transaction
        // open for later reads.
        db::Transaction& transaction = m_modules->module1().IBTransaction1;
        db::Query(transaction, sql).execute();
        transaction.commitRetaining();
    }

    // Returns the first column of the first row as text; the tests call it with exactly one doctor
    // inserted.
    QString keyOf(const QString& sql)
    {
        db::Query query(m_modules->module1().IBTransaction1, sql);
        query.execute();
        query.next();
        return query.text(0);
    }

    std::unique_ptr<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
};

QTEST_MAIN(TestKurzinfo)
#include "test_kurzinfo.moc"

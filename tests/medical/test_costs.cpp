/*
 * Drives the cost entry editor, the cost overview list with its search dialog and footer sums, and
 * the printed cost list through a DoctorWorld fixture, then checks what landed in the KOSTEN
 * table. Before every test, init builds a fresh world, fixes the clock to 14 March 2026 at 9:30,
 * resets the shared cost context and inserts two patients; cleanup drops the world and restores
 * the system clock. Each test sets the shared context (opening patient, right flag, modus,
 * listeJahr) before it opens or builds a window. Rows are seeded through the cost helper with
 * amounts in cents. Answers to message boxes and modal dialogs are queued on the world before the
 * action that raises them.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/KostenType.h"
#include "data/LinkEntry.h"
#include "medical/kosten/KostenWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/GridFooter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A successful new entry shows these two messages in this order. The second asks whether to go on;
// answering no hides the editor.
const QString saved = QStringLiteral("Ihre Daten wurden erfolgreich gespeichert!");
const QString more = QStringLiteral("Wollen Sie noch weitere Daten speichern?");

// The radio button of the group showing the entry.
QRadioButton* radio(QWidget& window, const char* group, const QString& entry)
{
    // Ampersands are stripped because Qt uses them to mark a mnemonic key, so "&Keine" matches
    // "Keine". Returns nullptr when no button in the group has that text.
    for (QRadioButton* button : find<QWidget>(window, group)->findChildren<QRadioButton*>())
        if (button->text().remove(QLatin1Char('&')) == entry)
            return button;
    return nullptr;
}

// Returns the text of the first checked button in the group, without mnemonic ampersands, or an
// empty string when none is checked.
QString checkedIn(QWidget& window, const char* group)
{
    for (QRadioButton* button : find<QWidget>(window, group)->findChildren<QRadioButton*>())
        if (button->isChecked())
            return button->text().remove(QLatin1Char('&'));
    return {};
}

} // namespace

// The cost windows on a fresh embedded database, driven as a user would.
class TestCosts : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row, so every row starts on an empty
    // database with the same two patients. The fixed clock is what makes the editor's default
    // dates read "14.03.2026".
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        resetContext(kostenContext(), 0);
        // Set to 0 explicitly after the reset; only the year test sets 2026.
        kostenContext().listeJahr = 0;
        m_berg = m_world->insertPatient("Berg", "Anna");
        m_dorn = m_world->insertPatient("Dorn", "Carl");
    }
    void cleanup()
    {
        // The world is dropped before the clock is switched back, so nothing in it runs against
        // the system time.
        m_world.reset();
        Clock::useSystem();
    }

    // Each row gives the text typed into the invoice amount, the text shown once focus leaves the
    // field, and the RE_BETRAG stored in cents. For example, "12,349" shows "12,34" and stores
    // 1234.00, so the third decimal is dropped rather than rounded to 12,35. An empty field
    // becomes 0,00.
    void aNewCostStoresEveryColumn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one decimal") << "12,5" << "12,50" << "1250.00";
        QTest::newRow("no comma") << "12" << "12,00" << "1200.00";
        QTest::newRow("comma last") << "12," << "12,00" << "1200.00";
        QTest::newRow("three decimals cut, not rounded") << "12,349" << "12,34" << "1234.00";
        QTest::newRow("empty") << "" << "0,00" << "0.00";
    }
    void aNewCostStoresEveryColumn()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QFETCH(QString, stored);
        // Berg opens the editor, so Berg is preselected; the test switches to Dorn, and PIDNR must
        // then hold Dorn's id.
        openedBy(kostenContext(), m_berg, true);
        {
            // The inner scope destroys the editor at its closing brace, before the stored row is
            // read.
            auto editor = openEditor<TKostenNeuForm>(kostenContext(), 0);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Kostenerfassung"));
            QCOMPARE(shown(*editor, "ComboBox1"), linkEntry("Berg, Anna", m_berg));
            QCOMPARE(shown(*editor, "MaskEdit1"), QStringLiteral("14.03.2026"));
            QCOMPARE(shown(*editor, "MaskEdit2"), QStringLiteral("14.03.2026"));
            QCOMPARE(checkedIn(*editor, "RadioGroup1"), QStringLiteral("Ambulante Behandlungen"));
            QCOMPARE(checkedIn(*editor, "RadioGroup2"), QStringLiteral("Anteilig"));
            QCOMPARE(checkedIn(*editor, "RadioGroup3"), QStringLiteral("Krankenkasse"));
            QVERIFY(choose(*editor, "ComboBox1", linkEntry("Dorn, Carl", m_dorn)));
            // Clearing this field leaves the invoice date empty. That is why RE_DATUM is expected
            // to be null while DATUM keeps today's date.
            enter(*editor, "MaskEdit2", "");
            enter(*editor, "Edit3", "Dr. Weiß");
            // Leaving for Edit2 is what triggers the normalisation checked on the next line.
            enterAndLeave(*editor, "Edit1", typed, "Edit2");
            QCOMPARE(shown(*editor, "Edit1"), normalised);
            enter(*editor, "Edit2", "7,1");
            enter(*editor, "Edit4", "2");
            enter(*editor, "Memo1", "Zahnreinigung");
            // These choices come back as stored codes: Krankenhaus as KO_ART 3, Keine as KO_ERST 2
            // and Unfallgegner as KO_ERST_VON 3.
            radio(*editor, "RadioGroup1", "Krankenhaus")->click();
            radio(*editor, "RadioGroup2", "Keine")->click();
            radio(*editor, "RadioGroup3", "Unfallgegner")->click();
            // Queued before saving so the "more" question is answered no, which hides the editor.
            m_world->dialogs().answerNo();
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), (QStringList { saved, more }));
            QVERIFY(editor->isHidden());
        }
        const QHash<QString, QString> row = lastCost();
        QCOMPARE(row.value("RE_BETRAG"), stored);
        // The refund "7,1" typed into Edit2 is stored as 710.00 cents.
        QCOMPARE(row.value("ERST_BETRAG"), QStringLiteral("710.00"));
        QCOMPARE(row.value("DATUM"), QStringLiteral("14.03.2026"));
        for (const char* date : { "RE_DATUM", "BEZ_DATUM", "ERST_DATUM" })
            QVERIFY2(row.value(date).isNull(), date);
        QCOMPARE(row.value("RE_VON"), QStringLiteral("Dr. Weiß"));
        QCOMPARE(row.value("ANZ_ARZTBESUCHE"), QStringLiteral("2"));
        QCOMPARE(row.value("BEMERKUNGEN"), QStringLiteral("Zahnreinigung"));
        QCOMPARE(row.value("KO_ART"), QStringLiteral("3"));
        QCOMPARE(row.value("KO_ERST"), QStringLiteral("2"));
        QCOMPARE(row.value("KO_ERST_VON"), QStringLiteral("3"));
        QCOMPARE(row.value("PIDNR"), QString::number(m_dorn));
        QCOMPARE(row.value("GELOESCHT"), QStringLiteral("N"));
    }

    // The key filter refuses both the letter and Return with the same message, so that message
    // appears twice and the text stays "12,5". The visit count field accepts digits only, so a
    // comma gets a different message. "3,,5" is set without going through the key checks, so
    // saving must reject it by naming the refund field, keep the editor open and write no row.
    void aBadAmountIsRefusedAndNothingWritten()
    {
        openedBy(kostenContext(), m_berg, true);
        auto editor = openEditor<TKostenNeuForm>(kostenContext(), 0);
        auto* betrag = find<QLineEdit>(*editor, "Edit1");
        QTest::keyClicks(betrag, "12,5");
        QTest::keyClick(betrag, Qt::Key_A);
        QTest::keyClick(betrag, Qt::Key_Return);
        QCOMPARE(betrag->text(), QStringLiteral("12,5"));
        QCOMPARE(m_world->dialogs().shown(), QStringList(2, QStringLiteral("Bitte nur Zahlen oder Komma eingeben!")));
        QTest::keyClicks(find<QLineEdit>(*editor, "Edit4"), ",");
        QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Bitte nur Zahlen eingeben!"));
        enter(*editor, "Edit2", "3,,5");
        editor->save();
        QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("Erstattungsbetrag")),
                 qPrintable(m_world->dialogs().lastMessage()));
        QVERIFY(editor->isVisible());
        QCOMPARE(m_world->count("select count(*) from KOSTEN"), 0);
    }

    // What was pasted past the keys' filter is checked whole: nothing is cut to something else.
    void pastedAmountsAreCheckedWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("stored");
        QTest::newRow("two commas") << "12,345,6" << true << 0;
        QTest::newRow("negative, stored as typed") << "-5,00" << false << -500;
        QTest::newRow("letters") << "12a" << true << 0;
        QTest::newRow("three decimals are cut") << "12,345" << false << 1234;
        QTest::newRow("one decimal") << "12,5" << false << 1250;
    }
    void pastedAmountsAreCheckedWhole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(int, stored);
        openedBy(kostenContext(), m_berg, true);
        auto editor = openEditor<TKostenNeuForm>(kostenContext(), 0);
        find<QLineEdit>(*editor, "Edit1")->setText(typed);
        editor->save();
        if (refused) {
            QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("Rechnungsbetrag")),
                     qPrintable(m_world->dialogs().lastMessage()));
            QCOMPARE(m_world->count("select count(*) from KOSTEN"), 0);
        } else {
            // count returns the single value the query yields; with one row that value is its
            // RE_BETRAG.
            QCOMPARE(m_world->count("select RE_BETRAG from KOSTEN"), stored);
        }
    }

    void aChangeKeepsThePatientAndShowsTheStoredValues()
    {
        // The stored codes KO_ART 5 and KO_ERST 0 must appear as "Brille/Kontaktlinsen" and "Voll"
        // in the editor.
        const int id = cost(m_berg, QDate(2026, 2, 1), 1250, 710, "Dr. Weiß", { { "KO_ART", 5 }, { "KO_ERST", 0 } });
        // Dorn opens the change, yet the stored PIDNR must stay Berg's.
        openedBy(kostenContext(), m_dorn, true);
        auto editor = openEditor<TKostenNeuForm>(kostenContext(), 1, id);
        QCOMPARE(shown(*editor, "Edit1"), QStringLiteral("12,50"));
        QCOMPARE(shown(*editor, "Edit2"), QStringLiteral("7,10"));
        QCOMPARE(shown(*editor, "MaskEdit2"), QStringLiteral("01.02.2026"));
        QCOMPARE(checkedIn(*editor, "RadioGroup1"), QStringLiteral("Brille/Kontaktlinsen"));
        QCOMPARE(checkedIn(*editor, "RadioGroup2"), QStringLiteral("Voll"));
        enter(*editor, "Edit1", "99,9");
        editor->save();
        // A change shows only the saved message, with no question about more data.
        QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        QVERIFY(editor->isHidden());
        const QHash<QString, QString> row = m_world->row("KOSTEN", "KOIDNR", id);
        QCOMPARE(row.value("RE_BETRAG"), QStringLiteral("9990.00"));
        QCOMPARE(row.value("PIDNR"), QString::number(m_berg));
        // Still one row, so the change updated KOIDNR id in place instead of inserting a new row.
        QCOMPARE(m_world->count("select count(*) from KOSTEN"), 1);
    }

    void theFooterSumsTheListedCostsAfterSortSearchDeleteAndChange()
    {
        // Berg has 12,50/10,00, 1234,50/0,50 and a deleted 9,99; Dorn has 7777,00. Only Berg's two
        // undeleted costs are listed, giving sums of 12,50 + 1234,50 = 1247,00 and 10,00 + 0,50 =
        // 10,50.
        cost(m_berg, QDate(2026, 1, 10), 1250, 1000, "Dr. Weiß");
        cost(m_berg, QDate(2026, 2, 10), 123450, 50, "Apotheke");
        cost(m_berg, QDate(2026, 3, 10), 999, 0, "Dr. Weiß", {}, "J");
        cost(m_dorn, QDate(2026, 1, 10), 777700, 7700, "Dr. Weiß");
        openedBy(kostenContext(), m_berg, true);
        kostenContext().modus = 1;
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        QCOMPARE(list.windowTitle(), QStringLiteral("Kosten-Übersicht"));
        QCOMPARE(gridTexts(*list.grid(), "REBETRAG"), (QStringList { "12,50", "1234,50" }));
        QCOMPARE(sums(list), (QStringList { "1247,00", "10,50" }));

        // Sorting changes the row order but not the sums.
        QVERIFY(choose(list, "ComboBox1", "Re.-Betrag"));
        QCOMPARE(gridTexts(*list.grid(), "RE_VON"), (QStringList { "Dr. Weiß", "Apotheke" }));
        QCOMPARE(sums(list), (QStringList { "1247,00", "10,50" }));
        QVERIFY(choose(list, "ComboBox1", "Re. von"));
        QCOMPARE(gridTexts(*list.grid(), "RE_VON"), (QStringList { "Apotheke", "Dr. Weiß" }));

        // The handler is queued before BitBtn2 opens the search dialog. Choosing Dr. Weiß leaves
        // only the 12,50 cost, because the deleted 9,99 from Dr. Weiß stays hidden.
        m_world->modal()->then([](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Kosten-Suche"));
            QVERIFY(choose(search, "ComboBox1", "Dr. Weiß"));
            press(search, "Button1");
        });
        press(list, "BitBtn2");
        QCOMPARE(gridTexts(*list.grid(), "REBETRAG"), QStringList { "12,50" });
        QCOMPARE(sums(list), (QStringList { "12,50", "10,00" }));

        press(list, "BitBtn1");
        // The footer then reads 20,50, which is 20,00 + 0,50. So the double-clicked row is the
        // 12,50 cost, whose refund rose from 10,00 to 20,00.
        m_world->modal()->then([](QDialog& editor) {
            enter(editor, "Edit2", "20");
            press(editor, "Button1");
        });
        doubleClickGrid(*list.grid(), 1, 2);
        QCOMPARE(sums(list), (QStringList { "1247,00", "20,50" }));

        clickGrid(*list.grid(), 2, 2);
        // The yes answer is queued before BitBtn3 asks to confirm the delete. Only 12,50 remains
        // afterwards, so the selected row was the 1234,50 cost. Together with the seeded deleted
        // row, two rows are marked J.
        m_world->dialogs().answerYes();
        press(list, "BitBtn3");
        QCOMPARE(gridTexts(*list.grid(), "REBETRAG"), QStringList { "12,50" });
        QCOMPARE(sums(list), (QStringList { "12,50", "20,00" }));
        QCOMPARE(m_world->count("select count(*) from KOSTEN where GELOESCHT = 'J'"), 2);
    }

    // The sums stand in a yellow row under the list.
    void theEditorsButtonsCarryTheirHints()
    {
        openedBy(kostenContext(), m_berg, true);
        auto editor = openEditor<TKostenNeuForm>(kostenContext(), 1);
        QCOMPARE(find<QPushButton>(*editor, "Button1")->toolTip(), QStringLiteral("Speichert die erfassten Daten"));
        QCOMPARE(find<QPushButton>(*editor, "Button2")->toolTip(), QStringLiteral("Schließt das Fenster OHNE speichern!"));
    }

    void theFooterRowIsYellow()
    {
        cost(m_berg, QDate(2026, 1, 10), 1250, 1000, "Dr. Weiß");
        openedBy(kostenContext(), m_berg, true);
        kostenContext().modus = 1;
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        auto* footer = find<GridFooter>(list, QStringLiteral("GridFooter"));
        QVERIFY(footer->isVisible());
        // Counts only pixels that are exactly pure yellow; more than half of the grabbed footer
        // must be yellow.
        const QImage shot = footer->grab().toImage();
        qsizetype yellow = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                yellow += shot.pixelColor(x, y) == QColor(255, 255, 0);
        QVERIFY2(yellow * 2 > qsizetype(shot.width()) * shot.height(), qPrintable(QString::number(yellow)));
    }

    // The search opens ordering by the issuer; it offers each amount once, in the order the
    // invoices were written, not sorted as text.
    void theSearchOffersAmountsInInvoiceOrderAndOrdersByIssuer()
    {
        // The amount 10,50 appears in the first and fourth invoices but is offered once, at its
        // first position. The list ends with an empty entry.
        cost(m_berg, QDate(2026, 1, 10), 1050, 0, "Dr. Weiß");
        cost(m_berg, QDate(2026, 2, 10), 10050, 0, "Apotheke");
        cost(m_berg, QDate(2026, 3, 10), 950, 0, "Apotheke");
        cost(m_berg, QDate(2026, 4, 10), 1050, 0, "Labor");
        openedBy(kostenContext(), m_berg, true);
        kostenContext().modus = 1;
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        QStringList amounts;
        bool issuerOrder = false;
        m_world->modal()->then([&](QDialog& search) {
            auto* box = find<QComboBox>(search, "ComboBox2");
            for (int i = 0; i < box->count(); ++i)
                amounts << box->itemText(i);
            issuerOrder = find<QRadioButton>(search, "RadioButton1")->isChecked();
            // Rejecting closes the search without filtering the list.
            search.reject();
        });
        press(list, "BitBtn2");
        QCOMPARE(amounts, (QStringList { "10,50", "100,50", "9,50", "" }));
        QVERIFY(issuerOrder);
    }

    void theYearModeListsAndSumsOnlyThatYearsInvoices()
    {
        // Only the two 2026 invoices are listed; the 31 December 2025 cost and the undated one are
        // left out. Sums: 20,00 + 30,00 = 50,00 and 2,00 + 3,00 = 5,00.
        cost(m_berg, QDate(2025, 12, 31), 1000, 100, "Alt");
        cost(m_berg, QDate(2026, 1, 1), 2000, 200, "Neu");
        cost(m_berg, QDate(2026, 6, 1), 3000, 300, "Neu");
        cost(m_berg, QDate(), 4000, 400, "Ohne Datum");
        openedBy(kostenContext(), m_berg, true);
        kostenContext().modus = 1;
        kostenContext().listeJahr = 2026;
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        QCOMPARE(gridTexts(*list.grid(), "RE_VON"), (QStringList { "Neu", "Neu" }));
        QCOMPARE(sums(list), (QStringList { "50,00", "5,00" }));
        QVERIFY(choose(list, "ComboBox1", "Re.-Betrag"));
        // Re-sorting keeps the year filter, so there are still two rows.
        QCOMPARE(list.grid()->rowCount(), 2);
        const QString pdf = m_files.filePath(QStringLiteral("jahr.pdf"));
        // The PDF is built from the list's current statement, so it carries the year in its title
        // and leaves out the 2025 cost.
        QVERIFY(TPRN_KostenListeForm(list.currentStatement()).saveAsPdf(list.currentStatement(), pdf));
        const QString page = pdfPages(pdf).join(QLatin1Char('\n'));
        QVERIFY2(page.contains(QStringLiteral("Kosten-Liste 2026")), qPrintable(page));
        QVERIFY2(!page.contains(QStringLiteral("Alt")), qPrintable(page));
    }

    void withoutTheRightTheSearchListsHoldOnlyTheOwnCosts()
    {
        cost(m_berg, QDate(2026, 1, 10), 1250, 1000, "Dr. Weiß");
        cost(m_dorn, QDate(2026, 1, 10), 777700, 7700, "Geheimklinik");
        // With false, the list's ComboBox2 is disabled, and the search lists hold only Berg's
        // issuers and amounts plus a trailing empty entry. Dorn's 7777,00 and "Geheimklinik" must
        // not appear.
        openedBy(kostenContext(), m_berg, false);
        kostenContext().modus = 1;
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        QVERIFY(!find<QComboBox>(list, "ComboBox2")->isEnabled());
        QStringList issuers;
        QStringList amounts;
        m_world->modal()->then([&issuers, &amounts](QDialog& search) {
            for (const auto& [name, texts] : { std::pair { "ComboBox1", &issuers }, std::pair { "ComboBox2", &amounts } }) {
                auto* box = find<QComboBox>(search, name);
                for (int i = 0; i < box->count(); ++i)
                    *texts << box->itemText(i);
            }
            QVERIFY(choose(search, "ComboBox2", "12,50"));
            press(search, "Button1");
        });
        press(list, "BitBtn2");
        QCOMPARE(issuers, (QStringList { "Dr. Weiß", "" }));
        QCOMPARE(amounts, (QStringList { "12,50", "" }));
        QCOMPARE(gridTexts(*list.grid(), "RE_VON"), QStringList { "Dr. Weiß" });
    }

    void thePrintListShowsTheCostsAndTheirSums()
    {
        openedBy(kostenContext(), m_berg, false);
        kostenContext().modus = 1;
        {
            // Printing before any cost exists only shows the no-records message; the scope
            // destroys that window before the costs are seeded.
            TKostenUebsForm empty;
            QVERIFY(showActive(empty));
            press(empty, "SpeedButton2");
            QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        }
        cost(m_berg, QDate(2026, 1, 10), 100000, 23450, "Klinik Ulm");
        cost(m_berg, QDate(2026, 2, 10), 23450, 0, "Apotheke");
        cost(m_dorn, QDate(2026, 2, 10), 99900, 0, "Andere");
        TKostenUebsForm list;
        QVERIFY(showActive(list));
        const QString pdf = m_files.filePath(QStringLiteral("kosten.pdf"));
        QVERIFY(TPRN_KostenListeForm(list.currentStatement()).saveAsPdf(list.currentStatement(), pdf));
        const QString page = pdfPages(pdf).join(QLatin1Char('\n'));
        // 1000,00 + 234,50 gives the sum 1234,50, which is printed with a thousands separator as
        // "1.234,50". Dorn's "Andere" must not be printed.
        for (const char* expected : { "Kosten-Liste", "Patient:", "Berg Anna", "Re.-Betrag [€]", "Erst.-Betrag [€]",
                                      "Klinik Ulm", "1000,00", "234,50", "Summen", "Summe:", "1.234,50",
                                      "Druck-Datum/-Uhrzeit:" })
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
        QVERIFY2(!page.contains(QStringLiteral("Andere")), qPrintable(page));
    }

private:
    // Amounts are in cents. The extra columns in "more" are appended after the defaults. The
    // returned value is what the tests use as the new KOIDNR.
    int cost(int pidnr, const QDate& invoice, qint64 betrag, qint64 erstattung, const char* von,
             DoctorWorld::Columns more = {}, const char* deleted = "N")
    {
        DoctorWorld::Columns columns { { "PIDNR", pidnr },        { "RE_DATUM", invoice },   { "RE_BETRAG", betrag },
                                       { "ERST_BETRAG", erstattung }, { "RE_VON", von },     { "GELOESCHT", deleted } };
        columns.insert(columns.end(), more.begin(), more.end());
        return m_world->insert("KOSTEN", "KOIDNR", columns);
    }
    QHash<QString, QString> lastCost()
    {
        // Reads the row with the highest KOIDNR, which is the one just saved when the table
        // started empty.
        return m_world->row("KOSTEN", "KOIDNR", m_world->count("select max(KOIDNR) from KOSTEN"));
    }
    QStringList sums(TKostenUebsForm& list)
    {
        // Footer cells are found through the grid column of each field, so the result does not
        // depend on column positions. REBETRAG comes first and ERSTBETRAG second.
        const GridFooter& footer = *find<GridFooter>(list, QStringLiteral("GridFooter"));
        return { footer.text(gridColumnOf(*list.grid(), QStringLiteral("REBETRAG"))),
                 footer.text(gridColumnOf(*list.grid(), QStringLiteral("ERSTBETRAG"))) };
    }

    // Held by pointer so init and cleanup can build and drop a whole world around each test.
    std::unique_ptr<DoctorWorld> m_world;
    // Its directory is removed when the test object is destroyed, taking the written PDFs with it.
    QTemporaryDir m_files;
    // Ids returned by insertPatient in init; 0 until then.
    int m_berg = 0;
    int m_dorn = 0;
};

// Creates the application object that the widgets need and runs every private slot as a test. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCosts)
#include "test_costs.moc"

/*
 * Drives the literature editor (TLiterNeuForm), its overview list (TLiteraturForm) and the search
 * window through a DoctorWorld fixture, then checks the LITERATUR rows, the compressed text blob,
 * and what the grid, the PDF print and the document windows show. init gives each test, and each
 * data row, a fresh world under a fixed clock, and cleanup tears both down again. The tests queue
 * answers for the editor's questions before pressing the button that asks them, and afterwards
 * compare the sequence of messages that dialogs().shown() recorded. For windows opened modally, a
 * handler is registered with modal()->then before the action, so that the window is read while it
 * is open.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/ZlibStream.h"
#include "data/firebird/Query.h"
#include "medical/viewers/TMemoForm.h"
#include "records/literatur/LiteraturWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/LargeTextView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QtTest>

namespace {

// The expected messages are compared verbatim with what the dialogs record, so they must match the
// editor's German text character for character, including the line break in the duplicate
// question.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
const QString textQuestion = QStringLiteral("Haben Sie den Ausschnitt in EDV-lesbarer Textform (mit Dateiendung "
                                            "'.txt') vorliegen?");
const QString duplicateQuestion = QStringLiteral("Dieser Eintrag ist bereits enthalten.\n"
                                                 "Wollen Sie die Daten dennoch speichern?");

// Reads one column of work id straight from the database rather than from a window. A missing row
// and a NULL column both come back as an empty array, so the callers cannot tell them apart. The
// column name is pasted into the SQL text, so the tests pass only fixed column names.
QByteArray storedBlob(const QString& column, int id)
{
    db::Query query(DataModules::current().module3().IBTransaction1,
                    QStringLiteral("select %1 from LITERATUR where LTIDNR = :ID").arg(column));
    // Position 0 is the statement's single :ID parameter.
    query.bind(0, id);
    query.execute();
    return query.next() && !query.isNull(0) ? query.bytes(0) : QByteArray();
}

QByteArray inflated(const QByteArray& stream)
{
    // Inflation is capped at 1 << 20 bytes. When the result holds no QByteArray, the marker
    // "(damaged)" is returned, so a comparison with the expected file bytes fails visibly instead
    // of matching an empty array.
    const auto result = zlibstream::inflated(stream, 1 << 20);
    return std::holds_alternative<QByteArray>(result) ? std::get<QByteArray>(result) : QByteArray("(damaged)");
}

// As the tests use it, modus 0 opens the editor on a new work (titled "Neues Literaturwerk
// erfassen") and modus 1 opens work id for editing; id stays 0 for a new work.
std::unique_ptr<TLiterNeuForm> openEditor(quint8 modus, int id = 0)
{
    return ::openEditor<TLiterNeuForm>(literaturContext(), modus, id);
}

// A click on the check box's square, as the user ticks it.
void tick(QWidget& window, const QString& box)
{
    auto* check = find<QCheckBox>(window, box);
    // The click lands 6 pixels from the left edge at half the height, on the square itself, so the
    // box toggles through its own mouse handling and the editor's reaction to the tick runs as it
    // does for a user.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

bool visible(const QWidget& window, const QString& control)
{
    // isVisible is true only when the control and all of its parents are shown, so this also
    // reflects whether the editor window itself is visible.
    return find<QWidget>(window, control)->isVisible();
}

} // namespace

// The literature editor, list and search: a work's text file stored compressed, its typed
// excerpt, its price in hundredths, and the questions before saving.
class TestLiterature : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fixed clock makes the editor's default date 14.03.2026, which
        // savingAsksAboutTheSameAuthorAndTitle checks both in the date field and as the stored
        // DATUM '2026-03-14'.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        resetContext(literaturContext(), 1);
    }
    void cleanup()
    {
        // The world goes first and the clock returns to system time last, undoing init in reverse
        // order.
        m_world.reset();
        Clock::useSystem();
    }

    void aTextFileBelongsToTheWorkJustSaved()
    {
        // The generator is behind the keys: the new work gets key 2 while work 3 exists.
        for (const char* author : { "Adorno", "Benn", "Zweig" })
            m_world->insert(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), { { "AUTOR", author } });
        // Three inserts give keys 1 to 3. Deleting work 2 and setting the generator to 1 makes the
        // next key 2, below the existing work 3, so the test can prove that the file lands on the
        // key just generated and not on the highest one.
        m_world->execute(QStringLiteral("delete from LITERATUR where LTIDNR = 2"));
        m_world->execute(QStringLiteral("set generator GEN_LITERATURID to 1"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("auszug.txt"));
        // Two CRLF lines repeated 40 times compress well, so the stored stream is shorter than the
        // file. The CRLF endings also let the viewer checks below expect "\n" instead.
        const QByteArray bytes = QByteArray("Erste Zeile\r\nZweite Zeile mit \xE4\xF6\xFC\r\n").repeated(40);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Neues Literaturwerk erfassen"));
            // Before the check box is ticked, a new work hides both text memos, the file button
            // and the show-text button.
            for (const char* hidden : { "Memo4", "Memo5", "SpeedButton2", "BitBtn1" })
                QVERIFY2(!visible(*editor, QString::fromLatin1(hidden)), hidden);
            // This Yes answers the text question, and the queued file answer is then returned by
            // the file dialog. Memo5 shows the path with native separators, and Memo4, the typed
            // excerpt, stays hidden.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerFile(path);
            tick(*editor, QStringLiteral("CheckBox3"));
            QCOMPARE(shown(*editor, QStringLiteral("Memo5")), QDir::toNativeSeparators(path));
            QVERIFY(visible(*editor, QStringLiteral("Memo5")));
            QVERIFY(!visible(*editor, QStringLiteral("Memo4")));
            enter(*editor, QStringLiteral("Memo1"), QStringLiteral("Kant"));
            enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Kritik"));
            // These answers serve the save question and the further-save question. The prompt for
            // the file's place and name appears between them in the recorded messages but consumes
            // no queued answer.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().shown(),
                     (QStringList { textQuestion, "Bitte geben Sie den Ort und den Namen des Textes an.", saveQuestion,
                                    saved, moreQuestion }));
        }
        const auto work = m_world->row(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), 2);
        QCOMPARE(work.value("TITEL"), QStringLiteral("Kritik"));
        QCOMPARE(work.value("AUTOR"), QStringLiteral("Kant"));
        QCOMPARE(work.value("TEXTDATA"), QStringLiteral("J"));
        QCOMPARE(work.value("BILDTYP"), QStringLiteral("2"));
        const QByteArray stream = storedBlob(QStringLiteral("TEXT"), 2);
        QVERIFY(stream.size() < bytes.size()); // compressed, at the highest level
        // Comparing with deflated(bytes, 9) pins both the stream format and compression level 9,
        // and inflating it must give back the file byte for byte.
        QCOMPARE(stream, zlibstream::deflated(bytes, 9));
        QCOMPARE(inflated(stream), bytes);
        // Work 3 keeps TEXTDATA 'N' and has no blob, showing that the save touched only key 2.
        const auto neighbour = m_world->row(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), 3);
        QCOMPARE(neighbour.value("TEXTDATA"), QStringLiteral("N"));
        QVERIFY(storedBlob(QStringLiteral("TEXT"), 3).isEmpty());

        // Reopened, the work shows its text; saved again without a new file, it keeps it.
        m_world->dialogs().clear();
        // With the file gone, the text shown for the reopened work can only come from the stored
        // blob.
        QFile::remove(path);
        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(1, 2);
            QVERIFY(visible(*editor, QStringLiteral("BitBtn1")));
            QCOMPARE(find<QPushButton>(*editor, QStringLiteral("BitBtn1"))->text(), QStringLiteral("Text anzeigen"));
            QVERIFY(!visible(*editor, QStringLiteral("Memo4")));
            // Both sides are trimmed and CRLF becomes "\n" on the expected side, because the
            // document window shows the text with plain line breaks.
            QCOMPARE(documentShownBy([&] { press(*editor, QStringLiteral("BitBtn1")); }),
                     QString::fromLatin1(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
            enter(*editor, QStringLiteral("Memo6"), QStringLiteral("gelesen"));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
            // The work with this author and title is already in the table, the work itself, so
            // saving it again asks the duplicate question in place of the save question.
            QCOMPARE(m_world->dialogs().shown(), (QStringList { duplicateQuestion, saved, moreQuestion }));
        }
        // Saving without choosing a new file leaves the stored stream unchanged byte for byte.
        QCOMPARE(storedBlob(QStringLiteral("TEXT"), 2), stream);
        const auto changed = m_world->row(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), 2);
        QCOMPARE(changed.value("BEMERKUNG"), QStringLiteral("gelesen"));
        QCOMPARE(changed.value("TEXTDATA"), QStringLiteral("J"));
        QCOMPARE(changed.value("BILDTYP"), QStringLiteral("2"));

        // The list's text file flag shows it as well; a work without file shows nothing.
        TLiteraturForm overview;
        QVERIFY(showActive(overview));
        // The flags follow the keys 1, 2 and 3: only work 2 has a text file.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("TEXTDATA")), (QStringList { "N", "J", "N" }));
        const int column = gridColumnOf(*overview.grid(), QStringLiteral("TEXTDATA"));
        // Clicking the text file flag in the second row opens the document window with the stored
        // text.
        QCOMPARE(documentShownBy([&] { clickGrid(*overview.grid(), 2, column); }),
                 QString::fromLatin1(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
        // The third row's flag is 'N': the count of opened modal windows stays the same after the
        // click, so no window opened.
        const int opened = int(m_world->modal()->opened().size());
        clickGrid(*overview.grid(), 3, column);
        QCOMPARE(m_world->modal()->opened().size(), opened);
    }

    // "Weiteres speichern" clears the work and puts the cursor into the title; the end
    // button carries its hint.
    void goingOnWithAnotherWorkStartsAtTheTitle()
    {
        std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
        QCOMPARE(find<QPushButton>(*editor, QStringLiteral("Button2"))->toolTip(), QStringLiteral("Fenster schliessen"));
        enter(*editor, QStringLiteral("Memo1"), QStringLiteral("Kant"));
        enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Kritik"));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerYes();
        press(*editor, QStringLiteral("Button1"));
        // Answering Yes to the further-save question keeps the editor open for the next work.
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // The title is emptied and holds the keyboard focus, so the next work is typed from the
        // title on.
        QCOMPARE(shown(*editor, QStringLiteral("Edit1")), QString());
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(*editor, QStringLiteral("Edit1")));
    }

    void aCancelledFileDialogLeavesThePathAsItWas()
    {
        std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
        m_world->dialogs().answerYes();
        m_world->dialogs().answerFile(QStringLiteral("/tmp/erster.txt"));
        tick(*editor, QStringLiteral("CheckBox3"));
        QCOMPARE(shown(*editor, QStringLiteral("Memo5")), QStringLiteral("/tmp/erster.txt"));
        // An empty path is the fixture's cancelled file dialog; Memo5 keeps the first path instead
        // of being cleared.
        m_world->dialogs().answerFile(QString()); // cancelled
        press(*editor, QStringLiteral("SpeedButton2"));
        QCOMPARE(shown(*editor, QStringLiteral("Memo5")), QStringLiteral("/tmp/erster.txt"));
    }

    void thePriceIsKeptInHundredths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("shown");
        // The price is typed with a decimal comma and stored as an integer in hundredths: "19,90"
        // gives 1990, "0,5" gives 50 and shows "0,50", "1234" gives 123400, and an empty field
        // stores 0 and shows "0,00".
        QTest::newRow("cents") << "19,90" << 1990 << "19,90";
        QTest::newRow("one decimal") << "0,5" << 50 << "0,50";
        QTest::newRow("whole") << "1234" << 123400 << "1234,00";
        QTest::newRow("empty") << "" << 0 << "0,00";
    }
    void thePriceIsKeptInHundredths()
    {
        QFETCH(QString, typed);
        QFETCH(int, hundredths);
        QFETCH(QString, shown);
        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
            enter(*editor, QStringLiteral("Memo1"), QStringLiteral("Goethe"));
            enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Faust"));
            enter(*editor, QStringLiteral("Edit2"), typed);
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().lastMessage(), saved);
        }
        // Each data row starts from a fresh world, so the table holds only the work just saved,
        // and both the maximum key and the cast price read that one row.
        const int id = m_world->count(QStringLiteral("select max(LTIDNR) from LITERATUR"));
        QCOMPARE(m_world->count(QStringLiteral("select cast(PREIS as integer) from LITERATUR")), hundredths);

        TLiteraturForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("PREIS")), QStringList { shown });
        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(1, id);
            QCOMPARE(testsupport::shown(*editor, QStringLiteral("Edit2")), shown);
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("literatur.pdf"));
        // The printed overview must show the same text as the grid, followed by " €", on the line
        // of the first page that contains the title "Faust".
        QVERIFY(TPRN_LiterUebsFrm().saveAsPdf(overview.currentStatement(), pdf));
        const QString faust = pdfPages(pdf).value(0).split(QLatin1Char('\n')).filter(QStringLiteral("Faust")).value(0);
        QVERIFY2(faust.contains(shown + QStringLiteral(" €")), qPrintable(faust));
    }

    void priceAndIsbnTakeOnlyTheirCharacters_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        const QString price = QStringLiteral("Geben Sie bitte nur Zahlen oder ',' ein.");
        const QString isbn = QStringLiteral("Geben Sie bitte nur Zahlen oder '-' ein.");
        // Refused characters are dropped as they are typed and produce one message: "12,5x0" keeps
        // "12,50". Pressing Return then shows the same message a second time.
        QTest::newRow("price") << "Edit2" << "12,5x0" << "12,50" << price;
        // A hyphen is refused in the price, so a negative amount cannot be typed: "-3" keeps "3".
        QTest::newRow("price refuses a hyphen") << "Edit2" << "-3" << "3" << price;
        // The ISBN field is the reverse case: it takes a hyphen and refuses a comma, so "3-16,1"
        // keeps "3-161".
        QTest::newRow("ISBN") << "Edit3" << "3-16,1" << "3-161" << isbn;
    }
    void priceAndIsbnTakeOnlyTheirCharacters()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
        QWidget* field = find<QWidget>(*editor, control);
        field->setFocus();
        QTest::keyClicks(field, typed);
        QCOMPARE(testsupport::shown(*editor, control), kept);
        QCOMPARE(m_world->dialogs().messages(), QStringList { message });
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(m_world->dialogs().messages(), (QStringList { message, message }));
    }

    void aTypedExcerptIsStoredAndShownFromTheList()
    {
        const QString excerpt = QStringLiteral("S. 12: Der gestirnte Himmel über mir\nund das moralische Gesetz in mir.");
        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
            // No to the text question shows Memo4 for a typed excerpt in place of the file path
            // memo.
            m_world->dialogs().answerNo(); // not a text file
            tick(*editor, QStringLiteral("CheckBox3"));
            QVERIFY(visible(*editor, QStringLiteral("Memo4")));
            QVERIFY(!visible(*editor, QStringLiteral("Memo5")));
            enter(*editor, QStringLiteral("Memo1"), QStringLiteral("Kant"));
            enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Kritik der praktischen Vernunft"));
            enter(*editor, QStringLiteral("Memo4"), excerpt);
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().shown(), (QStringList { textQuestion, saveQuestion, saved, moreQuestion }));
        }
        // A second work without an excerpt gives the list an 'N' row to click.
        m_world->insert(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"),
                        { { "AUTOR", "Lessing" }, { "TITEL", "Nathan" } });
        // The count helper reads this single value, Kant's key, the same way it reads a count.
        const int kant = m_world->count(QStringLiteral("select LTIDNR from LITERATUR where AUTOR = 'Kant'"));
        const auto row = m_world->row(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), kant);
        QCOMPARE(row.value("AUSSCHNITT"), excerpt);
        // A typed excerpt sets both excerpt flags to 'J' while TEXTDATA stays 'N', since no file
        // was stored.
        QCOMPARE(row.value("NURAUSSCHNITT"), QStringLiteral("J"));
        QCOMPARE(row.value("AUSSCHNITTDATA"), QStringLiteral("J"));
        QCOMPARE(row.value("TEXTDATA"), QStringLiteral("N"));

        {
            std::unique_ptr<TLiterNeuForm> editor = openEditor(1, kant);
            QVERIFY(visible(*editor, QStringLiteral("Memo4")));
            QCOMPARE(shown(*editor, QStringLiteral("Memo4")), excerpt);
            QCOMPARE(shown(*editor, QStringLiteral("CheckBox3")), QStringLiteral("J"));
        }

        TLiteraturForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("AUTOR")), (QStringList { "Kant", "Lessing" }));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NURAUSSCHNITT")), (QStringList { "J", "N" }));
        const int column = gridColumnOf(*overview.grid(), QStringLiteral("NURAUSSCHNITT"));
        QString shownText;
        // The handler runs while the memo window is open and copies its text, which cannot be read
        // once the window has closed.
        m_world->modal()->then([&](QDialog& window) { shownText = static_cast<TMemoForm&>(window).text(); });
        clickGrid(*overview.grid(), 1, column);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
        QCOMPARE(shownText, excerpt);
        // A work without excerpt opens nothing.
        clickGrid(*overview.grid(), 2, column);
        // Clicking the Lessing row, whose flag is 'N', leaves the list of opened windows at the
        // single memo window.
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
    }

    void theSearchOffersOwnershipAsJOrN()
    {
        // Two of the three works are owned ('J'), so the filter visibly removes only Benjamin.
        const std::pair<const char*, const char*> works[] = { { "Arendt", "J" }, { "Benjamin", "N" }, { "Celan", "J" } };
        for (const auto& [author, own] : works)
            m_world->insert(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"),
                            { { "AUTOR", author }, { "EIGENBESITZ", own } });
        TLiteraturForm overview;
        QVERIFY(showActive(overview));
        QStringList offered;
        QStringList months;
        m_world->modal()->then([&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Literatur-Suche"));
            auto* list = find<QComboBox>(search, QStringLiteral("ComboBox2"));
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            auto* month = find<QComboBox>(search, QStringLiteral("ComboBox3"));
            for (int i = 0; i < month->count(); ++i)
                months << month->itemText(i);
            // The search window is modal, so choosing 'J' and pressing its button happen inside
            // the handler, before control returns to the test.
            QVERIFY(choose(search, QStringLiteral("ComboBox2"), QStringLiteral("J")));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        // The owner choice offers 'J', 'N' and an empty entry; the month list has 13 entries, the
        // first being "1".
        QCOMPARE(offered, (QStringList { "J", "N", "" }));
        QCOMPARE(months.size(), 13);
        QCOMPARE(months.first(), QStringLiteral("1"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("AUTOR")), (QStringList { "Arendt", "Celan" }));
    }

    void savingAsksAboutTheSameAuthorAndTitle_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("works");
        const QString noDate = QStringLiteral("Bitte geben Sie ein Datum ein.");
        // The duplicate check ignores case, so "KANT"/"kritik" matches the stored Kant/Kritik.
        // Another title gets the ordinary save question, and an empty date only brings the date
        // message and saves nothing, leaving one work.
        QTest::newRow("same work, other case") << "KANT" << "kritik" << true
                                               << QStringList { duplicateQuestion, saved, moreQuestion } << 2;
        QTest::newRow("same author, other title") << "Kant" << "Prolegomena" << true
                                                  << QStringList { saveQuestion, saved, moreQuestion } << 2;
        QTest::newRow("without date") << "Kant" << "Kritik" << false << QStringList { noDate } << 1;
    }
    void savingAsksAboutTheSameAuthorAndTitle()
    {
        QFETCH(QString, author);
        QFETCH(QString, title);
        QFETCH(bool, withDate);
        QFETCH(QStringList, said);
        QFETCH(int, works);
        m_world->insert(QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"), { { "AUTOR", "Kant" }, { "TITEL", "Kritik" } });
        std::unique_ptr<TLiterNeuForm> editor = openEditor(0);
        QCOMPARE(shown(*editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
        enter(*editor, QStringLiteral("Memo1"), author);
        enter(*editor, QStringLiteral("Edit1"), title);
        if (!withDate)
            enter(*editor, QStringLiteral("MaskEdit1"), QString());
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(*editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().shown(), said);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from LITERATUR")), works);
        // When a work was saved, exactly one row carries the fixed clock's date, so the editor
        // stored its default date.
        if (works == 2)
            QCOMPARE(m_world->count(QStringLiteral("select count(*) from LITERATUR where DATUM = '2026-03-14'")), 1);
    }

private:
    // The text the document window showed when the action opened it; "(none)" when the
    // action opened no window.
    QString documentShownBy(const std::function<void()>& action)
    {
        // The placeholder stays when the action opened no modal window, so the caller's comparison
        // with expected text fails.
        QString text = QStringLiteral("(none)");
        m_world->modal()->then([&](QDialog& window) {
            QCOMPARE(QString::fromLatin1(window.metaObject()->className()), QStringLiteral("TDocForm"));
            text = find<LargeTextView>(window, QStringLiteral("Memo1"))->text().trimmed();
        });
        // The handler is registered before the action, because the window opens and closes during
        // the action itself.
        action();
        return text;
    }

    // Created in init and reset in cleanup, so it is valid only while a test function runs.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestLiterature)
#include "test_literature.moc"

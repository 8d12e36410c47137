/*
 * Renders reports through ReportRenderer into PDF files in a temporary folder and reads their text
 * back with PdfText, checking which lines each page holds and in what order. Most tests build a
 * ReportModel from the nine-column doctor ListReport, pair it with a TableRowSource and pass both
 * to render(). render() also records the page count from layout, so tests can compare it with the
 * pages read back. The helpers keep only lines with visible text and match texts left to right
 * within a line, so the checks depend on line order and column order, not on exact spacing. init
 * fixes the Clock before each test so the footer matches printedAt, and cleanup returns it to the
 * system clock.
 */
#include "PdfText.h"

#include "widgets/Clock.h"
#include "widgets/report/FieldFormat.h"
#include "widgets/report/ListReport.h"
#include "widgets/report/ReportBands.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

// Footer text produced by the fixed Clock time set in init; if either changes, the other must
// change with it.
const QString printedAt = QStringLiteral("Druck-Datum/-Uhrzeit: 05.03.2024 14:07:09");

// Header texts follow doctorHeaders and field names follow doctorFields, in the same order; the
// third value is the column width, which later tests vary on purpose.
ListReport doctorList()
{
    ListReport list;
    list.title = QStringLiteral("Arzt-Übersicht");
    list.columns = {
        { QStringLiteral("Name"), QStringLiteral("NAME"), 35 },
        { QStringLiteral("Anrede"), QStringLiteral("ANREDE"), 20 },
        { QStringLiteral("Titel"), QStringLiteral("TITEL"), 20 },
        { QStringLiteral("Telefon"), QStringLiteral("TELEFON1"), 30 },
        { QStringLiteral("PLZ"), QStringLiteral("PLZ"), 15 },
        { QStringLiteral("Ort"), QStringLiteral("ORT"), 35 },
        { QStringLiteral("Straße"), QStringLiteral("STRASSE"), 45 },
        { QStringLiteral("Funktion:"), QStringLiteral("FUNKTION"), 30 },
        { QStringLiteral("Facharzt"), QStringLiteral("FACHARZT"), 45 },
    };
    return list;
}

// Field names in the order doctor() fills its values, so a TableRowSource built from both pairs
// each value with its field by position.
const QStringList doctorFields = { QStringLiteral("NAME"), QStringLiteral("ANREDE"), QStringLiteral("TITEL"),
                                   QStringLiteral("TELEFON1"), QStringLiteral("PLZ"), QStringLiteral("ORT"),
                                   QStringLiteral("STRASSE"), QStringLiteral("FUNKTION"), QStringLiteral("FACHARZT") };

// Only the name varies, so inOrder(line, doctor(name)) checks a whole printed row in column order.
QStringList doctor(const QString& name)
{
    return { name, QStringLiteral("Herr"), QStringLiteral("Dr."), QStringLiteral("0711-123"), QStringLiteral("70173"),
             QStringLiteral("Stuttgart"), QStringLiteral("Königstraße 1"), QStringLiteral("Chefarzt"),
             QStringLiteral("Innere Medizin") };
}

// Names are zero-padded to three digits, e.g. i = 7 gives "Zeile 007", so they match the regex
// "Zeile \d{3}" and texts such as "Zeile 040" in later tests.
TableRowSource numberedDoctors(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows << doctor(QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0')));
    return TableRowSource(doctorFields, rows);
}

QStringList lines(const QString& page)
{
    // Drops empty and whitespace-only lines, so page[0] is the first line with visible text and
    // every index in the tests counts only such lines.
    return page.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("\\S")));
}

// Returns the first line that contains the text, or -1; the "+ 1" comparisons in the tests rely on
// the first hit.
int lineIndex(const QStringList& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// True when every text occurs in the line, each to the right of the one before.
bool inOrder(const QString& line, const QStringList& texts)
{
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = line.indexOf(text, from);
        if (at < 0)
            return false;
        // The next search starts after the whole match, so one text cannot be found inside the one
        // before; e.g. "Seite:" then "1" in "Seite:1" finds "1" only after the colon.
        from = at + text.size();
    }
    return true;
}

const QStringList doctorHeaders = { QStringLiteral("Name"), QStringLiteral("Anrede"), QStringLiteral("Titel"),
                                    QStringLiteral("Telefon"), QStringLiteral("PLZ"), QStringLiteral("Ort"),
                                    QStringLiteral("Straße"), QStringLiteral("Funktion:"), QStringLiteral("Facharzt") };

// Header row check: all nine column titles on one line in column order.
bool isHeaderLine(const QString& line)
{
    return inOrder(line, doctorHeaders);
}

} // namespace

// The band renderer, read back from the PDF files it writes.
class TestReportPdf : public QObject {
    Q_OBJECT

private:
    // Holds every PDF written by the tests for the lifetime of the test object; m_files numbers
    // them so each render writes a new file, the first being report1.pdf.
    QTemporaryDir m_dir;
    int m_files = 0;
    // Page count from layout() in the most recent render() call.
    int m_pageCount = 0;

    // Lays out first to record the page count, then writes the PDF and checks that saving left the
    // count unchanged. Either failure returns a PdfText marked not ok with a message and no pages,
    // so tests report it through QVERIFY2; otherwise the parsed text of the written file is
    // returned.
    PdfText render(const ReportModel& model, RowSource& rows)
    {
        ReportRenderer renderer(model, rows);
        renderer.layout();
        m_pageCount = renderer.pageCount();
        const QString path = m_dir.filePath(QStringLiteral("report%1.pdf").arg(++m_files));
        if (!renderer.saveAsPdf(path))
            return { false, QStringLiteral("the PDF file was not written"), {} };
        if (renderer.pageCount() != m_pageCount)
            return { false, QStringLiteral("layout and PDF differ in their page count"), {} };
        return PdfText::read(path);
    }

private slots:
    void init()
    {
        // printedAt expects this time; without it footers would carry the real time and every
        // footer check would fail.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }
    void cleanup()
    {
        // Restores the system clock so nothing run after the test is left on the fixed time.
        Clock::useSystem();
    }

    void listShowsTitleHeadersRowsInTheirOrderAndFooter_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("pageText");
        // The prefix must be printed exactly as given, directly before the page number, both with
        // and without a space.
        QTest::newRow("Seite:") << QStringLiteral("Seite:") << QStringLiteral("Seite:1");
        QTest::newRow("Seite: ") << QStringLiteral("Seite: ") << QStringLiteral("Seite: 1");
    }
    void listShowsTitleHeadersRowsInTheirOrderAndFooter()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, pageText);
        ListReport list = doctorList();
        list.pagePrefix = prefix;
        TableRowSource rows(doctorFields, { doctor(QStringLiteral("Zander")), doctor(QStringLiteral("Albers")),
                                            doctor(QStringLiteral("Meier")) });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        QCOMPARE(m_pageCount, 1);

        const QStringList page = lines(pdf.pages[0]);
        QVERIFY(page[0].contains(QStringLiteral("Arzt-Übersicht")));
        QVERIFY2(isHeaderLine(page[1]), qPrintable(page[1]));
        QVERIFY(inOrder(page[2], doctor(QStringLiteral("Zander"))));
        QVERIFY(inOrder(page[3], doctor(QStringLiteral("Albers"))));
        QVERIFY(inOrder(page[4], doctor(QStringLiteral("Meier"))));
        // Title, header row, three rows and footer: six lines and nothing else.
        QCOMPARE(page.size(), 6);
        QVERIFY2(inOrder(page[5], { printedAt, pageText }), qPrintable(page[5]));
        // Rules out a longer page number that merely starts with the expected one, such as
        // "Seite:10".
        QVERIFY(!page[5].contains(pageText + QLatin1Char('0')));
    }

    void emptySourceGivesOnePageWithTitleHeadersAndFooter()
    {
        // A default TableRowSource has no rows; the report still gives one page with just title,
        // header row and footer, i.e. three lines.
        TableRowSource rows;
        const PdfText pdf = render(doctorList().build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        QCOMPARE(m_pageCount, 1);
        const QStringList page = lines(pdf.pages[0]);
        QCOMPARE(page.size(), 3);
        QVERIFY(page[0].contains(QStringLiteral("Arzt-Übersicht")));
        QVERIFY(isHeaderLine(page[1]));
        QVERIFY(inOrder(page[2], { printedAt, QStringLiteral("Seite:1") }));
    }

    void rowsRunOverPagesEachWithHeaderAndFooter_data()
    {
        QTest::addColumn<FooterPages>("footerPages");
        QTest::newRow("footer on every page") << FooterPages::EveryPage;
        QTest::newRow("footer on the last page") << FooterPages::LastPageOnly;
    }
    void rowsRunOverPagesEachWithHeaderAndFooter()
    {
        QFETCH(FooterPages, footerPages);
        ReportModel model = doctorList().build();
        model.footerPages = footerPages;
        // Seventy rows take three pages with this layout, which the loop below relies on.
        TableRowSource rows = numberedDoctors(70);
        const PdfText pdf = render(model, rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 3);
        QCOMPARE(m_pageCount, 3);

        QStringList printed;
        const QRegularExpression rowName(QStringLiteral("Zeile \\d{3}"));
        for (int i = 0; i < 3; ++i) {
            const QStringList page = lines(pdf.pages[i]);
            QCOMPARE(page[0].contains(QStringLiteral("Arzt-Übersicht")), i == 0);
            QVERIFY2(isHeaderLine(page[i == 0 ? 1 : 0]), qPrintable(QStringLiteral("page %1").arg(i + 1)));
            // With LastPageOnly only index 2, the last page, has a footer; counting "Druck-Datum"
            // over the whole page also catches a footer printed somewhere other than the last
            // line.
            const bool footerExpected = footerPages == FooterPages::EveryPage || i == 2;
            const QString footer = QStringLiteral("Seite:%1").arg(i + 1);
            QCOMPARE(inOrder(page.last(), { printedAt, footer }), footerExpected);
            QCOMPARE(pdf.pages[i].count(QStringLiteral("Druck-Datum")), footerExpected ? 1 : 0);
            // Collects every row name on every page; comparing with the full list below shows no
            // row lost, repeated or reordered at a page break.
            for (const QString& line : page) {
                const QRegularExpressionMatch match = rowName.match(line);
                if (match.hasMatch()) {
                    QVERIFY(inOrder(line, doctor(match.captured())));
                    printed << match.captured();
                }
            }
        }
        QStringList expected;
        for (int i = 1; i <= 70; ++i)
            expected << QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0'));
        QCOMPARE(printed, expected);
    }

    void umlautsReachThePdf()
    {
        ListReport list;
        // Umlauts and ß in title, headers and values must come back unchanged from the PDF text.
        list.title = QStringLiteral("Größen-Übersicht");
        list.columns = { { QStringLiteral("Straße"), QStringLiteral("STRASSE"), 60 },
                         { QStringLiteral("Körperbereich:"), QStringLiteral("KBEREICH"), 60 } };
        TableRowSource rows({ QStringLiteral("STRASSE"), QStringLiteral("KBEREICH") },
                            { { QStringLiteral("Weißdornweg"), QStringLiteral("Ärmel, Öhr, Übel, Füße") } });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        QVERIFY(page.value(0).contains(QStringLiteral("Größen-Übersicht")));
        QVERIFY(inOrder(page.value(1), { QStringLiteral("Straße"), QStringLiteral("Körperbereich:") }));
        QVERIFY(inOrder(page.value(2), { QStringLiteral("Weißdornweg"), QStringLiteral("Ärmel, Öhr, Übel, Füße") }));
    }

    void fieldsAreFormattedAndJoined()
    {
        ListReport list;
        list.title = QStringLiteral("Kosten");
        list.columns = { { QStringLiteral("Patient"), QStringLiteral("NAME VORNAME"), 50 },
                         { QStringLiteral("Betrag"), QStringLiteral("BETRAG"), 30, Qt::AlignRight, Format::Decimal2 },
                         { QStringLiteral("Datum"), QStringLiteral("DATUM"), 30, Qt::AlignLeft, Format::Date } };
        // Keys are given in mixed case ("name", "Vorname", "betrag") while the columns name them
        // in upper case, so the lookup ignores case, and "NAME VORNAME" joins two fields with a
        // space. The second row has no VORNAME or DATUM and is checked only for "Schulz" and
        // "7,00". Decimal2 turns 1234.5 into "1234,50" and Date turns the ISO date into
        // dd.MM.yyyy.
        TableRowSource rows(QList<QHash<QString, QString>> {
            { { QStringLiteral("name"), QStringLiteral("Meier") }, { QStringLiteral("Vorname"), QStringLiteral("Hans") },
              { QStringLiteral("betrag"), QStringLiteral("1234.5") }, { QStringLiteral("DATUM"), QStringLiteral("2024-01-05") } },
            { { QStringLiteral("NAME"), QStringLiteral("Schulz") }, { QStringLiteral("BETRAG"), QStringLiteral("7") } } });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        QVERIFY2(inOrder(page.value(2), { QStringLiteral("Meier Hans"), QStringLiteral("1234,50"),
                                          QStringLiteral("05.01.2024") }),
                 qPrintable(page.value(2)));
        QVERIFY2(inOrder(page.value(3), { QStringLiteral("Schulz"), QStringLiteral("7,00") }), qPrintable(page.value(3)));
    }

    void longTextIsCutAtItsColumn()
    {
        ListReport list;
        list.title = QStringLiteral("Liste");
        list.columns = { { QStringLiteral("Lang"), QStringLiteral("LANG"), 30 },
                         { QStringLiteral("Nachbar"), QStringLiteral("NACHBAR"), 30 } };
        TableRowSource rows({ QStringLiteral("LANG"), QStringLiteral("NACHBAR") },
                            { { QString(200, QLatin1Char('W')), QStringLiteral("rechts") } });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QString line = lines(pdf.pages.value(0)).value(2);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\s*W+…\\s+rechts\\s*$")).match(line).hasMatch(), qPrintable(line));
        QVERIFY(line.count(QLatin1Char('W')) < 30);
    }

    // A column title is never cut: one too long for its column is set smaller, in full.
    void headersTooWideForTheirColumnAreShownWhole()
    {
        ListReport list;
        list.title = QStringLiteral("Liste");
        // Header texts longer than their column widths; the header row must show all four whole
        // and in order, with no ellipsis, and the data row beneath must keep its order.
        list.columns = { { QStringLiteral("Geburtsdatum:"), QStringLiteral("GEBDATUM"), 22 },
                         { QStringLiteral("Namenszusatz"), QStringLiteral("ZUSATZ"), 20 },
                         { QStringLiteral("Name des Ansprechpartners:"), QStringLiteral("NAME"), 40 },
                         { QStringLiteral("PLZ"), QStringLiteral("PLZ"), 15 } };
        TableRowSource rows({ QStringLiteral("GEBDATUM"), QStringLiteral("ZUSATZ"), QStringLiteral("NAME"),
                              QStringLiteral("PLZ") },
                            { { QStringLiteral("01.02.1990"), QStringLiteral("von"), QStringLiteral("Berg"),
                                QStringLiteral("80331") } });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        const QString header = page.value(1);
        QVERIFY2(!header.contains(QStringLiteral("…")), qPrintable(header));
        QVERIFY2(inOrder(header, { QStringLiteral("Geburtsdatum:"), QStringLiteral("Namenszusatz"),
                                   QStringLiteral("Name des Ansprechpartners:"), QStringLiteral("PLZ") }),
                 qPrintable(header));
        QVERIFY2(inOrder(page.value(2), { QStringLiteral("01.02.1990"), QStringLiteral("von"), QStringLiteral("Berg"),
                                          QStringLiteral("80331") }),
                 qPrintable(page.value(2)));
    }

    void columnsWiderThanThePageAreNarrowedToFit()
    {
        ListReport list;
        list.title = QStringLiteral("Breit");
        QStringList fields;
        QStringList headers;
        QStringList values;
        // Ten columns of width 60 each; the test only requires every header and every value to
        // appear in order on its line, so no column is pushed off the page or dropped.
        for (int i = 1; i <= 10; ++i) {
            fields << QStringLiteral("F%1").arg(i);
            headers << QStringLiteral("K%1").arg(i);
            values << QStringLiteral("v%1").arg(i);
            list.columns.push_back({ headers.last(), fields.last(), 60 });
        }
        TableRowSource rows(fields, { values });
        const PdfText pdf = render(list.build(), rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        QVERIFY2(inOrder(page.value(1), headers), qPrintable(page.value(1)));
        QVERIFY2(inOrder(page.value(2), values), qPrintable(page.value(2)));
    }

    void summaryFollowsTheLastRow()
    {
        ReportModel model = doctorList().build();
        // A summary band with a single label; with forty rows the list runs to two pages, and the
        // summary must appear only on the second.
        model.summary = Band { 8, false, { Label { QRectF(0, 1, 100, 6), QStringLiteral("Summe: 40 Ärzte"), {} } } };
        TableRowSource rows = numberedDoctors(40);
        const PdfText pdf = render(model, rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 2);
        QVERIFY(!pdf.pages[0].contains(QStringLiteral("Summe:")));
        const QStringList last = lines(pdf.pages[1]);
        const int summary = lineIndex(last, QStringLiteral("Summe: 40 Ärzte"));
        // The summary directly follows the last row, and size - 2 leaves only the footer line
        // after it.
        QCOMPARE(summary, lineIndex(last, QStringLiteral("Zeile 040")) + 1);
        QCOMPARE(summary, int(last.size()) - 2);
    }

    void fieldsOutsideTheDetailShowTheFirstAndTheLastRow_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // With rows, the title field shows the first row's NAME and the summary field the last
        // row's; with no rows both fields print nothing and only the labels remain.
        QTest::newRow("rows") << 3 << "für Patient: Zeile 001" << "zuletzt: Zeile 003";
        QTest::newRow("no row") << 0 << "für Patient:" << "zuletzt:";
    }
    void fieldsOutsideTheDetailShowTheFirstAndTheLastRow()
    {
        QFETCH(int, rowCount);
        QFETCH(QString, first);
        QFETCH(QString, last);
        ReportModel model = doctorList().build();
        // Dereferences model.title, so the built list report must have a title band; the label and
        // field are added below the title text.
        model.title->elements.push_back(Label { QRectF(0, 14, 30, 6), QStringLiteral("für Patient:"), {} });
        model.title->elements.push_back(Field { QRectF(30, 14, 60, 6), { QStringLiteral("NAME") }, Format::Text, {} });
        model.summary = Band { 8, false, { Label { QRectF(0, 1, 30, 6), QStringLiteral("zuletzt:"), {} },
                                           Field { QRectF(30, 1, 60, 6), { QStringLiteral("name") }, Format::Text, {} } } };
        TableRowSource rows = numberedDoctors(rowCount);
        const PdfText pdf = render(model, rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        // simplified() collapses the gap between label and field into the single space of the
        // expected text.
        QCOMPARE(page.value(1).simplified(), first);
        QCOMPARE(page.value(page.size() - 2).simplified(), last);
    }

    void stretchingBandHoldsItsWrappedText()
    {
        TextStyle wrapped;
        wrapped.wordWrap = true;
        wrapped.alignment = Qt::AlignLeft | Qt::AlignTop;
        ReportModel model;
        // A model with only a detail band holding one word-wrapped field; forty words wrap over
        // several lines, and the next row must begin on the line right after the last of them, so
        // the band grows to hold its text.
        model.detail = Band { 6, true, { Field { QRectF(0, 0, 60, 6), { QStringLiteral("TEXT") }, Format::Text, wrapped } } };
        QStringList words;
        for (int i = 1; i <= 40; ++i)
            words << QStringLiteral("Wort%1").arg(i);
        TableRowSource rows({ QStringLiteral("TEXT") },
                            { { words.join(QLatin1Char(' ')) }, { QStringLiteral("Folgezeile") } });
        const PdfText pdf = render(model, rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const QStringList page = lines(pdf.pages.value(0));
        const int last = lineIndex(page, QStringLiteral("Wort40"));
        // At least four lines, 0 to 3, are needed for the forty words.
        QVERIFY2(last >= 3, qPrintable(pdf.pages.value(0)));
        QCOMPARE(lineIndex(page, QStringLiteral("Folgezeile")), last + 1);
        // The page text joined back together starts with all forty words in order, so none were
        // cut off by the band height.
        QVERIFY(page.join(QLatin1Char(' ')).simplified().startsWith(words.join(QLatin1Char(' '))));
    }

    // A remark longer than a page goes on across the break, each line printed once and whole.
    void flowingTextGoesOnAcrossPageBreaksLineByLine_data()
    {
        // The long remark comes once as plain lines separated by newlines and once as HTML
        // paragraphs with bold numbers; both forms must flow across pages the same way.
        QTest::addColumn<QString>("remark");
        QStringList plain;
        QStringList html;
        for (int i = 1; i <= 120; ++i) {
            plain << QStringLiteral("Bemerkungszeile %1").arg(i, 3, 10, QLatin1Char('0'));
            html << QStringLiteral("<p>Bemerkungszeile <b>%1</b></p>").arg(i, 3, 10, QLatin1Char('0'));
        }
        QTest::newRow("plain text") << plain.join(QLatin1Char('\n'));
        QTest::newRow("html document") << QStringLiteral("<html><body>") + html.join(QString()) + QStringLiteral("</body></html>");
    }
    void flowingTextGoesOnAcrossPageBreaksLineByLine()
    {
        QFETCH(QString, remark);
        TextStyle top;
        top.alignment = Qt::AlignLeft | Qt::AlignTop;
        Field flowing { QRectF(30, 6, 150, 5), { QStringLiteral("TEXT") }, Format::Text, top };
        // With flows set, this field's text continues on the following pages instead of stopping
        // at its five-unit height.
        flowing.flows = true;
        ReportModel model;
        model.detail = Band { 12, false,
                              { Field { QRectF(0, 0, 100, 5), { QStringLiteral("KOPF") }, Format::Text, top },
                                Label { QRectF(0, 6, 28, 5), QStringLiteral("Bemerkungen:"), top }, flowing } };
        // Every page's last line must hold "Seite: ", so the flowing text never covers or pushes
        // out the footer.
        model.pageFooter = dateAndPageFooter(190, QStringLiteral("Seite: "));
        TableRowSource rows({ QStringLiteral("KOPF"), QStringLiteral("TEXT") },
                            { { QStringLiteral("Erstes Ereignis"), QStringLiteral("kurz") },
                              { QStringLiteral("Zweites Ereignis"), remark },
                              { QStringLiteral("Drittes Ereignis"), QStringLiteral("danach") } });
        const PdfText pdf = render(model, rows);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QVERIFY2(pdf.pages.size() >= 2, qPrintable(QString::number(pdf.pages.size())));

        QStringList printed;
        for (const QString& page : pdf.pages) {
            const QStringList pageLines = lines(page);
            QVERIFY2(pageLines.last().contains(QStringLiteral("Seite: ")), qPrintable(page));
            // section(' ', -2) keeps the last two words, "Bemerkungszeile" and its number,
            // dropping anything before them on the line; the comparison below then shows each line
            // printed once and in order.
            for (const QString& line : pageLines)
                if (line.contains(QStringLiteral("Bemerkungszeile")))
                    printed << line.simplified().section(QLatin1Char(' '), -2);
        }
        QStringList expected;
        for (int i = 1; i <= 120; ++i)
            expected << QStringLiteral("Bemerkungszeile %1").arg(i, 3, 10, QLatin1Char('0'));
        QCOMPARE(printed, expected);
        // The third row follows the remark and so sits on the last page, while the second row
        // begins on the first.
        QVERIFY(lines(pdf.pages.last()).join(QLatin1Char(' ')).contains(QStringLiteral("Drittes Ereignis")));
        QVERIFY(lines(pdf.pages.first()).join(QLatin1Char(' ')).contains(QStringLiteral("Zweites Ereignis")));
    }

    void pictureIsPrintedOnlyWhenGiven_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("none") << false;
    }
    void pictureIsPrintedOnlyWhenGiven()
    {
        QFETCH(bool, withPicture);
        ListReport list = doctorList();
        if (withPicture) {
            // A solid-filled 120x60 image; imageCount must find exactly one image in the PDF with
            // a picture and none without.
            list.picture = QImage(120, 60, QImage::Format_RGB32);
            list.picture.fill(Qt::darkCyan);
        }
        TableRowSource rows = numberedDoctors(40);
        // Uses the renderer directly and calls saveAsPdf without layout(); both data rows write
        // the same file name.
        ReportRenderer renderer(list.build(), rows);
        const QString path = m_dir.filePath(QStringLiteral("picture.pdf"));
        QVERIFY(renderer.saveAsPdf(path));
        QCOMPARE(PdfText::imageCount(path), withPicture ? 1 : 0);
    }

    void formatValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("expected");
        // Decimal2 accepts a point or a comma, pads to two decimals without digit grouping and
        // leaves non-numbers and empty text as they are. Hundredths reads the value as hundredths,
        // e.g. "1990.00" gives 19,90 and "5" gives 0,05. Date accepts German, timestamp or ISO
        // input, prints dd.MM.yyyy and leaves text it cannot read unchanged. Text keeps its
        // spaces.
        QTest::newRow("hundredths") << "12.50" << Format::Decimal2 << "12,50";
        QTest::newRow("comma") << "3,5" << Format::Decimal2 << "3,50";
        QTest::newRow("whole") << "-7" << Format::Decimal2 << "-7,00";
        QTest::newRow("no grouping") << "1234567.891" << Format::Decimal2 << "1234567,89";
        QTest::newRow("not a number") << "k.A." << Format::Decimal2 << "k.A.";
        QTest::newRow("empty amount") << "" << Format::Decimal2 << "";
        QTest::newRow("stored hundredths") << "1990.00" << Format::Hundredths << "19,90";
        QTest::newRow("hundredths below one") << "5" << Format::Hundredths << "0,05";
        QTest::newRow("German date") << "05.01.2024" << Format::Date << "05.01.2024";
        QTest::newRow("timestamp") << "05.01.2024 10:11:12" << Format::Date << "05.01.2024";
        QTest::newRow("ISO date") << "2024-01-05" << Format::Date << "05.01.2024";
        QTest::newRow("not a date") << "  .  .    " << Format::Date << "  .  .    ";
        QTest::newRow("text stays") << " Text 1.5 " << Format::Text << " Text 1.5 ";
    }
    void formatValue()
    {
        QFETCH(QString, text);
        QFETCH(Format, format);
        QFETCH(QString, expected);
        QCOMPARE(report::formatValue(text, format), expected);
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"

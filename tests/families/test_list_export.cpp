/*
 * Tests the "Exportieren" action of the doctor and title list windows on a DoctorWorld database.
 * CSV output is read back with parseCsv and matched against the grid, cell escaping is checked
 * directly through csvField, PDF text is checked through pdfPages, and a failed write is checked
 * through the reported message. init inserts four doctors, three in Köln and one of them marked
 * deleted, with a semicolon, quotes and a line break in values to force quoting. Each export
 * queues its file name in the scripted dialogs before ExportButton is pressed.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "records/arzt/ArztWindows.h"
#include "records/lookups/LookupWindows.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/ListExport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A CSV reader as spreadsheet programs read the files: fields split at semicolons, a quoted
// field may hold semicolons, doubled quotes and line breaks.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes a doubled quote adds one quote character and skips the second, and a
        // single quote ends quoting; semicolons and line breaks are kept as text.
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A last record without a closing CR LF is still kept, while text ending in CR LF adds no
    // empty record.
    if (!field.isEmpty() || !record.isEmpty())
        records << (record << field);
    return records;
}

} // namespace

// "Exportieren…" of the list windows: the rows and columns as shown, after a search, into a
// CSV file a spreadsheet program reads back intact, or into a PDF print list.
class TestListExport : public QObject {
    Q_OBJECT

private slots:
    // A fresh world for every test function; the deleted Köln doctor must appear neither in the
    // searched list nor in the print list.
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        doctor("Müller; Söhne", "Köln", "Domstraße 1\nHinterhaus", "Dr. \"Doc\"");
        doctor("Öztürk", "Köln", "Ring 5", "");
        doctor("Bauer", "Berlin", "Unter den Linden 1", "");
        m_world->insertDoctor({ { "NAME", "Gelöscht" }, { "ORT", "Köln" }, { "GELOESCHT", "J" } });
    }
    void cleanup() { m_world.reset(); }

    // The search for lowercase "köln" finds two of the three Köln rows, because the deleted one is
    // left out.
    void searchedListRoundTripsThroughCsv()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(m_world->modal(), overview, [](QDialog& search) {
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("köln"));
            press(search, QStringLiteral("Button1"));
        });
        const QStringList shownNames = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        QCOMPARE(shownNames.size(), 2);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ärzte"));
        m_world->dialogs().answerFile(path);
        // The file name is given without an ending, and the message reports it with ".csv" added
        // and the row count.
        press(overview, QStringLiteral("ExportButton"));
        QCOMPARE(m_world->dialogs().lastMessage(),
                 QStringLiteral("Die Liste wurde exportiert (2 Zeilen):\n%1.csv").arg(QDir::toNativeSeparators(path)));

        QFile file(path + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A fixed three-byte prefix must lead the file and is skipped before decoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> records = parseCsv(QString::fromUtf8(bytes.mid(3)));
        // One header record plus the two shown rows; the line break inside the quoted street must
        // not split a record.
        QCOMPARE(records.size(), 3);
        const QStringList header = records.first();
        QVERIFY(!header.contains(QStringLiteral("AIDNR"))); // the hidden key is not shown, so not exported
        const int name = header.indexOf(QStringLiteral("Name"));
        const int street = header.indexOf(QStringLiteral("Straße"));
        const int title = header.indexOf(QStringLiteral("Titel"));
        QVERIFY(name >= 0 && street >= 0 && title >= 0);
        // The header has one column fewer than the grid, the hidden key.
        QCOMPARE(header.size(), overview.grid()->columnCount() - 1);
        QStringList exportedNames;
        for (const QStringList& record : records.mid(1)) {
            QCOMPARE(record.size(), header.size());
            exportedNames << record.at(name);
        }
        QCOMPARE(exportedNames, shownNames);
        const QStringList mueller = records.at(1 + shownNames.indexOf(QStringLiteral("Müller; Söhne")));
        QCOMPARE(mueller.at(street), QStringLiteral("Domstraße 1\nHinterhaus"));
        QCOMPARE(mueller.at(title), QStringLiteral("Dr. \"Doc\""));
    }

    // A cell a spreadsheet would evaluate is made text; numbers and ordinary text stay as they are.
    void cellsASpreadsheetWouldEvaluateBecomeText_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("field");
        // A leading =, +, @, - or tab gets an apostrophe in front, while signed numbers such as
        // "-5,00" stay as they are. Text holding a semicolon or quotes is also quoted, with inner
        // quotes doubled.
        QTest::newRow("command") << "=cmd|' /C calc'!A0" << "'=cmd|' /C calc'!A0";
        QTest::newRow("sum of signs") << "+1+1" << "'+1+1";
        QTest::newRow("at function") << "@SUM(A1:A2)" << "'@SUM(A1:A2)";
        QTest::newRow("link, quoted") << "=HYPERLINK(\"http://x\")" << "\"'=HYPERLINK(\"\"http://x\"\")\"";
        QTest::newRow("minus text") << "-Abzug" << "'-Abzug";
        QTest::newRow("leading tab") << "\t=1" << "'\t=1";
        QTest::newRow("negative amount") << "-5,00" << "-5,00";
        QTest::newRow("signed thousands") << "+1.234,50" << "+1.234,50";
        QTest::newRow("ordinary text") << "Müller; Söhne" << "\"Müller; Söhne\"";
        QTest::newRow("equals inside") << "a=b" << "a=b";
    }
    void cellsASpreadsheetWouldEvaluateBecomeText()
    {
        QFETCH(QString, cell);
        QFETCH(QString, field);
        QCOMPARE(csvField(cell), field);
    }

    // A name ending in ".pdf" gives a print list whose extracted text must hold names, a street
    // and a column title, and never the deleted doctor.
    void listExportsAsPrintListPdf()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ärzte.pdf"));
        m_world->dialogs().answerFile(path);
        press(overview, QStringLiteral("ExportButton"));
        // Without an export folder in the settings the dialog starts at home, never in the
        // folder the program was started from.
        QCOMPARE(m_world->dialogs().saveStarts(), QStringList { QDir::homePath() });
        QCOMPARE(m_world->dialogs().lastMessage(),
                 QStringLiteral("Die Liste wurde exportiert:\n%1").arg(QDir::toNativeSeparators(path)));
        const QString text = pdfPages(path).join(QLatin1Char('\n'));
        for (const char* expected : { "Öztürk", "Bauer", "Domstraße 1", "Name" })
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Gelöscht")));
    }

    // Nothing is written where the file cannot be made, and the user is told.
    void unwritableFileIsReportedAndNothingIsLeft()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fehlt/liste.csv"));
        m_world->dialogs().answerFile(path);
        press(overview, QStringLiteral("ExportButton"));
        QVERIFY2(m_world->dialogs().lastMessage().startsWith(QStringLiteral("Die Liste konnte nicht exportiert werden:")),
                 qPrintable(m_world->dialogs().lastMessage()));
        QVERIFY(!QFile::exists(path));
    }

    // The title lookup window exports the same way. The inserted title with a semicolon must come
    // back as one field, next to the header and any other titles.
    void lookupListsExportToo()
    {
        m_world->execute(QStringLiteral("insert into TITEL (TITEL) values ('Prof. Dr.; med.')"));
        TTitelForm window;
        QVERIFY(showActive(window));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("titel.csv"));
        m_world->dialogs().answerFile(path);
        press(window, QStringLiteral("ExportButton"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The three leading bytes are skipped here without being checked.
        const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll().mid(3)));
        QVERIFY(records.size() >= 2);
        bool found = false;
        for (const QStringList& record : records)
            found = found || record.contains(QStringLiteral("Prof. Dr.; med."));
        QVERIFY(found);
    }

private:
    // Inserts a doctor that is not deleted, converting every UTF-8 argument to QString.
    void doctor(const char* name, const char* ort, const char* strasse, const char* titel)
    {
        m_world->insertDoctor({ { "NAME", QString::fromUtf8(name) }, { "ORT", QString::fromUtf8(ort) },
                                { "STRASSE", QString::fromUtf8(strasse) }, { "TITEL", QString::fromUtf8(titel) },
                                { "GELOESCHT", "N" } });
    }

    // Recreated in every init and released in cleanup.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestListExport)
#include "test_list_export.moc"

/*
 * Checks that the printed doctor overview from TPRN_ArztUebsForm holds exactly the rows the
 * TArztForm list shows, in the same order. Each page has the title, the column headers and a
 * footer with the print time and page number. init fixes Clock to one moment and seeds five
 * doctors, three of them in München; cleanup drops the database and returns Clock to system time.
 * The PDF text from pdfPages is searched with a moving offset, so each test checks order as well
 * as presence. One test covers the print preview dialog that SpeedButton2 opens.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {


// Column headers in the order they appear on the page, the Funktion header with its colon.
const QStringList headers { "Name", "Anrede", "Titel", "Telefon", "PLZ", "Ort", "Straße", "Funktion:", "Facharzt" };

} // namespace

// "Arzt-Übersicht": the printed doctor list prints what the list shows.
class TestDoctorPrintList : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fixed clock makes the footer predictable: "14.03.2026 09:30:05".
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        // Fills every printed column, with TELEFON1 feeding the Telefon header.
        const auto add = [&](const char* name, const char* anrede, const char* titel, const char* telefon,
                             const char* plz, const char* ort, const char* strasse, const char* funktion,
                             const char* facharzt) {
            m_world->insertDoctor({ { QStringLiteral("NAME"), name }, { QStringLiteral("ANREDE"), anrede },
                                    { QStringLiteral("TITEL"), titel }, { QStringLiteral("TELEFON1"), telefon },
                                    { QStringLiteral("PLZ"), plz }, { QStringLiteral("ORT"), ort },
                                    { QStringLiteral("STRASSE"), strasse }, { QStringLiteral("FUNKTION"), funktion },
                                    { QStringLiteral("FACHARZT"), facharzt } });
        };
        add("Meier", "Herr", "Dr. med.", "089/1234", "80331", "München", "Lindwurmstraße 3", "Hausarzt",
            "Innere Medizin");
        add("Schmeing", "Frau", "Prof. Dr.", "0251/77", "48143", "Münster", "Domplatz 1", "Chefarzt", "Chirurgie");
        add("Bauer", "Herr", "Dr.", "030/1234", "10115", "Berlin", "Invalidenstraße 9", "Facharzt",
            "Allgemeinmedizin");
        // The apostrophe and the dashed phone number must come through in the printed text.
        add("O'Brien", "Frau", "Dr. med.", "089-12-34", "80469", "München", "Müllerstraße 40", "Oberarzt",
            "Urologie");
        add("Wegner", "Herr", "Dr.", "089/1243", "80335", "München", "Karlsplatz 1", "Hausarzt",
            "Augenheilkunde");
    }
    void cleanup()
    {
        m_world.reset();
        Clock::useSystem();
    }

    // Searching "münchen" in lower case finds the three München doctors. Sorted by street they
    // come out as Karlsplatz 1 Wegner, Lindwurmstraße 3 Meier, Müllerstraße 40 O'Brien.
    void afterASearchThePdfHoldsTheFoundRowsInTheirOrder()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(m_world->modal(), overview, [](QDialog& search) {
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("münchen"));
            press(search, QStringLiteral("RadioButton3")); // by street
            press(search, QStringLiteral("Button1"));
        });
        const QStringList shownNames = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        QCOMPARE(shownNames, (QStringList { "Wegner", "Meier", "O'Brien" }));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aerzte.pdf"));
        // Prints from the list's currentStatement, so the PDF follows the search result and its
        // order.
        QVERIFY(TPRN_ArztUebsForm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();

        QVERIFY(page.contains(QStringLiteral("Arzt-Übersicht")));
        // Headers are searched from the title onward, and each one must follow the one before.
        qsizetype at = page.indexOf(QStringLiteral("Arzt-Übersicht"));
        for (const QString& header : headers) {
            at = page.indexOf(header, at);
            QVERIFY2(at > 0, qPrintable(header));
        }
        for (const QString& name : shownNames) {
            // Each name must come after the headers and after the previous name.
            const qsizetype found = page.indexOf(name, at);
            QVERIFY2(found > at, qPrintable(name));
            at = found;
        }
        // Rows outside the search, and their towns, must not reach the print.
        for (const char* absent : { "Schmeing", "Bauer", "Münster", "Berlin" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
        // Takes the first text line containing "Wegner", so every field of that row must be on the
        // same printed line.
        const QString wegner = page.split(QLatin1Char('\n')).filter(QStringLiteral("Wegner")).value(0);
        for (const char* value : { "Herr", "Dr.", "089/1243", "80335", "München", "Karlsplatz 1", "Hausarzt",
                                   "Augenheilkunde" })
            QVERIFY2(wegner.contains(QString::fromUtf8(value)), qPrintable(wegner));
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
        QVERIFY(page.contains(QStringLiteral("Seite:")));
    }

    void anEmptyListPrintsOnePageWithTitleHeadersAndFooter()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        // A search without hits leaves an empty list to print.
        searchFrom(m_world->modal(), overview, [](QDialog& search) {
            typeInto(search, QStringLiteral("Edit1"), QStringLiteral("niemand"));
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(overview.grid()->rowCount(), 0);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leer.pdf"));
        QVERIFY(TPRN_ArztUebsForm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Arzt-Übersicht")));
        for (const QString& header : headers)
            QVERIFY2(pages.first().contains(header), qPrintable(header));
        QVERIFY(pages.first().contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
        QVERIFY(pages.first().contains(QStringLiteral("Seite:")));
        // No row from the seeded doctors may appear.
        for (const char* name : { "Meier", "Schmeing", "Bauer", "Wegner" })
            QVERIFY2(!pages.first().contains(QString::fromLatin1(name)), name);
    }

    void everyRowOfALongListIsPrintedOnce()
    {
        // Zero-padding ("Zeile 007") makes the names sort in insertion order and keeps one name
        // from being a substring of another, as "Zeile 1" would be of "Zeile 10".
        for (int i = 0; i < 70; ++i)
            m_world->insertDoctor({ { QStringLiteral("NAME"), QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0')) },
                                    { QStringLiteral("ORT"), "Ulm" } });
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(m_world->modal(), overview, [](QDialog& search) {
            // Only the 70 Ulm rows match, enough to need more than one page.
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("ulm"));
            press(search, QStringLiteral("RadioButton1"));
            press(search, QStringLiteral("Button1"));
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.pdf"));
        QVERIFY(TPRN_ArztUebsForm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QVERIFY(pages.size() > 1);
        const QString all = pages.join(QLatin1Char('\n'));
        qsizetype at = 0;
        for (int i = 0; i < 70; ++i) {
            const QString name = QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0'));
            // Exactly one hit per name, so no row is lost or repeated at a page break.
            QCOMPARE(all.count(name), 1);
            // Each name must lie past the previous one, which keeps the order across pages.
            QVERIFY2(all.indexOf(name) > at, qPrintable(name));
            at = all.indexOf(name);
        }
        QVERIFY(!all.contains(QStringLiteral("Meier")));
        // Each page must carry its own number, with or without a space after "Seite:".
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(pages.at(page).contains(QStringLiteral("Seite: %1").arg(page + 1))
                         || pages.at(page).contains(QStringLiteral("Seite:%1").arg(page + 1)),
                     qPrintable(pages.at(page)));
    }

    void printButtonOpensThePreviewOfTheList()
    {
        TArztForm overview;
        QVERIFY(showActive(overview));
        int pageCount = 0;
        QString caption;
        // Runs while the preview is open. It records the caption, the maximized state and the page
        // count, then rejects the dialog.
        m_world->modal()->then([&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            QVERIFY(preview);
            caption = preview->windowTitle();
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            pageCount = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            dialog.reject();
        });
        press(overview, QStringLiteral("SpeedButton2"));
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("QPrintPreviewDialog") });
        QCOMPARE(caption, QStringLiteral("Arzt-Übersicht"));
        // Five doctors fit on one page.
        QCOMPARE(pageCount, 1);
        // Printing shows no other message or question.
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestDoctorPrintList)
#include "test_doctor_printlist.moc"

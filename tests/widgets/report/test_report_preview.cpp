/*
 * Drives the print preview and PDF saving through the ScriptedModal and ScriptedDialogs guards in
 * place of a user. Each preview test queues a step with modal->then, calls showPreview, and the
 * step runs on the opened dialog, checks it and rejects it to close it. Afterwards the test checks
 * that the step ran and that no queued steps remain. The save tests answer the file dialog with
 * answerFile and then either read the written PDF back with PdfText or check the message shown on
 * failure.
 */
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"

#include "widgets/report/ListReport.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

ListReport nameList()
{
    ListReport list;
    list.title = QStringLiteral("Patient-Übersicht");
    list.columns = { { QStringLiteral("Name:"), QStringLiteral("NAME"), 80 } };
    return list;
}

// Names are not padded, e.g. "Name 3"; forty of them give two pages in this one-column list, as
// the first test asserts.
TableRowSource names(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringList { QStringLiteral("Name %1").arg(i) };
    return TableRowSource({ QStringLiteral("NAME") }, rows);
}

} // namespace

// The print preview, driven through the modal service as a user would.
class TestReportPreview : public QObject {
    Q_OBJECT

private slots:
    void previewOpensMaximisedAndFittedWithAllPages()
    {
        testsupport::ScriptedModal::Guard modal;
        TableRowSource rows = names(40);
        ReportRenderer renderer(nameList().build(), rows);
        bool checked = false;
        // Runs on the dialog showPreview opens; rejecting it closes the preview so showPreview
        // returns, and checked then shows the step ran.
        modal->then([&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            QVERIFY(preview);
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            QCOMPARE(preview->windowTitle(), QStringLiteral("Druckvorschau"));
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(pages->pageCount(), 2);
            QCOMPARE(preview->printer()->pageLayout().orientation(), QPageLayout::Landscape);
            checked = true;
            dialog.reject();
        });
        showPreview(renderer);
        QVERIFY(checked);
        // Exactly one modal dialog opened, the preview, and the queued step was used up.
        QCOMPARE(modal->opened(), QStringList { QStringLiteral("QPrintPreviewDialog") });
        QCOMPARE(modal->pendingSteps(), 0);
        // Opening the preview laid out the report, so the renderer reports two pages afterwards.
        QCOMPARE(renderer.pageCount(), 2);
    }

    // Restored from maximised, the preview keeps a size to work in, on the screen: the
    // size it was given before it was maximised, which the window system restores.
    void previewRestoredIsLargeEnoughToReadAPage()
    {
        testsupport::ScriptedModal::Guard modal;
        TableRowSource rows = names(3);
        ReportRenderer renderer(nameList().build(), rows);
        QRect restored;
        QRect screen;
        modal->then([&](QDialog& dialog) {
            restored = dialog.normalGeometry();
            screen = dialog.screen()->availableGeometry();
            dialog.reject();
        });
        showPreview(renderer);
        const QString sizes = QStringLiteral("restores to %1x%2 at %3,%4 on a screen of %5x%6")
                                  .arg(restored.width()).arg(restored.height()).arg(restored.x()).arg(restored.y())
                                  .arg(screen.width()).arg(screen.height());
        // At least two thirds of the available screen in each direction, e.g. a 1920x1080 screen
        // needs at least 1280x720.
        QVERIFY2(restored.width() >= screen.width() * 2 / 3 && restored.height() >= screen.height() * 2 / 3,
                 qPrintable(sizes));
        QVERIFY2(screen.contains(restored), qPrintable(sizes));
    }

    void previewSavesAPdfFile()
    {
        QTemporaryDir dir;
        testsupport::ScriptedModal::Guard modal;
        testsupport::ScriptedDialogs::Guard dialogs;
        // The answer has no extension, yet the file is read back as "liste.pdf", so saving adds
        // the suffix.
        dialogs->answerFile(dir.filePath(QStringLiteral("liste")));
        TableRowSource rows = names(3);
        ReportRenderer renderer(nameList().build(), rows);
        modal->then([](QDialog& dialog) {
            auto* save = dialog.findChild<QAction*>(QStringLiteral("savePdfAction"));
            QVERIFY(save);
            // The preview's save action goes through the file dialog answered above; no message
            // may appear on success.
            save->trigger();
            dialog.reject();
        });
        showPreview(renderer);
        QCOMPARE(modal->pendingSteps(), 0);
        QVERIFY(dialogs->messages().isEmpty());

        const PdfText pdf = PdfText::read(dir.filePath(QStringLiteral("liste.pdf")));
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY(pdf.pages[0].contains(QStringLiteral("Patient-Übersicht")));
        QVERIFY(pdf.pages[0].contains(QStringLiteral("Name 3")));
    }

    void savingIsLeftWhenNoFileIsChosen()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        TableRowSource rows = names(3);
        ReportRenderer renderer(nameList().build(), rows);
        // The dialogs guard was given no file: savePdfAs returns false, shows no message and
        // leaves the report unlaid, with a page count of 0.
        QVERIFY(!savePdfAs(renderer, nullptr));
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(renderer.pageCount(), 0);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        // A folder that does not exist, so writing fails and exactly one error message must be
        // shown.
        dialogs->answerFile(QStringLiteral("/nonexistent-folder/liste.pdf"));
        TableRowSource rows = names(3);
        ReportRenderer renderer(nameList().build(), rows);
        QVERIFY(!savePdfAs(renderer, nullptr));
        QCOMPARE(dialogs->messages(), QStringList { QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden.") });
    }
};

QTEST_MAIN(TestReportPreview)
#include "test_report_preview.moc"

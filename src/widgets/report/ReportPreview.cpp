#include "ReportPreview.h"

#include "ReportRenderer.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"
#include "widgets/SharedPrinter.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace report {

void showPreview(ReportRenderer& renderer, QWidget* parent, const QString& caption)
{
    QPrinter& printer = sharedPrinter();
    renderer.setUpPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&renderer](QPrinter* target) { renderer.print(*target); });

    // Through the dialog's own action, so its tool bar shows the zoom that is in effect.
    if (auto* fitPage = dialog.findChild<QAction*>(QStringLiteral("fitPageAction")))
        fitPage->trigger();
    else
        dialog.findChild<QPrintPreviewWidget*>()->fitInView();

    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* save = toolBar->addAction(QStringLiteral("Als PDF speichern"));
        save->setObjectName(QStringLiteral("savePdfAction"));
        QObject::connect(save, &QAction::triggered, &dialog, [&renderer, &dialog] { savePdfAs(renderer, &dialog); });
    }

    // Restored from maximised, the window system gives back the size the window had before;
    // without one of its own the preview would shrink to a strip as wide as its tool bar.
    if (const QScreen* screen = dialog.screen()) {
        const QRect available = screen->availableGeometry();
        dialog.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 0.8, available));
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    modal::exec(dialog);
}

bool savePdfAs(ReportRenderer& renderer, QWidget* parent)
{
    QString path = dialogs::saveFileName(parent, QStringLiteral("Als PDF speichern"),
                                         QStringLiteral("PDF-Dateien (*.pdf)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (renderer.saveAsPdf(path))
        return true;
    dialogs::message(parent, QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden."));
    return false;
}

} // namespace report

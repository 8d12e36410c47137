/*
 * Keeps one high-resolution QPrinter for the program's run and lets the user configure it.
 * setUpSharedPrinter runs the printer choice, then the page set-up, on that same object. Settings
 * taken in either dialog stay on the printer for later prints.
 */
#include "SharedPrinter.h"

#include "Modal.h"

#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

QPrinter& sharedPrinter()
{
    // A function-local static, created on first call and reused after that.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void setUpSharedPrinter(QWidget* parent)
{
    QPrinter& printer = sharedPrinter();
    QPrintDialog choice(&printer, parent);
    choice.setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Allows printing to a file and shows the page size in the dialog.
    choice.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Taking the choice prints nothing, so its button does not say "Print".
    if (auto* buttons = choice.findChild<QDialogButtonBox*>())
        if (QPushButton* take = buttons->button(QDialogButtonBox::Ok))
            take->setText(QStringLiteral("OK"));
    // Cancelling the printer choice skips the page set-up.
    if (modal::exec(choice) != QDialog::Accepted)
        return;
    QPageSetupDialog page(&printer, parent);
    page.setWindowTitle(QStringLiteral("Seite einrichten"));
    // The page set-up's result is not checked; the printer keeps whatever that dialog applied.
    modal::exec(page);
}

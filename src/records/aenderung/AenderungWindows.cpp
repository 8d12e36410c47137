/*
 * Shows the change log as an overview whose rows open a message with the entry's details instead
 * of an editor, together with its own search window. Registration puts one opener under both the
 * overview and the edit command. That opener prepares the change context for reading only and for
 * the signed-in user, then runs the overview modally.
 */
#include "AenderungWindows.h"

#include "core/types/AenderungType.h"
#include "families/CommandTable.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Modal.h"

TAenderungForm::TAenderungForm(QWidget* parent)
    : OverviewWindow(aenderungType(), parent)
{
    setObjectName(QStringLiteral("AenderungForm"));
    finishCreation();
}

void TAenderungForm::openEditorAt(int row, int column)
{
    // A row or column below 1 opens nothing.
    if (row < 1 || column < 1)
        return;
    const auto cell = [this, row](const char* field) {
        // Columns are found by field name through gridColumnOf, so the message does not depend on
        // the grid's column order.
        return grid()->cellText(row, gridColumnOf(QString::fromLatin1(field)));
    };
    QString text = QStringLiteral("%1 %2, %3 %4 (%5)")
                       .arg(cell("ZEITPUNKT"), cell("BENUTZER"), cell("TABELLE"), cell("SCHLUESSEL"), cell("ART"));
    // SPALTEN is appended after a blank line only when non-empty, so an entry without changed
    // columns gives a single line.
    if (const QString changes = cell("SPALTEN"); !changes.isEmpty())
        text += QStringLiteral("\n\n") + changes;
    dialogs::message(this, text);
}

QDialog* TAenderungForm::createSearch()
{
    return new TSuMAenderungFrm(this);
}

TSuMAenderungFrm::TSuMAenderungFrm(QWidget* parent)
    : SearchWindow(aenderungType(), parent)
{
    setObjectName(QStringLiteral("SuMAenderungFrm"));
}

void registerAenderungWindows(CommandTable& table)
{
    const auto open = [](QWidget* parent, const SignedInUser& user, CommandKind) {
        RecordContext& context = aenderungContext();
        context.modus = 2; // to read only, whichever menu opened it
        // Both values are set before the overview is constructed, taken from the signed-in user on
        // each opening.
        context.listePIDNR = user.BenutzerPIDNR;
        context.listeAlle = user.RechtBenutzer;
        TAenderungForm overview(parent);
        modal::exec(overview);
    };
    // Both commands run the same opener, so "Bearbeiten" also opens the read-only overview.
    for (const CommandKind kind : { CommandKind::Uebersicht, CommandKind::Bearbeiten })
        table.add(kind, QStringLiteral("Änderungsprotokoll"), open);
}

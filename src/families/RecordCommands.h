#pragma once

#include "core/RecordContext.h"
#include "families/CommandTable.h"
#include "widgets/Modal.h"

// The commands of a record type whose windows take only a mode: "Neu" opens the editor
// for a new record, "Bearbeiten" and "Übersicht" the overview in edit or review mode.
template <typename Overview, typename Editor>
void registerPlainRecord(CommandTable& table, const QString& item, RecordContext& context)
{
    table.add(CommandKind::Neu, item, [&context](QWidget* parent, const SignedInUser&, CommandKind) {
        context.modus = 0;
        context.id = 0;
        Editor editor(parent);
        modal::exec(editor);
    });
    for (const CommandKind kind : { CommandKind::Bearbeiten, CommandKind::Uebersicht }) {
        table.add(kind, item, [&context](QWidget* parent, const SignedInUser&, CommandKind chosen) {
            context.modus = modeFor(chosen);
            Overview overview(parent);
            modal::exec(overview);
        });
    }
}

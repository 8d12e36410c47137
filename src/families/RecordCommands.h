#pragma once

#include "core/RecordContext.h"
#include "families/CommandTable.h"
#include "widgets/Modal.h"

#include <functional>
#include <optional>

// The user's right over the other patients' records of one area (RechtPatient, RechtKosten, ...).
using AreaRight = bool SignedInUser::*;

namespace recordcommands {

// "Neu" opens the editor for a new record, "Bearbeiten" and "Übersicht" the overview in edit
// or review mode. In a patient-bound area the windows also learn the user's own patient and
// whether his right lets him see the others'.
// more: what else the windows learn of the user; none when empty.
template <typename Overview, typename Editor>
void add(CommandTable& table, const QString& item, RecordContext& context, std::optional<AreaRight> right,
         const std::function<void(const SignedInUser&)>& more = {})
{
    const auto bind = [&context, right, more](const SignedInUser& user) {
        if (more)
            more(user);
        if (!right)
            return;
        context.listePIDNR = user.BenutzerPIDNR;
        context.listeAlle = user.*(*right);
        context.patientPIDNR = user.BenutzerPIDNR;
        context.patientWahl = user.*(*right);
    };
    table.add(CommandKind::Neu, item, [&context, bind](QWidget* parent, const SignedInUser& user, CommandKind) {
        context.modus = 0;
        context.id = 0;
        bind(user);
        Editor editor(parent);
        modal::exec(editor);
    });
    for (const CommandKind kind : { CommandKind::Bearbeiten, CommandKind::Uebersicht }) {
        table.add(kind, item, [&context, bind](QWidget* parent, const SignedInUser& user, CommandKind chosen) {
            context.modus = modeFor(chosen);
            context.listeJahr = 0; // the menu lists every year; only an evaluation opens one
            bind(user);
            Overview overview(parent);
            modal::exec(overview);
        });
    }
}

} // namespace recordcommands

// The commands of a record type whose windows take only a mode.
template <typename Overview, typename Editor>
void registerPlainRecord(CommandTable& table, const QString& item, RecordContext& context)
{
    recordcommands::add<Overview, Editor>(table, item, context, std::nullopt);
}

// The commands of an area whose records belong to patients, ruled by the user's right.
template <typename Overview, typename Editor>
void registerPatientBoundRecord(CommandTable& table, const QString& item, RecordContext& context, AreaRight right,
                                const std::function<void(const SignedInUser&)>& more = {})
{
    recordcommands::add<Overview, Editor>(table, item, context, right, more);
}

/*
 * Keeps the one BenutzerContext that all user windows share and registers the user commands. "Neu"
 * fills it for a new user and opens the editor, while "Bearbeiten" and "Übersicht" fill it for the
 * list and open the overview, each modal.
 */
#include "BenutzerWindows.h"

#include "BenutzerContext.h"
#include "TBenutzerForm.h"
#include "TBenutzerNeuForm.h"
#include "families/CommandTable.h"
#include "widgets/Modal.h"

BenutzerContext& benutzerContext()
{
    // Created on the first call and shared for the rest of the program.
    static BenutzerContext context;
    return context;
}

void registerBenutzerWindows(CommandTable& table)
{
    table.add(CommandKind::Neu, QStringLiteral("Benutzer"), [](QWidget* parent, const SignedInUser& user, CommandKind) {
        BenutzerContext& context = benutzerContext();
        context.angemeldet = user;
        context.BenutzerModus = 0;
        context.BenutzerID.clear();
        context.BenutzerLogname.clear();
        context.BenutzerPatientVorwahl = user.BenutzerPIDNR;
        context.BenutzerPatientWahl = user.RechtBenutzer;
        // Built only after the context is set, as its constructor reads mode, rights and presets
        // from it.
        TBenutzerNeuForm editor(parent);
        modal::exec(editor);
    });
    for (const CommandKind kind : { CommandKind::Bearbeiten, CommandKind::Uebersicht }) {
        table.add(kind, QStringLiteral("Benutzer"), [](QWidget* parent, const SignedInUser& user, CommandKind chosen) {
            BenutzerContext& context = benutzerContext();
            context.angemeldet = user;
            context.BenutzerModus = modeFor(chosen);
            context.BenutzerListePIDNR = user.BenutzerPIDNR;
            context.BenutzerListeAlle = user.RechtBenutzer;
            TBenutzerForm overview(parent);
            modal::exec(overview);
        });
    }
}

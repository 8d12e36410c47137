/*
 * Adds a tool button beside an editor's link list that opens the short information for the list's
 * chosen key.
 */
#include "DetailsButton.h"

#include "TKurzinfoForm.h"
#include "core/KurzinfoExchange.h"
#include "families/EditorWindow.h"
#include "families/FieldControls.h"
#include "families/ListButtons.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QToolButton>

QToolButton* addDetailsButton(EditorWindow& editor, const QString& list, const char* name, KurzinfoKind kind,
                              const QString& hint, const QString& nothingChosen)
{
    QToolButton* button = listbuttons::addBeside(editor, list, name, hint, QStyle::SP_FileDialogInfoView);
    // The editor is the connection's context, so the handler goes with it.
    QObject::connect(button, &QToolButton::clicked, &editor, [&editor, list, kind, nothingChosen] {
        KurzinfoExchange exchange;
        exchange.typ = int(kind);
        // The chosen key is cut to 25 characters; with an empty key and no own message,
        // showKurzinfo gives its usual one.
        exchange.id = fieldcontrols::chosenKey(*qobject_cast<QComboBox*>(editor.control(list))).left(25);
        if (exchange.id.isEmpty() && !nothingChosen.isEmpty()) {
            dialogs::message(&editor, nothingChosen);
            return;
        }
        showKurzinfo(exchange, &editor);
    });
    return button;
}

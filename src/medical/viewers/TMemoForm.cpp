/*
 * Shows one text column of one record in a plain-text editor. LoadMemoText turns the source number
 * into a table and key, and the key string into a column. It checks that the column is in that
 * table's list, and only then selects the single value. text() returns whatever the editor holds,
 * including changes the user typed.
 */
#include "TMemoForm.h"
#include "ViewerSources.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/UserMessages.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <map>

namespace {

// The table of a source, its key and the text columns it offers.
struct Source {
    const char* table;
    const char* key;
    // The columns a source permits; the column named by the key must be among them.
    QStringList columns;
};

const std::map<int, Source>& sources()
{
    // Built once on first use. Editor and viewer numbers of one record type carry the same entry;
    // for example, Arznei and ArzneiEditor both read ARZNEI by ANIDNR.
    static const std::map<int, Source> table {
        { viewersource::Arznei, { "ARZNEI", "ANIDNR", { "VERWENDUNG", "NEBENWIRKE", "NEBENWIRKH" } } },
        { viewersource::ArzneiEditor, { "ARZNEI", "ANIDNR", { "VERWENDUNG", "NEBENWIRKE", "NEBENWIRKH" } } },
        { viewersource::Ereignis, { "EREIGNIS", "ERIDNR", { "BEMERKUNGEN" } } },
        { viewersource::Krankenkasse, { "KRANKENKASSE", "KIDNR", { "BEMERKUNG", "NOTIZEN" } } },
        { viewersource::Therapie, { "THERAPIE", "THIDNR", { "BEHANDLUNG" } } },
        { viewersource::Diagnose, { "DIAGNOSE", "DIDNR", { "ERKLAERUNG" } } },
        { viewersource::Geraete, { "GERAETE", "GIDNR", { "VERWENDUNG", "TECHNISCHEDATEN", "WIRKUNG" } } },
        { viewersource::GeraeteEditor, { "GERAETE", "GIDNR", { "VERWENDUNG", "TECHNISCHEDATEN", "WIRKUNG" } } },
        { viewersource::Literatur, { "LITERATUR", "LTIDNR", { "AUSSCHNITT" } } },
    };
    return table;
}

// The key names the column: record type and the overview's column number.
const std::map<QString, const char*>& columnsByKey()
{
    // Example: "Geraete6" selects TECHNISCHEDATEN, and since only the device entries list that
    // column, only Geraete and GeraeteEditor accept it.
    static const std::map<QString, const char*> keys {
        { QStringLiteral("Arznei4"), "VERWENDUNG" },     { QStringLiteral("Arznei7"), "NEBENWIRKH" },
        { QStringLiteral("Arznei8"), "NEBENWIRKE" },     { QStringLiteral("Ereignis16"), "BEMERKUNGEN" },
        { QStringLiteral("KK16"), "BEMERKUNG" },         { QStringLiteral("KK17"), "NOTIZEN" },
        { QStringLiteral("Therapie5"), "BEHANDLUNG" },   { QStringLiteral("Diagnose4"), "ERKLAERUNG" },
        { QStringLiteral("Geraete4"), "VERWENDUNG" },    { QStringLiteral("Geraete5"), "WIRKUNG" },
        { QStringLiteral("Geraete6"), "TECHNISCHEDATEN" }, { QStringLiteral("Literatur13"), "AUSSCHNITT" },
    };
    return keys;
}

} // namespace

TMemoForm::TMemoForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MemoForm"));
    setWindowTitle(QStringLiteral("Textanzeige"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memo);
    resize(600, 400);
    look::scaleToScreen(this);
}

void TMemoForm::LoadMemoText(int anzeigeQuelle, const QString& recordId, const QString& key)
{
    // The key "0" is the only case that gets a message; every other unusable combination below
    // returns silently.
    if (key == QLatin1String("0")) {
        dialogs::message(this, QStringLiteral("Falsche ParameterÜbergabe(Memo)"));
        return;
    }
    const auto source = sources().find(anzeigeQuelle);
    const auto column = columnsByKey().find(key);
    // Example: source Therapie with key "Arznei4" finds both entries, but VERWENDUNG is not among
    // THERAPIE's columns, so nothing is read.
    if (source == sources().end() || column == columnsByKey().end()
        || !source->second.columns.contains(QLatin1String(column->second)))
        return;
    try {
        // Column, table and key names come from the two fixed maps, never from the caller's
        // strings, so they can be placed into the SQL text; the record id is bound.
        db::Query row(DataModules::current().module3().IBTransaction1,
                      QStringLiteral("select %1 from %2 where %3 = :id")
                          .arg(QLatin1String(column->second), QLatin1String(source->second.table),
                               QLatin1String(source->second.key)));
        row.bind(0, recordId);
        row.execute();
        // With no matching row, or after a database failure, the editor keeps its current text.
        if (row.next())
            m_memo->setPlainText(row.text(0));
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

QString TMemoForm::text() const
{
    return m_memo->toPlainText();
}

/*
 * Shows, captures and saves the one GEBURT row of the patient named in geburtContext(). The fields
 * come from one static list that both the layout and the FormBinder read, so controls and bindings
 * match. Loading picks the patient's newest row and keeps its id and record version; saving
 * updates that row only if the version still matches, and otherwise tells the user or inserts a
 * new row after checking that none exists for the patient. UnsavedInput remembers the field state
 * after each load and save, so closing asks only about later changes.
 */
#include "TGeburtNeuForm.h"

#include "GeburtContext.h"
#include "core/EditorFields.h"
#include "core/RecordWrites.h"
#include "core/StoredText.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"
#include "families/binder/FormBinder.h"
#include "families/EditorFrame.h"
#include "families/EditorLayout.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QPushButton>
#include <array>

namespace {

// Indexed by the mode 0 to 2; applyMode returns before indexing for any larger mode.
const std::array<QString, 3> captions {
    QStringLiteral("Neue Geburt erfassen"),
    QStringLiteral("'Geburt' bearbeiten"),
    QStringLiteral("Einzelübersicht einer Geburt"),
};

using fieldcontrols::InputError;

// The stored record is not the one loaded any more.
struct ChangedMeanwhile { };

// A measure in whole grams or centimetres; an empty field stores 0.
EditorField measure(const char* control, const char* column, const QString& label, const QString& unit)
{
    EditorField made = editorfields::integer(control, column, label, unit);
    // With this flag an empty weight, size or head field is stored as 0 instead of failing the
    // input check.
    made.emptyIsZero = true;
    made.width = 90;
    return made;
}

// The memos stand in the right pane under their labels.
EditorField rightMemo(const char* control, const char* column, const QString& label, FieldKind kind, int maxLength)
{
    EditorField made = editorfields::field(control, column, label, kind, maxLength, 1);
    // Only the memo fields get their label above them; the file field, built through this helper
    // too, keeps it beside.
    made.labelAbove = kind == FieldKind::Memo;
    made.width = 320;
    return made;
}

const std::vector<EditorField>& birthFields()
{
    // Built once on first call; the constructor passes the same vector to the layout and to the
    // binder.
    static const std::vector<EditorField> fields = [] {
        EditorField file = rightMemo("Memo4", "DATEIPFAD", QStringLiteral("Bild oder Textdatei hinzufügen:"), FieldKind::File, 255);
        file.file = { QStringLiteral("BILDTYP"),      QStringLiteral("BILDDATA"),     {},
                      QStringLiteral("CheckBox1"),    QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"),
                      QStringLiteral("Bild für diese Arznei aussuchen"), QStringLiteral("Bild oder Textdatei hinzufügen") };
        return std::vector<EditorField> {
            editorfields::time("MaskEdit1", "GEBURTSZEIT", QStringLiteral("Uhrzeit der Geburt:"),
                               QStringLiteral("Geben Sie die Zeit bitte wie folgt ein: 09:15")),
            editorfields::fixedList("ComboBox2", "GESCHLECHT", QStringLiteral("Geschlecht:"), { QStringLiteral("männlich"), QStringLiteral("weiblich") }),
            measure("Edit1", "GEWICHT", QStringLiteral("Gewicht:"), QStringLiteral("g")),
            measure("Edit2", "GROESSE", QStringLiteral("Größe:"), QStringLiteral("cm")),
            measure("Edit6", "KOPFUMFANG", QStringLiteral("Kopfumfang:"), QStringLiteral("cm")),
            editorfields::line("Edit4", "AUGENFARBE", QStringLiteral("Augenfarbe:"), 200),
            editorfields::line("Edit3", "HAARFARBE", QStringLiteral("Haarfarbe:"), 200),
            editorfields::fixedList("ComboBox1", "HAARMENGE", QStringLiteral("Haarmenge:"),
                      { QStringLiteral("sehr dicht"), QStringLiteral("dicht"), QStringLiteral("durchschnittlich"),
                        QStringLiteral("wenig"), QStringLiteral("spärlich") }),
            editorfields::line("Edit5", "GEBURTSORT", QStringLiteral("Geburtsort:"), 30),
            rightMemo("Memo1", "BESONDERBABY", QStringLiteral("Besonderheiten des Babys:"), FieldKind::Memo, 1000),
            rightMemo("Memo2", "BESONDERGEBURT", QStringLiteral("Besonderheiten bei der Geburt:"), FieldKind::Memo, 1000),
            rightMemo("Memo3", "GEBURTSHELFER", QStringLiteral("Geburtshelfer:"), FieldKind::Memo, 1000),
            file,
        };
    }();
    return fields;
}

} // namespace

// Mode and patient are copied when the window is created, so later changes to geburtContext() do
// not reach an open window.
TGeburtNeuForm::TGeburtNeuForm(QWidget* parent)
    : QDialog(parent)
    , m_modus(geburtContext().GeburtModus)
    , m_patientId(geburtContext().PatientID)
    , m_unsaved(this)
{
    setObjectName(QStringLiteral("GeburtNeuForm"));
    setWindowTitle(QStringLiteral("Geburtsdaten"));
    const EditorLayout layout(this, birthFields());
    const EditorFrame frame(this, layout.form, QStringLiteral("Daten &speichern"), false);
    m_panel = frame.panel;
    m_save = frame.save;
    m_clear = frame.clear;
    // Created after the layout, from the same field list, so each binding finds the control the
    // layout has just made.
    m_binder = std::make_unique<FormBinder>(*this, birthFields());
    connect(m_save, &QPushButton::clicked, this, &TGeburtNeuForm::Button1Click);
    connect(frame.end, &QPushButton::clicked, this, &TGeburtNeuForm::Button2Click);
    connect(m_clear, &QPushButton::clicked, this, &TGeburtNeuForm::Button3Click);
    applyMode();
    // Remembered after applyMode has loaded the record, so the loaded values count as unchanged.
    m_unsaved.remember();
    // The size is fixed after applyMode, so in mode 2 the hidden buttons take no room.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

TGeburtNeuForm::~TGeburtNeuForm() = default;

void TGeburtNeuForm::applyMode()
{
    look::paintBackground(m_panel, m_modus == 2 ? look::reviewMode() : look::editMode());
    // Fields are cleared first, so a mode above 2 leaves an empty window with the title
    // "Geburtsdaten".
    Button3Click();
    if (m_modus > 2)
        return;
    setWindowTitle(captions[m_modus]);
    if (m_modus == 0)
        return;
    // Modes 1 and 2 load the stored record; mode 0 starts empty and still saves by update if the
    // patient already has one, because WriteData is called later only after a save.
    WriteData();
    if (m_modus == 2) {
        for (QPushButton* button : { m_save, m_clear }) {
            button->hide();
            // The buttons are disabled as well as hidden, so their shortcuts cannot trigger a save
            // or a clear either.
            button->setEnabled(false);
        }
        m_binder->setReadOnly(true);
    }
}

void TGeburtNeuForm::WriteData()
{
    Button3Click();
    // Reset before the query, so a patient without a record, or a failed query, leaves the window
    // in insert state.
    m_gebIdNr = 0;
    try {
        // Rows stored twice for one patient by older versions: the latest one counts.
        db::Query row(DataModules::current().module1().IBTransaction1,
                      QStringLiteral("select first 1 GEBIDNR, RDB$RECORD_VERSION as SALVORIA_VERSION, %1 from GEBURT "
                                     "where PIDNR = :PIDNR order by GEBIDNR desc")
                          .arg(m_binder->readColumns().join(QStringLiteral(", "))));
        row.bind(QStringLiteral("PIDNR"), m_patientId);
        row.execute();
        if (!row.next())
            return;
        m_gebIdNr = qint32(row.integer("GEBIDNR"));
        // The record version is kept for the update in StoreRecord, which writes only while the
        // stored row still has this version.
        m_version = row.integer("SALVORIA_VERSION");
        m_binder->fill(row);
        row.close();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void TGeburtNeuForm::Button3Click()
{
    m_binder->clear();
}

void TGeburtNeuForm::Button2Click()
{
    // Goes straight to the base reject, so this button closes without asking about unsaved input,
    // unlike Esc and the window frame.
    QDialog::reject();
}

void TGeburtNeuForm::reject()
{
    // Only modes 0 and 1 ask; in mode 2 nothing can be typed, so the window closes at once.
    if (m_modus <= 1 && !m_unsaved.mayDiscard())
        return;
    QDialog::reject();
}

void TGeburtNeuForm::Button1Click()
{
    // Mode 2 and any higher mode never save.
    if (m_modus > 1)
        return;
    if (m_patientId <= 0) {
        dialogs::message(this, QStringLiteral("Es ist kein Patient ausgewählt."));
        return;
    }
    const std::optional<Values> values = collectInput();
    if (!values)
        return;
    if (!dialogs::meldungsfenster(this, QStringLiteral("Wollen Sie die Daten speichern?"))) {
        dialogs::message(this, QStringLiteral("Die Daten wurden NICHT gespeichert!"));
        return;
    }
    if (!StoreRecord(*values))
        return;
    m_unsaved.remember();
    dialogs::message(this, QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));
    // Saying no closes the window with accept; saying yes keeps it open on the record just stored.
    if (!dialogs::confirm(this, QStringLiteral("Wollen Sie noch Weiteres speichern?"))) {
        accept();
        return;
    }
    // The patient has one birth record: go on editing it as stored, never start a second one.
    if (m_modus == 0) {
        m_modus = 1;
        setWindowTitle(captions[1]);
    }
    // Reloading fetches the stored values together with their new version, and the state is
    // remembered again afterwards.
    WriteData();
    m_unsaved.remember();
    // The field list is never empty, so front() always has a control to focus.
    m_binder->bindings().front()->control()->setFocus();
}

std::optional<TGeburtNeuForm::Values> TGeburtNeuForm::collectInput()
{
    try {
        Values values = m_binder->values();
        // The patient number is appended to every value set, so both the insert and the update
        // write PIDNR.
        values.emplace_back(QStringLiteral("PIDNR"), m_patientId);
        return values;
    } catch (const InputError& error) {
        dialogs::message(this, error.message);
        return std::nullopt;
    }
}

bool TGeburtNeuForm::StoreRecord(const Values& values)
{
    db::Transaction& transaction = DataModules::current().module1().IBTransaction1;
    try {
        // Everything written inside this try belongs to one write unit that is committed only on
        // the success paths; leaving the try any other way ends it without a commit.
        db::WriteUnit unit(transaction);
        const QString table = QStringLiteral("GEBURT");
        const QString key = QStringLiteral("GEBIDNR");
        if (m_gebIdNr != 0) {
            // An empty result means no row with this id and version was updated.
            if (const std::optional<qint64> version = recordwrites::update(transaction, table, key, m_gebIdNr, m_version, values)) {
                unit.commit();
                m_version = *version;
                return true;
            }
            // The row still exists with another version, so someone else changed it; without a row
            // it was deleted and the input is inserted instead.
            if (recordwrites::version(transaction, table, key, m_gebIdNr))
                throw ChangedMeanwhile {};
            m_gebIdNr = 0; // deleted meanwhile: the entries are stored as a new record
        }
        db::Query existing(transaction, QStringLiteral("select first 1 GEBIDNR from GEBURT where PIDNR = :PIDNR"));
        existing.bind(QStringLiteral("PIDNR"), m_patientId);
        existing.execute();
        // Checked again before inserting, so a row stored by someone else since loading is not
        // followed by a second one for the same patient.
        if (existing.next())
            throw InputError { QStringLiteral("Für diesen Patienten sind bereits Geburtsdaten gespeichert. "
                                              "Bitte öffnen Sie sie zum Bearbeiten.") };
        m_gebIdNr = qint32(recordwrites::insert(transaction, table, key, values));
        // The version is read before the commit, inside the same write unit; when none is found 0
        // is kept.
        const std::optional<qint64> version = recordwrites::version(transaction, table, key, m_gebIdNr);
        unit.commit();
        m_version = version.value_or(0);
        return true;
    } catch (const InputError& error) {
        dialogs::message(this, error.message);
        return false;
    } catch (const ChangedMeanwhile&) {
        // told below, after the write unit has been undone
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return false;
    }
    // Reloading replaces the typed input with the stored row and its current version, so the next
    // save updates against that row.
    if (dialogs::confirm(this, QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. "
                                              "Die Daten wurden NICHT gespeichert!\n\n"
                                              "Wollen Sie die gespeicherten Daten neu laden? "
                                              "Ihre Eingaben in diesem Fenster gehen dabei verloren.")))
        WriteData();
    return false;
}

/*
 * Creates, changes or shows one user row, as BenutzerModus 0, 1 or 2 in benutzerContext says when
 * the window is built. The constructor builds the form and fills the patient list. It then either
 * clears the fields for a new user or loads the row that BenutzerID and BenutzerLogname name, and
 * finally locks what the signed-in user may not change. Button1Click checks the input and asks the
 * database about the current password and the name, after which store writes an insert or a
 * version-checked update through the fourth data module's transaction. m_unsaved remembers the
 * state the constructor left, so reject can ask before changes are lost.
 */
#include "TBenutzerNeuForm.h"

#include "BenutzerContext.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/Passwords.h"
#include "data/session/DefaultAccount.h"
#include "data/UserMessages.h"
#include "families/EditorFrame.h"
#include "families/FieldControls.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The rights in the order of their boxes, with the column each is stored in.
struct Right {
    const char* caption;
    const char* column;
};
// Entry i belongs to box m_rights[i], named CheckBox i+1; load and store use it to map boxes to
// columns, so the box labelled "Termine" is stored in RPLANUNG.
const Right rights[6] = { { "Messwerte", "RMESSWERTE" }, { "Patient", "RPATIENT" }, { "Kosten", "RKOSTEN" },
                          { "Ereignis", "REREIGNIS" },   { "Termine", "RPLANUNG" }, { "Benutzer", "RBENUTZER" } };

QString flag(const QCheckBox* box)
{
    // Each right is stored as 'J' or 'N'.
    return box->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
}

} // namespace

TBenutzerNeuForm::TBenutzerNeuForm(QWidget* parent)
    : QDialog(parent)
    , m_modus(benutzerContext().BenutzerModus)
    , m_mayManage(benutzerContext().angemeldet.RechtBenutzer)
    , m_unsaved(this)
{
    setObjectName(QStringLiteral("BenutzerNeuForm"));
    buildWindow();
    fillPatients();
    const BenutzerContext& context = benutzerContext();
    if (m_modus == 0) {
        setWindowTitle(QStringLiteral("Neuen Benutzer anlegen"));
        Button3Click();
        if (const int preset = fieldcontrols::lastEntryWithKey(*m_patients, context.BenutzerPatientVorwahl);
            preset >= 0)
            m_patients->setCurrentIndex(preset);
        // Choosing the patient needs both the opener's permission and the user right.
        m_patients->setEnabled(context.BenutzerPatientWahl && m_mayManage);
        if (!m_mayManage)
            makeReadOnly(); // creating users needs the user right
    } else {
        setWindowTitle(m_modus == 1 ? QStringLiteral("'Benutzer' bearbeiten")
                                    : QStringLiteral("Einzelübersicht eines Benutzers"));
        load();
        // The row counts as one's own when its LOGNAME equals the sign-in name.
        m_ownRow = context.BenutzerLogname == context.angemeldet.AnmeldeName;
        // The current-password row shows only when editing one's own row; Button1Click then checks
        // it before a new password is taken.
        m_form->setRowVisible(m_current, m_modus == 1 && m_ownRow);
        m_patients->setEnabled(false);
        // Without the user right the name is locked, so an own row can change only its password,
        // which store handles in its last branch.
        m_name->setReadOnly(!m_mayManage);
        for (QCheckBox* box : m_rights)
            box->setEnabled(m_mayManage);
        // Review is always read-only, and so is another user's row without the user right.
        if (m_modus == 2 || (!m_mayManage && !m_ownRow))
            makeReadOnly();
    }
    // Taken after all presets and loading, so these count as the unchanged state.
    m_unsaved.remember();
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void TBenutzerNeuForm::buildWindow()
{
    m_patients = new QComboBox(this);
    m_patients->setObjectName(QStringLiteral("ComboBox1"));
    m_patients->setMinimumContentsLength(28);
    const QString hint = QStringLiteral("Bitte max. 30 Zeichen!");
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit2"));
    m_repeat = new QLineEdit(this);
    m_repeat->setObjectName(QStringLiteral("Edit3"));
    m_current = new QLineEdit(this);
    m_current->setObjectName(QStringLiteral("Edit4"));
    for (QLineEdit* edit : { m_name, m_current, m_password, m_repeat }) {
        edit->setMaxLength(30);
        edit->setToolTip(hint);
    }
    for (QLineEdit* edit : { m_current, m_password, m_repeat })
        edit->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    m_form = form;
    form->addRow(new QLabel(QStringLiteral("Bitte den zugehörigen Patienten auswählen:"), this));
    form->addRow(m_patients);
    form->addRow(QStringLiteral("Anmelde-Name:"), m_name);
    form->addRow(QStringLiteral("Bisheriges Kennwort:"), m_current);
    // Hidden until the constructor shows it for one's own row in edit mode.
    form->setRowVisible(m_current, false);
    form->addRow(QStringLiteral("Kennwort:"), m_password);
    form->addRow(QStringLiteral("Kennwort wiederholen:"), m_repeat);
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        m_rights[i] = new QCheckBox(QString::fromLatin1(rights[i].caption), this);
        m_rights[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Three boxes to a row: box 4 (i = 3) starts the second row, and box 6 ends it at column
        // 2.
        boxes->addWidget(m_rights[i], i / 3, i % 3);
    }
    form->addRow(QStringLiteral("Rechte:"), boxes);

    const EditorFrame frame(this, form, QStringLiteral("&Speichern"));
    look::paintBackground(frame.panel, m_modus == 2 ? look::reviewMode() : look::editMode());
    m_save = frame.save;
    // The documented buttons close at once; only Esc and the window frame ask.
    connect(frame.close, &QToolButton::clicked, this, [this] { QDialog::reject(); });
    connect(frame.end, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(frame.clear, &QPushButton::clicked, this, &TBenutzerNeuForm::Button3Click);
    connect(m_save, &QPushButton::clicked, this, &TBenutzerNeuForm::Button1Click);
}

void TBenutzerNeuForm::fillPatients()
{
    // On failure the list is left empty, so no patient can be chosen and saving is refused.
    if (!fieldcontrols::fillPatients(m_patients))
        m_patients->clear();
    // Starts with no choice; the constructor then sets the preset or the loaded user's patient.
    m_patients->setCurrentIndex(-1);
}

void TBenutzerNeuForm::load()
{
    const BenutzerContext& context = benutzerContext();
    try {
        // The key is the PIDNR and LOGNAME the overview took from the clicked row;
        // RDB$RECORD_VERSION is read to guard the update in store.
        db::Query user(DataModules::current().module2().IBTransaction1,
                       QStringLiteral("select LOGNAME, RMESSWERTE, RPATIENT, RKOSTEN, REREIGNIS, RPLANUNG, RBENUTZER, "
                                      "RDB$RECORD_VERSION as SALVORIA_VERSION "
                                      "from BENUTZER where PIDNR = :PIDNR and LOGNAME = :LOGNAME"));
        user.bind(0, context.BenutzerID.toLongLong());
        user.bind(1, context.BenutzerLogname);
        user.execute();
        if (!user.next())
            return;
        m_name->setText(user.text("LOGNAME"));
        m_version = user.integer("SALVORIA_VERSION");
        for (int i = 0; i < 6; ++i) {
            const QString value = user.text(rights[i].column);
            if (value == QLatin1String("J") || value == QLatin1String("N"))
                m_rights[i]->setChecked(value == QLatin1String("J"));
        }
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
    // Selects the entry whose key is the user's PIDNR, if there is one; this runs after a caught
    // error too.
    if (const int own = fieldcontrols::lastEntryWithKey(*m_patients, context.BenutzerID); own >= 0)
        m_patients->setCurrentIndex(own);
}

void TBenutzerNeuForm::makeReadOnly()
{
    // Hidden and disabled: Button1Click and reject both test isEnabled, so neither saves nor asks.
    m_save->hide();
    m_save->setEnabled(false);
    for (QLineEdit* edit : { m_name, m_current, m_password, m_repeat })
        edit->setReadOnly(true);
    for (QCheckBox* box : m_rights)
        box->setEnabled(false);
    m_patients->setEnabled(false);
}

void TBenutzerNeuForm::Button3Click()
{
    // What the user cannot change stays: his own editor keeps the name it saves under.
    for (QLineEdit* edit : { m_name, m_current, m_password, m_repeat })
        if (!edit->isReadOnly())
            edit->clear();
    for (QCheckBox* box : m_rights)
        if (box->isEnabled())
            box->setChecked(false);
    // The list keeps its patients; only the choice is undone.
    if (m_patients->isEnabled())
        m_patients->setCurrentIndex(-1);
}

bool TBenutzerNeuForm::nameTaken(const QString& name) const
{
    const BenutzerContext& context = benutzerContext();
    db::Query existing(DataModules::current().module4().IBTransaction4,
                       QStringLiteral("select count(*) from BENUTZER where LOGNAME = :LOGNAME"));
    existing.bind(0, name);
    existing.execute();
    existing.next();
    // In edit mode keeping the loaded name is no clash: editing "meier" and saving it as "meier"
    // finds a count of 1 but is allowed.
    const bool renamedToItself = m_modus == 1 && name == context.BenutzerLogname;
    return existing.integer(0) > 0 && !renamedToItself;
}

bool TBenutzerNeuForm::currentPasswordConfirmed() const
{
    const BenutzerContext& context = benutzerContext();
    db::Query stored(DataModules::current().module4().IBTransaction4,
                     QStringLiteral("select PW from BENUTZER where PIDNR = :PIDNR and LOGNAME = :LOGNAME"));
    stored.bind(0, context.BenutzerID.toLongLong());
    stored.bind(1, context.BenutzerLogname);
    stored.execute();
    // False when the row is gone; otherwise whatever confirmsPassword says about the typed text
    // and the stored value.
    return stored.next() && confirmsPassword(m_current->text(), stored.text(0));
}

void TBenutzerNeuForm::Button1Click()
{
    if (m_modus > 1 || !m_save->isEnabled())
        return;
    const QString patient = fieldcontrols::chosenKey(*m_patients);
    if (patient.isEmpty()) {
        dialogs::message(this, QStringLiteral("Sie müssen einen Patienten auswählen!"));
        m_patients->setFocus();
        return;
    }
    // Checked before the name, so a mismatch empties both fields even when the name is also
    // missing.
    if (m_password->text() != m_repeat->text()) {
        dialogs::message(this, QStringLiteral("Ihre Kennworteingaben stimmen nicht überein - bitte wiederholen!"));
        m_password->clear();
        m_repeat->clear();
        m_name->setFocus();
        return;
    }
    const QString name = m_name->text();
    if (name.trimmed().isEmpty()) {
        dialogs::message(this, QStringLiteral("Bitte geben Sie einen Anmelde-Namen ein."));
        m_name->setFocus();
        return;
    }
    // Only a new user needs a password; in edit mode an empty one keeps the stored password.
    if (m_modus == 0 && m_password->text().isEmpty()) {
        dialogs::message(this, QStringLiteral("Bitte geben Sie ein Kennwort ein."));
        m_password->setFocus();
        return;
    }
    if (isDefaultAccountPassword(name, m_password->text())) {
        dialogs::message(this, knownPasswordMessage());
        m_password->clear();
        m_repeat->clear();
        m_password->setFocus();
        return;
    }
    try {
        // The current password is asked for only on one's own row in edit mode, and only when a
        // new one was typed.
        if (m_form->isRowVisible(m_current) && !m_password->text().isEmpty() && !currentPasswordConfirmed()) {
            dialogs::message(this, QStringLiteral("Das bisherige Kennwort ist nicht richtig. Die Daten wurden NICHT "
                                                  "gespeichert!"));
            m_current->clear();
            m_current->setFocus();
            return;
        }
        // Both lookups run on the fourth data module's transaction, the one store writes with, and
        // any db::Error stops the save.
        if (nameTaken(name)) {
            dialogs::message(this, QStringLiteral("Der Anmelde-Name „%1“ ist bereits vergeben. Bitte wählen Sie "
                                                  "einen anderen.")
                                       .arg(name));
            m_name->setFocus();
            return;
        }
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return;
    }
    // An empty hash means no new password, and store then leaves PW untouched; the window closes
    // only when store succeeds.
    const QString hash = m_password->text().isEmpty() ? QString() : hashPassword(m_password->text());
    if (store(hash))
        accept();
}

void TBenutzerNeuForm::reject()
{
    // Esc and the window frame end here; in review or read-only nothing can be lost, so the window
    // closes without asking.
    if (m_modus <= 1 && m_save->isEnabled() && !m_unsaved.mayDiscard())
        return;
    QDialog::reject();
}

// Returns true when the row was saved or when nothing the user may change was changed, and false
// after a refusal or an error.
bool TBenutzerNeuForm::store(const QString& hash)
{
    const BenutzerContext& context = benutzerContext();
    db::Transaction& transaction = DataModules::current().module4().IBTransaction4;
    // m_version has no value when load found no row, so there is nothing to update.
    if (m_modus == 1 && !m_version) {
        dialogs::message(this, QStringLiteral("Der Benutzer wurde inzwischen gelöscht. Die Daten wurden NICHT gespeichert!"));
        return false;
    }
    try {
        db::WriteUnit unit(transaction);
        std::unique_ptr<db::Query> statement;
        if (m_modus == 0) {
            statement = std::make_unique<db::Query>(
                transaction, QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, RBENUTZER, RMESSWERTE, RPATIENT, "
                                            "RKOSTEN, REREIGNIS, RPLANUNG) values (:LOGNAME, :PW, :PIDNR, :RBENUTZER, "
                                            ":RMESSWERTE, :RPATIENT, :RKOSTEN, :REREIGNIS, :RPLANUNG)"));
            // A new user's PIDNR is the chosen patient; Button1Click has already refused an empty
            // choice.
            statement->bind(QStringLiteral("PIDNR"), fieldcontrols::chosenKey(*m_patients).toLongLong());
        } else if (m_mayManage) {
            // Only the row that was loaded; the password only when a new one was typed.
            statement = std::make_unique<db::Query>(
                transaction, QStringLiteral("update BENUTZER set LOGNAME = :LOGNAME, %1RBENUTZER = :RBENUTZER, "
                                            "RMESSWERTE = :RMESSWERTE, RPATIENT = :RPATIENT, RKOSTEN = :RKOSTEN, "
                                            "REREIGNIS = :REREIGNIS, RPLANUNG = :RPLANUNG "
                                            "where PIDNR = :PIDNR and LOGNAME = :OLDLOGNAME "
                                            "and RDB$RECORD_VERSION = :SALVORIA_VERSION")
                                 .arg(hash.isEmpty() ? QString() : QStringLiteral("PW = :PW, ")));
        } else {
            if (hash.isEmpty())
                return true; // nothing he may change was changed
            statement = std::make_unique<db::Query>(
                transaction, QStringLiteral("update BENUTZER set PW = :PW where PIDNR = :PIDNR and LOGNAME = :OLDLOGNAME "
                                            "and RDB$RECORD_VERSION = :SALVORIA_VERSION"));
        }
        // These parameters exist only in the insert and the full update; the password-only update
        // has none.
        if (m_modus == 0 || m_mayManage) {
            statement->bind(QStringLiteral("LOGNAME"), m_name->text());
            for (int i = 0; i < 6; ++i)
                statement->bind(QString::fromLatin1(rights[i].column), flag(m_rights[i]));
        }
        // Mode 0 always has a hash here, as Button1Click requires a password for a new user.
        if (!hash.isEmpty())
            statement->bind(QStringLiteral("PW"), hash);
        // Both update forms need the old key and the record version read by load.
        if (m_modus == 1) {
            statement->bind(QStringLiteral("PIDNR"), context.BenutzerID.toLongLong());
            statement->bind(QStringLiteral("OLDLOGNAME"), context.BenutzerLogname);
            statement->bind(QStringLiteral("SALVORIA_VERSION"), *m_version);
        }
        statement->execute();
        // No row matched because the record version moved or the row is gone, and the write unit
        // is left uncommitted.
        if (m_modus == 1 && statement->rowsAffected() == 0) {
            dialogs::message(this, QStringLiteral("Der Benutzer wurde inzwischen von einem anderen Benutzer geändert "
                                                  "oder gelöscht. Die Daten wurden NICHT gespeichert! Bitte öffnen Sie "
                                                  "ihn erneut."));
            return false;
        }
        unit.commit();
        return true;
    } catch (const db::Error& error) {
        // Errors about LOGNAME are reported under the field's caption "Anmelde-Name"; for other
        // columns the mapper returns an empty name.
        dialogs::message(this, saveFailureMessage(error, [](const QString& column) {
                             return column == QLatin1String("LOGNAME") ? QStringLiteral("Anmelde-Name") : QString();
                         }));
        return false;
    }
}

/*
 * Builds the preferences dialog from the pages that addVoreinstPages creates, then fills their
 * controls from GB.INI through load, so the object can serve as a source of settings even when it
 * is never shown. preferences and backupPreferences read the controls back. save writes both
 * through GbIni. Button1Click closes with accept only when that write succeeds, and shows the
 * IniFileError message otherwise. The four folder buttons open a TDurchsuchenForm for Edit2 to
 * Edit5; the database path in Edit1 has no button. m_loaded keeps the values as read, apart from
 * whatever the controls show later.
 */
#include "app/preferences/TVoreinstForm.h"

#include "app/language/MultiLanguage.h"
#include "app/language/ScriptResource.h"
#include "app/preferences/TDurchsuchenForm.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A radio button of an exclusive group cannot be unchecked directly, but a group may
// well start with none checked (no period set in GB.INI).
void setRadio(QRadioButton* button, bool checked)
{
    // Checking a button, or unchecking one that is already unchecked, goes straight through
    // setChecked.
    if (checked || !button->isChecked()) {
        button->setChecked(checked);
        return;
    }
    // Auto-exclusivity is turned off only for the moment, so the checked button can be cleared and
    // the group left with none checked. It is turned back on so that the group stays exclusive.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// Creates a push button with the given object name and shows the same hint both as tooltip and as
// status-bar text.
QPushButton* button(const char* name, const QString& text, const QString& hint)
{
    auto* result = new QPushButton(text);
    result->setObjectName(QLatin1String(name));
    result->setToolTip(hint);
    result->setStatusTip(hint);
    return result;
}

} // namespace

TVoreinstForm::TVoreinstForm(const QString& language, const QString& programDir, QWidget* parent)
    : QDialog(parent)
    , m_programDir(programDir)
{
    setObjectName(QStringLiteral("VoreinstForm"));
    setWindowTitle(QStringLiteral("Voreinstellungen"));
    look::paintBackground(this, look::fromTColor(look::preferencesValue));

    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl1"));
    // m_controls only keeps pointers to the setting controls; the widgets belong to the page
    // widgets inside pages.
    m_controls = addVoreinstPages(pages);

    auto* speichern = button("Button1", QStringLiteral("&Speichern"), QStringLiteral("Änderungen speichern"));
    auto* beenden = button("Button2", QStringLiteral("Be&enden"), QStringLiteral("KEINE Änderungen werden gespeichert"));
    // Speichern is the default button, so Enter saves.
    speichern->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(speichern, QDialogButtonBox::AcceptRole);
    buttons->addButton(beenden, QDialogButtonBox::RejectRole);
    // Speichern goes through Button1Click rather than straight to accept, so a save that fails
    // keeps the dialog open.
    connect(speichern, &QPushButton::clicked, this, &TVoreinstForm::Button1Click);
    connect(beenden, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);

    const std::array<QString, 4> browserCaptions{
        QStringLiteral("Pfad für Export suchen"), QStringLiteral("Pfad für Import suchen"),
        QStringLiteral("Pfad für Befunde suchen"), QStringLiteral("Pfad für Grafiken suchen")};
    // Button i serves field i + 1, because pfadSuchen has no entry for Edit1. For example, the
    // first button (SpeedButton11) fills pfade[1], the export path, and its browser has the
    // caption "Pfad für Export suchen".
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = m_controls.pfade[i + 1];
        const QString caption = browserCaptions[i];
        connect(m_controls.pfadSuchen[i], &QToolButton::clicked, this,
                [this, field, caption] { browseFolder(field, caption); });
    }

    resize(520, 400);
    look::scaleToScreen(this);

    // Only the first ten characters of the language are passed on.
    m_multilanguage = new TMultilanguage(this);
    m_multilanguage->setScript(multilanguage::readScript(QStringLiteral(":/lang/Voreinst.txt")));
    m_multilanguage->setLanguage(language.left(10));

    // Filling the controls here means every value is present as soon as the object exists, whether
    // or not the dialog is ever shown.
    load();
    // Pops every override cursor still on the stack, however many were pushed, so that the dialog
    // shows the normal cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TVoreinstForm::load()
{
    // The preferences are kept in m_loaded exactly as read, while the backup settings go straight
    // into their controls.
    const GbIni settings(m_programDir);
    m_loaded = settings.readPreferences();
    const BackupPreferences sicherung = settings.readBackupPreferences();
    m_controls.sicherungBeimBeenden->setChecked(sicherung.beimBeenden);
    m_controls.sicherungAnzahl->setValue(sicherung.anzahl);
    m_controls.vorschau->setChecked(m_loaded.vorschau);
    // Pointers in the order of pfade: Edit1 database path, then export, import, findings and
    // images.
    const std::array<const QString*, 5> pfade{&m_loaded.ibPfad, &m_loaded.gbExPfad, &m_loaded.gbImPfad,
                                              &m_loaded.befundPfad, &m_loaded.bildPfad};
    for (size_t i = 0; i < pfade.size(); ++i)
        m_controls.pfade[i]->setText(*pfade[i]);
    // Filled German first, so with both set English ends up selected.
    setRadio(m_controls.deutsch, m_loaded.spracheDeutsch);
    setRadio(m_controls.englisch, m_loaded.spracheEnglisch);
    m_controls.terminVorschau->setChecked(m_loaded.terminVorschau);
    // setTerminZeitraum checks the button at that index and unchecks all the others; an index
    // outside 0..7 leaves every period unchecked.
    setTerminZeitraum(selectedPeriod(m_loaded));
}

const Preferences& TVoreinstForm::loadedPreferences() const
{
    return m_loaded;
}

// Builds a fresh Preferences from the controls alone, not from m_loaded. selectPeriod receives -1
// when no period is checked.
Preferences TVoreinstForm::preferences() const
{
    Preferences p;
    p.vorschau = m_controls.vorschau->isChecked();
    p.ibPfad = m_controls.pfade[0]->text();
    p.gbExPfad = m_controls.pfade[1]->text();
    p.gbImPfad = m_controls.pfade[2]->text();
    p.befundPfad = m_controls.pfade[3]->text();
    p.bildPfad = m_controls.pfade[4]->text();
    p.spracheDeutsch = m_controls.deutsch->isChecked();
    p.spracheEnglisch = m_controls.englisch->isChecked();
    p.terminVorschau = m_controls.terminVorschau->isChecked();
    selectPeriod(p, terminZeitraum());
    return p;
}

BackupPreferences TVoreinstForm::backupPreferences() const
{
    BackupPreferences p;
    p.beimBeenden = m_controls.sicherungBeimBeenden->isChecked();
    p.anzahl = m_controls.sicherungAnzahl->value();
    return p;
}

bool TVoreinstForm::terminVorschau() const
{
    return m_controls.terminVorschau->isChecked();
}

void TVoreinstForm::setTerminVorschau(bool show)
{
    m_controls.terminVorschau->setChecked(show);
}

// Returns the index of the first checked button in radio order. All eight share one exclusive
// group, so at most one is checked; the result is -1 when none is.
int TVoreinstForm::terminZeitraum() const
{
    for (int i = 0; i < int(m_controls.zeitraeume.size()); ++i) {
        if (m_controls.zeitraeume[i]->isChecked())
            return i;
    }
    return -1;
}

void TVoreinstForm::setTerminZeitraum(int index)
{
    for (int i = 0; i < int(m_controls.zeitraeume.size()); ++i)
        setRadio(m_controls.zeitraeume[i], i == index);
}

// A new GbIni is opened for each save. The preferences are written before the backup settings, so
// an IniFileError from the first write leaves the second unwritten.
void TVoreinstForm::save()
{
    GbIni settings(m_programDir);
    settings.writePreferences(preferences());
    settings.writeBackupPreferences(backupPreferences());
}

TMultilanguage* TVoreinstForm::multilanguage() const
{
    return m_multilanguage;
}

// On IniFileError the message is shown and the dialog stays open, so the user can try again or
// leave with Beenden.
void TVoreinstForm::Button1Click()
{
    try {
        save();
    } catch (const IniFileError& error) {
        dialogs::message(this, error.message());
        return;
    }
    accept();
}

void TVoreinstForm::browseFolder(QLineEdit* field, const QString& caption)
{
    // The browser lives only for this call and starts at the field's current text.
    TDurchsuchenForm browser(this);
    browser.setWindowTitle(caption);
    browser.setStartFolder(field->text());
    // Only a folder taken with "&OK" replaces the field; closing the browser keeps it.
    if (modal::exec(browser) == QDialog::Accepted)
        field->setText(browser.folder());
}

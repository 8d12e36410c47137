/*
 * Builds a record editor from a record type's described fields and runs its load, check and save
 * steps. The constructor only builds the controls, the frame and the FormBinder. finishCreation
 * runs once, from a member's constructor or the first show, and prepares the lists, applies the
 * mode, loads or clears the fields, then snapshots them in m_unsaved. Saving goes collectInput,
 * lookupAndDateCheck, saveQuestion, storeRecord and write; an update that matches no row goes on
 * to explainMissedUpdate. Focus-out events on the controls drive fieldLeft, which fills area codes
 * and composes addresses.
 */
#include "EditorWindow.h"

#include "EditorFrame.h"
#include "EditorLayout.h"
#include "FieldControls.h"
#include "binder/FormBinder.h"
#include "core/BoundStatements.h"
#include "core/RecordWrites.h"
#include "core/StoredText.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/TextWidths.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"
#include "widgets/Dialogs.h"
#include "widgets/fields/AreaCode.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {

// The record version Firebird keeps for every row; it changes with every committed update.
const QString versionColumn = QStringLiteral("SALVORIA_VERSION");

} // namespace

// m_mode stays empty when the context's modus maps to no EditorMode; creation is finished later by
// finishCreation, not here.
EditorWindow::EditorWindow(const RecordType& type, QWidget* parent)
    : QDialog(parent)
    , m_type(type)
    , m_context(*type.context)
    , m_mode(editorModeOf(type.context->modus))
    , m_unsaved(this)
{
    buildWindow();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildWindow()
{
    const EditorLayout layout(this, m_type.fields, m_type.tabClearButtons);
    m_controls = layout.controls;
    m_rows = layout.rows;
    for (const auto& [page, clear] : layout.pageClears) {
        m_pageClears.push_back(clear);
        // The binder is only made further down; the lambda reads m_binder when clicked, after
        // construction, and clears just that page's fields.
        connect(clear, &QPushButton::clicked, this, [this, page] { m_binder->clear(page); });
    }
    // Every control reports its events here, so eventFilter can see a focus-out and pass the
    // control's name to fieldLeft.
    for (const auto& [name, control] : m_controls)
        control->installEventFilter(this);
    m_binder = std::make_unique<FormBinder>(*this, m_type.fields, m_type.blankEntry);

    // A window-wide clear button is asked for only when the type gives no per-page clear buttons,
    // which is why m_clear may be null.
    const EditorFrame frame(this, layout.form, m_type.saveButtonText, true, m_type.tabClearButtons.isEmpty(),
                            m_type.endButtonText);
    m_panel = frame.panel;
    m_save = frame.save;
    m_save->setToolTip(m_type.saveButtonHint);
    frame.end->setToolTip(m_type.endButtonHint);
    m_clear = frame.clear;
    m_buttons = frame.buttons;
    // The close button and "Be&enden" both go to end, which skips the unsaved-input question.
    connect(frame.close, &QToolButton::clicked, this, &EditorWindow::end);
    connect(frame.end, &QPushButton::clicked, this, &EditorWindow::end);
    if (m_clear)
        connect(m_clear, &QPushButton::clicked, this, &EditorWindow::clearFields);
    connect(m_save, &QPushButton::clicked, this, &EditorWindow::save);
}

void EditorWindow::finishCreation()
{
    // Both a member's constructor and showEvent call this; the flag makes every call after the
    // first do nothing.
    if (m_created)
        return;
    m_created = true;
    // The binder is prepared, with the patient the lists may be limited to, before the mode loads
    // or clears the fields.
    m_binder->prepare(listPatient());
    applyMode();
    offerPatients();
    // The snapshot is taken after loading or clearing, so the record as first shown counts as
    // unchanged and reject asks only after edits.
    m_unsaved.remember();
    if (m_type.sizeableEditor)
        resize(sizeHint());
    else
        setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void EditorWindow::applyMode()
{
    // The background is painted even when the mode is unknown; review gets its own colour.
    look::paintBackground(m_panel, m_mode == EditorMode::Review ? look::reviewMode() : look::editMode());
    // With no known mode there is no title, no load and no clearing.
    if (!m_mode)
        return;
    // editorCaptions is indexed by the opener's number: 0 new, 1 change, 2 review.
    setWindowTitle(m_type.editorCaptions[modusOf(*m_mode)]);
    if (m_mode == EditorMode::New) {
        clearFields();
        return;
    }
    loadRecord();
    if (m_mode == EditorMode::Review) {
        m_save->hide();
        m_save->setEnabled(false);
        // A copy, so adding the window-wide button leaves m_pageClears unchanged.
        std::vector<QPushButton*> clears = m_pageClears;
        if (m_clear)
            clears.push_back(m_clear);
        for (QPushButton* clear : clears) {
            clear->hide();
            clear->setEnabled(false);
        }
        m_binder->setReadOnly(true);
    }
}

void EditorWindow::offerPatients()
{
    for (const EditorField& field : m_type.fields) {
        if (!field.choosesPatient)
            continue;
        auto* patients = qobject_cast<QComboBox*>(control(field.control));
        // Only a new record gets the context's patient chosen in advance, and only when the
        // context names one.
        if (m_mode == EditorMode::New && !m_context.patientPIDNR.isEmpty())
            fieldcontrols::selectKey(patients, m_context.patientPIDNR, field.list);
        // The list stays disabled unless the context lets the user choose a patient, and is always
        // disabled in review.
        patients->setEnabled(m_context.patientWahl && m_mode != EditorMode::Review);
    }
}

void EditorWindow::addBeside(const QString& name, QWidget* widget)
{
    const auto row = m_rows.find(name);
    // A name with no row is ignored.
    if (row != m_rows.end())
        row->second->addWidget(widget);
}

void EditorWindow::addButton(QPushButton* button)
{
    m_buttons->insertWidget(1, button);
}

QWidget* EditorWindow::control(const QString& name) const
{
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

FieldBinding* EditorWindow::binding(const QString& name) const
{
    return m_binder->find(name);
}

QString EditorWindow::text(const QString& name) const
{
    const FieldBinding* binding = m_binder->find(name);
    // An unknown name gives an empty text, the same as an empty field.
    return binding ? binding->text() : QString();
}

void EditorWindow::setText(const QString& name, const QString& value)
{
    if (FieldBinding* binding = m_binder->find(name))
        binding->setText(value);
}

void EditorWindow::setFieldVisible(const QString& name, bool visible)
{
    const auto row = m_rows.find(name);
    if (row == m_rows.end())
        return;
    // Rows can sit in different forms, one per box or page, so each form is asked until one holds
    // the row; setRowVisible then hides its label as well.
    for (QFormLayout* form : findChildren<QFormLayout*>()) {
        if (form->indexOf(row->second) >= 0) {
            form->setRowVisible(row->second, visible);
            return;
        }
    }
}

void EditorWindow::loadRecord()
{
    try {
        // Reads the bound columns plus the row's record version, under versionColumn, for the
        // context's key.
        db::Query row(DataModules::current().module3().IBTransaction1,
                      boundsql::select(m_type.table,
                                       m_binder->readColumns() << QStringLiteral("T.RDB$RECORD_VERSION as ") + versionColumn,
                                       QStringLiteral("where T.%1 = :id").arg(m_type.key)));
        row.bind(0, m_context.id);
        row.execute();
        // With no row the fields keep their content and m_loadedVersion stays empty, so a later
        // save in change mode ends in explainMissedUpdate.
        if (!row.next())
            return;
        m_binder->fill(row);
        m_loadedVersion = row.integer(versionColumn);
    } catch (const db::Error& error) {
        // The error is shown and the window stays open with whatever was filled before the
        // failure.
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void EditorWindow::reject()
{
    // Only new and change modes ask; a review window or one with no mode closes at once.
    if (isEditing() && !m_unsaved.mayDiscard())
        return;
    QDialog::reject();
}

void EditorWindow::clearFields()
{
    m_binder->clear();
}

void EditorWindow::end()
{
    // QDialog::reject is called directly, so the override's question about typed input is skipped.
    QDialog::reject();
}

std::optional<bool> EditorWindow::storedRowMatches(const QStringList& columns, const QStringList& controls)
{
    QStringList conditions;
    for (const QString& column : columns)
        conditions << QStringLiteral("coalesce(upper(%1), '') = upper(:%1)").arg(column);
    try {
        db::Query rows(DataModules::current().module3().IBTransaction1,
                       QStringLiteral("select first 1 %1 from %2 where %3")
                           .arg(m_type.key, m_type.table, conditions.join(QStringLiteral(" and "))));
        // Parameters are bound by position, so controls must list their fields in the same order
        // as columns.
        for (int i = 0; i < controls.size(); ++i)
            rows.bind(i, text(controls.at(i)));
        rows.execute();
        return rows.next();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return std::nullopt;
    }
}

bool EditorWindow::lookupAndDateCheck()
{
    const DuplicateCheck& check = m_type.duplicate;
    // A type with no date controls skips both the look-up and the date check.
    if (check.dateControls.isEmpty())
        return true;
    if (!check.columns.isEmpty()) {
        const std::optional<bool> found = storedRowMatches(check.columns, check.controls);
        if (!found)
            return false;
        // When a stored row already has these entries, the date check is skipped and the save goes
        // on.
        if (*found)
            return true;
    }
    for (const QString& date : check.dateControls) {
        // A date field holding only its blank mask counts as empty.
        if (text(date) == QStringLiteral("  .  .    ")) {
            dialogs::message(this, QStringLiteral("Bitte geben Sie ein Datum ein."));
            return false;
        }
    }
    return true;
}

std::optional<QString> EditorWindow::saveQuestion()
{
    const QString plain = QStringLiteral("Wollen Sie die Daten speichern?");
    const DuplicateQuestion& duplicate = m_type.duplicateQuestion;
    // The plain question is used when there is no duplicate question, or when it applies to new
    // records only and this is not one.
    if (duplicate.isEmpty() || (duplicate.newRecordsOnly && m_mode != EditorMode::New))
        return plain;
    const std::optional<bool> found = storedRowMatches(duplicate.columns, duplicate.controls);
    if (!found)
        return std::nullopt;
    if (!*found)
        return plain;
    // An optional message goes before the duplicate question.
    if (!duplicate.message.isEmpty())
        dialogs::message(this, duplicate.message);
    return duplicate.question;
}

void EditorWindow::save()
{
    // A review window, or one with no mode, never saves.
    if (!isEditing())
        return;
    const std::optional<Input> input = collectInput();
    // Each of these has already told the user why it failed.
    if (!input || !lookupAndDateCheck())
        return;
    if (m_type.saveQuestion != SaveQuestion::None) {
        const std::optional<QString> question = saveQuestion();
        if (!question)
            return;
        // The type picks which dialog asks; any "no" is reported as not saved.
        const bool yes = m_type.saveQuestion == SaveQuestion::Confirmation ? dialogs::confirm(this, *question)
                                                                           : dialogs::meldungsfenster(this, *question);
        if (!yes) {
            dialogs::message(this, QStringLiteral("Die Daten wurden NICHT gespeichert!"));
            return;
        }
    }
    if (!storeRecord(*input))
        return;
    // The stored state counts as unchanged, so closing now does not ask.
    m_unsaved.remember();
    dialogs::message(this, m_type.savedMessage);
    // For example, in change mode with moreAfterChange false, the window is accepted right after
    // saving.
    const bool offersMore = !m_type.moreQuestion.isEmpty() && (m_mode != EditorMode::Change || m_type.moreAfterChange);
    if (!offersMore || !dialogs::confirm(this, m_type.moreQuestion)) {
        accept();
        return;
    }
    if (m_mode == EditorMode::Change) {
        // Go on with a new record: a further save must not overwrite the one just changed.
        if (!mayCreate()) {
            accept();
            return;
        }
        m_mode = EditorMode::New;
        // Id 0 also lets fieldLeft fill the area code again for the new record.
        m_context.id = 0;
        m_loadedVersion.reset();
        setWindowTitle(m_type.editorCaptions[0]);
    }
    clearFields();
    // The cleared form is the new baseline for the unsaved-input check.
    m_unsaved.remember();
    if (!m_type.moreFocus.isEmpty())
        control(m_type.moreFocus)->setFocus();
    else if (!m_type.fields.empty())
        control(m_type.fields.front().control)->setFocus();
}

int EditorWindow::columnWidth(const QString& column) const
{
    try {
        return db::textWidth(DataModules::current().module3().IBTransaction1, m_type.table, column);
    } catch (const db::Error&) {
        return 0; // the server decides then, and its refusal is reported when saving
    }
}

std::optional<EditorWindow::Input> EditorWindow::collectInput()
{
    try {
        // Each column's width is read only when the binder asks for it; an InputError from the
        // binder or from a member's completeInput stops the save with its message.
        Input input = m_binder->values([this](const QString& column) { return columnWidth(column); });
        completeInput(input);
        return input;
    } catch (const fieldcontrols::InputError& error) {
        dialogs::message(this, error.message);
        return std::nullopt;
    }
}

bool EditorWindow::storeRecord(const Input& input)
{
    // A change whose record was never loaded writes nothing and is treated like an update that
    // found no row.
    const Written written = m_mode == EditorMode::Change && !m_loadedVersion ? Written::NoRow : write(input);
    if (written == Written::NoRow)
        explainMissedUpdate();
    return written == Written::Stored;
}

EditorWindow::Written EditorWindow::write(const Input& input)
{
    db::Transaction& transaction = transactionOf(DataModules::current(), m_type.transaction);
    try {
        // commit is reached only on the paths that return Stored; the others return without
        // calling it.
        db::WriteUnit unit(transaction);
        if (m_mode == EditorMode::New) {
            Input inserted = input;
            // Types that mark deletions get their new rows stored as not deleted.
            if (m_type.insertsGeloescht)
                inserted.emplace_back(QStringLiteral("GELOESCHT"), QStringLiteral("N"));
            // The key the insert returned is kept for storedId.
            m_storedId = qint32(recordwrites::insert(transaction, m_type.table, m_type.key, inserted));
            unit.commit();
            return Written::Stored;
        }
        // The update matches both key and loaded version; no result means the row was deleted or
        // changed since it was read.
        const std::optional<qint64> version
            = recordwrites::update(transaction, m_type.table, m_type.key, m_context.id, *m_loadedVersion, input);
        if (!version)
            return Written::NoRow;
        unit.commit();
        // The new version lets a further save from this window update the same row again.
        m_loadedVersion = version;
        return Written::Stored;
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error, [this](const QString& column) {
                             // Column names in the failure message are replaced by the captions of
                             // their fields.
                             return m_binder->captionOf(column);
                         }));
    }
    return Written::Failed;
}

void EditorWindow::explainMissedUpdate()
{
    // A row that is no longer found counts as deleted.
    bool deleted = true;
    try {
        db::Query row(DataModules::current().module3().IBTransaction1,
                      QStringLiteral("select * from %1 where %2 = :id").arg(m_type.table, m_type.key));
        row.bind(0, m_context.id);
        row.execute();
        if (row.next())
            deleted = row.columnIndex("GELOESCHT") >= 0 && row.text("GELOESCHT") == QLatin1String("J");
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return;
    }
    if (deleted) {
        dialogs::message(this, QStringLiteral("Der Datensatz wurde inzwischen gelöscht. "
                                              "Die Daten wurden NICHT gespeichert!"));
        return;
    }
    if (dialogs::confirm(this, QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. "
                                              "Die Daten wurden NICHT gespeichert!\n\n"
                                              "Wollen Sie die gespeicherten Daten neu laden? "
                                              "Ihre Eingaben in diesem Fenster gehen dabei verloren."))) {
        // Reloading replaces the typed input, and the reloaded state becomes the new baseline.
        loadRecord();
        m_unsaved.remember();
    }
}

void EditorWindow::fieldLeft(const QString& name)
{
    // Only while the context's id is 0 is the area code derived and copied into each target field.
    if (name == m_type.areaCodeSource && m_context.id == 0) {
        const QString areaCode = areaCodeOf(text(name));
        for (const QString& target : m_type.areaCodeTargets)
            setText(target, areaCode);
    }
    if (!m_type.address.isEmpty() && isEditing())
        composeAddress(name);
}

void EditorWindow::compose(const QString& name, const QString& composed, QString& lastComposed)
{
    // Only a field the user has not written into himself is filled in, and only with
    // what fits into it whole.
    const QString current = text(name);
    // For example, after "Main 1" was composed into an empty field, typing "X" over it makes the
    // text differ from lastComposed, so it is left alone from then on.
    if (!current.isEmpty() && current != lastComposed)
        return;
    // A composed text longer than the field's maxLength is not filled in, even partly.
    for (const EditorField& field : m_type.fields)
        if (field.control == name && field.maxLength > 0 && composed.size() > field.maxLength)
            return;
    setText(name, composed);
    lastComposed = composed;
}

void EditorWindow::composeAddress(const QString& name)
{
    const AddressComposition& address = m_type.address;
    const QString street = text(address.street);
    const QString postcode = text(address.postcode);
    const QString town = text(address.town);
    // With street "Main 1", postcode "12345" and town "Town", leaving the town gives practice
    // "12345 Town, Main 1" and private "12345 Town, ".
    if (name == address.street) {
        compose(address.practice, street, m_composedPractice);
    } else if (name == address.postcode && !postcode.isEmpty()) {
        compose(address.practice, postcode + QStringLiteral(", ") + street, m_composedPractice);
        compose(address.privateAddress, postcode, m_composedPrivate);
    } else if (name == address.town && !town.isEmpty()) {
        compose(address.practice, postcode + QLatin1Char(' ') + town + QStringLiteral(", ") + street,
                m_composedPractice);
        compose(address.privateAddress, postcode + QLatin1Char(' ') + town + QStringLiteral(", "), m_composedPrivate);
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the window or opening a list's popup is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(watched->objectName());
    }
    return QDialog::eventFilter(watched, event);
}

void EditorWindow::showEvent(QShowEvent* event)
{
    // Finishing comes before the base class shows the window.
    finishCreation();
    QDialog::showEvent(event);
}

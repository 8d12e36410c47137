#pragma once

#include "core/RecordType.h"
#include "core/RecordWrites.h"
#include "core/WindowModes.h"

#include "data/firebird/Value.h"
#include "widgets/UnsavedInput.h"

#include <QDialog>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FieldBinding;
class FormBinder;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The editor of a record type: new record (mode 0), change (1) or read-only view (2).
// Lists are filled at creation; nothing is written before the user confirms.
class EditorWindow : public QDialog {
    Q_OBJECT

public:
    EditorWindow(const RecordType& type, QWidget* parent);
    ~EditorWindow() override;

    const RecordType& type() const { return m_type; }
    // The mode as openers number it: 0 new, 1 change, 2 review.
    quint8 modus() const { return m_mode ? modusOf(*m_mode) : m_context.modus; }
    QWidget* control(const QString& name) const;
    // The binding of a described field's control; null when none has that name.
    FieldBinding* binding(const QString& control) const;
    // Places a widget (a details or file button) right of a field.
    void addBeside(const QString& control, QWidget* widget);
    // The key the database gave the record this window inserted last; 0 before any insert.
    // An editor opened from another editor tells its opener which record to choose.
    qint32 storedId() const { return m_storedId; }

    // "Daten speichern": checks, asks, stores; then offers to go on with a new record.
    void save();
    // "Alle Felder leeren"
    virtual void clearFields();
    // Shows the stored record of the context's key.
    void loadRecord();
    // "Be&enden": closes without asking about typed input.
    void end();

protected:
    // Runs the creation steps; members call it at the end of their constructor, after
    // anything they add to the window.
    void finishCreation();
    // A window shown before its creation was finished finishes it first, so none is ever
    // seen half built.
    void showEvent(QShowEvent* event) override;
    // A field lost the focus to another field of this window.
    virtual void fieldLeft(const QString& control);
    // Whether this user may create records of the type (the editor may switch to new).
    virtual bool mayCreate() const { return true; }
    // The patient whose data alone the lists may show (see ListSource::ownPatientSql); none:
    // the user may see every patient's.
    virtual std::optional<QString> listPatient() const { return std::nullopt; }
    // Adds or changes the values a member derives from others before they are stored.
    virtual void completeInput(StoredValues& input) const { Q_UNUSED(input); }

    QString text(const QString& control) const;
    void setText(const QString& control, const QString& text);
    // Adds a button to the row of "Daten speichern" and "Be&enden".
    void addButton(QPushButton* button);
    RecordContext& context() const { return m_context; }
    // Shows or hides a field with its label and what stands beside it.
    void setFieldVisible(const QString& control, bool visible);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc and the window frame ask before typed input is thrown away.
    void reject() override;

private:
    bool isEditing() const { return m_mode == EditorMode::New || m_mode == EditorMode::Change; }
    using Input = std::vector<std::pair<QString, db::Value>>;
    // Every column with the value to store, checked before anything is asked or written;
    // nothing after a message that names the field.
    std::optional<Input> collectInput();
    bool storeRecord(const Input& input);
    enum class Written { Stored, NoRow, Failed };
    // One insert or update in a write unit; a failure has been told when it returns.
    Written write(const Input& input);
    // An update that changed no row: the record was deleted or changed by someone else since
    // it was loaded. Says so and, for a change, offers to load the stored data.
    void explainMissedUpdate();
    int columnWidth(const QString& column) const;

    void buildWindow();
    void composeAddress(const QString& control);
    void compose(const QString& control, const QString& composed, QString& lastComposed);
    void applyMode();
    // The patient list of a patient-bound record: the context's patient for a new record, and
    // offered only when the context lets the user choose.
    void offerPatients();
    bool lookupAndDateCheck();
    // Whether a stored row (deleted ones too) has the controls' entries in the columns,
    // ignoring case, NULL as empty; none when the look-up failed (it has been told).
    std::optional<bool> storedRowMatches(const QStringList& columns, const QStringList& controls);
    // The save question, or the duplicate question when a stored record has the same entries;
    // none when the look-up failed (it has been told).
    std::optional<QString> saveQuestion();

    const RecordType& m_type;
    RecordContext& m_context;
    std::optional<EditorMode> m_mode;
    std::map<QString, QWidget*> m_controls;
    std::map<QString, QHBoxLayout*> m_rows;
    std::unique_ptr<FormBinder> m_binder;
    QHBoxLayout* m_buttons = nullptr;
    QWidget* m_panel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr; // none when each tab page clears itself
    std::vector<QPushButton*> m_pageClears;
    QString m_composedPractice;
    QString m_composedPrivate;
    qint32 m_storedId = 0;
    std::optional<qint64> m_loadedVersion; // the row's record version when it was loaded
    UnsavedInput m_unsaved;
    bool m_created = false;
};

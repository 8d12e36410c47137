#pragma once

#include "FieldBinding.h"

#include <QPointer>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class DateField;
class TimeField;

// The kinds of bound fields; bindField() picks one by the description's kind.

// Line and Memo: the text as typed, never cut.
class TextBinding : public FieldBinding {
public:
    using FieldBinding::FieldBinding;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
};

// A whole number; empty stores NULL, or 0 where the description says so.
class IntegerBinding : public FieldBinding {
public:
    using FieldBinding::FieldBinding;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
};

// A decimal comma number stored as hundredths, shown as an amount or a measure.
class HundredthsBinding : public FieldBinding {
public:
    using FieldBinding::FieldBinding;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
    // Shows the entry as it will be stored ("12,5" as "12,50"); a text that is no number
    // stays for the user to correct, and saving names the field.
    void showAsStored();
};

// Lookup: a drop-down list of a lookup table's values; stores the chosen (or typed) text.
class LookupBinding : public FieldBinding {
public:
    LookupBinding(const EditorField& field, QComboBox* list, const QString& blankEntry);
    void prepare(const std::optional<QString>& onlyPatient) override;
    // Reads the list again as it was first filled; false (after its message) when that failed.
    bool refill();
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;

protected:
    QComboBox* list() const { return m_list; }

private:
    QComboBox* m_list;
    QString m_blankEntry;
    std::optional<QString> m_onlyPatient;
};

// Link: a drop-down list of records; stores the chosen record's key.
class LinkBinding : public LookupBinding {
public:
    using LookupBinding::LookupBinding;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
};

// A drop-down list of fixed entries; stores the chosen text, none chosen after clearing.
class FixedListBinding : public FieldBinding {
public:
    FixedListBinding(const EditorField& field, QComboBox* list);
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;

private:
    QComboBox* m_list;
};

// "J" when ticked, else "N".
class CheckBinding : public FieldBinding {
public:
    CheckBinding(const EditorField& field, QCheckBox* box);
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;

private:
    QCheckBox* m_box = nullptr; // none: the file button alone chooses
};

// A radio group whose items each stand for a yes/no column.
class ChoiceBinding : public FieldBinding {
public:
    using FieldBinding::FieldBinding;
    QStringList readColumns() const override;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
};

// A radio group stored as the chosen item's index; a stored index outside it chooses the first.
class IndexChoiceBinding : public FieldBinding {
public:
    using FieldBinding::FieldBinding;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
};

// A masked date; empty stores NULL. A capture date shows today for a new record.
class DateBinding : public FieldBinding {
public:
    DateBinding(const EditorField& field, DateField* date);
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;

private:
    DateField* m_date;
};

// A masked time of day; empty stores NULL.
class TimeBinding : public FieldBinding {
public:
    TimeBinding(const EditorField& field, TimeField* time);
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;

private:
    TimeField* m_time;
};

// An attached file: the path field with its box, file button and show button. The file's
// bytes, where they are stored, are read when another file was chosen and else kept.
class FileBinding : public FieldBinding {
public:
    FileBinding(const EditorField& field, QPlainTextEdit* path, QWidget& form);
    QStringList readColumns() const override;
    QStringList columns() const override;
    void fill(const db::Query& row) override;
    StoredValues values(int columnWidth) const override;
    void clear() override;
    void setReadOnly(bool readOnly) override;
    // The show button shows the stored file through this, given its stored kind, while the
    // loaded file is attached; else, and without it, the file the path names.
    void showStoredWith(std::function<void(int kind)> show) { m_showStored = std::move(show); }
    // Whether a file is attached: one chosen, or the stored one kept.
    bool isAttached() const;

private:
    QString path() const;
    // The bytes of the chosen file; throws InputError when it cannot be read or is too large.
    QByteArray fileBytes(const QString& file) const;
    void choose();
    // The box, the file button and the show button follow whether a file is attached.
    void showAttachment();
    // Without a path column an empty path field means the stored file stays as it is.
    bool keepsStoredFile() const;

    QPlainTextEdit* m_path;
    QCheckBox* m_box = nullptr; // none: the file button alone chooses
    QAbstractButton* m_choose;
    QAbstractButton* m_show;
    QString m_loadedPath;
    bool m_loaded = false; // a stored record is shown, whose file a change may keep
    bool m_stored = false; // the record's stored file is still attached
    bool m_readOnly = false;
    std::function<void(int kind)> m_showStored;
    int m_loadedKind = 0;
};

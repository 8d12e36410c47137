/*
 * Binds an attached-file field: a read-only path box filled only from a file dialog, plus a choose
 * button, a show button and an optional check box, all found on the form by object name. fill()
 * records from the row whether the flag column holds "J", the loaded path and the loaded kind.
 * values() compares the current path with that state to decide which columns to write: path, kind,
 * flag and, where the field has one, the file's bytes, read from disk only when another file was
 * chosen. clear() resets the state for a new record, and showAttachment() redoes the buttons after
 * every change.
 */
#include "FieldKinds.h"

#include "core/StoredText.h"
#include "core/ZlibStream.h"
#include "data/FileKinds.h"
#include "data/firebird/Query.h"
#include "widgets/AttachedFile.h"
#include "widgets/Dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace {

// Throws std::logic_error when the form has no control of that name and type, so a description
// that does not match its form fails while the binding is built rather than later.
template <typename Control>
Control* companion(QWidget& form, const QString& name)
{
    auto* found = form.findChild<Control*>(name);
    if (!found)
        throw std::logic_error(QStringLiteral("The form has no %1 for its attached file").arg(name).toStdString());
    return found;
}

// The bytes as stored: some types keep their files deflated.
QByteArray storedForm(const AttachedFileBinding& file, const QByteArray& bytes)
{
    // Level 9 is zlib's strongest compression.
    return file.deflate ? zlibstream::deflated(bytes, 9) : bytes;
}

} // namespace

FileBinding::FileBinding(const EditorField& field, QPlainTextEdit* path, QWidget& form)
    : FieldBinding(field, path)
    , m_path(path)
    , m_choose(companion<QAbstractButton>(form, field.file.chooseButton))
    , m_show(companion<QAbstractButton>(form, field.file.showButton))
{
    m_path->setReadOnly(true); // filled by the file dialog only
    if (!field.file.box.isEmpty()) {
        m_box = companion<QCheckBox>(form, field.file.box);
        // Ticking opens the chooser, after the field's message if it has one. Unticking drops the
        // path and the stored file, so values() then writes the flag "N". If the dialog is
        // cancelled while nothing is attached, showAttachment() unticks the box again.
        QObject::connect(m_box, &QCheckBox::clicked, m_path, [this](bool checked) {
            if (checked) {
                if (!this->field().file.chooseMessage.isEmpty())
                    dialogs::message(m_path->window(), this->field().file.chooseMessage);
                choose();
            } else {
                m_path->clear();
                m_stored = false;
            }
            showAttachment();
        });
    }
    QObject::connect(m_choose, &QAbstractButton::clicked, m_path, [this] {
        choose();
        showAttachment();
    });
    QObject::connect(m_show, &QAbstractButton::clicked, m_path, [this] {
        // The stored bytes are shown only while the path is still the one loaded. A newly chosen
        // path is opened from disk instead.
        if (m_showStored && m_stored && this->path() == m_loadedPath)
            m_showStored(m_loadedKind);
        else
            attachedfile::show(m_path->window(), this->path());
    });
    // Sets the starting visibility, with nothing attached.
    showAttachment();
}

QString FileBinding::path() const
{
    return m_path->toPlainText().trimmed();
}

bool FileBinding::isAttached() const
{
    // Also true with an empty path while the stored file is kept, as happens for a field that has
    // no path column.
    return !path().isEmpty() || m_stored;
}

bool FileBinding::keepsStoredFile() const
{
    // Only a field without a path column can keep its file unseen. Its path box stays empty after
    // fill(), so an empty path together with m_stored means nothing was changed.
    return field().column.isEmpty() && m_stored && path().isEmpty();
}

QStringList FileBinding::readColumns() const
{
    // The bytes column is left out so a load never reads file contents. A field without a path
    // column reads only its flag and kind.
    if (field().column.isEmpty())
        return { field().file.flagColumn, field().file.kindColumn };
    return { field().column, field().file.flagColumn, field().file.kindColumn };
}

QStringList FileBinding::columns() const
{
    // Names the field leaves empty are dropped; the bytes column is added because values() may
    // write it. captionOf() relies on this list.
    QStringList stored { field().column, field().file.kindColumn, field().file.flagColumn };
    stored.removeAll(QString());
    if (!field().file.bytesColumn.isEmpty())
        stored << field().file.bytesColumn;
    return stored;
}

void FileBinding::fill(const db::Query& row)
{
    m_stored = row.text(field().file.flagColumn) == QLatin1String("J");
    // The path is shown only when the flag says a file is stored and the field has a path column.
    m_path->setPlainText(m_stored && !field().column.isEmpty() ? row.text(field().column) : QString());
    m_loadedPath = path();
    // A NULL kind is kept as 0.
    m_loadedKind = row.isNull(field().file.kindColumn) ? 0 : int(row.integer(field().file.kindColumn));
    m_loaded = true;
    showAttachment();
}

StoredValues FileBinding::values(int columnWidth) const
{
    // Returns no entries, so every column of this field keeps its stored value.
    if (keepsStoredFile())
        return {};
    const QString file = fieldcontrols::storableText(caption(), m_path->toPlainText(), limit(columnWidth)).trimmed();
    const attachedfile::FileKind kind = attachedfile::kindOf(file);
    const AttachedFileBinding& columns = field().file;
    // The path names a kind that is not allowed. For a loaded record nothing is written. For a new
    // record the field is stored as empty: flag "N", a NULL kind and NULL bytes, and an empty path
    // when there is a path column.
    if (columns.knownKindsOnly && kind == attachedfile::None && !file.isEmpty()) {
        if (m_loaded)
            return {};
        StoredValues none { { columns.kindColumn, db::Value() }, { columns.flagColumn, QStringLiteral("N") } };
        if (!columns.bytesColumn.isEmpty())
            none.emplace_back(columns.bytesColumn, db::Value());
        if (!field().column.isEmpty())
            none.emplace(none.begin(), field().column, QString());
        return none;
    }
    StoredValues stored {
        { columns.kindColumn, kind == attachedfile::None ? db::Value() : db::Value(int(kind)) },
        { columns.flagColumn, file.isEmpty() ? QStringLiteral("N") : QStringLiteral("J") },
    };
    if (!field().column.isEmpty())
        stored.emplace(stored.begin(), field().column, file);
    // The stored bytes stay as they are while the same file is attached.
    if (columns.bytesColumn.isEmpty() || (!file.isEmpty() && file == m_loadedPath))
        return stored;
    // Otherwise the bytes are read now, or set to NULL for an empty path. An InputError from
    // fileBytes() reaches the caller of values(), so the row is not stored.
    stored.emplace_back(columns.bytesColumn,
                        file.isEmpty() ? db::Value() : db::Value(storedForm(columns, fileBytes(file))));
    return stored;
}

QByteArray FileBinding::fileBytes(const QString& file) const
{
    const QString shown = QDir::toNativeSeparators(file);
    QFile read(file);
    if (!QFileInfo(file).isFile() || !read.open(QIODevice::ReadOnly))
        throw fieldcontrols::InputError { QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(shown) };
    // The size is checked before readAll(), so an oversized file is never loaded. The message
    // divides by 1024*1024 in integers, which rounds the limit down to whole megabytes.
    if (read.size() > attachedfile::largestStoredFile)
        throw fieldcontrols::InputError {
            QStringLiteral("Die Datei „%1“ ist größer als %2 MB und kann nicht gespeichert werden.")
                .arg(shown)
                .arg(attachedfile::largestStoredFile / (1024 * 1024))
        };
    const QByteArray bytes = read.readAll();
    // Catches read errors that occur after the file opened successfully.
    if (read.error() != QFileDevice::NoError)
        throw fieldcontrols::InputError { QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(shown) };
    return bytes;
}

void FileBinding::clear()
{
    // Cleared for a new record, which has no stored file to keep.
    m_path->clear();
    m_loadedPath.clear();
    m_loaded = false;
    m_stored = false;
    showAttachment();
}

void FileBinding::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // The check box is disabled here; the choose button is hidden by showAttachment().
    if (m_box)
        m_box->setEnabled(!readOnly);
    showAttachment();
}

void FileBinding::choose()
{
    // Fields limited to known kinds offer only JPEG, bitmap and text files in the dialog.
    const QString filter = field().file.knownKindsOnly
        ? QStringLiteral("JPEG (*.jpg *.JPG);;Bitmap (*.bmp *.BMP);;Text (*.txt *.TXT)")
        : QStringLiteral("Bilder und Texte (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff *.txt);;Alle Dateien (*)");
    const QString chosen = dialogs::openFileName(m_path->window(), field().file.dialogTitle, filter);
    // A cancelled dialog returns an empty name and leaves the current path unchanged.
    if (!chosen.isEmpty())
        m_path->setPlainText(QDir::toNativeSeparators(chosen));
}

void FileBinding::showAttachment()
{
    const bool attached = isAttached();
    if (m_box)
        m_box->setChecked(attached);
    m_show->setVisible(attached);
    // The choose button shows only while a file is attached and the field is editable.
    m_choose->setVisible(attached && !m_readOnly);
}

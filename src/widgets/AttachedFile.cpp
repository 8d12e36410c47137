/*
 * Shows a file attached by path in a modal dialog. show trims the path, checks that it is not
 * empty and names an existing file, then chooses by kindOf. A text file is read whole and decoded
 * into a read-only text dialog. Anything else goes through QImageReader, which shrinks large
 * pictures while decoding, into a fixed-size picture dialog. Every failure ends in a
 * dialogs::message instead of a dialog.
 */
#include "AttachedFile.h"

#include "TextFileDecoding.h"

#include "data/FileKinds.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString unreadable(const QString& path)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(path));
}

// The Close button is relabelled, and its rejected signal ends the dialog's modal run.
QDialogButtonBox* closeButton(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schl&ießen"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void showText(QWidget* parent, const QString& path)
{
    QFile file(path);
    // A file that exists but cannot be opened gets the unreadable message and no dialog.
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs::message(parent, unreadable(path));
        return;
    }
    // The whole file is read at once and converted to text by textfile::decoded before display.
    AttachedTextDialog dialog(textfile::decoded(file.readAll()), QFileInfo(path).fileName(), parent);
    modal::exec(dialog);
}

void showPicture(QWidget* parent, const QString& path)
{
    QImageReader reader(path);
    // The format is taken from the file's content, so a wrong suffix does not stop a real picture
    // from loading.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        // This chooses the message only. "scan.PNG" gives suffix "png", a supported format, so the
        // unreadable text is shown. "notes.doc" gives the neither-picture-nor-text text.
        const bool pictureName = QImageReader::supportedImageFormats().contains(QFileInfo(path).suffix().toLower().toLatin1());
        dialogs::message(parent, pictureName ? unreadable(path)
                                             : QStringLiteral("Die Datei „%1“ ist weder ein Bild noch eine Textdatei "
                                                              "und kann nicht angezeigt werden.")
                                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // A large picture is decoded at the size it is shown, not at full size.
    const QSize full = reader.size();
    // A 1600×1200 picture is decoded at 800×600, and 1000×500 at 800×400. An invalid size, meaning
    // the size is unknown, leaves decoding at full size.
    if (full.isValid() && (full.width() > AttachedPictureDialog::largest.width()
                           || full.height() > AttachedPictureDialog::largest.height()))
        reader.setScaledSize(full.scaled(AttachedPictureDialog::largest, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        dialogs::message(parent, unreadable(path));
        return;
    }
    AttachedPictureDialog dialog(picture, QFileInfo(path).fileName(), parent);
    modal::exec(dialog);
}

} // namespace

namespace attachedfile {

void show(QWidget* parent, const QString& path)
{
    // The trimmed path is used for every check, for reading and in the messages.
    const QString file = path.trimmed();
    if (file.isEmpty()) {
        dialogs::message(parent, QStringLiteral("Es ist keine Datei hinzugefügt."));
        return;
    }
    // isFile is false for a directory as well as for a missing path, so both get this message.
    if (!QFileInfo(file).isFile()) {
        dialogs::message(parent, QStringLiteral("Die Datei „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    // Every kind other than Text goes to the picture path, which also gives the message for files
    // that are neither.
    if (kindOf(file) == FileKind::Text)
        showText(parent, file);
    else
        showPicture(parent, file);
}

} // namespace attachedfile

AttachedPictureDialog::AttachedPictureDialog(const QImage& picture, const QString& fileName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bildanzeige – %1").arg(fileName));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAlignment(Qt::AlignCenter);
    // Scales again if the picture still exceeds largest, for example when the reader did not scale
    // it. Smaller pictures are never enlarged.
    const QImage shown = picture.width() > largest.width() || picture.height() > largest.height()
        ? picture.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : picture;
    image->setPixmap(QPixmap::fromImage(shown));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(closeButton(this));
    // The size is fixed at the size hint, so the dialog fits the picture and cannot be resized.
    setFixedSize(sizeHint());
}

AttachedTextDialog::AttachedTextDialog(const QString& text, const QString& fileName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Textanzeige – %1").arg(fileName));
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(text);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(closeButton(this));
    // A starting size only; the text dialog stays resizable.
    resize(600, 400);
}

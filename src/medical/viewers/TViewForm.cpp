/*
 * Builds the maximised picture window and loads a medication's or device's stored picture into it
 * by record id. The stored kind chooses the decoder: bitmaps go through Qt's bmp reader, JPEG
 * through the JPEG decoder. Any other kind, an unknown source or an empty blob ends loading with
 * false.
 */
#include "StoredFileSource.h"
#include "StoredFileViewers.h"

#include "data/FileKinds.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/JpegDecoder.h"
#include "widgets/PictureView.h"

#include <QVBoxLayout>

TViewForm::TViewForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ViewForm"));
    setWindowTitle(QStringLiteral("Bildanzeige"));
    m_view = new PictureView(this);
    m_view->setObjectName(QStringLiteral("ScrollBox1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(1010, 708);
    openMaximised(this);
}

bool TViewForm::LoadStoredPicture(int anzeigeQuelle, qint32 recordId)
{
    const auto location = storedfilesource::pictureOf(anzeigeQuelle);
    if (!location)
        return false;
    storedfilesource::StoredFile file;
    try {
        file = storedfilesource::read(*location, recordId);
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return false;
    }
    if (file.bytes.isEmpty()) {
        dialogs::message(this, QStringLiteral("Es ist kein Bild vorhanden."));
        return false;
    }
    picture::Result decoded;
    // The bmp format is named explicitly, so the bytes are read as a bitmap rather than probed for
    // other formats.
    if (file.kind == attachedfile::Bitmap)
        decoded = picture::readImage(file.bytes, QByteArrayLiteral("bmp"));
    else if (file.kind == attachedfile::Jpeg)
        decoded = jpeg::decode(file.bytes);
    else
        return false;
    // A decoder refusal shows its own reason text; no cause is mapped to a not-found message here.
    if (const auto* refusal = std::get_if<picture::Refusal>(&decoded)) {
        dialogs::message(this, refusal->reason);
        return false;
    }
    m_view->setPicture(std::get<QImage>(decoded));
    return true;
}

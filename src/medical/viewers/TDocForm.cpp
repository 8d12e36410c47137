/*
 * Builds the document window and loads a stored document, by source and record id, into a
 * large-text view. LoadStoredDocument finds the location through documentOf and reads the blob. It
 * inflates the blob when it looks like a zlib stream, otherwise shows the bytes as they are. Apart
 * from an unknown source, which returns false silently, each failure path shows one message and
 * returns false without touching the view.
 */
#include "StoredFileSource.h"
#include "StoredFileViewers.h"

#include "core/ZlibStream.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/LargeTextView.h"
#include "widgets/Look.h"

#include <QHBoxLayout>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A document grows far beyond its stream; larger ones are refused, not loaded.
constexpr qint64 documentLimit = 256LL * 1024 * 1024;

} // namespace

TDocForm::TDocForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DocForm"));
    setWindowTitle(QStringLiteral("Dokumentenanzeige"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    look::paintBackground(panel, look::editMode());
    auto* close = makeToolButton("SpeedButton1", QStringLiteral("Fenster schließen"), QStyle::SP_DialogCloseButton, panel);
    close->setText(QStringLiteral("Fenster schließen"));
    close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* bar = new QHBoxLayout(panel);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(close);
    bar->addStretch();

    // Read-only: nothing typed into the document was ever saved.
    m_memo = new LargeTextView(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Bold Arial is set for the whole document, not taken from any user setting.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    m_memo->setFont(font);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_memo, 1);
    layout->addWidget(status);

    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    resize(800, 600);
    look::scaleToScreen(this);
}

bool TDocForm::LoadStoredDocument(int anzeigeQuelle, qint32 recordId)
{
    const auto location = storedfilesource::documentOf(anzeigeQuelle);
    // An unknown source returns false without any message.
    if (!location)
        return false;
    QByteArray bytes;
    try {
        bytes = storedfilesource::read(*location, recordId).bytes;
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return false;
    }
    // Empty bytes cover both a record without a file and an id with no record.
    if (bytes.isEmpty()) {
        dialogs::message(this, QStringLiteral("Es ist keine Datei vorhanden."));
        return false;
    }
    if (zlibstream::looksDeflated(bytes)) {
        // documentLimit caps the inflated size at 268435456 bytes (256 MiB). Above that, inflated
        // returns a refusal instead of text.
        auto inflated = zlibstream::inflated(bytes, documentLimit);
        if (const auto* refusal = std::get_if<zlibstream::Refusal>(&inflated)) {
            // A raw text file may start with two bytes that pass for a zlib header; only a
            // real stream grows too large.
            const bool rawText = refusal->cause == zlibstream::Refusal::Damaged && !location->alwaysDeflated;
            // A refusal that does not count as raw text is shown and ends loading. Otherwise the
            // original bytes are displayed unchanged.
            if (!rawText) {
                dialogs::message(this, refusal->reason);
                return false;
            }
        } else {
            bytes = std::move(std::get<QByteArray>(inflated));
        }
    }
    // Receives either the inflated text or the original bytes, whichever the steps above left in
    // bytes.
    m_memo->setTextFile(bytes);
    return true;
}

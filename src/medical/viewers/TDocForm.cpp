#include "StoredFileSource.h"
#include "StoredFileViewers.h"

#include "core/ZlibStream.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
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

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Typing is allowed but never saved, so there is nothing to undo for.
    m_memo->setUndoRedoEnabled(false);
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
    if (!location)
        return false;
    QByteArray bytes;
    try {
        bytes = storedfilesource::read(*location, recordId).bytes;
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return false;
    }
    if (bytes.isEmpty()) {
        dialogs::message(this, QStringLiteral("Es ist keine Datei vorhanden."));
        return false;
    }
    // Literature keeps its documents deflated; medications and devices keep a text file's
    // bytes as they were chosen.
    if (zlibstream::looksDeflated(bytes)) {
        auto inflated = zlibstream::inflated(bytes, documentLimit);
        if (const auto* refusal = std::get_if<zlibstream::Refusal>(&inflated)) {
            dialogs::message(this, refusal->reason);
            return false;
        }
        bytes = std::move(std::get<QByteArray>(inflated));
    }
    // One call for the whole text: the editor lays out only the lines in sight.
    m_memo->setPlainText(QString::fromLatin1(bytes));
    return true;
}

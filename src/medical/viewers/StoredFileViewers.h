#pragma once

#include <QDialog>

class PictureView;
class QPlainTextEdit;

// The windows that show a file stored in a record (a medication's, a device's or a work of
// literature's). The opener passes the source (viewersource) and the record's key; nothing
// is remembered between openings.

// "Bildanzeige": a stored bitmap or JPEG picture at its own size, centred.
class TViewForm : public QDialog {
    Q_OBJECT

public:
    explicit TViewForm(QWidget* parent = nullptr);
    // Reads the record's picture; false after a message when there is none or it cannot
    // be shown. Sources other than medications and devices show nothing.
    bool LoadStoredPicture(int anzeigeQuelle, qint32 recordId);

private:
    PictureView* m_view;
};

// "Dokumentenanzeige": a stored text document, deflated or raw.
class TDocForm : public QDialog {
    Q_OBJECT

public:
    explicit TDocForm(QWidget* parent = nullptr);
    // Reads the record's document; false after a message when there is none or it cannot
    // be shown. Unknown sources show nothing.
    bool LoadStoredDocument(int anzeigeQuelle, qint32 recordId);

private:
    QPlainTextEdit* m_memo;
};

namespace storedfile {

// Shows the record's stored file modally: kinds 3 and 4 (bitmap, JPEG) in the picture
// window, any other kind in the document window.
void show(QWidget* parent, int anzeigeQuelle, qint32 recordId, int kind);

} // namespace storedfile

#pragma once

#include <QByteArray>
#include <QDialog>

namespace picture {
struct Refusal;
}

class PictureView;
class QComboBox;

// The picture-file viewer: a picture file named by its path, at its own size in a grey
// area. A JPEG picture is decoded again whenever an option list changes (scale, pixel
// format, grey); the lists are enabled only while a JPEG picture is shown.
class TBildAnsehenForm : public QDialog {
    Q_OBJECT

public:
    // bildDatei: the file's full path; bildTitel: the window's caption.
    TBildAnsehenForm(const QString& bildDatei, const QString& bildTitel, QWidget* parent = nullptr);

    // "Bild drucken": the file loaded again, alone on a page of the printer.
    void SpeedButton4Click();
    void SetJPEGOptions();

private:
    void loadPicture();
    void showJpeg();
    void warnRefused(const picture::Refusal& refusal);
    void ProgressUpdate(int percent);

    QString m_bildDatei;
    QString m_bildTitel;
    QByteArray m_jpeg; // the file's bytes while it is a JPEG picture, decoded anew for each option
    PictureView* m_view;
    QComboBox* m_scale;
    QComboBox* m_pixelFormat;
    QComboBox* m_colour;
};

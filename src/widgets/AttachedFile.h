#pragma once

#include <QDialog>
#include <QString>

class QImage;
class QWidget;

// A picture or text file attached to a record by its path. The file is only ever read and
// shown inside the program, never opened with another program.
namespace attachedfile {

// Shows the file in a modal dialog: a picture scaled to fit, a ".TXT" file as read-only
// text. A file that is missing, unreadable or of another kind gives a message instead.
void show(QWidget* parent, const QString& path);

} // namespace attachedfile

// A picture, at most as large as the box it is given, its proportions kept.
class AttachedPictureDialog : public QDialog {
    Q_OBJECT

public:
    static inline const QSize largest { 800, 600 };

    AttachedPictureDialog(const QImage& picture, const QString& fileName, QWidget* parent = nullptr);
};

// The text of a file, read-only.
class AttachedTextDialog : public QDialog {
    Q_OBJECT

public:
    AttachedTextDialog(const QString& text, const QString& fileName, QWidget* parent = nullptr);
};

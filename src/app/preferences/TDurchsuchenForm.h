#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QTreeView;

// The folder browser of the preferences window: a drive list, the folder tree of the chosen
// drive and "&OK", which takes the selected folder. The opener sets the caption.
class TDurchsuchenForm : public QDialog {
    Q_OBJECT

public:
    explicit TDurchsuchenForm(QWidget* parent = nullptr);

    // Shows the drive and folder of the given path when it exists.
    void setStartFolder(const QString& path);

    // The full path taken with "&OK"; empty until then.
    const QString& folder() const;

private:
    void DriveComboBox1Change();
    void Button1Click();
    QString selectedPath() const;
    void followCurrentFolder();

    QComboBox* m_drives = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    QString m_folder;
    bool m_followCurrent = false;
};

/*
 * Shows a dialog for picking a folder: a combo box of drive roots sets the root of a tree that
 * lists only directories, and OK stores the chosen folder with native separators for folder() to
 * return. setStartFolder moves the tree to a given folder under the best matching root and marks
 * that row to be followed. followCurrentFolder keeps the row centred while the file system model
 * fills in rows in the background, until the user presses in the tree or scrolls.
 */
#include "app/preferences/TDurchsuchenForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Every drive (on Linux the root) and the user's home folder, which stands in for the
// personal drive there.
QStringList driveRoots()
{
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << QDir::cleanPath(drive.absoluteFilePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    // Skips the home folder when it already is a drive root, so no root appears twice.
    if (!roots.contains(home))
        roots << home;
    return roots;
}

bool contains(const QString& root, const QString& path)
{
    // Adds the slash before comparing so a sibling with a longer name does not match: root
    // /home/ann contains /home/ann/x but not /home/anna; a root that already ends in a slash, such
    // as /, is used as it is.
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

} // namespace

TDurchsuchenForm::TDurchsuchenForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DurchsuchenForm"));
    setWindowTitle(QStringLiteral("Pfad suchen"));

    auto* label = new QLabel(QStringLiteral("Bitte den Pfad auswählen"));
    label->setObjectName(QStringLiteral("Label1"));

    m_drives = new QComboBox;
    m_drives->setObjectName(QStringLiteral("DriveComboBox1"));
    // The list shows native separators but stores the cleaned path as item data, which every
    // lookup below reads.
    for (const QString& root : driveRoots())
        m_drives->addItem(QDir::toNativeSeparators(root), root);

    m_model = new QFileSystemModel(this);
    // Directories only, without . and ..; Drives keeps the drive entries listed at the top level.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("DirectoryListBox1"));
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    // Only the name column stays; the model's other columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setToolTip(QStringLiteral("Pfad übernehmen"));
    ok->setStatusTip(QStringLiteral("Pfad übernehmen"));
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_drives);
    layout->addWidget(m_tree, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &TDurchsuchenForm::DriveComboBox1Change);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TDurchsuchenForm::followCurrentFolder);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &TDurchsuchenForm::followCurrentFolder);
    // Any press in the tree or scroll bar action ends the automatic scrolling, so the view no
    // longer jumps under the user.
    const auto userTakesOver = [this] { m_followCurrent = false; };
    connect(m_tree, &QTreeView::pressed, this, userTakesOver);
    connect(m_tree->verticalScrollBar(), &QScrollBar::actionTriggered, this, userTakesOver);
    connect(ok, &QPushButton::clicked, this, &TDurchsuchenForm::Button1Click);
    resize(340, 400);
    setStartFolder(QDir::homePath());
}

void TDurchsuchenForm::setStartFolder(const QString& path)
{
    const QFileInfo info(path);
    // Empty paths and paths that are not existing folders are ignored and leave the dialog as it
    // is.
    if (path.isEmpty() || !info.isDir())
        return;
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    int drive = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemData(i).toString();
        // Picks the longest root that contains the folder: with roots / and /home/ann,
        // /home/ann/docs matches both and the home entry wins.
        if (contains(root, folder) && (drive < 0 || root.size() > m_drives->itemData(drive).toString().size()))
            drive = i;
    }
    // A folder under no listed root leaves the dialog unchanged.
    if (drive < 0)
        return;
    m_drives->setCurrentIndex(drive);
    // Called directly because setCurrentIndex emits no change signal when the index is already
    // current; it also clears the current row and following, so both are set again below.
    DriveComboBox1Change();
    const QModelIndex index = m_model->index(folder);
    m_tree->setCurrentIndex(index);
    // Opens every ancestor so the chosen row is reachable in the tree.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        m_tree->expand(parent);
    m_followCurrent = true;
    followCurrentFolder();
}

// The folders are read and sorted in the background, which moves the chosen row after it
// was scrolled to; it is kept in view until the user takes over the tree.
void TDurchsuchenForm::followCurrentFolder()
{
    if (m_followCurrent && m_tree->currentIndex().isValid())
        m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

const QString& TDurchsuchenForm::folder() const
{
    return m_folder;
}

void TDurchsuchenForm::DriveComboBox1Change()
{
    const QString root = m_drives->currentData().toString();
    m_followCurrent = false;
    // Reads the stored path, not the shown text; the model starts loading that root and returns
    // its index for the tree.
    m_tree->setRootIndex(m_model->setRootPath(root));
    // With no current row, selectedPath falls back to the drive root.
    m_tree->setCurrentIndex(QModelIndex());
}

QString TDurchsuchenForm::selectedPath() const
{
    const QModelIndex current = m_tree->currentIndex();
    return current.isValid() ? m_model->filePath(current) : m_drives->currentData().toString();
}

void TDurchsuchenForm::Button1Click()
{
    // Only OK stores a folder; closing the dialog any other way leaves folder() as it was.
    m_folder = QDir::toNativeSeparators(selectedPath());
    accept();
}

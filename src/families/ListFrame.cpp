/*
 * Builds the frame that list windows share. A fixed-height top panel holds a bar with the picture,
 * the close button and the navigator. Below it the grid takes all extra height, and the footer
 * follows the grid. The file also provides the flat tool buttons used in these bars and the
 * maximised opening of a list window.
 */
#include "ListFrame.h"

#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/Logo.h"
#include "widgets/Look.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton* makeToolButton(const char* objectName, const QString& hint, QStyle::StandardPixmap icon,
                            QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(hint);
    // The icon comes from the parent's style, so parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    return button;
}

ListFrame::ListFrame(QDialog* window, const std::vector<GridColumn>& columns, const QString& pictureHint)
{
    panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setMinimumHeight(65);
    // With a fixed vertical policy the panel keeps its height while the window grows. The grid
    // takes the extra height instead.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rows = new QVBoxLayout(panel);
    rows->setContentsMargins(8, 4, 8, 4);
    bar = new QHBoxLayout;
    // Tight: the lists with a sort list, a search and buttons of their own fill the bar on
    // a small screen at a large text size.
    bar->setSpacing(3);
    rows->addLayout(bar);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(productLogo(44));
    picture->setToolTip(pictureHint);
    bar->addWidget(picture);
    close = makeToolButton("SpeedButton1", QStringLiteral("Fenster schließen"), QStyle::SP_DialogCloseButton, panel);
    bar->addWidget(close);
    navigator = new DbNavigator(panel);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    bar->addWidget(navigator);

    grid = new DataGrid(window);
    grid->setObjectName(QStringLiteral("DBAdvStringGrid1"));
    grid->setColumns(columns);
    // The navigator moves through this grid's rows.
    navigator->setGrid(grid);
    footer = new GridFooter(grid, window);
    footer->setObjectName(QStringLiteral("GridFooter"));

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    // Stretch 1 gives the grid all spare height; panel and footer keep their size hints.
    layout->addWidget(grid, 1);
    layout->addWidget(footer);
}

void openMaximised(QDialog* window)
{
    look::scaleToScreen(window);
    // The resize comes before the maximised state. Where a window manager ignores that state, the
    // window still covers the screen's available area.
    if (const QScreen* screen = window->screen())
        window->resize(screen->availableGeometry().size());
    window->setWindowState(Qt::WindowMaximized);
}

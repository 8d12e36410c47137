/*
 * Wraps a dialog's form in the shared editor frame. On top is a fixed-height panel with an
 * optional close button and a bold caption that follows the window title. Below it sit the form
 * and a right-aligned row of save, optional clear and end buttons. The constructor installs the
 * dialog's top-level layout, so the dialog must not already have one. The buttons are created
 * without connections; the caller wires them through the public members.
 */
#include "EditorFrame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

EditorFrame::EditorFrame(QDialog* window, QLayout* form, const QString& saveText, bool closeButton,
                         bool clearButton, const QString& endText)
{
    panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The fixed vertical policy keeps the panel one bar high when the dialog grows.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(panel);
    bar->setContentsMargins(8, 4, 8, 4);
    if (closeButton) {
        close = new QToolButton(panel);
        close->setObjectName(QStringLiteral("SpeedButton1"));
        close->setToolTip(QStringLiteral("Fenster schliessen"));
        close->setIcon(window->style()->standardIcon(QStyle::SP_DialogCloseButton));
        close->setIconSize(QSize(24, 24));
        close->setAutoRaise(true);
        bar->addWidget(close);
    }
    auto* title = new QLabel(window->windowTitle(), panel);
    title->setObjectName(QStringLiteral("TitleLabel"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The caption is two points larger than the label's default font.
    titleFont.setPointSize(titleFont.pointSize() + 2);
    title->setFont(titleFont);
    bar->addWidget(title, 1);
    // Later setWindowTitle calls keep the caption in step.
    QObject::connect(window, &QWidget::windowTitleChanged, title, &QLabel::setText);

    save = new QPushButton(saveText, window);
    save->setObjectName(QStringLiteral("Button1"));
    if (clearButton) {
        clear = new QPushButton(QStringLiteral("Alle Felder &leeren"), window);
        clear->setObjectName(QStringLiteral("Button3"));
    }
    end = new QPushButton(endText, window);
    end->setObjectName(QStringLiteral("Button2"));
    buttons = new QHBoxLayout;
    buttons->addStretch();
    // clear is null when clearButton is false and is skipped. The stretch before the buttons
    // pushes save, clear and end to the right edge.
    for (QPushButton* button : { save, clear, end }) {
        if (!button)
            continue;
        // None of these buttons becomes the default button when focused, so Enter does not trigger
        // them through auto-default.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(window);
    // No side or top margins, so the panel spans the window's full width; only the bottom keeps a
    // margin of 10.
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(panel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 8, 14, 0);
    body->addLayout(form);
    body->addSpacing(8);
    body->addLayout(buttons);
    layout->addLayout(body);
}

#pragma once

#include "data/session/SignedInUser.h"
#include "families/CommandTable.h"

#include <QDialog>

class QPushButton;

// A small window that offers the record windows as large buttons on the tabs
// "Hauptdaten" and "Hilfsdaten"; the same commands as the main menu, in one mode.
class NavigationPanel : public QDialog {
    Q_OBJECT

public:
    struct Button {
        QString caption;
        QString item; // the command's item in the command table
        bool hidden = false;
    };
    enum class Closing {
        OnBackgroundClick, // new-entry panel
        OnDeactivation,    // edit panel
        Explicit,          // review panel
    };
    struct Description {
        QString objectName;
        QString caption;
        CommandKind kind;
        Closing closing;
        QList<Button> hauptdaten;
        QList<Button> hilfsdaten;
        QList<Button> topStrip;
    };

    NavigationPanel(const Description& description, CommandTable& commands, QWidget* parent);

    // The panel's copy of the signed-in user, refreshed before every showing.
    void setUser(const SignedInUser& user) { m_user = user; }
    const SignedInUser& user() const { return m_user; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buttonPage(const QList<Button>& buttons);
    QPushButton* makeButton(const Button& button, QWidget* parent);
    void open(const QString& item);

    Description m_description;
    CommandTable& m_commands;
    SignedInUser m_user;
};

// "  Neuer Eintrag": editors in new mode.
class TPOPUP_NEUFrm : public NavigationPanel {
    Q_OBJECT
public:
    TPOPUP_NEUFrm(CommandTable& commands, QWidget* parent);
};

// "  Eintrag bearbeiten": overviews in edit mode.
class TPOPUP_EDITFrm : public NavigationPanel {
    Q_OBJECT
public:
    TPOPUP_EDITFrm(CommandTable& commands, QWidget* parent);
};

// "  Übersicht": overviews in review mode.
class TPopup_ReviewFrm : public NavigationPanel {
    Q_OBJECT
public:
    TPopup_ReviewFrm(CommandTable& commands, QWidget* parent);
};

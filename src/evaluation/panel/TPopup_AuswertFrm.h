#pragma once

#include "data/session/SignedInUser.h"

#include <QDialog>

class CommandTable;
class QTabWidget;

// "Messwerte anzeigen": the way into the evaluations. The main window keeps one and shows
// it again with the signed-in user; it holds nothing of its own, so a closed panel is only
// hidden, and it opens on its first tab every time as a new one would. Each button opens its evaluation for the user and closes the panel afterwards,
// except when the cost choice is cancelled.
class TPopup_AuswertFrm : public QDialog {
    Q_OBJECT
public:
    TPopup_AuswertFrm(const CommandTable& commands, QWidget* parent = nullptr);

    void setUser(const SignedInUser& user) { m_user = user; }

    void BitBtn7Click(); // "Ereignisse": the health report
    void BitBtn8Click(); // "Kosten": a year's costs as a list or a chart

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the chart (a shell command of that name) and closes the panel.
    void openChart(const QString& chart);

    const CommandTable& m_commands;
    SignedInUser m_user;
    QTabWidget* m_tabs;
};

// The main window's "Auswertung" opens the panel.
void registerEvaluationPanel(CommandTable& table);

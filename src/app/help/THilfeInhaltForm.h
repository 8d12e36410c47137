#pragma once

#include "families/CommandTable.h"

#include <QDialog>

class QTextBrowser;

// The help contents window "Hilfeinhalt": the program's HTML pages in Doku/ beside the
// program, with back and forward buttons. The pages tell only of the windows the command
// table offers.
class THilfeInhaltForm : public QDialog {
    Q_OBJECT

public:
    explicit THilfeInhaltForm(const QString& programDir, const CommandTable& commands = CommandTable::instance(),
                              QWidget* parent = nullptr);

    // The start page, Doku/GB.html in the program folder.
    static QString startPage(const QString& programDir);

    QTextBrowser* browser() const;

private:
    void SpeedButton2Click();
    void SpeedButton3Click();
    void showMissingPage(const QString& path);

    QTextBrowser* m_browser = nullptr;
};

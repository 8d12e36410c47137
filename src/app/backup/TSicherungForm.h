#pragma once

#include "data/firebird/Connection.h"

#include <QDialog>

class QLineEdit;

// "Datensicherung erstellen": a backup of the open database into a file the user chooses,
// by default a dated file in "Sicherungen" beside the database. For a server database the
// server writes the file, so the name is one on the server.
class TSicherungForm : public QDialog {
    Q_OBJECT

public:
    TSicherungForm(const db::ConnectionParams& database, QWidget* parent = nullptr);

    void Button1Click();

private:
    void browse();

    db::ConnectionParams m_database;
    bool m_local;
    QLineEdit* m_file;
};

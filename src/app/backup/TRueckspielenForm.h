#pragma once

#include "data/firebird/Connection.h"

#include <QDialog>

class QLineEdit;

// "Datensicherung zurückspielen": restores a backup into a new database beside the open one,
// checks it, and only then offers to point GB.INI at it. The open database is never changed.
class TRueckspielenForm : public QDialog {
    Q_OBJECT

public:
    TRueckspielenForm(const db::ConnectionParams& database, const QString& programDir, QWidget* parent = nullptr);

    void Button1Click();

private:
    QString serverPrefix() const;

    db::ConnectionParams m_database;
    QString m_programDir;
    bool m_local;
    QLineEdit* m_backup;
    QLineEdit* m_target;
};

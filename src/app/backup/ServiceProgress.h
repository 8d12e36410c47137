#pragma once

#include "data/backup/ServiceManager.h"

#include <QString>

class QProgressDialog;
class QWidget;

// The progress window of a backup or restore: a busy bar under the service's latest verbose
// line. The services manager of Firebird 3 cannot stop a running backup, so there is no
// cancel button.
class ServiceProgress {
public:
    ServiceProgress(QWidget* parent, const QString& title);
    ~ServiceProgress();
    ServiceProgress(const ServiceProgress&) = delete;
    ServiceProgress& operator=(const ServiceProgress&) = delete;

    db::backup::ProgressLine callback();

private:
    void show(const QString& line);

    QProgressDialog* m_dialog;
};

#pragma once

#include <QDialog>

class QCheckBox;

// The start notice that tells a new installation how to sign in the first time.
class THinweis1Form : public QDialog {
    Q_OBJECT

public:
    explicit THinweis1Form(const QString& programDir, QWidget* parent = nullptr);

private:
    void Button1Click();

    QString m_programDir;
    QCheckBox* m_dontShowAgain;
};

#pragma once

#include <QDialog>

class DataGrid;
class QComboBox;
class QPushButton;
class QWidget;

// "Benutzer-Datenbank": the users who may sign in. Without the user right only the users
// of one's own patient are listed, and nothing else can be chosen.
class TBenutzerForm : public QDialog {
    Q_OBJECT

public:
    explicit TBenutzerForm(QWidget* parent = nullptr);

    DataGrid* grid() const { return m_grid; }

    void ComboBox1Change();
    void BitBtn3Click();
    void BitBtn4Click();
    void DBAdvStringGrid1DblClickCell(int row, int column);

private:
    void buildWindow();
    void loadUsers(const QString& pidnr);
    QString chosenPatient() const;

    QWidget* m_panel;
    DataGrid* m_grid;
    QComboBox* m_patients;
    QPushButton* m_change;
    QPushButton* m_delete;
};

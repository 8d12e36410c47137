#pragma once

#include "TerminDruck.h"
#include "data/session/SignedInUser.h"

#include <QDate>
#include <QWidget>

class CommandTable;
class PlannerView;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
struct PlannerItem;

// "Terminplanung": one patient's appointments in a day, week or month planner beside a
// month calendar. Modeless and kept by the main window; it only shows appointments, the
// appointment editor writes them.
class TTerminForm : public QWidget {
    Q_OBJECT

public:
    explicit TTerminForm(QWidget* parent = nullptr);

    // The main window's inputs: the user's patient and his right to choose others. The
    // first call after creating or closing opens the planner on today; the same user again
    // while it is open only brings it forward.
    void setUser(const SignedInUser& user);

    void ShowplDay();
    void ShowplWeek();
    void ShowplMonth();

    // The view shown (1 day, 2 week, 3 month) and what its print would list.
    int TerminAnsicht() const { return m_TerminAnsicht; }
    const TerminDruck& druck() const { return m_druck; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void fillPatients();
    void fillOwnPatient();
    void ComboBox2Change();
    void DBPlannerCalendar1Clicked(const QDate& day);
    void DBPlannerCalendar1PageChanged(int year, int month);
    void SpeedButtonDruckClick();
    bool hasPatient() const;
    // "Neuer Termin" with no key, a double-clicked appointment with its key.
    void openEditor(const QString& key);
    void showCurrentView();
    // The patient's appointments of the days into the planner; on a failing read the
    // planner keeps what it showed and the user is told.
    void Datenabfrage(const QDate& first, const QDate& last);
    // Moves the calendar without taking it for the user's choice.
    void showInCalendar(const QDate& day);

    SignedInUser m_user;
    bool m_opened = false;

    QString m_TerminPIDNR;
    bool m_TerminPatientWahl = false;
    QDate m_TerminDatum;
    QDate m_TerminMonatDatum;
    int m_TerminAnsicht = 1;
    bool m_KalenderTagGewaehlt = false;
    bool m_KalenderMonatGewaehlt = false;
    bool m_movingCalendar = false;
    TerminDruck m_druck;

    QPushButton* m_new = nullptr;     // Button1
    QComboBox* m_patients = nullptr;  // ComboBox2
    QComboBox* m_rowHeights = nullptr; // ComboBox1
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_title = nullptr;
    PlannerView* m_planner = nullptr;
};

// The main window's "Terminplanung" opens the planner.
void registerAppointmentPlanner(CommandTable& table);

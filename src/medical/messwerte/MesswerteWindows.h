#pragma once

#include "core/types/MesswerteType.h"
#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neue Messwerte erfassen" / "'Messwerte' bearbeiten" / "Einzelübersicht von Messwerten":
// one set of measurements of a patient at a date and time, on five tab pages, each with its
// own "Alle Felder leeren".
class TMesswerteNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TMesswerteNeuForm(QWidget* parent = nullptr);

protected:
    void completeInput(StoredValues& input) const override;
};

// "Messwerte-Suche": by year, month, day and device of the shown patient's sets.
class TSuMMWFrm : public PlainSearch<TSuMMWFrm, messwerteType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Messwerte-Übersicht": one block of grouped values per listed set.
class TPRN_MWUebsFrm : public PrintList {
public:
    TPRN_MWUebsFrm();
    report::ReportModel model() const override;
};

// "Messwerte-Datenbank": the sets of one patient, newest first; a double-click changes one.
class TMesswerteForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TMesswerteForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override { return new TMesswerteNeuForm(this); }
    QDialog* createSearch() override { return new TSuMMWFrm(this); }
    std::unique_ptr<PrintList> printList() const override;
    void showPrintList() override;
    bool deleteConfirmed() override;
    void editorClosed() override { showAll(); }
};

void registerMesswerteWindows(CommandTable& table);

#pragma once

#include "core/types/KostenType.h"
#include "data/session/SignedInUser.h"
#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Kostenerfassung": one invoice of a patient with its dates, amounts and reimbursement.
class TKostenNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TKostenNeuForm(QWidget* parent = nullptr);

protected:
    void fieldLeft(const QString& control) override;
};

// "Kosten-Suche": by issuer and amounts of the listed costs.
class TSuMKostenFrm : public PlainSearch<TSuMKostenFrm, kostenType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Kosten-Liste": the listed costs and, in its summary, their invoiced and reimbursed sums.
class TPRN_KostenListeForm : public PrintList {
public:
    // The sums are those of the statement's rows, the rows the list prints.
    explicit TPRN_KostenListeForm(ListStatement statement);
    report::ReportModel model() const override;
    // "1.234,50"
    static QString sumText(const db::Value& sum);

private:
    ListStatement m_statement;
};

// "Kosten-Übersicht": the costs of one patient, or of one year (the context's listeJahr),
// with the sums of both amounts under the list.
class TKostenUebsForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TKostenUebsForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override { return new TKostenNeuForm(this); }
    QDialog* createSearch() override { return new TSuMKostenFrm(this); }
    std::unique_ptr<PrintList> printList() const override;
    void showPrintList() override;
    bool deleteConfirmed() override;
    void editorClosed() override { showAll(); }
    void changePressed() override;
};

void registerKostenWindows(CommandTable& table);

// The costs of one year (invoice date in it) as the user may see them, for review; a year
// without costs says so instead of showing an empty list.
void showKostenJahr(QWidget* parent, const SignedInUser& user, int year);

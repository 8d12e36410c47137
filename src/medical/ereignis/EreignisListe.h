#pragma once

#include "core/types/EreignisType.h"
#include "families/OverviewWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Ereignis-Suche": the events of the shown patient that share one chosen attribute.
class TSuMEreigFrm : public PlainSearch<TSuMEreigFrm, ereignisType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Ereignis-Übersicht": the printed event list with the patient's name.
using TPRN_EreigUebsFrm = PlainPrintList<ereignisType>;

// "Ereignis-Datenbank": the events of one patient. A double-click edits or shows the event,
// or, for the editor, picks the event a new one follows from; the editor can also have it
// show only the event marked in its follow-up field.
class TEreignisForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TEreignisForm(QWidget* parent = nullptr);

    void cellClicked(int row, int column) override;
    void openEditorAt(int row, int column) override;

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override { return new TSuMEreigFrm(this); }
    std::unique_ptr<PrintList> printList() const override;
    bool deleteConfirmed() override;
    void showFirstList() override;
    void editorClosed() override { showAll(); }
};

// The list as the event editor opens it, for the editor's patient only; everything the
// list's own opener had set is as before afterwards.
namespace ereignisliste {

// Mode 3: the number of the event the user picked; empty when he picked none.
QString pick(QWidget* parent, const QString& pidnr);
// Mode 4: the marked event of the patient; nothing when the marked text is no number of his.
void showMarked(QWidget* parent, const QString& pidnr, const QString& nummern);

} // namespace ereignisliste

void registerEreignisWindows(CommandTable& table);

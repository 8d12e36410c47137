#pragma once

#include "core/types/LiteraturType.h"
#include "families/PlainRecordWindows.h"

class CommandTable;
class FileBinding;

// "Neues Literaturwerk erfassen" / "'Literaturwerk' bearbeiten" / "Einzelübersicht eines
// Literaturwerkes". The excerpt is typed in or given as a text file, which is stored
// compressed; the path only chooses the file.
class TLiterNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TLiterNeuForm(QWidget* parent = nullptr);

    // Also puts today into the date, and a new work starts without excerpt and path.
    void clearFields() override;
    // "Nur einen Ausschnitt": asks whether the excerpt is a text file when a new one is given.
    void CheckBox3Click(bool checked);

protected:
    // Whether an excerpt was typed in decides its two flags.
    void completeInput(StoredValues& input) const override;

private:
    FileBinding& textFile() const;
    void showExcerpt(bool visible);
};

// "Literatur-Suche"
class TSuMLiterFrm : public PlainSearch<TSuMLiterFrm, literaturType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Literatur-Datenbank": a click on the excerpt flag shows the excerpt, one on the text
// file flag the stored text.
class TLiteraturForm : public PlainOverview<TLiteraturForm, literaturType, TLiterNeuForm, TSuMLiterFrm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;

    void cellClicked(int row, int column) override;
};

// "Literatur-Übersicht": the printed literature list.
using TPRN_LiterUebsFrm = PlainPrintList<literaturType>;

void registerLiteraturWindows(CommandTable& table);

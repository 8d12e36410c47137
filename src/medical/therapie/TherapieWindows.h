#pragma once

#include "core/types/TherapieType.h"
#include "families/EditorWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neue Therapie erfassen" / "'Therapie' bearbeiten" / "Einzelübersicht einer Therapie":
// saved without a question; the date of entry is today's on every save.
class TTherapieNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TTherapieNeuForm(QWidget* parent = nullptr);

protected:
    void completeInput(StoredValues& input) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture();
};

// "Therapie-Suche"
class TSuMTherapieForm : public PlainSearch<TSuMTherapieForm, therapieType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Therapie-Übersicht": the printed therapy list.
using TPRN_TherapieUebsForm = PlainPrintList<therapieType>;

// "Therapien-Übersicht": a click on the treatment shows its text, one on "Bild?" the
// picture file the therapy names.
class TTherapieUebsForm : public PlainOverview<TTherapieUebsForm, therapieType, TTherapieNeuForm, TSuMTherapieForm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;

    void cellClicked(int row, int column) override;
};

void registerTherapieWindows(CommandTable& table);

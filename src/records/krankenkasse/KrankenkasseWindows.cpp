#include "KrankenkasseWindows.h"

#include "core/types/KrankenkasseType.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Modal.h"

namespace {

// The grid columns whose cells open the text window; the key names the column.
constexpr int bemerkungColumn = 16;
constexpr int notizenColumn = 17;

} // namespace

TKrankenkasseForm::TKrankenkasseForm(QWidget* parent)
    : OverviewWindow(kkType(), parent)
{
    setObjectName(QStringLiteral("KrankenkasseForm"));
    finishCreation();
}

QDialog* TKrankenkasseForm::createEditor()
{
    return new TKKNeuForm(this);
}

QDialog* TKrankenkasseForm::createSearch()
{
    return new TSuMKKFrm(this);
}

std::unique_ptr<PrintList> TKrankenkasseForm::printList() const
{
    return std::make_unique<TPRN_KKUebsFrm>();
}

void TKrankenkasseForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    if (column != bemerkungColumn && column != notizenColumn)
        return;
    RecordContext& context = kkContext();
    context.id = grid()->cellText(row, 1).toInt();
    // The text window opens when the insurer has a remark or a note.
    if (!recordtexts::anyText(this, QStringLiteral("KRANKENKASSE"), QStringLiteral("KIDNR"),
                              { QStringLiteral("BEMERKUNG"), QStringLiteral("NOTIZEN") }, context.id))
        return;
    TMemoForm memo(this);
    memo.LoadMemoText(viewersource::Krankenkasse, QString::number(context.id), QStringLiteral("KK%1").arg(column));
    modal::exec(memo);
}

TKKNeuForm::TKKNeuForm(QWidget* parent)
    : EditorWindow(kkType(), parent)
{
    setObjectName(QStringLiteral("KKNeuForm"));
    // The date of capture is the system's: today unless a stored record brings its own.
    static_cast<DateField*>(control(QStringLiteral("MaskEdit1")))->setDate(Clock::today());
    finishCreation();
}

TSuMKKFrm::TSuMKKFrm(QWidget* parent)
    : SearchWindow(kkType(), parent)
{
    setObjectName(QStringLiteral("SuMKKFrm"));
}

TPRN_KKUebsFrm::TPRN_KKUebsFrm()
    : PrintList(kkType())
{
}

void registerKrankenkasseWindows(CommandTable& table)
{
    registerPlainRecord<TKrankenkasseForm, TKKNeuForm>(table, QStringLiteral("Krankenkasse"), kkContext());
}

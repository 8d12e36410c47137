#include "KrankenkasseWindows.h"

#include "core/types/KrankenkasseType.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/UserMessages.h"
#include "families/RecordCommands.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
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

void TKrankenkasseForm::showPrintList()
{
    TPRN_KKUebsFrm().preview(currentStatement(), this);
}

void TKrankenkasseForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    if (column != bemerkungColumn && column != notizenColumn)
        return;
    RecordContext& context = kkContext();
    context.id = grid()->cellText(row, 1).toInt();
    if (!hasText(context.id))
        return;
    TMemoForm memo(this);
    memo.LoadMemoText(viewersource::Krankenkasse, QString::number(context.id), QStringLiteral("KK%1").arg(column));
    modal::exec(memo);
}

// The text window opens when the insurer has a remark or a note.
bool TKrankenkasseForm::hasText(qint32 kidnr)
{
    try {
        db::Query texts(DataModules::current().module3().IBTransaction1,
                        QStringLiteral("select BEMERKUNG, NOTIZEN, KIDNR from KRANKENKASSE where KIDNR = :KIDNR"));
        texts.bind(0, kidnr);
        texts.execute();
        const bool found = texts.next() && !(texts.text("BEMERKUNG").isEmpty() && texts.text("NOTIZEN").isEmpty());
        texts.close();
        return found;
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return false;
    }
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

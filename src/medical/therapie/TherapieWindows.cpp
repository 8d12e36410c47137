/*
 * Holds the therapy editor window, the click handling of the therapy overview, and the
 * registration of both. The editor links the picture-path field to a picture viewer. Clicks in
 * that field go to the file-choosing button, except in mode 2, where a message is shown instead.
 * Before storing, the editor adds the entry date and turns a null BILDTYP into 0. The overview
 * reads the clicked record by its grid key and opens either the memo viewer on the treatment text
 * or the picture viewer on the stored path.
 */
#include "TherapieWindows.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/UserMessages.h"
#include "families/binder/FieldKinds.h"
#include "families/RecordCommands.h"
#include "medical/viewers/TBildAnsehenForm.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Modal.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>

namespace {

// Grid columns whose cells show the treatment text and the picture file.
constexpr int behandlungColumn = 5;
constexpr int bildColumn = 6;

// Object name of the control that holds the picture path. binding(), control() and text() all look
// it up by this name, so it must match the form's control name.
const QString pathControl = QStringLiteral("Edit4");

// Shared by both branches of eventFilter: a path click in mode 2, and a text field entered by the
// user in mode 2.
const QString noEditing = QStringLiteral("           Eine Bearbeitung ist hier nicht möglich.\n"
                                         "Bitte schließen Sie das Fenster und klicken Sie anschließend \n"
                                         "     auf den Bearbeitungspunkt 'Eintrag bearbeiten'.");

// The user moved into the field himself, not the window system on activation.
bool enteredByUser(const QEvent* event)
{
    // Only focus-in events carry a reason, so any other event type is rejected before the cast
    // below reads it as a QFocusEvent.
    if (event->type() != QEvent::FocusIn)
        return false;
    // Other reasons, such as focus given on window activation or by a popup, fall to default and
    // count as not entered by the user.
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

// Opens the viewer modally with the caption "Bild zu: " plus the name. The viewer lives on the
// stack and is destroyed when modal::exec returns.
void showPictureFile(QWidget* parent, const QString& path, const QString& name)
{
    TBildAnsehenForm viewer(path, QStringLiteral("Bild zu: ") + name, parent);
    modal::exec(viewer);
}

} // namespace

TTherapieNeuForm::TTherapieNeuForm(QWidget* parent)
    : EditorWindow(therapieType(), parent)
{
    setObjectName(QStringLiteral("TherapieNeuForm"));
    // The static_cast relies on the path control's binding being a FileBinding. The callback's int
    // argument is ignored, and the picture path is read again from the field at that moment.
    static_cast<FileBinding*>(binding(pathControl))->showStoredWith([this](int) { showPicture(); });
    finishCreation();
    // Each lookup that follows is guarded, so a missing button, or a path control that is not a
    // QPlainTextEdit, only leaves that feature out.
    if (auto* show = findChild<QAbstractButton*>(QStringLiteral("BitBtn5")))
        show->setToolTip(QStringLiteral("Zeigt ein vorhandenes Bild an"));
    // A click into the path field chooses the file, also while nothing is named yet.
    if (auto* path = qobject_cast<QPlainTextEdit*>(control(pathControl)))
        path->viewport()->installEventFilter(this);
}

// Both path and name are read from the fields when the action fires, so a path typed but not yet
// saved is the one shown.
void TTherapieNeuForm::showPicture()
{
    showPictureFile(this, text(pathControl), text(QStringLiteral("Edit1")));
}

// Changes the list in place. One EDATUM entry is appended, and only a null BILDTYP is rewritten;
// every other value, including a non-null BILDTYP, passes through unchanged.
void TTherapieNeuForm::completeInput(StoredValues& input) const
{
    input.emplace_back(QStringLiteral("EDATUM"), Clock::today());
    // A file of another kind is stored as kind 0, as none.
    for (auto& [column, value] : input) {
        if (column == QLatin1String("BILDTYP") && value.isNull())
            value = db::Value(0);
    }
}

// Filters the path field's viewport, where the filter is installed in the constructor, and the
// text controls. A path click is consumed here, while text-field events always go on to
// EditorWindow::eventFilter after the optional message.
bool TTherapieNeuForm::eventFilter(QObject* watched, QEvent* event)
{
    // The control is looked up anew for every event. If it is not a QPlainTextEdit, path is null
    // and only the text-field branch below applies.
    auto* path = qobject_cast<QPlainTextEdit*>(control(pathControl));
    // A QPlainTextEdit receives its mouse events on its viewport, which is why the filter is
    // watched there rather than on the editor itself.
    if (path && watched == path->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Mode 2 is the read-only view. There the click only explains, and returning true keeps it
        // from reaching the field.
        if (modus() == 2) {
            dialogs::message(this, noEditing);
            return true;
        }
        // Forwarding to SpeedButton1 makes a click in the field choose the file exactly as that
        // button does. Without the button, the click is still swallowed.
        if (auto* choose = findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")))
            choose->click();
        return true;
    }
    // The view explains why its texts cannot be changed when the user goes into one.
    const bool text = watched == control(QStringLiteral("Edit1")) || watched == control(QStringLiteral("Edit3"))
                      || watched == control(QStringLiteral("Memo1"));
    // enteredByUser keeps the message from appearing when focus arrives through window activation.
    // The event is not consumed, so the field still takes focus.
    if (text && modus() == 2 && enteredByUser(event))
        dialogs::message(this, noEditing);
    return EditorWindow::eventFilter(watched, event);
}

// Base handling runs first for every column. Only the treatment and picture columns then read the
// record, keyed by the id in grid column 1.
void TTherapieUebsForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    if (column != behandlungColumn && column != bildColumn)
        return;
    // The shared therapy context takes the clicked id before the read, so it stays set even when
    // the query finds nothing or fails.
    RecordContext& context = therapieContext();
    // toInt yields 0 for a cell that is not a number, and that 0 is then used as the key.
    context.id = grid()->cellText(row, 1).toInt();
    QString behandlung;
    QString name;
    QString bildpfad;
    try {
        db::Query stored(DataModules::current().module3().IBTransaction1,
                         QStringLiteral("select NAME, BEHANDLUNG, BILDPFAD from THERAPIE where THIDNR = :THIDNR"));
        stored.bind(0, context.id);
        stored.execute();
        // No row for the id: nothing opens and no message is shown.
        if (!stored.next())
            return;
        behandlung = stored.text("BEHANDLUNG");
        name = stored.text("NAME");
        bildpfad = stored.text("BILDPFAD");
    } catch (const db::Error& error) {
        // A database failure is reported with the common message text and opens neither viewer.
        dialogs::message(this, databaseFailureMessage(error));
        return;
    }
    // The picture column needs only the path. The memo viewer below reads BEHANDLUNG again itself,
    // so the text read here only decides whether it opens.
    if (column == bildColumn) {
        if (!bildpfad.isEmpty())
            showPictureFile(this, bildpfad, name);
        return;
    }
    if (behandlung.isEmpty())
        return;
    TMemoForm memo(this);
    // "Therapie5" is the key that TMemoForm maps to the BEHANDLUNG column. The id goes as text
    // because LoadMemoText takes the record key as a string.
    memo.LoadMemoText(viewersource::Therapie, QString::number(context.id), QStringLiteral("Therapie5"));
    modal::exec(memo);
}

void registerTherapieWindows(CommandTable& table)
{
    // Enters the overview and editor as a plain record pair under the name "Therapie", sharing
    // therapieContext with cellClicked above.
    registerPlainRecord<TTherapieUebsForm, TTherapieNeuForm>(table, QStringLiteral("Therapie"), therapieContext());
}

/*
 * Builds the literature editor and list. The editor limits two edit fields to digits plus ',' or
 * '-', and sets the date to today when built and when cleared. It switches between a typed excerpt
 * in Memo4 and a text file chosen through the path field Memo5. On saving it derives the excerpt
 * flags from whether any excerpt was typed. The list opens the stored text for a click on TEXTDATA
 * and the typed excerpt for a click on NURAUSSCHNITT, after setting literaturContext().id to the
 * row's key.
 */
#include "LiteraturWindows.h"

#include "families/binder/FieldKinds.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/StoredFileViewers.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

const QString excerpt = QStringLiteral("Memo4");
const QString path = QStringLiteral("Memo5");

} // namespace

TLiterNeuForm::TLiterNeuForm(QWidget* parent)
    : EditorWindow(literaturType(), parent)
{
    setObjectName(QStringLiteral("LiterNeuForm"));
    KeyFilter::install(control(QStringLiteral("Edit2")), QStringLiteral("0123456789,"),
                       QStringLiteral("Geben Sie bitte nur Zahlen oder ',' ein."));
    KeyFilter::install(control(QStringLiteral("Edit3")), QStringLiteral("0123456789-"),
                       QStringLiteral("Geben Sie bitte nur Zahlen oder '-' ein."));
    // Uses clicked rather than toggled, so only user clicks or click() reach CheckBox3Click;
    // loading a stored flag with setChecked does not.
    connect(qobject_cast<QCheckBox*>(control(QStringLiteral("CheckBox3"))), &QCheckBox::clicked, this,
            &TLiterNeuForm::CheckBox3Click);
    // A chosen file is the excerpt; the memo would only confuse.
    auto* pathField = qobject_cast<QPlainTextEdit*>(control(path));
    // Any non-empty path hides the excerpt memo and shows the path. Clearing the path changes
    // neither.
    connect(pathField, &QPlainTextEdit::textChanged, this, [this, pathField] {
        if (!pathField->toPlainText().isEmpty()) {
            showExcerpt(false);
            setFieldVisible(path, true);
        }
    });
    // The stored text opens with the viewer source Literatur and the id of the record being
    // edited.
    textFile().showStoredWith([this](int kind) { storedfile::show(this, viewersource::Literatur, context().id, kind); });
    static_cast<DateField*>(control(QStringLiteral("MaskEdit1")))->setDate(Clock::today());
    finishCreation();
    // For a stored work the excerpt shows only when no text file is attached and CheckBox3 reads
    // "J". For example, flag "J" with a file attached keeps the excerpt hidden.
    if (modus() != 0)
        showExcerpt(!textFile().isAttached() && text(QStringLiteral("CheckBox3")) == QLatin1String("J"));
}

FileBinding& TLiterNeuForm::textFile() const
{
    return *static_cast<FileBinding*>(binding(path));
}

void TLiterNeuForm::showExcerpt(bool visible)
{
    setFieldVisible(excerpt, visible);
}

void TLiterNeuForm::clearFields()
{
    EditorWindow::clearFields();
    static_cast<DateField*>(control(QStringLiteral("MaskEdit1")))->setDate(Clock::today());
    // Only in mode 0 are both the excerpt and the path hidden; other modes keep their current
    // visibility.
    if (modus() == 0) {
        showExcerpt(false);
        setFieldVisible(path, false);
    }
}

void TLiterNeuForm::CheckBox3Click(bool checked)
{
    // A new excerpt counts as given in mode 0, or in mode 1 while the excerpt memo is empty. For
    // example, mode 1 with text already typed just shows or hides the memo to match the box.
    const bool newExcerpt = modus() == 0 || (modus() == 1 && text(excerpt).isEmpty());
    if (!checked || !newExcerpt) {
        showExcerpt(checked);
        return;
    }
    // Answering no keeps the typed excerpt. Answering yes hides the memo, shows the path and
    // clicks SpeedButton2 after a prompt for the text's place and name.
    if (!dialogs::confirm(this, QStringLiteral("Haben Sie den Ausschnitt in EDV-lesbarer Textform (mit Dateiendung "
                                                "'.txt') vorliegen?"))) {
        showExcerpt(true);
        return;
    }
    showExcerpt(false);
    setFieldVisible(path, true);
    dialogs::message(this, QStringLiteral("Bitte geben Sie den Ort und den Namen des Textes an."));
    findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))->click();
}

void TLiterNeuForm::completeInput(StoredValues& input) const
{
    // "J" when the excerpt memo holds anything but whitespace, else "N". For example, three spaces
    // give "N".
    const QString typed = text(excerpt).trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("J");
    // The collected NURAUSSCHNITT value is overwritten in place, and AUSSCHNITTDATA is appended
    // with the same flag.
    for (auto& [column, value] : input)
        if (column == QLatin1String("NURAUSSCHNITT"))
            value = typed;
    input.emplace_back(QStringLiteral("AUSSCHNITTDATA"), typed);
}

void TLiteraturForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    // Clicks on row 0 or above are ignored before keyAt is asked for a key.
    if (row < 1)
        return;
    RecordContext& context = literaturContext();
    if (column == gridColumnOf(QStringLiteral("TEXTDATA"))) {
        // The text stored for the work, when it has one.
        context.id = keyAt(row);
        const int kind = recordtexts::storedFileKind(this, QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"),
                                                     QStringLiteral("TEXT"), QStringLiteral("BILDTYP"), context.id);
        // A negative kind means no text file is stored, so nothing opens.
        if (kind >= 0)
            storedfile::show(this, viewersource::Literatur, context.id, kind);
        return;
    }
    if (column != gridColumnOf(QStringLiteral("NURAUSSCHNITT")))
        return;
    context.id = keyAt(row);
    // Unlike the device list, only the one column AUSSCHNITT is checked before the memo opens.
    if (!recordtexts::anyText(this, QStringLiteral("LITERATUR"), QStringLiteral("LTIDNR"),
                              { QStringLiteral("AUSSCHNITT") }, context.id))
        return;
    TMemoForm memo(this);
    memo.LoadMemoText(viewersource::Literatur, QString::number(context.id), QStringLiteral("Literatur13"));
    modal::exec(memo);
}

void registerLiteraturWindows(CommandTable& table)
{
    registerPlainRecord<TLiteraturForm, TLiterNeuForm>(table, QStringLiteral("Literatur"), literaturContext());
}

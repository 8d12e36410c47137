/*
 * Shows a Kurzinfo dialog that either displays one database row through caption patterns or edits
 * the values carried in a KurzinfoExchange. buildWindow creates a fixed pool of caption, value and
 * edit rows plus text fields, all hidden, and showRecord or showEntry reveals only those the
 * type's lines use. Button1Click then validates the edited values, offers them to the exchange's
 * save callback and writes them back into the exchange only on success. showKurzinfo runs the
 * dialog modally on an exchange the caller keeps.
 */
#include "TKurzinfoForm.h"

#include "core/KurzinfoTypes.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "families/FieldControls.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// "{TITEL} {NAME}, {VORNAME}" with the row's values; empty when there is no row.
QString compose(const QString& pattern, const db::Query* row)
{
    if (!row)
        return {};
    QString result;
    qsizetype last = 0;
    for (auto match = kurzinfoPlaceholder().globalMatch(pattern); match.hasNext();) {
        const auto m = match.next();
        // Copies the literal text between placeholders, then the row's text for the column named
        // by capture 1; "{NAME}, {VORNAME}" with NAME "A" and VORNAME "B" gives "A, B".
        result += QStringView(pattern).mid(last, m.capturedStart() - last);
        result += row->text(m.captured(1));
        last = m.capturedEnd();
    }
    // The tail after the last placeholder, or the whole pattern when none matched.
    result += QStringView(pattern).mid(last);
    return result;
}

QLabel* boldLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TKurzinfoForm::TKurzinfoForm(KurzinfoExchange& exchange, QWidget* parent)
    : QDialog(parent)
    , m_exchange(exchange)
{
    setObjectName(QStringLiteral("KurzinfoForm"));
    setWindowTitle(QStringLiteral("Kurzinfo"));
    buildWindow();
    // An unknown type leaves every row hidden, showing only the button.
    if (const KurzinfoType* type = kurzinfoType(exchange.typ)) {
        if (isKurzinfoEditKind(type->kind))
            showEntry(*type);
        else
            showRecord(*type);
    }
    // Sized after the rows are revealed, so hidden rows take no space.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void TKurzinfoForm::buildWindow()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (int i = 0; i < lineCount; ++i) {
        m_captions[i] = boldLabel(this);
        m_captions[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_values[i] = new QLabel(this);
        m_values[i]->setObjectName(QStringLiteral("ValueLabel%1").arg(i + 1));
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Stored text is shown as it is, never as markup (a <img src=...> would load a file).
        m_values[i]->setTextFormat(Qt::PlainText);
        m_edits[i] = new QLineEdit(this);
        m_edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        m_edits[i]->setMinimumWidth(260);
        grid->addWidget(m_captions[i], i, 0, Qt::AlignRight);
        grid->addWidget(m_values[i], i, 1);
        // A value label and an edit share each cell; only one of the two is shown.
        grid->addWidget(m_edits[i], i, 1);
        m_captions[i]->hide();
        m_values[i]->hide();
        m_edits[i]->hide();
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    for (int i = 0; i < textFieldCount; ++i) {
        m_textCaptions[i] = boldLabel(this);
        m_textCaptions[i]->setObjectName(QStringLiteral("MemoLabel%1").arg(i + 1));
        m_texts[i] = new QPlainTextEdit(this);
        m_texts[i]->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        m_texts[i]->setFixedHeight(80);
        layout->addWidget(m_textCaptions[i]);
        layout->addWidget(m_texts[i]);
        m_textCaptions[i]->hide();
        m_texts[i]->hide();
    }
    m_button = new QPushButton(QStringLiteral("Be&enden"), this);
    m_button->setObjectName(QStringLiteral("Button1"));
    m_button->setToolTip(QStringLiteral("Fenster schliessen"));
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &TKurzinfoForm::Button1Click);
}

void TKurzinfoForm::showRecord(const KurzinfoType& type)
{
    // The row stays null when the statement finds nothing or fails, and compose then gives empty
    // values.
    std::unique_ptr<db::Query> row;
    try {
        row = std::make_unique<db::Query>(DataModules::current().module4().IBTransaction4,
                                          QStringLiteral("select %1 from %2 where %3 = :id")
                                              .arg(type.columns().join(QStringLiteral(", ")), type.table, type.key));
        // The id is bound by position to :id, the statement's only parameter.
        row->bind(0, m_exchange.id);
        row->execute();
        if (!row->next())
            row.reset();
    } catch (const db::Error&) {
        row.reset();
        dialogs::message(this, QStringLiteral("Bei der Abfrage der Info-Daten trat ein Fehler auf!"));
    }
    int line = 0;
    int text = 0;
    for (const KurzinfoLine& entry : type.lines) {
        // Lines beyond the ten rows or three text fields are left out.
        if (entry.textField && text < textFieldCount) {
            m_textCaptions[text]->setText(entry.caption);
            m_textCaptions[text]->show();
            m_texts[text]->setPlainText(compose(entry.value, row.get()));
            m_texts[text]->setReadOnly(true);
            m_texts[text]->show();
            ++text;
        } else if (!entry.textField && line < lineCount) {
            m_captions[line]->setText(entry.caption);
            m_captions[line]->show();
            m_values[line]->setText(compose(entry.value, row.get()));
            m_values[line]->show();
            ++line;
        }
    }
}

void TKurzinfoForm::showEntry(const KurzinfoType& type)
{
    // Entry types save, so the button is renamed and widened for its longer caption.
    m_button->setText(QStringLiteral("Speichern und Beenden"));
    m_button->setMinimumWidth(200);
    int line = 0;
    int text = 0;
    for (const KurzinfoLine& entry : type.lines) {
        // Each line reads its start value from the exchange slot its buffer names.
        const QString value = m_exchange.werte[size_t(entry.buffer)];
        if (entry.textField) {
            m_textCaptions[text]->setText(entry.caption);
            m_textCaptions[text]->show();
            m_texts[text]->setPlainText(value);
            m_texts[text]->show();
            ++text;
            continue;
        }
        m_captions[line]->setText(entry.caption);
        m_captions[line]->show();
        m_edits[line]->setText(value);
        if (entry.widthPixels > 0)
            m_edits[line]->setFixedWidth(entry.widthPixels);
        m_edits[line]->show();
        ++line;
    }
    if (m_edits[0]->isVisible())
        m_edits[0]->setFocus();
}

void TKurzinfoForm::Button1Click()
{
    const KurzinfoType* type = kurzinfoType(m_exchange.typ);
    if (type && isKurzinfoEditKind(type->kind)) {
        // Indexed by each line's buffer like the exchange's werte, so slots that no line names
        // stay empty.
        std::array<QString, 7> written;
        int line = 0;
        int text = 0;
        // Whatever cannot be stored is refused here, while the entries are still on screen.
        for (const KurzinfoLine& entry : type->lines) {
            // The field is taken before the counters advance in the next line, so focus goes to
            // the failing input.
            QWidget* field = entry.textField ? static_cast<QWidget*>(m_texts[text]) : m_edits[line];
            const QString value = entry.textField ? m_texts[text++]->toPlainText() : m_edits[line++]->text();
            try {
                // The caption, stripped of colons and outer spaces, and the line's maxLength go to
                // storableText with the value; the first InputError aborts the whole save.
                written[size_t(entry.buffer)] = fieldcontrols::storableText(
                    QString(entry.caption).remove(QLatin1Char(':')).trimmed(), value, entry.maxLength);
            } catch (const fieldcontrols::InputError& error) {
                dialogs::message(this, error.message);
                field->setFocus();
                return;
            }
        }
        // A save callback that returns false keeps the dialog open and the exchange unchanged.
        if (m_exchange.save && !m_exchange.save(written))
            return;
        m_exchange.werte = written;
    }
    // Display types close at once.
    accept();
}

bool showKurzinfo(KurzinfoExchange& exchange, QWidget* parent)
{
    if (exchange.id.isEmpty()) {
        dialogs::message(parent, QStringLiteral("Es wurde kein Datensatz zum Anzeigen ausgewählt!"));
        return false;
    }
    TKurzinfoForm form(exchange, parent);
    return modal::exec(form) == QDialog::Accepted;
}

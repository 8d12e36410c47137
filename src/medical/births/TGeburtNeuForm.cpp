#include "TGeburtNeuForm.h"

#include "families/EditorFrame.h"

#include "data/FileKinds.h"
#include "widgets/AttachedFile.h"
#include "GeburtContext.h"
#include "data/DataModules.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "families/FieldControls.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/fields/TimeField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

const std::array<QString, 3> captions {
    QStringLiteral("Neue Geburt erfassen"),
    QStringLiteral("'Geburt' bearbeiten"),
    QStringLiteral("Einzelübersicht einer Geburt"),
};

const QString columns = QStringLiteral(
    "GEBURTSZEIT, GESCHLECHT, GEWICHT, GROESSE, KOPFUMFANG, AUGENFARBE, HAARFARBE, HAARMENGE, "
    "BESONDERBABY, BESONDERGEBURT, GEBURTSORT, GEBURTSHELFER, BILDTYP, BILDDATA, DATEIPFAD, PIDNR");

using fieldcontrols::InputError;

// The stored record is not the one loaded any more.
struct ChangedMeanwhile { };

// A measure in whole grams or centimetres; an empty field stores 0.
qint64 measure(const QLineEdit* edit, const QString& label)
{
    const QString entered = edit->text().trimmed();
    if (entered.isEmpty())
        return 0;
    const bool digitsOnly = std::all_of(entered.begin(), entered.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const int value = entered.toInt(&ok);
    if (!digitsOnly || !ok)
        throw InputError { QStringLiteral("Bitte geben Sie im Feld „%1“ eine ganze Zahl ein.").arg(label) };
    return value;
}

QString capped(const QPlainTextEdit* memo, const QString& label, int maxLength)
{
    return fieldcontrols::storableText(label, memo->toPlainText(), maxLength);
}

QString capped(const QLineEdit* edit, const QString& label, int maxLength)
{
    return fieldcontrols::storableText(label, edit->text(), maxLength);
}

QHBoxLayout* withUnit(QWidget* field, const QString& unit)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    row->addWidget(new QLabel(unit, field->parentWidget()));
    row->addStretch();
    return row;
}

} // namespace

TGeburtNeuForm::TGeburtNeuForm(QWidget* parent)
    : QDialog(parent)
    , m_modus(geburtContext().GeburtModus)
    , m_patientId(geburtContext().PatientID)
    , m_unsaved(this)
{
    setObjectName(QStringLiteral("GeburtNeuForm"));
    setWindowTitle(QStringLiteral("Geburtsdaten"));
    buildWindow();
    applyMode();
    m_unsaved.remember();
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void TGeburtNeuForm::buildWindow()
{
    const auto lineEdit = [this](const char* name, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        return edit;
    };
    const auto memo = [this](const char* name) {
        auto* edit = new QPlainTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(64);
        edit->setMinimumWidth(320);
        return edit;
    };
    const auto list = [this](const char* name, const QStringList& entries) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(entries);
        return box;
    };

    m_time = new TimeField(this);
    m_time->setObjectName(QStringLiteral("MaskEdit1"));
    m_time->setToolTip(QStringLiteral("Geben Sie die Zeit bitte wie folgt ein: 09:15"));
    m_time->setFixedWidth(m_time->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24);
    m_sex = list("ComboBox2", { QStringLiteral("männlich"), QStringLiteral("weiblich") });
    m_weight = lineEdit("Edit1", 9);
    m_length = lineEdit("Edit2", 9);
    m_head = lineEdit("Edit6", 9);
    // Texts are not limited by the widget, which would cut a paste silently; the save checks them.
    m_eyeColour = lineEdit("Edit4", 0);
    m_hairColour = lineEdit("Edit3", 0);
    m_hair = list("ComboBox1", { QStringLiteral("sehr dicht"), QStringLiteral("dicht"), QStringLiteral("durchschnittlich"),
                                 QStringLiteral("wenig"), QStringLiteral("spärlich") });
    m_place = lineEdit("Edit5", 0);
    m_baby = memo("Memo1");
    m_birth = memo("Memo2");
    m_helpers = memo("Memo3");
    m_path = memo("Memo4");
    m_path->setReadOnly(true); // filled by the file dialog only

    m_attach = new QCheckBox(QStringLiteral("Bild oder Textdatei hinzufügen:"), this);
    m_attach->setObjectName(QStringLiteral("CheckBox1"));
    m_attach->setLayoutDirection(Qt::RightToLeft);
    m_choose = new QToolButton(this);
    m_choose->setObjectName(QStringLiteral("SpeedButton1"));
    m_choose->setText(QStringLiteral("..."));
    m_choose->setToolTip(QStringLiteral("Bild für diese Arznei aussuchen"));
    m_show = new QPushButton(QStringLiteral("Bild anzeigen"), this);
    m_show->setObjectName(QStringLiteral("SpeedButton2"));
    m_show->setAutoDefault(false);

    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    for (QFormLayout* pane : { left, right })
        pane->setVerticalSpacing(5);
    left->setLabelAlignment(Qt::AlignRight);
    right->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (QLineEdit* edit : { m_weight, m_length, m_head })
        edit->setFixedWidth(90);
    left->addRow(QStringLiteral("Uhrzeit der Geburt:"), m_time);
    left->addRow(QStringLiteral("Geschlecht:"), m_sex);
    left->addRow(QStringLiteral("Gewicht:"), withUnit(m_weight, QStringLiteral("g")));
    left->addRow(QStringLiteral("Größe:"), withUnit(m_length, QStringLiteral("cm")));
    left->addRow(QStringLiteral("Kopfumfang:"), withUnit(m_head, QStringLiteral("cm")));
    left->addRow(QStringLiteral("Augenfarbe:"), m_eyeColour);
    left->addRow(QStringLiteral("Haarfarbe:"), m_hairColour);
    left->addRow(QStringLiteral("Haarmenge:"), m_hair);
    left->addRow(QStringLiteral("Geburtsort:"), m_place);
    right->addRow(QStringLiteral("Besonderheiten des Babys:"), m_baby);
    right->addRow(QStringLiteral("Besonderheiten bei der Geburt:"), m_birth);
    right->addRow(QStringLiteral("Geburtshelfer:"), m_helpers);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_attach);
    fileRow->addWidget(m_choose);
    fileRow->addStretch();
    fileRow->addWidget(m_show);
    right->addRow(fileRow);
    right->addRow(m_path);
    auto* form = new QHBoxLayout;
    form->setSpacing(24);
    form->addLayout(left);
    form->addLayout(right, 1);

    const EditorFrame frame(this, form, QStringLiteral("Daten &speichern"), false);
    m_panel = frame.panel;
    m_save = frame.save;
    m_clear = frame.clear;
    QPushButton* beenden = frame.end;

    connect(m_save, &QPushButton::clicked, this, &TGeburtNeuForm::Button1Click);
    connect(beenden, &QPushButton::clicked, this, &TGeburtNeuForm::Button2Click);
    connect(m_clear, &QPushButton::clicked, this, &TGeburtNeuForm::Button3Click);
    connect(m_attach, &QCheckBox::clicked, this, &TGeburtNeuForm::CheckBox1Click);
    connect(m_choose, &QToolButton::clicked, this, &TGeburtNeuForm::SpeedButton1Click);
    connect(m_show, &QPushButton::clicked, this, &TGeburtNeuForm::SpeedButton2Click);
}

void TGeburtNeuForm::applyMode()
{
    look::paintBackground(m_panel, m_modus == 2 ? look::reviewMode() : look::editMode());
    Button3Click();
    if (m_modus > 2)
        return;
    setWindowTitle(captions[m_modus]);
    if (m_modus == 0)
        return;
    WriteData();
    if (m_modus == 2) {
        for (QPushButton* button : { m_save, m_clear }) {
            button->hide();
            button->setEnabled(false);
        }
        for (QWidget* disabled : std::initializer_list<QWidget*> { m_attach, m_sex, m_hair })
            disabled->setEnabled(false);
        for (QLineEdit* edit : { static_cast<QLineEdit*>(m_time), m_weight, m_length, m_hairColour, m_eyeColour,
                                 m_place, m_head })
            edit->setReadOnly(true);
        for (QPlainTextEdit* memo : { m_baby, m_birth, m_helpers, m_path })
            memo->setReadOnly(true);
    }
}

void TGeburtNeuForm::WriteData()
{
    Button3Click();
    m_gebIdNr = 0;
    try {
        // Rows stored twice for one patient by older versions: the latest one counts.
        db::Query row(DataModules::current().module1().IBTransaction1,
                      QStringLiteral("select first 1 GEBIDNR, RDB$RECORD_VERSION as SALVORIA_VERSION, %1 from GEBURT "
                                     "where PIDNR = :PIDNR order by GEBIDNR desc")
                          .arg(columns));
        row.bind(QStringLiteral("PIDNR"), m_patientId);
        row.execute();
        if (!row.next())
            return;
        m_gebIdNr = qint32(row.integer("GEBIDNR"));
        m_version = row.integer("SALVORIA_VERSION");
        m_time->setTime(row.isNull("GEBURTSZEIT") ? QTime() : row.time("GEBURTSZEIT"));
        const auto number = [&row](const char* column) {
            return row.isNull(column) ? QString() : QString::number(row.integer(column));
        };
        m_weight->setText(number("GEWICHT"));
        m_length->setText(number("GROESSE"));
        m_head->setText(number("KOPFUMFANG"));
        m_eyeColour->setText(row.text("AUGENFARBE"));
        m_hairColour->setText(row.text("HAARFARBE"));
        m_place->setText(row.text("GEBURTSORT"));
        m_baby->setPlainText(row.text("BESONDERBABY"));
        m_birth->setPlainText(row.text("BESONDERGEBURT"));
        m_helpers->setPlainText(row.text("GEBURTSHELFER"));
        for (const auto& [list, column] : { std::pair { m_sex, "GESCHLECHT" }, std::pair { m_hair, "HAARMENGE" } }) {
            const QString stored = row.text(column);
            if (stored.isEmpty())
                list->setCurrentIndex(-1);
            else
                fieldcontrols::selectValue(list, stored);
        }
        m_path->setPlainText(row.text("BILDDATA") == QLatin1String("J") ? row.text("DATEIPFAD") : QString());
        row.close();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
    showAttachment();
}

void TGeburtNeuForm::Button3Click()
{
    m_time->setTime(QTime());
    for (QLineEdit* edit : { m_weight, m_length, m_hairColour, m_eyeColour, m_place, m_head })
        edit->clear();
    for (QPlainTextEdit* memo : { m_baby, m_birth, m_helpers, m_path })
        memo->clear();
    m_sex->setCurrentIndex(-1);
    m_hair->setCurrentIndex(-1);
    showAttachment();
}

void TGeburtNeuForm::Button2Click()
{
    QDialog::reject();
}

void TGeburtNeuForm::reject()
{
    if (m_modus <= 1 && !m_unsaved.mayDiscard())
        return;
    QDialog::reject();
}

void TGeburtNeuForm::Button1Click()
{
    if (m_modus > 1)
        return;
    if (m_patientId <= 0) {
        dialogs::message(this, QStringLiteral("Es ist kein Patient ausgewählt."));
        return;
    }
    const std::optional<Values> values = collectInput();
    if (!values)
        return;
    if (!dialogs::meldungsfenster(this, QStringLiteral("Wollen Sie die Daten speichern?"))) {
        dialogs::message(this, QStringLiteral("Die Daten wurden NICHT gespeichert!"));
        return;
    }
    if (!StoreRecord(*values))
        return;
    m_unsaved.remember();
    dialogs::message(this, QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));
    if (!dialogs::confirm(this, QStringLiteral("Wollen Sie noch Weiteres speichern?"))) {
        accept();
        return;
    }
    // The patient has one birth record: go on editing it as stored, never start a second one.
    if (m_modus == 0) {
        m_modus = 1;
        setWindowTitle(captions[1]);
    }
    WriteData();
    m_unsaved.remember();
    m_time->setFocus();
}

std::optional<TGeburtNeuForm::Values> TGeburtNeuForm::collectInput()
{
    try {
        const QString path = capped(m_path, QStringLiteral("Datei"), 255).trimmed();
        if (!m_time->isEmpty() && !m_time->time().isValid())
            throw InputError { QStringLiteral("Die Uhrzeit „%1“ gibt es nicht. Geben Sie die Zeit bitte wie folgt ein: 09:15")
                                   .arg(m_time->text().trimmed()) };
        const int kind = attachedfile::kindOf(path);
        return Values {
            { QStringLiteral("GEBURTSZEIT"), m_time->time() },
            { QStringLiteral("GESCHLECHT"), m_sex->currentText() },
            { QStringLiteral("GEWICHT"), measure(m_weight, QStringLiteral("Gewicht")) },
            { QStringLiteral("GROESSE"), measure(m_length, QStringLiteral("Größe")) },
            { QStringLiteral("KOPFUMFANG"), measure(m_head, QStringLiteral("Kopfumfang")) },
            { QStringLiteral("AUGENFARBE"), capped(m_eyeColour, QStringLiteral("Augenfarbe"), 200) },
            { QStringLiteral("HAARFARBE"), capped(m_hairColour, QStringLiteral("Haarfarbe"), 200) },
            { QStringLiteral("HAARMENGE"), m_hair->currentText() },
            { QStringLiteral("BESONDERBABY"), capped(m_baby, QStringLiteral("Besonderheiten des Babys"), 1000) },
            { QStringLiteral("BESONDERGEBURT"), capped(m_birth, QStringLiteral("Besonderheiten bei der Geburt"), 1000) },
            { QStringLiteral("GEBURTSORT"), capped(m_place, QStringLiteral("Geburtsort"), 30) },
            { QStringLiteral("GEBURTSHELFER"), capped(m_helpers, QStringLiteral("Geburtshelfer"), 1000) },
            { QStringLiteral("BILDTYP"), kind == 0 ? db::Value() : db::Value(kind) },
            { QStringLiteral("BILDDATA"), path.isEmpty() ? QStringLiteral("N") : QStringLiteral("J") },
            { QStringLiteral("DATEIPFAD"), path },
            { QStringLiteral("PIDNR"), m_patientId },
        };
    } catch (const InputError& error) {
        dialogs::message(this, error.message);
        return std::nullopt;
    }
}

bool TGeburtNeuForm::StoreRecord(const Values& values)
{
    db::Transaction& transaction = DataModules::current().module1().IBTransaction1;
    try {
        db::WriteUnit unit(transaction);
        if (m_gebIdNr != 0) {
            db::Query update(transaction,
                             QStringLiteral("update GEBURT set GEBURTSZEIT = :GEBURTSZEIT, GESCHLECHT = :GESCHLECHT, "
                                            "GEWICHT = :GEWICHT, GROESSE = :GROESSE, KOPFUMFANG = :KOPFUMFANG, "
                                            "AUGENFARBE = :AUGENFARBE, HAARFARBE = :HAARFARBE, HAARMENGE = :HAARMENGE, "
                                            "BESONDERBABY = :BESONDERBABY, BESONDERGEBURT = :BESONDERGEBURT, "
                                            "GEBURTSORT = :GEBURTSORT, GEBURTSHELFER = :GEBURTSHELFER, "
                                            "BILDTYP = :BILDTYP, BILDDATA = :BILDDATA, DATEIPFAD = :DATEIPFAD, "
                                            "PIDNR = :PIDNR where GEBIDNR = :OLD_GEBIDNR "
                                            "and RDB$RECORD_VERSION = :SALVORIA_VERSION"));
            for (const auto& [column, value] : values)
                update.bind(column, value);
            update.bind(QStringLiteral("OLD_GEBIDNR"), m_gebIdNr);
            update.bind(QStringLiteral("SALVORIA_VERSION"), m_version);
            update.execute();
            if (update.rowsAffected() == 0) {
                if (storedVersion(transaction))
                    throw ChangedMeanwhile {};
                m_gebIdNr = 0; // deleted meanwhile: the entries are stored as a new record
            }
        }
        if (m_gebIdNr == 0) {
            db::Query existing(transaction, QStringLiteral("select first 1 GEBIDNR from GEBURT where PIDNR = :PIDNR"));
            existing.bind(QStringLiteral("PIDNR"), m_patientId);
            existing.execute();
            if (existing.next())
                throw InputError { QStringLiteral("Für diesen Patienten sind bereits Geburtsdaten gespeichert. "
                                                  "Bitte öffnen Sie sie zum Bearbeiten.") };
            QStringList parameters = columns.split(QStringLiteral(", "));
            for (QString& parameter : parameters)
                parameter.prepend(QLatin1Char(':'));
            db::Query insert(transaction, QStringLiteral("insert into GEBURT (%1) values (%2) returning GEBIDNR")
                                              .arg(columns, parameters.join(QStringLiteral(", "))));
            for (const auto& [column, value] : values)
                insert.bind(column, value);
            insert.execute();
            m_gebIdNr = qint32(insert.integer(0));
        }
        const std::optional<qint64> version = storedVersion(transaction);
        unit.commit();
        m_version = version.value_or(0);
        return true;
    } catch (const InputError& error) {
        dialogs::message(this, error.message);
        return false;
    } catch (const ChangedMeanwhile&) {
        // told below, after the write unit has been undone
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return false;
    }
    if (dialogs::confirm(this, QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. "
                                              "Die Daten wurden NICHT gespeichert!\n\n"
                                              "Wollen Sie die gespeicherten Daten neu laden? "
                                              "Ihre Eingaben in diesem Fenster gehen dabei verloren.")))
        WriteData();
    return false;
}

std::optional<qint64> TGeburtNeuForm::storedVersion(db::Transaction& transaction) const
{
    db::Query stored(transaction, QStringLiteral("select RDB$RECORD_VERSION from GEBURT where GEBIDNR = :GEBIDNR"));
    stored.bind(QStringLiteral("GEBIDNR"), m_gebIdNr);
    stored.execute();
    return stored.next() ? std::optional(stored.integer(0)) : std::nullopt;
}

bool TGeburtNeuForm::chooseFile()
{
    const QString chosen = dialogs::openFileName(
        this, QStringLiteral("Bild oder Textdatei hinzufügen"),
        QStringLiteral("Bilder und Texte (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff *.txt);;Alle Dateien (*)"));
    if (chosen.isEmpty())
        return false;
    m_path->setPlainText(QDir::toNativeSeparators(chosen));
    return true;
}

void TGeburtNeuForm::CheckBox1Click(bool checked)
{
    if (checked)
        chooseFile();
    else
        m_path->clear();
    showAttachment();
}

void TGeburtNeuForm::SpeedButton1Click()
{
    chooseFile();
    showAttachment();
}

void TGeburtNeuForm::SpeedButton2Click()
{
    attachedfile::show(this, m_path->toPlainText());
}

void TGeburtNeuForm::showAttachment()
{
    const bool attached = !m_path->toPlainText().trimmed().isEmpty();
    m_attach->setChecked(attached);
    m_show->setVisible(attached);
    m_choose->setVisible(attached && m_modus <= 1);
}

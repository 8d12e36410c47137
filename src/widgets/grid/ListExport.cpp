#include "ListExport.h"

#include "CellText.h"
#include "PackedRow.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "widgets/report/ListReport.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>

namespace {

// The statement's rows, each visible column's value as its cell shows it.
class ShownRows {
public:
    ShownRows(const ListExport& list, const std::vector<GridColumn>& columns)
        : m_list(list), m_columns(columns)
    {
    }

    void start()
    {
        m_query = std::make_unique<db::Query>(*m_list.transaction, m_list.statement.sql);
        m_query->bindAll(m_list.statement.values);
        m_query->execute();
        m_indexes.clear();
        for (const GridColumn& column : m_columns) {
            const int index = m_query->columnIndex(column.field);
            if (index < 0)
                throw db::Error(QStringLiteral("Das Feld %1 ist in der Abfrage nicht enthalten.").arg(column.field));
            m_indexes.push_back(index);
        }
    }

    bool next() { return m_query->next(); }

    QString text(size_t column)
    {
        m_cell.resize(0);
        packedrow::appendValue(m_cell, m_query->value(m_indexes[column]));
        return cellText(packedrow::cell(m_cell, 0), m_columns[column].format);
    }

private:
    const ListExport& m_list;
    const std::vector<GridColumn>& m_columns;
    std::unique_ptr<db::Query> m_query;
    std::vector<int> m_indexes;
    QByteArray m_cell;
};

// The report reads the same texts; fields are named by the column's position.
class ShownRowSource final : public report::RowSource {
public:
    ShownRowSource(const ListExport& list, const std::vector<GridColumn>& columns)
        : m_rows(list, columns), m_count(columns.size())
    {
    }
    void reset() override { m_rows.start(); }
    bool next() override
    {
        if (!m_rows.next())
            return false;
        m_current.clear();
        for (size_t c = 0; c < m_count; ++c)
            m_current << m_rows.text(c);
        return true;
    }
    QString text(const QString& field) const override { return m_current.value(field.mid(1).toInt()); }

private:
    ShownRows m_rows;
    size_t m_count;
    QStringList m_current;
};

// Grid pixels to millimetres on the page; the list report narrows columns that do not fit.
constexpr double mmPerPixel = 0.25;

} // namespace

namespace {

// A plain number, signed or not, with the German decimal comma and thousands dots: a
// spreadsheet reads it as a number and never as a formula.
bool isPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]{3})*(,[0-9]+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

QString csvField(const QString& text)
{
    // A spreadsheet evaluates a cell that begins with = + - @, or with a tab or carriage return,
    // as a formula (=HYPERLINK(...), =cmd|...). Such a cell gets a leading apostrophe, which
    // spreadsheets take as "text follows" and do not show; numbers stay numbers.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()) && !isPlainNumber(text))
        return csvField(QLatin1Char('\'') + text);
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::vector<GridColumn> ListExport::visibleColumns() const
{
    std::vector<GridColumn> shown;
    for (const GridColumn& column : columns)
        if (column.width > 0)
            shown.push_back(column);
    return shown;
}

qint64 ListExport::writeCsv(QIODevice& device) const
{
    const std::vector<GridColumn> shown = visibleColumns();
    QString line;
    bool firstField = true;
    const auto writeLine = [&device, &line, &firstField] {
        line += QStringLiteral("\r\n");
        const QByteArray bytes = line.toUtf8();
        if (device.write(bytes) != bytes.size())
            throw db::Error(device.errorString());
        line.clear();
        firstField = true;
    };
    const auto addField = [&line, &firstField](const QString& text) {
        if (!firstField)
            line += QLatin1Char(';');
        line += csvField(text);
        firstField = false;
    };
    // Spreadsheet programs read UTF-8 only after its byte order mark.
    if (device.write("\xEF\xBB\xBF", 3) != 3)
        throw db::Error(device.errorString());
    for (const GridColumn& column : shown)
        addField(column.title.isEmpty() ? column.field : column.title);
    writeLine();

    ShownRows rows(*this, shown);
    rows.start();
    qint64 written = 0;
    while (rows.next()) {
        for (size_t c = 0; c < shown.size(); ++c)
            addField(rows.text(c));
        writeLine();
        ++written;
    }
    return written;
}

QString ListExport::saveCsv(const QString& path, qint64* rows) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    try {
        const qint64 written = writeCsv(file);
        if (!file.commit())
            return file.errorString();
        if (rows)
            *rows = written;
        return {};
    } catch (const db::Error& error) {
        file.cancelWriting();
        return error.message();
    }
}

QString ListExport::savePdf(const QString& path) const
{
    if (pdf) {
        try {
            return pdf(path) ? QString() : QStringLiteral("Die Datei kann nicht geschrieben werden.");
        } catch (const db::Error& error) {
            return error.message();
        }
    }
    const std::vector<GridColumn> shown = visibleColumns();
    report::ListReport list;
    list.title = title;
    for (size_t c = 0; c < shown.size(); ++c)
        list.columns.push_back({ shown[c].title, QStringLiteral("C%1").arg(c), shown[c].width * mmPerPixel,
                                 shown[c].align & Qt::AlignHorizontal_Mask });
    ShownRowSource source(*this, shown);
    try {
        report::ReportRenderer renderer(list.build(), source);
        if (!renderer.saveAsPdf(path))
            return QStringLiteral("Die Datei kann nicht geschrieben werden.");
        return {};
    } catch (const db::Error& error) {
        return error.message();
    }
}

/*
 * Gathers, once per model, the upper-cased names of the fields that the bands print, each kept
 * once in first-seen order. Each captured row is stored as a flat run of values in that order.
 * text() finds a row's block by multiplying the row index by the field count, then joins the
 * formatted values that a Field names.
 */
#include "RowValues.h"

#include "FieldFormat.h"
#include "RowSource.h"

namespace report {

RowValues::RowValues(const ReportModel& model)
{
    for (const auto* band : { &model.title, &model.columnHeader, &model.detail, &model.summary, &model.pageFooter }) {
        if (!*band)
            continue;
        for (const Element& element : (*band)->elements) {
            const auto* field = std::get_if<Field>(&element);
            if (!field)
                continue;
            for (const QString& name : field->fields) {
                const QString key = name.toUpper();
                if (!m_index.contains(key)) {
                    m_index.insert(key, int(m_fields.size()));
                    m_fields.append(key);
                }
            }
        }
    }
}

int RowValues::capture(const RowSource& source)
{
    for (const QString& field : std::as_const(m_fields))
        m_values.push_back(source.text(field));
    return m_count++;
}

QString RowValues::text(int row, const Field& field) const
{
    if (row < 0 || row >= m_count)
        return {};
    // Example: with 3 fields, row 2's values start at index 6.
    const size_t base = size_t(row) * size_t(m_fields.size());
    QString joined;
    for (const QString& name : field.fields) {
        const QString value = formatValue(m_values[base + size_t(m_index.value(name.toUpper()))], field.format);
        // Blank values are skipped so they leave no double spaces, and the unit is added only when
        // something was printed.
        if (value.trimmed().isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char(' ');
        joined += value;
    }
    if (!joined.isEmpty() && !field.unit.isEmpty())
        joined += QLatin1Char(' ') + field.unit;
    return joined;
}

} // namespace report

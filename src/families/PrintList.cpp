/*
 * Renders a record type's printed list from its print description and the rows of a list
 * statement. listReport copies the title, logo, columns, footer prefix, subject and orientation
 * from the type, and model builds the report model from that list. preview and saveAsPdf each pair
 * the model with a new row source on the type's transaction, then hand both to a renderer.
 */
#include "PrintList.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "widgets/Logo.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

report::QueryRowSource statementRows(db::Transaction& transaction, const ListStatement& statement)
{
    // The statement is captured by copy, so the row source does not depend on the caller's
    // statement living on. The transaction is captured by reference and must outlive the source.
    return report::QueryRowSource([&transaction, statement] {
        auto query = std::make_unique<db::Query>(transaction, statement.sql);
        query->bindAll(statement.values);
        query->execute();
        return query;
    });
}

namespace {

report::QueryRowSource rowsOf(const RecordType& type, const ListStatement& statement)
{
    return statementRows(transactionOf(DataModules::current(), type.transaction), statement);
}

} // namespace

PrintList::PrintList(const RecordType& type)
    : m_type(type)
{
}

report::ReportModel PrintList::model() const
{
    return listReport().build();
}

report::ListReport PrintList::listReport() const
{
    report::ListReport list;
    list.title = m_type.printTitle;
    list.picture = productLogo(96).toImage();
    list.columns = m_type.printColumns;
    list.pagePrefix = m_type.printPagePrefix;
    list.subjectCaption = m_type.printSubjectCaption;
    list.subjectFields = m_type.printSubjectFields;
    // Portrait is set only when the type asks for it; otherwise the list keeps ListReport's
    // default orientation.
    if (m_type.printPortrait)
        list.orientation = QPageLayout::Portrait;
    return list;
}

void PrintList::preview(const ListStatement& statement, QWidget* parent) const
{
    report::QueryRowSource rows = rowsOf(m_type, statement);
    report::ReportRenderer renderer(model(), rows);
    report::showPreview(renderer, parent, m_type.printTitle);
}

bool PrintList::saveAsPdf(const ListStatement& statement, const QString& path) const
{
    report::QueryRowSource rows = rowsOf(m_type, statement);
    report::ReportRenderer renderer(model(), rows);
    return renderer.saveAsPdf(path);
}

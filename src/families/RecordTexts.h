#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a list cell's viewer would show, looked up before the viewer opens.
namespace recordtexts {

// Whether the record has text in any of the columns. A failure is told (parent) and counts
// as none.
bool anyText(QWidget* parent, const QString& table, const QString& key, const QStringList& columns, qint32 id);

// The kind of the file stored in the record's blob column (kindColumn), or -1 when none is
// stored. A failure is told and counts as none.
int storedFileKind(QWidget* parent, const QString& table, const QString& key, const QString& blobColumn,
                   const QString& kindColumn, qint32 id);

} // namespace recordtexts

#pragma once

#include "FbApi.h"
#include "Value.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {

class Transaction;

// A column named in code: "NAME", QStringLiteral("NAME") or a view all work.
struct FieldName {
    FieldName(const char* name) : text(QString::fromLatin1(name)) { }
    FieldName(const QString& name) : text(name) { }
    FieldName(QStringView name) : text(name.toString()) { }
    QString text;
};

// A statement on a shared transaction: SQL with :NAME parameters, bound by name or
// position, and for selects a forward cursor whose current row is read by column.
// Values are always bound, never pasted into the SQL text.
class Query {
public:
    explicit Query(Transaction& transaction, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Replaces the statement; closes an open result and forgets all bindings.
    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    Transaction& transaction() const { return m_transaction; }

    // Binds every position that carries this name (case-insensitive).
    Query& bind(const QString& name, const Value& value);
    Query& bind(int position, const Value& value);
    // Binds the values to the positions from the first on, in order.
    Query& bindAll(const QList<Value>& values);

    // Runs the statement; a select opens its cursor before the first row.
    void execute();
    // Moves to the next row of an open select; false at the end (the cursor is then closed).
    bool next();
    void close();
    bool isOpen() const { return bool(m_cursor); }
    // Rows changed by the last insert, update or delete.
    qint64 rowsAffected() const { return m_rowsAffected; }
    // How the server reads the statement ("PLAN (ARZT ORDER IX_ARZT_NAME)"); prepares it if needed.
    QString plan();

    int columnCount() const { return int(m_columns.size()); }
    QString columnName(int column) const;
    // Column names are matched case-insensitively; the first of equal names wins. -1 when absent.
    int columnIndex(const FieldName& name) const;

    bool isNull(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;
    Decimal decimal(int column) const;
    double number(int column) const;
    QDate date(int column) const;
    QTime time(int column) const;
    QDateTime timestamp(int column) const;
    // Blob contents or the raw bytes of a text column.
    QByteArray bytes(int column) const;

    // What a column holds, from the statement's description; known before the first row.
    // Text covers every character and blob column and booleans ("J"/"N"); Integer and
    // Decimal are the exact numbers without and with a scale; Number is a float or double.
    enum class Kind { Text, Integer, Decimal, Number, Date, Time, Timestamp };
    Kind kind(int column) const;
    // The current row's value in its column's kind; NULL as a null Value.
    Value value(int column) const;

    bool isNull(const FieldName& name) const { return isNull(requireColumn(name.text)); }
    QString text(const FieldName& name) const { return text(requireColumn(name.text)); }
    qint64 integer(const FieldName& name) const { return integer(requireColumn(name.text)); }
    Decimal decimal(const FieldName& name) const { return decimal(requireColumn(name.text)); }
    double number(const FieldName& name) const { return number(requireColumn(name.text)); }
    QDate date(const FieldName& name) const { return date(requireColumn(name.text)); }
    QTime time(const FieldName& name) const { return time(requireColumn(name.text)); }
    QDateTime timestamp(const FieldName& name) const { return timestamp(requireColumn(name.text)); }
    QByteArray bytes(const FieldName& name) const { return bytes(requireColumn(name.text)); }

    struct Column {
        QString name;
        unsigned type = 0;
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charSet = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
    };

private:
    void run();
    void prepare();
    void unprepare();
    int requireColumn(const QString& name) const;
    const Column& currentColumn(int column) const;
    const unsigned char* data(const Column& column) const { return m_row.data() + column.offset; }
    QByteArray readBlob(const Column& column) const;
    QByteArray rawText(const Column& column) const;

    Transaction& m_transaction;
    QString m_sql;
    QString m_positionalSql;
    QStringList m_parameterNames;
    std::vector<std::optional<Value>> m_bindings;

    fb::Ref<Firebird::IStatement> m_statement;
    fb::Ref<Firebird::IMessageMetadata> m_inputMetadata;
    fb::Ref<Firebird::IMessageMetadata> m_outputMetadata;
    fb::Ref<Firebird::IResultSet> m_cursor;
    std::vector<Column> m_columns;
    QHash<QString, int> m_columnByName;
    std::vector<unsigned char> m_row;
    bool m_hasRow = false;
    bool m_isSelect = false;
    int m_generation = 0;
    qint64 m_rowsAffected = 0;
    mutable fb::Status m_status;
};

} // namespace db

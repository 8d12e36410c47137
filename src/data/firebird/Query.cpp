/*
 * Runs one SQL statement in a Transaction and reads its results through Firebird message buffers.
 * setSql parses placeholders and bind records values by name or position. execute prepares lazily
 * and encodes every binding into an input message whose types follow the bound values. It then
 * opens a cursor for a select or executes once into the row buffer. next fetches into that same
 * buffer, and the typed readers decode a column from its offsets there. Failures of execute and
 * next go to the Connection, and a changed connection generation makes the statement prepare anew.
 */
#include "Query.h"

#include "Connection.h"
#include "DbError.h"
#include "Latin1.h"
#include "NamedParameters.h"
#include "Transaction.h"

#include <ibase.h>

#include <cstring>

namespace db {
namespace {

// Firebird character set ids written into a VARYING parameter's metadata: raw bytes for
// QByteArray, Latin-1 for QString.
constexpr unsigned charSetOctets = 1;
constexpr unsigned charSetLatin1 = 21;
constexpr qint64 julianDayOfFirebirdEpoch = 2400001; // 17 Nov 1858, day 0 of ISC_DATE
// Upper limit, in bytes, for a value sent as VARYING; a longer value throws unless its parameter
// is declared a blob.
constexpr int maxVaryingBytes = 32765;

// Message fields sit at offsets the engine chooses, so values are copied with memcpy rather than
// read through a cast pointer.
template <typename T>
T load(const unsigned char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <typename T>
void store(unsigned char* data, T value)
{
    std::memcpy(data, &value, sizeof value);
}

QDate toDate(ISC_DATE days)
{
    return QDate::fromJulianDay(qint64(days) + julianDayOfFirebirdEpoch);
}

// ISC_TIME counts tenths of milliseconds: 12:30:00 is 450,000,000, which becomes 45,000,000 ms,
// dropping the tenth digit.
QTime toTime(ISC_TIME tenthsOfMs)
{
    return QTime::fromMSecsSinceStartOfDay(int(tenthsOfMs / 10));
}

ISC_DATE fromDate(const QDate& date)
{
    return ISC_DATE(date.toJulianDay() - julianDayOfFirebirdEpoch);
}

ISC_TIME fromTime(const QTime& time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * 10;
}

bool isBlob(unsigned type)
{
    return type == SQL_BLOB;
}

// What one parameter becomes in the input message: its wire type and the prepared bytes.
struct Parameter {
    unsigned type = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charSet = 0;
    bool null = false;
    QByteArray bytes; // text, varying or blob content
    qint64 integer = 0;
    double real = 0;
    ISC_DATE date = 0;
    ISC_TIME time = 0;
};

// Picks the wire type from the bound value, not the declared one, and the server converts. A
// qint64 bound to a VARCHAR parameter travels as SQL_INT64.
Parameter describe(const Value& value, unsigned declaredType, const QString& name)
{
    Parameter p;
    const auto varying = [&](QByteArray bytes, unsigned charSet) {
        // A blob parameter keeps its type and the length of a blob id; run() writes the bytes into
        // a new blob.
        if (isBlob(declaredType)) {
            p.type = SQL_BLOB;
            p.length = sizeof(ISC_QUAD);
        } else {
            if (bytes.size() > maxVaryingBytes)
                throw Error(QStringLiteral("Der Wert für %1 ist zu lang (höchstens %2 Zeichen).")
                                .arg(name)
                                .arg(maxVaryingBytes));
            p.type = SQL_VARYING;
            // An empty string still gets length 1; the actual length goes into the VARYING prefix.
            p.length = unsigned(qMax<qsizetype>(bytes.size(), 1));
            p.charSet = charSet;
        }
        p.bytes = std::move(bytes);
    };

    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                // Only the null flag is set; run() leaves the declared type in place for it.
                p.null = true;
            } else if constexpr (std::is_same_v<T, QString>) {
                varying(toLatin1Checked(v), charSetLatin1);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                varying(v, charSetOctets);
            } else if constexpr (std::is_same_v<T, qint64>) {
                p.type = SQL_INT64;
                p.length = 8;
                p.integer = v;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                p.type = SQL_INT64;
                p.length = 8;
                // Firebird's scale is negative: Decimal {1250, 2} goes out as 1250 with scale -2.
                p.scale = -v.scale;
                p.integer = v.units;
            } else if constexpr (std::is_same_v<T, double>) {
                p.type = SQL_DOUBLE;
                p.length = 8;
                p.real = v;
            } else if constexpr (std::is_same_v<T, QDate>) {
                p.type = SQL_TYPE_DATE;
                p.length = 4;
                p.date = fromDate(v);
            } else if constexpr (std::is_same_v<T, QTime>) {
                p.type = SQL_TYPE_TIME;
                p.length = 4;
                p.time = fromTime(v);
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                p.type = SQL_TIMESTAMP;
                p.length = 8;
                p.date = fromDate(v.date());
                p.time = fromTime(v.time());
            }
        },
        value.storage());
    return p;
}

} // namespace

Query::Query(Transaction& transaction, const QString& sql)
    : m_transaction(transaction)
{
    // Only parses; the server sees nothing until prepare.
    setSql(sql);
}

Query::~Query()
{
    // Only the cursor is closed here; the statement and metadata are released by their Ref
    // members.
    close();
}

void Query::setSql(const QString& sql)
{
    close();
    // A prepared statement belongs to the old text.
    unprepare();
    m_sql = sql;
    NamedParameters parsed = parseNamedParameters(sql);
    m_positionalSql = std::move(parsed.sql);
    m_parameterNames = std::move(parsed.names);
    // Every position starts unset, and run() refuses to execute until each one is bound again.
    m_bindings.assign(m_parameterNames.size(), std::nullopt);
    m_rowsAffected = 0;
}

Query& Query::bind(const QString& name, const Value& value)
{
    // The leading ':' is optional and the match ignores case. A name used several times binds
    // every one of its positions.
    const QString key = name.startsWith(QLatin1Char(':')) ? name.mid(1).toUpper() : name.toUpper();
    bool found = false;
    for (qsizetype i = 0; i < m_parameterNames.size(); ++i) {
        if (m_parameterNames.at(i) == key) {
            m_bindings[i] = value;
            found = true;
        }
    }
    if (!found)
        throw Error(QStringLiteral("Die Abfrage hat keinen Parameter :%1.").arg(key));
    return *this;
}

Query& Query::bindAll(const QList<Value>& values)
{
    // Values go to positions 0, 1, 2 and so on in order; an extra value throws at the first
    // position that does not exist.
    for (int i = 0; i < values.size(); ++i)
        bind(i, values.at(i));
    return *this;
}

Query& Query::bind(int position, const Value& value)
{
    if (position < 0 || position >= int(m_bindings.size()))
        throw Error(QStringLiteral("Die Abfrage hat keinen Parameter an Position %1.").arg(position));
    m_bindings[position] = value;
    return *this;
}

void Query::prepare()
{
    if (m_statement && m_generation != m_transaction.connection().generation())
        unprepare(); // prepared on an attachment that is gone
    if (m_statement)
        return;
    if (m_positionalSql.trimmed().isEmpty())
        throw Error(QStringLiteral("Die Abfrage enthält keinen SQL-Text."));
    // Preparing needs the handle of a started transaction.
    m_transaction.ensureActive();

    const QByteArray sql = toLatin1Checked(m_positionalSql);
    // Dialect 3 matches the dialect Connection::create gives new databases.
    m_statement.reset(m_transaction.connection().handle()->prepare(
        &m_status, m_transaction.handle(), 0, sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    m_status.check(QStringLiteral("Die Abfrage konnte nicht vorbereitet werden"));
    // Recorded so the check above can tell when the attachment was replaced.
    m_generation = m_transaction.connection().generation();

    const unsigned type = m_statement->getType(&m_status);
    // Selects are later opened as a cursor; every other statement executes once.
    m_isSelect = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    m_inputMetadata.reset(m_statement->getInputMetadata(&m_status));
    m_outputMetadata.reset(m_statement->getOutputMetadata(&m_status));
    m_status.check(QStringLiteral("Die Abfrage konnte nicht beschrieben werden"));

    // The server's parameter count must equal the parser's, since bindings are matched to
    // positions by index. On a mismatch the statement is discarded, so the next call prepares from
    // scratch.
    if (m_inputMetadata->getCount(&m_status) != unsigned(m_parameterNames.size())) {
        unprepare();
        throw Error(QStringLiteral("Die Abfrage hat eine unerwartete Zahl von Parametern."));
    }

    const unsigned count = m_outputMetadata->getCount(&m_status);
    m_columns.clear();
    m_columnByName.clear();
    m_columns.reserve(count);
    // The offsets are fixed for this prepared statement, so the readers find any column in m_row
    // without asking the metadata again.
    for (unsigned i = 0; i < count; ++i) {
        Column c;
        c.name = QString::fromLatin1(m_outputMetadata->getAlias(&m_status, i));
        c.type = m_outputMetadata->getType(&m_status, i);
        c.subType = m_outputMetadata->getSubType(&m_status, i);
        c.scale = m_outputMetadata->getScale(&m_status, i);
        c.length = m_outputMetadata->getLength(&m_status, i);
        c.charSet = m_outputMetadata->getCharSet(&m_status, i);
        c.offset = m_outputMetadata->getOffset(&m_status, i);
        c.nullOffset = m_outputMetadata->getNullOffset(&m_status, i);
        m_columns.push_back(std::move(c));
    }
    // Walk backwards so the first of equal names wins, as a join's "A.NAME, H.NAME" expects.
    for (int i = int(count) - 1; i >= 0; --i)
        m_columnByName.insert(m_columns[i].name.toUpper(), i);
    // One zeroed buffer holds the current row: next() fetches into it, and a non-select execute
    // writes its output there.
    m_row.assign(m_outputMetadata->getMessageLength(&m_status), 0);
    m_status.check(QStringLiteral("Die Abfrage konnte nicht beschrieben werden"));
}

QString Query::plan()
{
    prepare();
    // false asks for the plain plan rather than the detailed one; the statement is prepared but
    // not run.
    const char* text = m_statement->getPlan(&m_status, false);
    m_status.check(QStringLiteral("Der Zugriffsplan der Abfrage ist nicht lesbar"));
    return QString::fromLatin1(text).trimmed();
}

void Query::unprepare()
{
    // The cursor is released first, as it was opened from the statement.
    m_cursor.reset();
    m_inputMetadata.reset();
    m_outputMetadata.reset();
    m_statement.reset();
    m_columns.clear();
    m_columnByName.clear();
    m_hasRow = false;
}

void Query::execute()
{
    try {
        run();
    } catch (const Error& error) {
        // Marks the connection lost when the error shows it, so ensureAttached can attach anew.
        m_transaction.connection().noteFailure(error);
        throw;
    }
}

void Query::run()
{
    // A cursor still open from an earlier run is ended before the statement runs again.
    close();
    m_transaction.ensureActive();
    prepare();

    // Every position must be bound, even to null. An unbound '?' is reported by its position, a
    // named one by its name.
    for (qsizetype i = 0; i < m_parameterNames.size(); ++i) {
        if (!m_bindings[i]) {
            const QString name = m_parameterNames.at(i);
            throw Error(name.isEmpty() ? QStringLiteral("Der Parameter an Position %1 ist nicht gesetzt.").arg(i)
                                       : QStringLiteral("Der Parameter :%1 ist nicht gesetzt.").arg(name));
        }
    }

    // Encode every value first, so text the database cannot hold is refused before anything is sent.
    std::vector<Parameter> parameters;
    parameters.reserve(m_bindings.size());
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const unsigned declared = m_inputMetadata->getType(&m_status, unsigned(i));
        m_status.check(QStringLiteral("Parameter"));
        parameters.push_back(describe(*m_bindings[i], declared, m_parameterNames.at(qsizetype(i))));
    }

    fb::Ref<Firebird::IMessageMetadata> inputMetadata;
    std::vector<unsigned char> input;
    if (!parameters.empty()) {
        // The builder starts from the declared metadata; each bound value's type, length and scale
        // replace the declared ones.
        fb::Ref<Firebird::IMetadataBuilder> builder(m_inputMetadata->getBuilder(&m_status));
        m_status.check(QStringLiteral("Parameter"));
        for (unsigned i = 0; i < parameters.size(); ++i) {
            const Parameter& p = parameters[i];
            if (p.null || p.type == SQL_BLOB)
                continue; // keep the declared type
            builder->setType(&m_status, i, p.type);
            builder->setLength(&m_status, i, p.length);
            builder->setScale(&m_status, i, p.scale);
            if (p.type == SQL_VARYING)
                builder->setCharSet(&m_status, i, p.charSet);
        }
        inputMetadata.reset(builder->getMetadata(&m_status));
        m_status.check(QStringLiteral("Parameter"));
        // Offsets come from the rebuilt metadata, since changed types change the layout; the
        // zeroed buffer starts with every field empty.
        input.assign(inputMetadata->getMessageLength(&m_status), 0);

        Firebird::IAttachment* attachment = m_transaction.connection().handle();
        for (unsigned i = 0; i < parameters.size(); ++i) {
            const Parameter& p = parameters[i];
            unsigned char* at = input.data() + inputMetadata->getOffset(&m_status, i);
            // Each field's null indicator is -1 for null and 0 otherwise.
            store<short>(input.data() + inputMetadata->getNullOffset(&m_status, i), p.null ? -1 : 0);
            if (p.null)
                continue;
            switch (inputMetadata->getType(&m_status, i)) {
            case SQL_VARYING:
                // A VARYING field is a two-byte length followed by the bytes.
                store<unsigned short>(at, static_cast<unsigned short>(p.bytes.size()));
                std::memcpy(at + sizeof(unsigned short), p.bytes.constData(), size_t(p.bytes.size()));
                break;
            case SQL_INT64:
                store<qint64>(at, p.integer);
                break;
            case SQL_DOUBLE:
                store<double>(at, p.real);
                break;
            case SQL_TYPE_DATE:
                store<ISC_DATE>(at, p.date);
                break;
            case SQL_TYPE_TIME:
                store<ISC_TIME>(at, p.time);
                break;
            case SQL_TIMESTAMP:
                store<ISC_DATE>(at, p.date);
                store<ISC_TIME>(at + sizeof(ISC_DATE), p.time);
                break;
            case SQL_BLOB: {
                ISC_QUAD id {};
                // The bytes go into a new blob in segments of 32 KiB; once it is closed, only its
                // id is stored in the message.
                fb::Ref<Firebird::IBlob> blob(attachment->createBlob(&m_status, m_transaction.handle(), &id, 0, nullptr));
                m_status.check(QStringLiteral("Die Daten konnten nicht geschrieben werden"));
                constexpr qsizetype chunk = 32 * 1024;
                for (qsizetype pos = 0; pos < p.bytes.size(); pos += chunk) {
                    const qsizetype size = qMin(chunk, p.bytes.size() - pos);
                    blob->putSegment(&m_status, unsigned(size), p.bytes.constData() + pos);
                    m_status.check(QStringLiteral("Die Daten konnten nicht geschrieben werden"));
                }
                blob->close(&m_status);
                m_status.check(QStringLiteral("Die Daten konnten nicht geschrieben werden"));
                // The successful close released the blob, so the Ref must not release it again.
                blob.forget();
                store<ISC_QUAD>(at, id);
                break;
            }
            default:
                throw Error(QStringLiteral("Nicht unterstützter Parametertyp an Position %1.").arg(i));
            }
        }
        // Catches errors that the offset and type calls above recorded without checking.
        m_status.check(QStringLiteral("Parameter"));
    }

    // With no parameters, both the metadata and the buffer passed on are null.
    unsigned char* inputBuffer = input.empty() ? nullptr : input.data();
    if (m_isSelect) {
        m_cursor.reset(m_statement->openCursor(&m_status, m_transaction.handle(), inputMetadata.get(), inputBuffer,
                                               m_outputMetadata.get(), 0));
        m_status.check(QStringLiteral("Die Abfrage konnte nicht ausgeführt werden"));
        m_rowsAffected = 0;
    } else {
        // A non-select can still return one row, as EXECUTE PROCEDURE or RETURNING do. It lands in
        // m_row, and m_hasRow lets the readers use it without next().
        m_statement->execute(&m_status, m_transaction.handle(), inputMetadata.get(), inputBuffer,
                             m_outputMetadata.get(), m_row.empty() ? nullptr : m_row.data());
        m_status.check(QStringLiteral("Die Anweisung konnte nicht ausgeführt werden"));
        m_hasRow = !m_columns.empty();
        m_rowsAffected = qint64(m_statement->getAffectedRecords(&m_status));
        m_status.check(QStringLiteral("Die Anweisung konnte nicht ausgeführt werden"));
    }
}

bool Query::next()
{
    m_hasRow = false;
    // There is no cursor after a non-select or after the last row, so next() just returns false.
    if (!m_cursor)
        return false;
    const int result = m_cursor->fetchNext(&m_status, m_row.data());
    try {
        m_status.check(QStringLiteral("Die Daten konnten nicht gelesen werden"));
    } catch (const Error& error) {
        // A fetch error is reported to the connection in the same way as an execute error.
        m_transaction.connection().noteFailure(error);
        throw;
    }
    if (result == Firebird::IStatus::RESULT_OK) {
        m_hasRow = true;
        return true;
    }
    // Any result other than a row means the end; the cursor is closed so later calls return false.
    close();
    return false;
}

void Query::close()
{
    m_hasRow = false;
    fb::closeQuietly(m_cursor, [](auto* cursor, auto* status) { cursor->close(status); });
}

QString Query::columnName(int column) const
{
    // An index out of range gives an empty name instead of throwing.
    return column >= 0 && column < columnCount() ? m_columns[column].name : QString();
}

int Query::columnIndex(const FieldName& name) const
{
    // Gives -1 for a name the query does not return.
    return m_columnByName.value(name.text.toUpper(), -1);
}

int Query::requireColumn(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Das Feld %1 ist in der Abfrage nicht enthalten.").arg(name));
    return index;
}

const Query::Column& Query::currentColumn(int column) const
{
    // The readers need a fetched row, so they throw before next(), after the end and after
    // close().
    if (!m_hasRow)
        throw Error(QStringLiteral("Es ist kein Datensatz ausgewählt."));
    if (column < 0 || column >= columnCount())
        throw Error(QStringLiteral("Die Abfrage hat keine Spalte %1.").arg(column));
    return m_columns[column];
}

bool Query::isNull(int column) const
{
    const Column& c = currentColumn(column);
    // The engine writes a nonzero short there for null.
    return load<short>(m_row.data() + c.nullOffset) != 0;
}

QByteArray Query::readBlob(const Column& c) const
{
    // The column holds only the blob id; the content is read through it.
    ISC_QUAD id = load<ISC_QUAD>(data(c));
    fb::Ref<Firebird::IBlob> blob(
        m_transaction.connection().handle()->openBlob(&m_status, m_transaction.handle(), &id, 0, nullptr));
    m_status.check(QStringLiteral("Die Daten konnten nicht gelesen werden"));
    QByteArray content;
    char buffer[32 * 1024];
    for (;;) {
        unsigned got = 0;
        // Segments may be shorter than the buffer; reading goes on until the engine reports no
        // more data.
        const int result = blob->getSegment(&m_status, sizeof buffer, buffer, &got);
        m_status.check(QStringLiteral("Die Daten konnten nicht gelesen werden"));
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        content.append(buffer, qsizetype(got));
    }
    blob->close(&m_status);
    m_status.check(QStringLiteral("Die Daten konnten nicht gelesen werden"));
    blob.forget();
    return content;
}

QByteArray Query::rawText(const Column& c) const
{
    switch (c.type) {
    case SQL_VARYING:
        return QByteArray(reinterpret_cast<const char*>(data(c)) + sizeof(unsigned short),
                          load<unsigned short>(data(c)));
    case SQL_TEXT: {
        // Fixed-width CHAR comes padded with blanks; the padding is storage, not content.
        qsizetype size = qsizetype(c.length);
        const char* text = reinterpret_cast<const char*>(data(c));
        // Octets columns keep trailing spaces, since there a space byte is data.
        if (c.charSet != charSetOctets)
            while (size > 0 && text[size - 1] == ' ')
                --size;
        return QByteArray(text, size);
    }
    case SQL_BLOB:
        return readBlob(c);
    default:
        // The column index is derived from c's position in m_columns, so c must be one of its
        // entries. bytes() of an integer column holding 42 gives "42".
        return text(int(&c - m_columns.data())).toLatin1();
    }
}

QByteArray Query::bytes(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    return rawText(c);
}

QString Query::text(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    switch (c.type) {
    case SQL_VARYING:
    case SQL_TEXT:
    case SQL_BLOB:
        return QString::fromLatin1(rawText(c));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A scaled integer is printed with its decimals: INT64 1250 with scale -2 gives "12.50".
        return c.scale == 0 ? QString::number(integer(column)) : decimal(column).toString();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QString::number(number(column));
    case SQL_TYPE_DATE:
        return date(column).toString(QStringLiteral("dd.MM.yyyy"));
    case SQL_TYPE_TIME:
        return time(column).toString(QStringLiteral("hh:mm:ss"));
    case SQL_TIMESTAMP:
        return timestamp(column).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case SQL_BOOLEAN:
        return *data(c) ? QStringLiteral("J") : QStringLiteral("N");
    default:
        throw Error(QStringLiteral("Das Feld %1 hat einen nicht unterstützten Typ.").arg(c.name));
    }
}

Decimal Query::decimal(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    switch (c.type) {
    case SQL_SHORT:
        // Firebird's negative scale becomes the Decimal's positive one.
        return { load<qint16>(data(c)), -c.scale };
    case SQL_LONG:
        return { load<qint32>(data(c)), -c.scale };
    case SQL_INT64:
        return { load<qint64>(data(c)), -c.scale };
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        // Floating values are rounded to hundredths: 3.14159 becomes units 314 with scale 2.
        return { qRound64(number(column) * 100.0), 2 };
    default: {
        const QString value = text(column).trimmed();
        const qsizetype dot = value.indexOf(QLatin1Char('.'));
        bool ok = false;
        const qint64 units = QString(value).remove(QLatin1Char('.')).toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Das Feld %1 enthält keine Zahl: %2").arg(c.name, value));
        // Text "12.50" gives units 1250 and scale 2, the count of digits after the dot. Text with
        // a comma throws.
        return { units, dot < 0 ? 0 : int(value.size() - dot - 1) };
    }
    }
}

qint64 Query::integer(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return 0;
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // Scaled integers are truncated toward zero: 1299 with scale 2 gives 12, and -1299 gives
        // -12.
        Decimal value = decimal(column);
        for (int i = 0; i < value.scale; ++i)
            value.units /= 10;
        return value.units;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        // The cast drops the fraction.
        return qint64(number(column));
    default: {
        bool ok = false;
        const qint64 value = text(column).trimmed().toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Das Feld %1 enthält keine ganze Zahl: %2").arg(c.name, text(column)));
        return value;
    }
    }
}

double Query::number(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return 0;
    switch (c.type) {
    case SQL_FLOAT:
        return load<float>(data(c));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data(c));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return decimal(column).toDouble();
    default: {
        bool ok = false;
        // Text is parsed with '.' as the decimal separator.
        const double value = text(column).trimmed().toDouble(&ok);
        if (!ok)
            throw Error(QStringLiteral("Das Feld %1 enthält keine Zahl: %2").arg(c.name, text(column)));
        return value;
    }
    }
}

QDate Query::date(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    switch (c.type) {
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
        return toDate(load<ISC_DATE>(data(c)));
    default:
        // The first ten characters are read as dd.MM.yyyy; anything else yields an invalid date.
        return QDate::fromString(text(column).left(10), QStringLiteral("dd.MM.yyyy"));
    }
}

QTime Query::time(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    switch (c.type) {
    case SQL_TYPE_TIME:
        return toTime(load<ISC_TIME>(data(c)));
    case SQL_TIMESTAMP:
        // A timestamp's time follows its date part.
        return toTime(load<ISC_TIME>(data(c) + sizeof(ISC_DATE)));
    default:
        return QTime::fromString(text(column), QStringLiteral("hh:mm:ss"));
    }
}

QDateTime Query::timestamp(int column) const
{
    const Column& c = currentColumn(column);
    if (isNull(column))
        return {};
    switch (c.type) {
    case SQL_TIMESTAMP:
        return wallClock(date(column), time(column));
    case SQL_TYPE_DATE:
        return wallClock(date(column), QTime(0, 0));
    default: {
        // Parsed in parts: a local parse would lose the hour the clocks skip.
        const QString stamp = text(column);
        const QDate day = QDate::fromString(stamp.left(10), QStringLiteral("dd.MM.yyyy"));
        const QTime time = QTime::fromString(stamp.mid(11), QStringLiteral("hh:mm:ss"));
        // If either part fails to parse, the result is a null QDateTime.
        return day.isValid() && time.isValid() ? wallClock(day, time) : QDateTime();
    }
    }
}

// Needs no row, only the prepared metadata, so the type can be asked before fetching.
Query::Kind Query::kind(int column) const
{
    if (column < 0 || column >= columnCount())
        throw Error(QStringLiteral("Die Abfrage hat keine Spalte %1.").arg(column));
    const Column& c = m_columns[column];
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return c.scale == 0 ? Kind::Integer : Kind::Decimal;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Kind::Number;
    case SQL_TYPE_DATE:
        return Kind::Date;
    case SQL_TYPE_TIME:
        return Kind::Time;
    case SQL_TIMESTAMP:
        return Kind::Timestamp;
    default:
        return Kind::Text;
    }
}

Value Query::value(int column) const
{
    // isNull needs a current row, so value() throws without one.
    if (isNull(column))
        return {};
    switch (kind(column)) {
    case Kind::Integer:
        return integer(column);
    case Kind::Decimal:
        return decimal(column);
    case Kind::Number:
        return number(column);
    case Kind::Date:
        return date(column);
    case Kind::Time:
        return time(column);
    case Kind::Timestamp:
        return timestamp(column);
    case Kind::Text:
        break;
    }
    // Text covers every column kind() does not classify, including blobs and booleans.
    return text(column);
}

} // namespace db

/*
 * Provides Firebird databases for tests. TestDatabase copies a template database, built once per
 * process, into a temporary folder of its own. scalar and storedPassword are small query helpers.
 * testserver reads the port and password files of the test server and runs its control script.
 * ServerDatabase creates a database on that server under a fresh UUID name and drops it when
 * destroyed.
 */
#include "TestDatabase.h"

#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"

#include <QFile>
#include <QProcess>
#include <QUuid>
#include <stdexcept>

namespace testsupport {
namespace {

const QString& templateDatabase()
{
    // Function-local statics are created on the first call and kept for the whole process, so the
    // schema is built only once.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.fdb"));
        db::createDatabase({ file, QStringLiteral("SYSDBA"), QString() });
        return file;
    }();
    return path;
}

} // namespace

TestDatabase::TestDatabase()
    : m_path(m_dir.filePath(QStringLiteral("gb.fdb")))
{
    // QFile::copy refuses to overwrite, which is why each test database needs the fresh path in
    // its own folder.
    if (!m_dir.isValid() || !QFile::copy(templateDatabase(), m_path))
        throw std::runtime_error("cannot copy the template database");
    // Gives the copy owner read and write permission, whatever mode the template file has.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

db::ConnectionParams TestDatabase::params() const
{
    return { m_path, QStringLiteral("SYSDBA"), QString() };
}

qint64 scalar(db::Transaction& transaction, const QString& sql)
{
    db::Query query(transaction, sql);
    query.execute();
    // A select that returns no row throws with its SQL text; otherwise the first column is read as
    // an integer.
    if (!query.next())
        throw std::runtime_error(("no row: " + sql).toStdString());
    return query.integer(0);
}

QString storedPassword(const TestDatabase& database, const QString& name)
{
    // A connection and transaction of its own keep this read apart from any transaction the test
    // still has open.
    db::Connection connection(database.params());
    db::Transaction transaction(connection);
    db::Query query(transaction, QStringLiteral("select PW from BENUTZER where LOGNAME = :N"));
    // Index 0 binds the :N parameter.
    query.bind(0, name);
    query.execute();
    return query.next() ? query.text(0) : QString();
}

namespace testserver {
namespace {

QString serverFile(const char* name)
{
    // The folder comes from a compile-time string macro; a missing file means the server fixture
    // has not run.
    QFile file(QStringLiteral(SALVORIA_TEST_SERVER_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The test server is not set up (" + file.fileName().toStdString()
                                 + "): run the tests through CTest, which starts it.");
    // Trimming drops the trailing newline of the file.
    return QString::fromUtf8(file.readAll()).trimmed();
}

void control(const char* command)
{
    // Any non-zero status, including failing to start bash, throws.
    const int status = QProcess::execute(QStringLiteral("bash"), { QStringLiteral(SALVORIA_TEST_SERVER_SCRIPT),
                                                                   QString::fromLatin1(command),
                                                                   QStringLiteral(SALVORIA_TEST_SERVER_DIR) });
    if (status != 0)
        throw std::runtime_error(std::string("The test server did not ") + command);
}

} // namespace

// A port file holding 3051, for example, gives "localhost/3051:".
QString prefix() { return QStringLiteral("localhost/") + serverFile("port") + u':'; }
QString folder() { return QStringLiteral(SALVORIA_TEST_SERVER_DIR "/databases"); }
QString administratorPassword() { return serverFile("password"); }
void stop() { control("stop"); }
void start() { control("start"); }

} // namespace testserver

// A UUID file name keeps databases of separate tests from clashing in the shared server folder.
ServerDatabase::ServerDatabase()
    : m_file(testserver::folder() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces)
             + QStringLiteral(".fdb"))
{
    db::createDatabase(params());
}

ServerDatabase::~ServerDatabase()
{
    // Errors while dropping are swallowed so that the destructor does not throw.
    try {
        db::Connection(params()).dropDatabase();
    } catch (...) {
        // The test already reported what went wrong; the folder goes with the build.
    }
}

db::ConnectionParams ServerDatabase::params() const
{
    // The administrator password is read from its file again on every call.
    return { testserver::prefix() + m_file, QStringLiteral("SYSDBA"), testserver::administratorPassword() };
}

} // namespace testsupport

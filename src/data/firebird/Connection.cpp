/*
 * Opens one Firebird attachment and reopens it after a loss. buildDpb turns the account and
 * location into a parameter block, and attach() uses it to create or attach the database. Queries
 * report failures to noteFailure, which only marks the attachment lost. ensureAttached then
 * attaches anew in the stored mode and raises the generation so older statements prepare again. It
 * also repeats the program-user announcement, because a context variable ends with its attachment.
 */
#include "Connection.h"

#include "DbError.h"
#include "Latin1.h"
#include "Query.h"
#include "Transaction.h"

namespace db {
namespace {

QByteArray buildDpb(const ConnectionParams& params, const Location& location, bool create, bool withoutTriggers)
{
    // Both credentials are converted first, so a character outside ISO 8859-1 throws before the
    // builder exists. Errors from the insert calls collect in the one status and surface at the
    // second check.
    const QByteArray user = toLatin1Checked(params.user);
    const QByteArray password = toLatin1Checked(params.password);

    fb::Status status;
    fb::Ref<Firebird::IXpbBuilder> dpb(fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
    status.check(QStringLiteral("Verbindungsparameter"));
    dpb->insertString(&status, isc_dpb_user_name, user.constData());
    dpb->insertString(&status, isc_dpb_password, password.constData());
    dpb->insertString(&status, isc_dpb_lc_ctype, "ISO8859_1");
    // Without this a plain path would silently go through a running server instead of in-process.
    if (location.embedded)
        dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
    if (withoutTriggers)
        dpb->insertInt(&status, isc_dpb_no_db_triggers, 1);
    if (create) {
        dpb->insertInt(&status, isc_dpb_page_size, 8192);
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        dpb->insertString(&status, isc_dpb_set_db_charset, "ISO8859_1");
    }
    status.check(QStringLiteral("Verbindungsparameter"));
    return QByteArray(reinterpret_cast<const char*>(dpb->getBuffer(&status)), int(dpb->getBufferLength(&status)));
}

} // namespace

Connection::Connection(const ConnectionParams& params)
    : Connection(params, Mode::Attach)
{
}

Connection::Connection(const ConnectionParams& params, Mode mode)
    : m_params(params)
    , m_location(parseLocation(params.location))
    , m_provider(fb::master()->getDispatcher())
{
    attach(mode);
}

void Connection::attach(Mode mode)
{
    const bool create = mode == Mode::Create;
    // A created database is remembered as Attach, so a reattach after a lost connection opens the
    // existing database instead of creating it again. The trigger-less mode is kept as it is.
    m_mode = create ? Mode::Attach : mode;
    const QByteArray dpb = buildDpb(m_params, m_location, create, mode == Mode::AttachWithoutDatabaseTriggers);
    const QByteArray name = m_location.text.toUtf8();
    const auto* bytes = reinterpret_cast<const unsigned char*>(dpb.constData());

    fb::Status status;
    m_attachment.reset(create ? m_provider->createDatabase(&status, name.constData(), unsigned(dpb.size()), bytes)
                              : m_provider->attachDatabase(&status, name.constData(), unsigned(dpb.size()), bytes));
    status.check(create ? QStringLiteral("Die Datenbank „%1“ konnte nicht angelegt werden").arg(m_params.location)
                        : QStringLiteral("Die Datenbank „%1“ konnte nicht geöffnet werden").arg(m_params.location));
}

void Connection::noteFailure(const Error& error)
{
    if (error.isConnectionLost())
        m_lost = true;
}

void Connection::ensureAttached()
{
    if (!m_lost)
        return;
    // The old attachment is dead; detaching it can only fail, so it is just let go.
    m_attachment.reset();
    // If this throws, m_lost stays set and the generation unchanged, so the next call tries again.
    attach(m_mode);
    m_lost = false;
    // Query::prepare compares this number and drops statements prepared on the old attachment.
    ++m_generation;
    announceProgramUser();
}

void Connection::setProgramUser(const QString& name)
{
    m_programUser = name;
    // The name is stored before the announcement, so it is kept and repeated after a reattach even
    // if this announcement throws.
    announceProgramUser();
}

void Connection::announceProgramUser()
{
    if (m_programUser.isEmpty())
        return;
    // A context variable of the attachment: gone with it, and seen by no other client.
    Transaction transaction(*this);
    // The announcement runs and commits in a transaction of its own, apart from any the caller has
    // open.
    transaction.start();
    Query announce(transaction, QStringLiteral("select rdb$set_context('USER_SESSION', 'PROGRAMMBENUTZER', "
                                               "cast(:NAME as varchar(63))) from rdb$database"));
    announce.bind(QStringLiteral("NAME"), m_programUser);
    announce.execute();
    announce.next();
    announce.close();
    transaction.commit();
}

Connection::~Connection()
{
    // A failed detach releases the interface instead of throwing, so destruction always completes.
    fb::closeQuietly(m_attachment, [](auto* attachment, auto* status) { attachment->detach(status); });
}

Connection Connection::create(const ConnectionParams& params)
{
    return Connection(params, Mode::Create);
}

Connection Connection::withoutDatabaseTriggers(const ConnectionParams& params)
{
    return Connection(params, Mode::AttachWithoutDatabaseTriggers);
}

void Connection::dropDatabase()
{
    fb::Status status;
    m_attachment->dropDatabase(&status);
    status.check(QStringLiteral("Die Datenbank „%1“ konnte nicht gelöscht werden").arg(m_location.text));
    // Reached only on success: the drop already ended the attachment, so it must not be released
    // again. On failure the check throws first and the attachment stays.
    m_attachment.forget();
}

} // namespace db

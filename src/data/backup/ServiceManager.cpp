/*
 * Attaches to a Firebird services manager and runs a service action, turning the action's output
 * into progress lines. serviceAddress splits a location into the service name and the database
 * path as the engine sees it. run starts the action, then keeps querying until the output has
 * ended and the service asks for no more input.
 */
#include "ServiceManager.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Latin1.h"

#include <ibase.h>
#include <vector>

namespace db::backup {
namespace {

QByteArray attachBlock(const ConnectionParams& account, bool embedded)
{
    fb::Status status;
    fb::Ref<Firebird::IXpbBuilder> spb(
        fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::SPB_ATTACH, nullptr, 0));
    status.check(QStringLiteral("Dienstparameter"));
    spb->insertString(&status, isc_spb_user_name, toLatin1Checked(account.user).constData());
    spb->insertString(&status, isc_spb_password, toLatin1Checked(account.password).constData());
    // As for the attachment: a local file never goes through a running server by accident.
    if (embedded)
        spb->insertString(&status, isc_spb_config, "Providers=Engine12");
    status.check(QStringLiteral("Dienstparameter"));
    return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(&status)), int(spb->getBufferLength(&status)));
}

} // namespace

ServiceAddress serviceAddress(const Location& location)
{
    // An embedded location uses the local service name and leaves the file path unchanged.
    if (location.embedded)
        return { QStringLiteral("service_mgr"), location.text };
    const QString& text = location.text;
    const qsizetype scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        const qsizetype slash = text.indexOf(QLatin1Char('/'), scheme + 3);
        if (slash < 0)
            return { text + QStringLiteral("/service_mgr"), QString() };
        return { text.left(slash + 1) + QStringLiteral("service_mgr"), text.mid(slash + 1) };
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Example for host:path: srv:/data/x.fdb gives srv:service_mgr and /data/x.fdb. With no colon,
    // colon is -1, so the service is plain service_mgr and the path is the whole text.
    return { text.left(colon + 1) + QStringLiteral("service_mgr"), text.mid(colon + 1) };
}

ServiceManager::ServiceManager(const ConnectionParams& account)
    : m_address(serviceAddress(parseLocation(account.location)))
    , m_provider(fb::master()->getDispatcher())
{
    const QByteArray spb = attachBlock(account, parseLocation(account.location).embedded);
    const QByteArray name = m_address.serviceName.toUtf8();
    fb::Status status;
    m_service.reset(m_provider->attachServiceManager(&status, name.constData(), unsigned(spb.size()),
                                                     reinterpret_cast<const unsigned char*>(spb.constData())));
    status.check(QStringLiteral("Der Datensicherungsdienst „%1“ ist nicht erreichbar").arg(m_address.serviceName));
}

ServiceManager::~ServiceManager()
{
    fb::closeQuietly(m_service, [](auto* service, auto* status) { service->detach(status); });
}

void ServiceManager::run(const QByteArray& startBlock, Output output, const ProgressLine& progress,
                         const QString& context)
{
    fb::Status status;
    m_service->start(&status, unsigned(startBlock.size()), reinterpret_cast<const unsigned char*>(startBlock.constData()));
    status.check(context);

    // A backup file that ends too soon makes the restore ask for its next volume on the
    // service's input; an empty answer ends it there, so the engine lets go of the database.
    const unsigned char outputItem = output == Output::Lines ? isc_info_svc_line : isc_info_svc_to_eof;
    // Each query asks whether the service wants input, and asks for the next output: a single
    // line, or everything available up to the buffer size.
    const unsigned char request[] = { isc_info_svc_stdin, outputItem };
    // An empty answer is a line item with two zero length bytes. It is sent only on the query
    // right after the service asked for input.
    const unsigned char emptyInput[] = { isc_info_svc_line, 0, 0 };
    bool answerInput = false;
    QByteArray pending;
    // 65000 stays below the largest length that the two length bytes can express.
    std::vector<unsigned char> buffer(output == Output::Lines ? 4096 : 65000);
    for (;;) {
        m_service->query(&status, answerInput ? sizeof emptyInput : 0, answerInput ? emptyInput : nullptr,
                         sizeof request, request, unsigned(buffer.size()), buffer.data());
        // The action's own failure comes back here, once its output has been read.
        status.check(context);
        answerInput = false;
        bool ended = false;
        const unsigned char* const last = buffer.data() + buffer.size();
        for (const unsigned char* p = buffer.data(); p < last && *p != isc_info_end;) {
            const unsigned char item = *p++;
            if (item == isc_info_svc_stdin) {
                // The value is a four-byte portable integer; a value above zero means the service
                // is waiting for input, which the next query answers.
                answerInput = isc_portable_integer(p, 4) > 0;
                p += 4;
            } else if (item == outputItem) {
                // Unsigned: a large piece is longer than a signed 16-bit number reaches.
                const unsigned length = unsigned(p[0]) | unsigned(p[1]) << 8;
                p += 2;
                ended = length == 0;
                pending.append(reinterpret_cast<const char*>(p), qsizetype(length));
                // A piece may end inside a line, which the next one completes; a line comes without its end.
                if (output == Output::Lines && length > 0)
                    pending.append('\n');
                p += length;
            } else if (item == isc_info_truncated || item == isc_info_data_not_ready) {
                // Either marker stops parsing this reply, and the loop queries again.
                break;
            } else {
                throw Error(context + QStringLiteral(":\nUnerwartete Antwort des Datensicherungsdienstes."));
            }
        }
        // Output that has ended while the service still asks for input is not finished; the empty
        // answer goes out on the next query first.
        const bool finished = ended && !answerInput;
        // Emits each complete line and keeps a partial tail for the next round; for example,
        // abc\nde emits abc and keeps de. Once finished, the tail is emitted without a newline.
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0 || (finished && !pending.isEmpty());) {
            const qsizetype cut = end >= 0 ? end : pending.size();
            const QByteArray line = pending.left(cut);
            pending.remove(0, cut + 1);
            if (progress)
                progress(QString::fromLatin1(line));
        }
        if (finished)
            return;
    }
}

} // namespace db::backup

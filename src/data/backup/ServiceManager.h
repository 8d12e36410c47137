#pragma once

#include "data/firebird/Connection.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace db::backup {

// Called with every line of a running service's verbose output, as it arrives.
using ProgressLine = std::function<void(const QString& line)>;

// Where the service manager of a database runs, and the database as that service names it:
// in this process for a local file, on the server for "host:path".
struct ServiceAddress {
    QString serviceName;
    QString databasePath;
};

ServiceAddress serviceAddress(const Location& location);

// One attachment to the Firebird services manager. The backup and restore run inside the
// engine that holds the database (the server, or the embedded engine in this process).
class ServiceManager {
public:
    explicit ServiceManager(const ConnectionParams& account);
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    const ServiceAddress& address() const { return m_address; }

    // Starts an action (a service parameter block built with IXpbBuilder::SPB_START) and reads
    // its output line by line until it ends; a failure of the action throws db::Error.
    void run(const QByteArray& startBlock, const ProgressLine& progress, const QString& context);

private:
    ServiceAddress m_address;
    fb::Ref<Firebird::IProvider> m_provider;
    fb::Ref<Firebird::IService> m_service;
};

} // namespace db::backup

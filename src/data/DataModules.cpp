/*
 * Owns the one database connection and the four transactions that windows use. A DataModules
 * object registers itself in a file-wide pointer so that current() can reach it. Only one can
 * exist at a time, and it is built and torn down in a fixed order.
 */
#include "DataModules.h"

#include "data/firebird/DbError.h"

namespace {
DataModules* currentModules = nullptr;
}

TDataModule1::TDataModule1(const db::ConnectionParams& params)
    : IBDatabase1(params)
    , IBTransaction1(IBDatabase1)
{
    // Each transaction is started at construction, so windows can run queries on it right away.
    IBTransaction1.start();
}

TDataModule2::TDataModule2(TDataModule1& module1)
    : IBTransaction1(module1.IBDatabase1)
{
    IBTransaction1.start();
}

TDataModule3::TDataModule3(TDataModule1& module1)
    : IBTransaction1(module1.IBDatabase1)
{
    IBTransaction1.start();
}

TDataModule4::TDataModule4(TDataModule1& module1)
    : IBTransaction4(module1.IBDatabase1)
{
    IBTransaction4.start();
}

DataModules::DataModules(const db::ConnectionParams& params)
{
    // A second instance throws before anything is opened, so the existing one is left untouched.
    if (currentModules)
        throw db::Error(QStringLiteral("Die Datenmodule sind bereits angelegt."));
    m_module1 = std::make_unique<TDataModule1>(params);
    m_module2 = std::make_unique<TDataModule2>(*m_module1);
    m_module3 = std::make_unique<TDataModule3>(*m_module1);
    m_module4 = std::make_unique<TDataModule4>(*m_module1);
    // Registered only after every module has been built. If a constructor above throws, nothing is
    // registered, and the unique_ptrs already filled free their modules.
    currentModules = this;
}

DataModules::~DataModules()
{
    // The pointer is cleared first, then the modules are freed 4 to 1, so the transactions end
    // before the connection they use.
    currentModules = nullptr;
    m_module4.reset();
    m_module3.reset();
    m_module2.reset();
    m_module1.reset();
}

DataModules& DataModules::current()
{
    if (!currentModules)
        throw db::Error(QStringLiteral("Die Datenbankverbindung ist nicht geöffnet."));
    return *currentModules;
}

bool DataModules::exists()
{
    return currentModules != nullptr;
}

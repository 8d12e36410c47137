// A database error that leaves a slot is told, and the program goes on.

#include "ScriptedDialogs.h"

#include "app/startup/GuardedApplication.h"
#include "data/firebird/DbError.h"

#include <QPushButton>
#include <QtTest>
#include <ibase.h>

class TestGuardedApplication : public QObject {
    Q_OBJECT

private slots:
    // The slot throws db::Error on every click. GuardedApplication must turn each throw into
    // exactly one message and keep dispatching events, which is why the second click still
    // arrives.
    void aDatabaseErrorInASlotIsToldAndTheProgramGoesOn()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        QPushButton button(QStringLiteral("Öffnen"));
        int pressed = 0;
        connect(&button, &QPushButton::clicked, &button, [&pressed] {
            ++pressed;
            // isc_network_error selects the connection-lost message that is checked below.
            throw db::Error(QStringLiteral("connection lost"), { isc_network_error });
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, 2);
        QCOMPARE(dialogs->messages().size(), 2);
        QVERIFY2(dialogs->lastMessage().startsWith(QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen.")),
                 qPrintable(dialogs->lastMessage()));
    }
};

int main(int argc, char* argv[])
{
    // A custom main takes the place of QTEST_MAIN so that all events are dispatched through
    // GuardedApplication.
    GuardedApplication application(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_guarded_application.moc"

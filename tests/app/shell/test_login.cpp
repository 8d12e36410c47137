/*
 * Tests the sign-in dialog TLoginSVForm with Qt Test. Before each test, init writes "anna" as the
 * last login into a fresh program folder, then builds the form over that folder and waits until it
 * is the active window. The tests check the prefilled name and the focus, and what Enter does in
 * each field. They also check that Button1 fills anmeldeName and anmeldeKennwort while Button2
 * leaves both empty. Neither button may change the last-login file. cleanup destroys the form
 * before the folder it was built over.
 */
#include "ShellFixture.h"
#include "app/login/TLoginSVForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using shelltest::control;
using shelltest::ProgramFolder;

// The sign-in window: the remembered name, the focus, Enter and its two buttons.
class TestLogin : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        // This must happen before the form is built, because the first test expects "anna" in the
        // name field as soon as the form opens.
        m_folder->writeLastLogin(QStringLiteral("anna"));
        m_form = std::make_unique<TLoginSVForm>(m_folder->path());
        // The name field is the control named Edit2 and the password field is Edit1.
        m_name = control<QLineEdit>(*m_form, QStringLiteral("Edit2"));
        m_password = control<QLineEdit>(*m_form, QStringLiteral("Edit1"));
        m_form->show();
        // Focus checks through QApplication::focusWidget only reflect the form once its window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup()
    {
        // The objects are released in reverse order of creation, so the form goes before the
        // folder whose path it was given.
        m_form.reset();
        m_folder.reset();
    }

    void opensWithTheLastNameAndThePasswordFocused()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Ihr Salvoria"));
        QCOMPARE(m_name->text(), QStringLiteral("anna"));
        QCOMPARE(m_password->echoMode(), QLineEdit::Password);
        QCOMPARE(QApplication::focusWidget(), m_password);
    }

    void enterInTheNameMovesToThePassword()
    {
        m_name->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_name);
        // Return in the name field only moves the focus; the form stays open and nothing is signed
        // in.
        QTest::keyClick(m_name, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_password);
        QVERIFY(m_form->isVisible());
        QVERIFY(m_form->anmeldeName().isEmpty());
    }

    void enterInThePasswordSignsIn_data()
    {
        QTest::addColumn<int>("key");
        // Return and the keypad Enter are different key codes, so each one gets its own row.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
    }
    void enterInThePasswordSignsIn()
    {
        QFETCH(int, key);
        m_name->setText(QStringLiteral("bert"));
        QTest::keyClicks(m_password, QStringLiteral("Geheim"));
        // The row stores the key as an int, and Qt::Key(key) turns it back into a key code for
        // keyClick.
        QTest::keyClick(m_password, Qt::Key(key));
        // An Accepted result together with a hidden window shows that the dialog closed through
        // accept.
        QCOMPARE(m_form->result(), int(QDialog::Accepted));
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->anmeldeName(), QStringLiteral("bert"));
        QCOMPARE(m_form->anmeldeKennwort(), QStringLiteral("Geheim"));
    }

    // The name is remembered by the start-up once it has signed in, never for a mere attempt.
    void anmeldenLeavesTheRememberedNameAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("name") << "bert";
        QTest::newRow("empty name") << "";
    }
    void anmeldenLeavesTheRememberedNameAlone()
    {
        QFETCH(QString, name);
        const QString before = m_folder->readFile(m_folder->lastLoginPath());
        m_name->setText(name);
        m_password->setText(QStringLiteral("x"));
        control<QPushButton>(*m_form, QStringLiteral("Button1"))->click();
        QCOMPARE(m_form->anmeldeName(), name);
        QCOMPARE(m_form->anmeldeKennwort(), QStringLiteral("x"));
        QCOMPARE(m_folder->readFile(m_folder->lastLoginPath()), before);
    }

    void abbruchLeavesNothing()
    {
        m_name->setText(QStringLiteral("bert"));
        m_password->setText(QStringLiteral("x"));
        control<QPushButton>(*m_form, QStringLiteral("Button2"))->click();
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_form->anmeldeName().isEmpty());
        QVERIFY(m_form->anmeldeKennwort().isEmpty());
        // After Abbruch the file still holds the NAME=anna entry that init wrote, although "bert"
        // was typed.
        QVERIFY(m_folder->readFile(m_folder->lastLoginPath()).contains(QStringLiteral("NAME=anna")));
    }

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<TLoginSVForm> m_form;
    // Both pointers refer to children found inside m_form.
    QLineEdit* m_name = nullptr;
    QLineEdit* m_password = nullptr;
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"

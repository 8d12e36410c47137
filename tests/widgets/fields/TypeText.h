#pragma once

#include <QTest>

// QTest::keyClicks() only takes ASCII; this types umlauts and "ß" as a keyboard would.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const char16_t capital = c.toUpper().unicode();
        const auto key = Qt::Key(capital <= 0xFF ? capital : c.unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

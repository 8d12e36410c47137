/*
 * Keeps the script and the language and applies the matching section to the window again whenever
 * either changes. The window is held by a QPointer: once the window is destroyed, translate
 * assigns nothing but still emits translated.
 */
#include "app/language/MultiLanguage.h"

#include "app/language/PropertyWriter.h"
#include "app/language/ScriptParser.h"

TMultilanguage::TMultilanguage(QObject* window)
    : QObject(window)
    , m_window(window)
{
}

const QStringList& TMultilanguage::script() const
{
    return m_script;
}

void TMultilanguage::setScript(const QStringList& lines)
{
    m_script = lines;
    translate();
}

const QString& TMultilanguage::language() const
{
    return m_language;
}

void TMultilanguage::setLanguage(const QString& language)
{
    m_language = language;
    translate();
}

void TMultilanguage::translate()
{
    if (m_window) {
        for (const multilanguage::ScriptAssignment& assignment : multilanguage::assignmentsFor(m_script, m_language))
            multilanguage::applyAssignment(m_window, assignment);
    }
    emit translated();
}

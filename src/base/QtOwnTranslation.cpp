/*
 * Keeps one QTranslator for the process, made on the first Install and reused afterwards. A
 * language change takes it out of the application, loads it again and puts it back only when the
 * load succeeded.
 */
#include "QtOwnTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtOwnTranslation {

namespace {

const QLatin1String kKeyPrefix("Language_");

QTranslator* g_pTranslator = nullptr;

} // namespace

bool Install(const QString& sLanguageKey)
{
    if (!g_pTranslator)
        g_pTranslator = new QTranslator(QCoreApplication::instance());
    // Taken out before the checks, so both early returns leave no earlier language installed.
    QCoreApplication::removeTranslator(g_pTranslator);
    if (!sLanguageKey.startsWith(kKeyPrefix))
        return false;
    // Found through the locale's languages, so that Portuguese takes the Brazilian file Qt ships.
    const QLocale locale(sLanguageKey.mid(kKeyPrefix.size()));
    if (!g_pTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(g_pTranslator);
    return true;
}

const QTranslator* Translator() { return g_pTranslator; }

} // namespace QtOwnTranslation

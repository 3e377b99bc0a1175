/*
 * Tests the three values the update check needs in a fixed order and collects the settings key of
 * each empty one, so an empty list means that all three are set.
 */
#include "UpdateServiceSetup.h"

#include "AppSettings.h"
#include "PublicDefsData.h"

namespace UpdateServiceSetup {

QStringList Missing(const QString& sAddress, const QString& sKey, const QString& sSecret)
{
    QStringList missing;
    // Only emptiness counts here: a value of blanks passes as set.
    if (sAddress.isEmpty())
        missing << QString::fromLatin1(AppSettings::kServerAddressKey);
    if (sKey.isEmpty())
        missing << QString::fromLatin1(AppSettings::kAppKeyKey);
    if (sSecret.isEmpty())
        missing << QString::fromLatin1(AppSettings::kAppSecretKey);
    return missing;
}

QStringList MissingNow()
{
    return Missing(g_sServerAddress, g_sAppKey, g_sAppSecret);
}

} // namespace UpdateServiceSetup

// What the update check needs before it asks the update service anything: the service's address, the app key that
// names this client and the app secret that signs its query, all three from the settings file. With one of them
// missing nothing is asked, and nothing was checked.
#pragma once

#include <QString>
#include <QStringList>

namespace UpdateServiceSetup {

// The settings keys of the three that are empty, in the order address, key, secret.
[[nodiscard]] QStringList Missing(const QString& sAddress, const QString& sKey, const QString& sSecret);
// The same for the values read at start-up, which the check uses.
[[nodiscard]] QStringList MissingNow();

} // namespace UpdateServiceSetup

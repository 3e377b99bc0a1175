#include "KeptIcons.h"

#include <QHash>

namespace KeptIcons {

namespace {

// The icons made so far, by picture and by whether they keep their picture when disabled.
QHash<QString, QIcon>& Icons(bool bSameWhenDisabled)
{
    static QHash<QString, QIcon> plain;
    static QHash<QString, QIcon> sameWhenDisabled;
    return bSameWhenDisabled ? sameWhenDisabled : plain;
}

} // namespace

QIcon Of(const QString& sPath)
{
    QHash<QString, QIcon>& icons = Icons(false);
    auto it = icons.find(sPath);
    if (it == icons.end())
        it = icons.insert(sPath, QIcon(sPath));
    return *it;
}

QIcon SameWhenDisabled(const QString& sPath)
{
    QHash<QString, QIcon>& icons = Icons(true);
    auto it = icons.find(sPath);
    if (it == icons.end()) {
        QIcon icon;
        icon.addFile(sPath, QSize(), QIcon::Normal);
        icon.addFile(sPath, QSize(), QIcon::Disabled);
        it = icons.insert(sPath, icon);
    }
    return *it;
}

} // namespace KeptIcons

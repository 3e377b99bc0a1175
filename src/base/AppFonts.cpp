#include "AppFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace AppFonts {

void Load()
{
    const char* const fonts[] = {":/font/MiSans/MiSans-Regular.ttf", ":/font/MiSans/MiSans-Medium.ttf",
                                 ":/font/MiSans/MiSans-Bold.ttf"};
    QString sFamily;
    for (const char* sPath : fonts) {
        const int nId = QFontDatabase::addApplicationFont(sPath);
        if (nId >= 0 && sFamily.isEmpty())
            sFamily = QFontDatabase::applicationFontFamilies(nId).value(0);
    }
    // The style sheets ask for "MiSans"; the bundled faces carry their own family name.
    if (!sFamily.isEmpty() && sFamily != "MiSans")
        QFont::insertSubstitution("MiSans", sFamily);
}

} // namespace AppFonts

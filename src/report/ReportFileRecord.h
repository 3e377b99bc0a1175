// One listed report or template file, as the report library page and the template chooser keep it.
#pragma once

#include <QDateTime>
#include <QString>

class QExportFileItemWidget;
class QListWidgetItem;

struct ReportFileRecord {
    // Key in the owner's record map; the row of the item when the record was made.
    int nIndex = 0;
    QListWidgetItem* pItem = nullptr;       // owned by the list
    QExportFileItemWidget* pTile = nullptr; // owned by the list; null until made
    QString sPath;                          // the file in its folder, with the platform's separators
    QString sFileName;
    QString sBaseName; // the file name up to its last dot (FileBaseName)
    QString sSuffix;
    QDateTime lastModified;
    bool bDefault = false;
    bool bTileMade = false;
};

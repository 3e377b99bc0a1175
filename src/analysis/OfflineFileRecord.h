// One entry of the offline page's photo or video list.
#pragma once

#include <QString>

class QListWidgetItem;

struct OfflineFileRecord {
    int index = -1;                   // key of the entry in its map
    QString path;                     // full path in the platform's own separators
    QString name;                     // file name as the library gave it
    bool isVideo = false;
    bool tileBuilt = false;           // a tile was placed on the entry's row
    QListWidgetItem* item = nullptr;  // the entry's row (owned by the list widget)
};

// A photo of the live picture as the graphics view makes it, for the live page to write: the picture, the plane of
// its own moment and the shapes, with labels and markers measured on that plane.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>

struct LivePhoto {
    bool bTaken = false;  // false: nothing could be rendered, and the rest is empty
    QImage image;         // the scene with shapes, labels and markers, at the stored size
    QImage imageSrc;      // the picture alone (with the isotherm band when the ruler is in use)
    QByteArray plane;     // TempPlane::kBytes
    QString sItemJson;
};

Q_DECLARE_METATYPE(LivePhoto)

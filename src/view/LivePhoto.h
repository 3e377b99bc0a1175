// A photo of the live picture as the graphics view takes it at its moment: the picture shown, a recording of what is
// drawn over it (the shapes with the labels and markers measured on the plane of that picture), that plane and the
// shapes' text. The view takes it in the window's thread and draws nothing; the photo's pictures are made from it
// elsewhere, on any thread, as the view would have rendered them (MakePictures).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QPicture>
#include <QSize>
#include <QString>
#include <QTransform>

struct LivePhoto {
    // The pictures of a photo file are stored at this size (turned for a quarter-turned view when re-saving).
    static constexpr int kPictureWidth = 240;
    static constexpr int kPictureHeight = 320;

    bool bTaken = false;           // false: nothing could be taken, and the rest is empty
    QImage picture;                // the picture shown, as the view holds it
    QTransform pictureTransform;   // where the view draws it in its scene
    bool bSmoothPicture = false;   // the view scales it smoothly
    QPicture overlay;              // everything drawn over it, in scene coordinates
    QSize sceneSize;
    QImage imageSrc;               // with the isotherm band in use, the camera's own picture: stored as the source
    QByteArray plane;              // TempPlane::kBytes
    QString sItemJson;

    // The photo's two pictures at the stored size: the scene with its shapes, and the source picture (the picture
    // alone, or the camera's own with the band). False, and nothing made, for a photo not taken.
    [[nodiscard]] bool MakePictures(QImage& image, QImage& source) const;
};

Q_DECLARE_METATYPE(LivePhoto)

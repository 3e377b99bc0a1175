// One IR photo the chooser offers: the name and picture of a photo the report holds, keyed by its index.
#pragma once

#include <QImage>
#include <QString>

struct IrPhotoChoice
{
    QString name;
    QImage image;
};

// The kind of a picture box of the report editor's attribute panel; the same values as the kinds of the photo
// elements it fills.
#pragma once

#include <QMetaType>

enum ImageDisplayTypeByER {
    LogoImageDisplay = 0,
    IrImageDisplay = 1,
    VlImageDisplay = 2,
};

Q_DECLARE_METATYPE(ImageDisplayTypeByER)

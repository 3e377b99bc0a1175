// What the live page says of a camera plugged in that waits, without widgets: the title of its row and why it waits.
// Only a camera just plugged in is called new; one found before (held back behind another, lost or passed over while
// it stays plugged in) is named by its model and is not.
#pragma once

#include "CameraWaits.h"

#include <QCoreApplication>
#include <QString>

class CameraWaitTexts
{
    Q_DECLARE_TR_FUNCTIONS(CameraWaitTexts)

public:
    // The title of its row: its model's, when known.
    [[nodiscard]] static QString Title(const CameraWaits::Wait& wait);
    // Why it waits; sFile: the driver file a wait names, as the user finds it.
    [[nodiscard]] static QString Text(const CameraWaits::Wait& wait, const QString& sFile);
};

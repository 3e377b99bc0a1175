// The rows of the photo mode popup, top to bottom: the four photo modes of the dual-light camera and the row that
// opens the fusion distance popup.
#pragma once

#include <QtGlobal>

#include "PublicDefsData.h"

namespace PhotoModeRows {

struct Row {
    int nType;         // 1 to 5, the row's place in the list
    const char* pText; // source text, context "QPhotoModeDialog"
    int nPhotoMode;    // PublicDefsData::PhotoModeType the row emits
    const char* pIcon;
};

inline constexpr int kCalibration = 5;

inline constexpr Row kRows[] = {
    {1, QT_TRANSLATE_NOOP("QPhotoModeDialog", "双光1"), 0, ":/icon/image/icon/Fusion/fusion_LPY.png"},
    {2, QT_TRANSLATE_NOOP("QPhotoModeDialog", "双光2"), 1, ":/icon/image/icon/Fusion/fusion_MEAN.png"},
    {3, QT_TRANSLATE_NOOP("QPhotoModeDialog", "红外"), 2, ":/icon/image/icon/Fusion/fusion_IR.png"},
    {4, QT_TRANSLATE_NOOP("QPhotoModeDialog", "可见光"), 3, ":/icon/image/icon/Fusion/fusion_VL.png"},
    {kCalibration, QT_TRANSLATE_NOOP("QPhotoModeDialog", "配准"), 0,
     ":/icon/image/icon/Fusion/fusion_calibration.png"},
};

// Whether the popup offers a row: the two fused modes, the visible mode and the fusion distance only while the
// camera can fuse (the visible picture is shown as the fusion brings it over the plane).
inline bool IsOffered(const Row& row, bool bFusedModesOffered)
{
    const bool bNeedsFusion = row.nType == kCalibration || row.nPhotoMode != PublicDefsData::ThermalOnly;
    return bFusedModesOffered || !bNeedsFusion;
}

// The row of a type, or null.
inline const Row* Find(int nType)
{
    for (const Row& row : kRows)
        if (row.nType == nType)
            return &row;
    return nullptr;
}

} // namespace PhotoModeRows

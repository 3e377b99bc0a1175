// The geometry of a report page in scene units, and the size limits of each control type: shared by the page
// that lays controls out and the file reader that checks stored sizes and positions.
#pragma once

#include "ReportControlType.h"
#include "ReportElementGeometry.h"

#include <QRectF>

namespace ReportPageGeometry {

inline constexpr int kSceneWidth = 608;
inline constexpr int kSceneHeight = 855;
inline constexpr int kMargin = 46; // left and right
inline constexpr int kTopMargin = 40; // also the content top of pages without the header
inline constexpr int kBottomMargin = 40;
inline constexpr int kHeaderContentTop = 130; // content top of page 1 while its header title is one line
inline constexpr int kContentWidth = kSceneWidth - 2 * kMargin;
inline constexpr qreal kColumnGap = 16;
inline constexpr qreal kRowGap = 40;
inline constexpr int kPhotoWidth = 250; // photos and charts
inline constexpr int kPhotoHeight = 168;
inline constexpr int kMaxPhotoWidth = 516;
inline constexpr int kMaxPhotoHeight = 336;
inline constexpr int kTableHeight = 70;
inline constexpr int kMaxTableHeight = 525;
inline constexpr int kTextHeight = 35;
// The most rows of controls a page's flow can hold: every row but the last takes at least the gap below it.
inline constexpr int kMaxRows = (kSceneHeight - kTopMargin - kBottomMargin + int(kRowGap)) / int(kRowGap);
// The most controls a page can hold: at most two (photos and charts, at their narrowest) stand side by side in a row.
inline constexpr int kMaxPageControls = 2 * kMaxRows;

// The content rectangle below a content top.
inline QRectF ContentRect(qreal contentTop)
{
    return QRectF(kMargin, contentTop, kContentWidth, kSceneHeight - contentTop - kBottomMargin);
}

// The size limits the page gives a control of the type (photos also for types it does not know).
inline ReportElementGeometry::SizeLimits SizeLimitsOf(int nType, int nContentHeight)
{
    if (ReportControlTypes::IsText(nType))
        return {kContentWidth, kContentWidth, kTextHeight, nContentHeight};
    if (ReportControlTypes::IsTable(nType))
        return {kContentWidth, kContentWidth, kTableHeight, kMaxTableHeight};
    return {kPhotoWidth, kMaxPhotoWidth, kPhotoHeight, kMaxPhotoHeight};
}

} // namespace ReportPageGeometry

// The type code of a control of a report page: in the page's control list, the report and template files and
// the editor.
#pragma once

enum ReportControlType {
    HeaderTitleControl = 0,
    HeaderLogoControl = 1,
    IrPhotoControl = 2,
    VlPhotoControl = 3,
    TitleControl = 4,
    SubtitleControl = 5,
    BodyTextControl = 6,
    BarChartControl = 7,
    LineChartControl = 8,
    TemperatureTableControl = 9,
    AmbientTableControl = 10,
    DeviceTableControl = 11,
};

namespace ReportControlTypes {

// Controls of the page's list, header excluded.
inline bool IsPageControl(int nType)
{
    return nType >= IrPhotoControl && nType <= DeviceTableControl;
}
inline bool IsPhoto(int nType)
{
    return nType == IrPhotoControl || nType == VlPhotoControl;
}
inline bool IsText(int nType)
{
    return nType >= TitleControl && nType <= BodyTextControl;
}
inline bool IsChart(int nType)
{
    return nType == BarChartControl || nType == LineChartControl;
}
inline bool IsTable(int nType)
{
    return nType >= TemperatureTableControl && nType <= DeviceTableControl;
}

} // namespace ReportControlTypes

// Shared enumerations, constant tables and process-wide current values of Corvale.
#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

namespace PublicDefsData {
Q_NAMESPACE

enum DeviceType {
    VX340SE = 0,
    VQ72 = 1,
    VR310 = 2,
    VX310 = 3,
    VX310Plus = 4,
    VX340 = 5,
    VX350 = 6,
    VX320CDuo = 7,
    VX310Max = 8,
    VX310Unknown = 9, // a camera of the VX310 kind whose SKU is in no list; handled as VX310
};
Q_ENUM_NS(DeviceType)

enum ColorizeType {
    WhiteHot = 0,
    Rainbow = 1,
    Jungle = 2,
    BlackHot = 3,
    RedHot = 4,
    Arctic = 5,
    GoldenRed = 6,
    IronRed = 7,
    Shimmer = 8,
    Medical = 9,
};
Q_ENUM_NS(ColorizeType)

enum PhotoModeType {
    DetailFusion = 0,
    MeanFusion = 1,
    ThermalOnly = 2,
    VisibleOnly = 3,
};
Q_ENUM_NS(PhotoModeType)

enum WKItemShapeType {
    ShapePoint = 0,
    ShapeLine = 1,
    ShapeRectangle = 2,
    ShapeCircle = 3,
    ShapePolygon = 4,
};
Q_ENUM_NS(WKItemShapeType)

enum FileSortType {
    SortByName = 0,
    SortByType = 1,
    SortBySize = 2,
    SortByTime = 3,
};
Q_ENUM_NS(FileSortType)

enum FileSortOrderType {
    SortAscending = 0,
    SortDescending = 1,
};
Q_ENUM_NS(FileSortOrderType)

enum MouseOutViewType {
    MouseEnterView = 0,
    MouseLeaveView = 1,
};
Q_ENUM_NS(MouseOutViewType)

enum MeasureMenuItemType {
    MeasureNone = 0,
    MeasureEmissivity = 1,
    MeasureAtmosphericTemp = 2,
    MeasureDistance = 3,
};
Q_ENUM_NS(MeasureMenuItemType)

} // namespace PublicDefsData

Q_DECLARE_METATYPE(PublicDefsData::DeviceType)
Q_DECLARE_METATYPE(PublicDefsData::ColorizeType)
Q_DECLARE_METATYPE(PublicDefsData::PhotoModeType)
Q_DECLARE_METATYPE(PublicDefsData::WKItemShapeType)
Q_DECLARE_METATYPE(PublicDefsData::MouseOutViewType)
Q_DECLARE_METATYPE(PublicDefsData::MeasureMenuItemType)

// ---- Constant tables -------------------------------------------------------------------------------------

extern const QMap<int, QString> LanguageKeyMap;
extern const QMap<int, QString> LanguageNameMap;
extern const QMap<int, QString> TemperatureUnitMap;
extern const QStringList SkuListVX310;
extern const QStringList SkuListVX310Plus;
extern const QStringList SkuListVR310;

// Number of entries of the fusion distance table: one for every disparity of any range the fusion engine sets up
// for the dual-light camera (its largest disparity is bounded by the size of the engine's shift tables), so that
// every fusion distance slider position has its own distance. Slider positions lie below it.
constexpr int kFusionDistanceCount = 4096;

// The program's own version: shown by the about box, compared by the update check.
inline constexpr const char* kAppVersion = "V1.20";

// Table lookups: an id that is not in the table yields an empty string.
QString LanguageKey(int nLanguageId);
QString LanguageName(int nLanguageId);
QString TemperatureUnitText(int nTemperatureUnitId);
// Id of the first language whose key equals sKey exactly, in ascending id order; 0 when none does.
int LanguageIdFromKey(const QString& sKey);
// True for the two Chinese interface languages (traditional and simplified).
bool IsChineseLanguage(int nLanguageId);
// Device type decided by a SKU code: the three lists in order, exact comparison; 9 when in none.
PublicDefsData::DeviceType DeviceTypeFromSku(const QString& sSku);

// ---- Process-wide current values (written in the GUI thread only) -----------------------------------------

extern int g_nLanguageId;
extern int g_nTemperatureUnitId;
extern int g_nFileSortType;
extern int g_nFileSortOrder;
extern int g_eColorizeType;
extern float g_fDistance;
extern float g_fAtmosphericTemp;
extern float g_fEmissivity;
extern float g_fEmissivityByCustom;
extern int g_nEmissivityId;
extern int g_nGain;
extern int g_bIsRecording;
extern QString g_sRecordFilePath;
extern QString g_sServerAddress;
extern QString g_sAppKey;
extern QString g_sAppSecret;
extern int g_nSdkLog;
extern QString g_sSdkLogPath;
extern QTranslator* g_translator;
extern bool g_bAppClosing;
extern float g_fFusionDistanceTable[kFusionDistanceCount];

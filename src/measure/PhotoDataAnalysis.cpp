/*
 * Turns a photo, or the texts and plane kept from one, into shapes with the temperatures under
 * them. Both ways of reading reset the reader, parse into a PhotoContent, take settings and
 * correction from it, copy the plane and then judge the findings, which need all of these in
 * place. The area step parses shapes into m_mapArea and fills in their temperatures kind by kind,
 * through one mapping, rule and calculator. Reading a file stops before that step, so a caller
 * that wants areas runs analysisItemJson afterwards.
 */
#include "PhotoDataAnalysis.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <optional>

#include "CorrectTemp.h"
#include "PhotoPicture.h"
#include "PublicDefsData.h"
#include "ReadingsCheck.h"
#include "SensorMapping.h"
#include "ShapeTempCalculator.h"
#include "TempPixelRule.h"

using namespace ThermalPhotoFile;

namespace {

const QString kPoint = QStringLiteral("P");
const QString kLine = QStringLiteral("L");
const QString kRect = QStringLiteral("R");
const QString kCircle = QStringLiteral("C");
const QString kPolygon = QStringLiteral("PO");

// The most characters of an unknown type that the log shows.
constexpr int kLoggedTypeLength = 40;

bool IsShapeType(const QString& sType)
{
    return sType == kPoint || sType == kLine || sType == kRect || sType == kCircle || sType == kPolygon;
}

// Shape coordinates come from files. Far outside the scene every value lands outside the plane anyway, so they
// are held to a range whose arithmetic cannot overflow before they are cut to integers.
constexpr double kCoordLimit = 1 << 20;

// The bound comes before the cast, which then drops the fraction: 12.9 gives 12, -0.5 gives 0 and
// 1e300 gives 1048576. NaN has no order for the bound to work with, so an area must pass
// HasFiniteGeometry first.
int Cut(double dValue)
{
    return static_cast<int>(qBound(-kCoordLimit, dValue, kCoordLimit));
}

QPoint CutPoint(double dX, double dY) { return QPoint(Cut(dX), Cut(dY)); }

bool IsFinite(double dValue) { return std::isfinite(dValue); }

// Every number the kind uses is finite (NaN and infinities are refused, not measured).
bool HasFiniteGeometry(const PhotoAreaInfo& area)
{
    if (!IsFinite(area.x1) || !IsFinite(area.y1) || !IsFinite(area.x2) || !IsFinite(area.y2))
        return false;
    // right() and bottom() are x + w and y + h, so this also catches a width or height that is not
    // finite, and finite numbers whose sum overflows, such as 1e308 + 1e308.
    if (!IsFinite(area.rect.x()) || !IsFinite(area.rect.y()) || !IsFinite(area.rect.right()) ||
        !IsFinite(area.rect.bottom()))
        return false;
    for (const QPointF& point : area.points) {
        if (!IsFinite(point.x()) || !IsFinite(point.y()))
            return false;
    }
    return true;
}

// A key that is missing or holds no number gives 0, so a shape with incomplete coordinates is
// still read.
double Number(const QJsonObject& object, const char* pKey) { return object.value(QLatin1String(pKey)).toDouble(); }

// Only the fields of the given kind are filled. The others keep their zeros, which lets
// HasFiniteGeometry test every field without asking for the kind.
PhotoAreaInfo AreaFromJson(const QJsonObject& object, const QString& sType)
{
    PhotoAreaInfo area;
    area.type = sType;
    if (sType == kPoint) {
        area.x1 = Number(object, "x");
        area.y1 = Number(object, "y");
    } else if (sType == kLine) {
        area.x1 = Number(object, "x1");
        area.y1 = Number(object, "y1");
        area.x2 = Number(object, "x2");
        area.y2 = Number(object, "y2");
    } else if (sType == kRect) {
        area.rect = QRectF(Number(object, "x"), Number(object, "y"), Number(object, "w"), Number(object, "h"));
    } else if (sType == kCircle) {
        area.x1 = Number(object, "x");
        area.y1 = Number(object, "y");
        // toInt takes whole numbers only: a radius of 12.5 reads as 0, not as 12.
        area.radius = object.value(QLatin1String("radius")).toInt();
    } else if (sType == kPolygon) {
        // An entry that is not an object still adds a vertex, at 0, 0.
        for (const QJsonValue& value : object.value(QLatin1String("points")).toArray()) {
            const QJsonObject point = value.toObject();
            area.points.append(QPointF(Number(point, "x"), Number(point, "y")));
        }
    }
    return area;
}

void TakeStats(PhotoAreaInfo& area, const ShapeTempStats& stats)
{
    area.maxTemp = stats.fMax;
    area.minTemp = stats.fMin;
    area.avgTemp = stats.fAverage;
}

} // namespace

PhotoDataAnalysis::PhotoDataAnalysis(QObject* parent) : QObject(parent) {}

PhotoDataAnalysis::~PhotoDataAnalysis() = default;

// m_mapArea is not touched here: it keeps the earlier shapes until analysisItemJson is given a
// JSON document.
void PhotoDataAnalysis::ResetForRead()
{
    m_pCorrectTemp.reset();
    m_pTempData.reset();
    m_nDeviceType = 0;
    m_nFrameRotate = 0;
    m_nRotate = 0;
    m_nMirror = 0;
    m_nMultiple = 1;
    // Asked for after m_nRotate is back at 0, because the view size follows the rotation.
    const QSize viewSize = PhotoPicture::ViewSize(m_nRotate);
    m_nViewWidth = viewSize.width();
    m_nViewHeight = viewSize.height();
    m_findings = {};
}

void PhotoDataAnalysis::TakeFindings(const PhotoContent& content)
{
    ReadingsCheck::Faults faults;
    if (m_pTempData) {
        // Kept in a local because Check takes a pointer to it; without a correction that pointer
        // is null. Without a plane nothing is judged and faults stays as constructed.
        const std::optional<CorrectTempSnapshot> correct =
            m_pCorrectTemp ? std::optional<CorrectTempSnapshot>(m_pCorrectTemp->Snapshot()) : std::nullopt;
        faults = ReadingsCheck::Check(m_pTempData.get(), m_nDeviceType, correct ? &*correct : nullptr);
    }
    m_findings = {faults, content.replaced, content.info.device_type, content.dataJsonUnread};
}

void PhotoDataAnalysis::TakeParameters(const PhotoContent& content, KeySet eKeySet)
{
    // The model, as every reader reads it: the photo's own or the stand-in, whatever was read before.
    m_nDeviceType = content.device.eDeviceType;
    m_nFrameRotate = content.device.nFrameRotate;
    m_pCorrectTemp = PhotoPicture::MakePhotoCorrectTemp(content);
    // Without a DataJson the zoom, rotation and mirroring keep the values of the reset, while
    // model, frame rotation and correction are already taken.
    if (!content.bHasDataJson)
        return;
    // Asks the parsed text itself, as info cannot show whether a value was given:
    // analysisPhotoDataByJson starts it from the caller's.
    const auto has = [&content](const char* pKey) { return content.dataJson.contains(QLatin1String(pKey)); };
    // The short key set of the old layout does not move the reader's zoom, rotation or mirroring.
    if (eKeySet == KeySet::Full) {
        if (has(Key::Multiple))
            m_nMultiple = content.info.multiple;
        if (has(Key::PhotoRotate)) {
            m_nRotate = content.info.photo_rotate;
            // Must change together with the rotation, since viewToSensorMapping hands both to the
            // mapping.
            const QSize viewSize = PhotoPicture::ViewSize(m_nRotate);
            m_nViewWidth = viewSize.width();
            m_nViewHeight = viewSize.height();
        }
        if (has(Key::PhotoMirror))
            m_nMirror = content.info.photo_mirror;
    }
}

bool PhotoDataAnalysis::analysisPhotoData(QString sFilePath, QImage& image, QString& sItemJson,
                                          QString& sDataJson, PhotoParamInfo& info)
{
    // Comes before the read, so a file that fails leaves no plane or findings of the previous
    // photo; the caller's image and texts then stay as given.
    ResetForRead();
    PhotoContent content;
    if (ReadPhotoFile(sFilePath, ReadMode::Report, info, content) != ReadError::None)
        return false;
    if (!content.image.isNull())
        image = content.image;
    if (content.bHasItemJson)
        sItemJson = content.sItemJson;
    if (content.bHasDataJson)
        sDataJson = content.sDataJson;
    info = content.info;
    // For Layout::OldB the zoom, rotation and mirroring therefore stay at 1, 0 and 0, even if its
    // text has those keys.
    TakeParameters(content, content.eLayout == Layout::OldB ? KeySet::Short : KeySet::Full);
    m_pTempData.reset(new uint8_t[kTempDataSize]);
    // The reader needs its own copy, since content ends with this call and later area maps read
    // the plane. The size is not tested here: a read without error has to leave kTempDataSize
    // bytes in tempData.
    std::memcpy(m_pTempData.get(), content.tempData.constData(), kTempDataSize);
    TakeFindings(content);
    return true;
}

void PhotoDataAnalysis::analysisPhotoDataByJson(QString sItemJson, QString sDataJson, const uint8_t* pTempData,
                                                PhotoParamInfo& info)
{
    ResetForRead();
    PhotoContent content;
    content.info = info;
    ReadDataJson(sDataJson.toUtf8(), KeySet::Full, content);
    info = content.info;
    TakeParameters(content, KeySet::Full);
    // The caller's plane must hold kTempDataSize bytes and must not be the pointer from
    // getTempData, whose memory ResetForRead has already released.
    if (pTempData) {
        m_pTempData.reset(new uint8_t[kTempDataSize]);
        std::memcpy(m_pTempData.get(), pTempData, kTempDataSize);
    }
    TakeFindings(content);
    if (pTempData)
        analysisItemJson(sItemJson);
}

void PhotoDataAnalysis::analysisItemJson(QString sItemJson)
{
    const QJsonDocument document = QJsonDocument::fromJson(sItemJson.toUtf8());
    if (document.isNull())
        return;
    // Cleared only once the text has parsed. A document that is an object instead of an array has
    // no entries to loop over and so leaves the map empty.
    m_mapArea.clear();
    bool bCapped = false;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        const QString sType = object.value(QLatin1String("type")).toString();
        // A type the program does not draw is no shape of a photo: its name would reach the report's area list.
        if (!IsShapeType(sType)) {
            qDebug().noquote() << "Photo area of unknown type" << sType.left(kLoggedTypeLength) << "not read";
            continue;
        }
        // Type and id run together, so "PO" with id 2 gives "PO2". An id that is missing or no
        // whole number counts as 0, so two such shapes of one type share a key.
        const QString sKey = QStringLiteral("%1%2").arg(sType, QString::number(object.value(QLatin1String("id")).toInt()));
        const PhotoAreaInfo area = AreaFromJson(object, sType);
        if (!HasFiniteGeometry(area)) {
            qDebug().noquote() << "Photo area" << sKey << "has a coordinate that is not a number; not read";
            continue;
        }
        // A later shape of the same type and id replaces the earlier one.
        if (!m_mapArea.contains(sKey) && m_mapArea.size() >= kMaxAreas) {
            // The loop goes on at the limit because a later entry can still replace an area
            // already held; the flag keeps the log to one line.
            bCapped = true;
            continue;
        }
        m_mapArea.insert(sKey, area);
    }
    if (bCapped)
        qDebug().noquote() << "Photo areas beyond" << kMaxAreas << "not read";
    // Without a plane the shapes stay in the map with zero temperatures and no samples.
    if (!m_pTempData)
        return;

    // Has to stay in scope for all the calculations below, as rule is built from a pointer to it.
    const std::optional<CorrectTempSnapshot> correct =
        m_pCorrectTemp ? std::optional<CorrectTempSnapshot>(m_pCorrectTemp->Snapshot()) : std::nullopt;
    const TempPixelRule rule(m_nDeviceType, correct ? &*correct : nullptr, g_nTemperatureUnitId);
    const SensorMapping mapping = viewToSensorMapping();
    ShapeTempCalculator calculator;
    // Gives the calculator what the five calls below share, so it must precede them. Their own
    // order is free, as each changes only areas of its type.
    calculator.Begin(mapping, rule, m_pTempData.get());
    calculatePointAreas(calculator, mapping);
    calculateLineAreas(calculator, mapping);
    calculateRectAreas(calculator, mapping);
    calculateCircleAreas(calculator, mapping);
    calculatePolygonAreas(calculator, mapping);
}

// The caller gets a copy, which a later rebuild does not change.
QMap<QString, PhotoAreaInfo> PhotoDataAnalysis::getAreaMap() { return m_mapArea; }

// Valid until the next read resets the reader, or the reader is destroyed.
uint8_t* PhotoDataAnalysis::getTempData() { return m_pTempData.get(); }

SensorMapping PhotoDataAnalysis::viewToSensorMapping() const
{
    return SensorMapping(QSizeF(m_nViewWidth, m_nViewHeight), m_nDeviceType, m_nFrameRotate, m_nRotate, m_nMirror,
                         m_nMultiple);
}

namespace {

// Every area of one type, in key order, with the sampling that keeps its temperatures and holds its pixels to
// the shown grid (so no area holds more than one temperature per plane pixel).
template <typename Measure>
void ForEachArea(QMap<QString, PhotoAreaInfo>& mapArea, const QString& sType, const SensorMapping& mapping,
                 Measure&& measure)
{
    for (PhotoAreaInfo& area : mapArea) {
        if (area.type != sType)
            continue;
        ShapeTempSampling sampling;
        sampling.clip = QRect(0, 0, mapping.SensorWidth(), mapping.SensorHeight());
        // The measuring lambdas see the area as const; its samples are written through this
        // pointer, while the statistics come back as the result.
        sampling.pSamples = &area.temps;
        TakeStats(area, measure(area, sampling));
    }
}

} // namespace

void PhotoDataAnalysis::calculatePointAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping)
{
    // A point outside the plane reads the nearest edge pixel.
    for (PhotoAreaInfo& area : m_mapArea) {
        if (area.type != kPoint)
            continue;
        const float fTemp = calculator.PointTemp(mapping.MapToSensorPoint(CutPoint(area.x1, area.y1)));
        // One pixel is the whole shape, so its temperature serves as maximum, minimum, average and
        // only sample.
        area.maxTemp = area.minTemp = area.avgTemp = fTemp;
        area.temps = {fTemp};
    }
}

void PhotoDataAnalysis::calculateLineAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping)
{
    ForEachArea(m_mapArea, kLine, mapping, [&](const PhotoAreaInfo& area, const ShapeTempSampling& sampling) {
        return calculator.Line(mapping.MapToSensorPoint(CutPoint(area.x1, area.y1)),
                               mapping.MapToSensorPoint(CutPoint(area.x2, area.y2)), sampling);
    });
}

void PhotoDataAnalysis::calculateRectAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping)
{
    ForEachArea(m_mapArea, kRect, mapping, [&](const PhotoAreaInfo& area, const ShapeTempSampling& sampling) {
        const QRectF& rect = area.rect;
        const QPoint topLeft = mapping.MapToSensorPoint(CutPoint(rect.x(), rect.y()));
        // The sum is made before the cut: x 10.6 with width 5.6 ends at 16, where cutting each
        // first would give 15.
        const QPoint bottomRight = mapping.MapToSensorPoint(CutPoint(rect.x() + rect.width(), rect.y() + rect.height()));
        // A rectangle of no width or height, or one turned inside out, covers no pixel.
        if (bottomRight.x() <= topLeft.x() || bottomRight.y() <= topLeft.y())
            return ShapeTempStats();
        // A QRectF's width is the plain difference of its corners: 3 and 7 give 4, where a QRect
        // would give 5.
        return calculator.Rect(QRectF(QPointF(topLeft), QPointF(bottomRight)), sampling);
    });
}

void PhotoDataAnalysis::calculateCircleAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping)
{
    ForEachArea(m_mapArea, kCircle, mapping, [&](const PhotoAreaInfo& area, const ShapeTempSampling& sampling) {
        // The radius is a length, not a position, so it has a mapping of its own.
        return calculator.Ellipse(mapping.MapToSensorPoint(CutPoint(area.x1, area.y1)),
                                  mapping.MapRadiusToSensor(Cut(area.radius)), sampling);
    });
}

void PhotoDataAnalysis::calculatePolygonAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping)
{
    ForEachArea(m_mapArea, kPolygon, mapping, [&](const PhotoAreaInfo& area, const ShapeTempSampling& sampling) {
        // Vertices are mapped one by one in stored order, so the edges are drawn between sensor
        // points.
        QPolygonF polygon;
        polygon.reserve(area.points.size());
        for (const QPointF& vertex : area.points)
            polygon.append(QPointF(mapping.MapToSensorPoint(CutPoint(vertex.x(), vertex.y()))));
        return calculator.Polygon(polygon, sampling);
    });
}

// Reads back what a thermal photo holds, for the reports: the picture, the measurement shapes, the parameters
// and the raw plane, and from these one area per shape with the temperature of every sensor pixel it covers.
// The file is read by ThermalPhotoFile, the pixels are those of the view's own shape calculation.
#pragma once

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

#include "PhotoReadingNotice.h"
#include "ThermalPhotoFile.h"

class CorrectTemp;
class SensorMapping;
class ShapeTempCalculator;

// One measurement shape of a photo with its temperatures. Fields a kind does not use stay zero or empty.
struct PhotoAreaInfo {
    QString type; // "P", "L", "R", "C", "PO" or any other text stored
    double x1 = 0;  // point position, circle centre, line start
    double y1 = 0;
    double x2 = 0;  // line end
    double y2 = 0;
    QRectF rect;    // rectangle: x, y, w, h
    int radius = 0; // circle radius in scene pixels
    QVector<QPointF> points; // polygon vertices in stored order
    // In the unit current when the map was built; 0 when no pixel is covered.
    float maxTemp = 0;
    float minTemp = 0;
    float avgTemp = 0;
    QVector<float> temps; // every covered pixel's temperature, in visiting order
};

class PhotoDataAnalysis : public QObject
{
    Q_OBJECT

public:
    // The program draws at most three shapes of each kind; a file's further areas are not read.
    static constexpr int kMaxAreas = 64;

    explicit PhotoDataAnalysis(QObject* parent = nullptr);
    ~PhotoDataAnalysis() override;

    // Reads a photo file (opened read-only): the main picture (left as given for a JPEG photo), the ItemJson
    // and DataJson texts and the parameters; the reader keeps the plane, device, correction and view settings.
    // True when a plane was read. Does not build the area map.
    bool analysisPhotoData(QString sFilePath, QImage& image, QString& sItemJson, QString& sDataJson,
                           PhotoParamInfo& info);
    // The same from the texts a report keeps for an infrared photo; with a plane (98,304 bytes) the area map is
    // built from sItemJson, without one the map stays as it was.
    void analysisPhotoDataByJson(QString sItemJson, QString sDataJson, const uint8_t* pTempData,
                                 PhotoParamInfo& info);
    // Rebuilds the area map with the reader's plane and settings and the unit current now. Text that is not a
    // JSON document leaves the map as it was.
    void analysisItemJson(QString sItemJson);

    QMap<QString, PhotoAreaInfo> getAreaMap();
    // The plane of the last successful read (owned by the reader), or null.
    uint8_t* getTempData();
    // What the last read found that the user must know: readings that cannot be measurements (with a plane), the
    // parameters that were replaced or could not be read.
    const PhotoReadingNotice::Findings& getFindings() const { return m_findings; }

private:
    // Drops the correction and the plane and puts the settings back to those of a new reader, so that no photo
    // inherits another's.
    void ResetForRead();
    // The reader's settings from what a DataJson held.
    void TakeParameters(const ThermalPhotoFile::PhotoContent& content, ThermalPhotoFile::KeySet eKeySet);
    // The findings of a read, the readings judged with the reader's plane (if any), model and correction.
    void TakeFindings(const ThermalPhotoFile::PhotoContent& content);

    SensorMapping viewToSensorMapping() const;
    void calculatePointAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping);
    void calculateLineAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping);
    void calculateRectAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping);
    void calculateCircleAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping);
    void calculatePolygonAreas(ShapeTempCalculator& calculator, const SensorMapping& mapping);

    std::unique_ptr<CorrectTemp> m_pCorrectTemp;
    int m_nDeviceType = 0;
    int m_nFrameRotate = 0;
    int m_nRotate = 0;
    int m_nMirror = 0;
    int m_nMultiple = 1;
    QMap<QString, PhotoAreaInfo> m_mapArea;
    std::unique_ptr<uint8_t[]> m_pTempData;
    int m_nViewWidth = 288;
    int m_nViewHeight = 384;
    PhotoReadingNotice::Findings m_findings;
};

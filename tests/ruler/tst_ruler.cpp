// The isotherm ruler: band arithmetic as tables, then the widget's wiring of frames, drags, lock and keys.

#include "PublicDefsData.h"
#include "QIsothermalRulerWidget.h"
#include "QRulerItemWidget.h"
#include "QRulerWidget.h"
#include "RulerBand.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using DragResult = RulerBand::DragResult;
// A test data column stores its values in QVariant, so the enum has to be a known metatype. The
// macro has to stand at global scope, hence before the unnamed namespace.
Q_DECLARE_METATYPE(DragResult)

namespace {

// With a range of 20 degrees, used by many tests here, 200 rows make 0.1 degree a pixel.
constexpr int kStripHeight = 200;
// Ruler height whose strip is kStripHeight high: margins 24 + 24, lock and two fields of 24, spacing 3 x 16.
constexpr int kRulerHeight = kStripHeight + 168;
// The row inside a marker's window that points at the strip. A marker standing at strip row 50 has
// its top edge at row 35.
constexpr int kMarkerPointY = 15;

// Builds a band with both markers at the ends. The height and the range come before PlaceAtEnds,
// whose result depends on them: MakeBand(40, 20) puts the upper marker on 40 at position 0 and the
// lower one on 20 at position 200.
RulerBand MakeBand(float fMax, float fMin, int nHeight = kStripHeight)
{
    RulerBand band;
    band.SetStripHeight(nHeight);
    band.SetFrameRange(fMax, fMin);
    band.PlaceAtEnds();
    return band;
}

bool SameFloat(float a, float b)
{
    // The tolerance grows with the expected value b but never falls below 0.0001: about 0.03 at
    // 303.15, and 0.0001 at 0.
    return qAbs(a - b) <= 1e-4f * qMax(1.0f, qAbs(b));
}

// A paint device that keeps only which pixmaps were drawn on it.
class PixmapRecorder : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<qint64> Drawn() const { return m_engine.drawn; }

protected:
    // QPainter and QWidget::render ask the device for its size and resolution. 400 by 400 holds
    // the whole strip of 10 by 200, so its picture is not clipped away.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // QPaintDevice divides this metric by the same scale to get its ratio, so the scale
            // itself stands for 1.0. Falling through to the default would give a ratio of 0.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // An engine that accepts all painting and drops it, except for a note of each pixmap's
    // identity.
    struct Engine : QPaintEngine {
        // Pixmaps reach the engine as they were given, not as transformed copies.
        Engine() : QPaintEngine(AllFeatures) {}
        // QPainter does not start on a device whose engine returns false here.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Copies of a pixmap share its cache key, while a picture loaded again gets a new one. The
        // keys therefore tell whether two paints used the same pixmap.
        void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override { drawn << pixmap.cacheKey(); }
        // Every other shape comes down to these two.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return User; }
        QList<qint64> drawn;
    };
    // paintEngine() is const but has to hand out an engine that can be changed, hence mutable.
    mutable Engine m_engine;
};

} // namespace

// The arithmetic tests call RulerBand and the free functions directly, from tables. The widget
// tests each build a Ruler, feed it frame ranges, clicks and drags, and check that the marker
// windows, the strip's shades, the fields and the reports agree with each other.
class TestRuler : public QObject
{
    Q_OBJECT

private:
    // A shown ruler with its parts at hand. The order of the members matters: the widget is
    // constructed first because the pointers and the spy are taken from it, and it is destroyed
    // last.
    struct Ruler {
        QIsothermalRulerWidget widget;
        QRulerItemWidget* pUpper;
        QRulerItemWidget* pLower;
        QRulerWidget* pStrip;
        // One entry for each report: upper value, lower value and whether isotherm mode is on.
        // Locking a range of 40 to 20 gives {40, 20, true}, unlocking gives {0, 0, false}.
        QSignalSpy band;

        Ruler()
            : pUpper(widget.GetMarker(RulerItemUpper))
            , pLower(widget.GetMarker(RulerItemLower))
            , pStrip(widget.findChild<QRulerWidget*>("widgetRulerBackground"))
            , band(&widget, SIGNAL(signal_setTempValueFromRuler(float, float, bool)))
        {
            widget.resize(72, kRulerHeight);
            widget.move(300, 100);
            widget.show();
            // Positions are compared in screen coordinates, which are only settled once the window
            // is really on the screen.
            QVERIFY(QTest::qWaitForWindowExposed(&widget));
        }
        // sName has to be the object name of an existing field, since the found child is used
        // unchecked.
        QString Field(const char* sName) const { return widget.findChild<QLineEdit*>(sName)->text(); }
        void ClickLock() { QTest::mouseClick(widget.findChild<QPushButton*>("btnRulerLock"), Qt::LeftButton); }
        QPoint StripCorner() const { return pStrip->mapToGlobal(QPoint(0, 0)); }
        // The marker's y and the strip's corner are both screen coordinates. With the strip's top
        // at 140 and the marker at 175, the position is 175 - 140 + 15 = 50.
        int MarkerPosition(QRulerItemWidget* pMarker) const { return pMarker->y() - StripCorner().y() + kMarkerPointY; }
    };

    // Begins a drag. Take PressPoint first as the pointer's start, then call Press, then DragBy as
    // often as needed; the local point here is the same as in PressPoint.
    static void Press(QRulerItemWidget* pMarker)
    {
        const QPoint local(10, 15);
        QMouseEvent event(QEvent::MouseButtonPress, local, pMarker->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pMarker, &event);
    }
    // A move of the pointer by dy pixels from where the last event left it, with the left button held.
    static void DragBy(QRulerItemWidget* pMarker, QPoint& pointer, int dy)
    {
        // The pointer is kept in screen coordinates and updated for the caller, so successive
        // drags add up.
        pointer.ry() += dy;
        // The marker moves under the pointer, so its local point is worked out afresh for each
        // event. A move has no causing button; the held one is passed in the buttons argument.
        QMouseEvent event(QEvent::MouseMove, pMarker->mapFromGlobal(pointer), pointer, Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pMarker, &event);
    }
    static QPoint PressPoint(QRulerItemWidget* pMarker) { return pMarker->mapToGlobal(QPoint(10, 15)); }

private slots:
    // The spy on signal_stopMove can only store its enum argument once the type is registered
    // under this name.
    void initTestCase() { qRegisterMetaType<RulerItemWidgetType>("RulerItemWidgetType"); }
    // The unit is a global that unitChangeConvertsMarkersOnly leaves changed, so it is put back to
    // Celsius before each test.
    void init() { g_nTemperatureUnitId = 0; }

    // ---- arithmetic ----
    void convertUnit_data();
    void convertUnit();
    void fitPhotoBand_data();
    void fitPhotoBand();
    void drag_data();
    void drag();
    void applyBand_data();
    void applyBand();
    void replace_data();
    void replace();

    // ---- widget ----
    void photoBandAppliedAtNextFrame_data();
    void photoBandAppliedAtNextFrame();
    void frameRangePlacesOnceThenOnlyFields();
    void lockOnAndOff();
    void dragUpperMarker();
    void dragPastTopStopsMarkerWindow();
    void dragOntoOtherMarkerIsRefused();
    void dragWithoutIsothermReportsNothing();
    void resizeReportsStrayLimit();
    void flatRangePlacesMarkersAtEnds();
    void unitChangeConvertsMarkersOnly();
    void markerVisibleAndReset();
    void moveAppFollowsStrip();
    void arrowKeys_data();
    void arrowKeys();
    void stripPaintsShades();
    void stripReadsItsPictureOnce();
};

// The ids are 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit. The same temperature runs through
// the conversions: 30 + 273.15 = 303.15, and 30 x 1.8 + 32 = 86.
void TestRuler::convertUnit_data()
{
    QTest::addColumn<float>("fValue");
    QTest::addColumn<int>("nFrom");
    QTest::addColumn<int>("nTo");
    QTest::addColumn<float>("fExpected");
    QTest::newRow("C to C") << 30.0f << 0 << 0 << 30.0f;
    QTest::newRow("C to K") << 30.0f << 0 << 1 << 303.15f;
    QTest::newRow("C to F") << 30.0f << 0 << 2 << 86.0f;
    QTest::newRow("K to C") << 303.15f << 1 << 0 << 30.0f;
    QTest::newRow("K to F") << 303.15f << 1 << 2 << 86.0f;
    QTest::newRow("F to C") << 86.0f << 2 << 0 << 30.0f;
    QTest::newRow("F to K") << 86.0f << 2 << 1 << 303.15f;
    QTest::newRow("F to F") << 86.0f << 2 << 2 << 86.0f;
    // The two scales meet at -40, so this row checks the sign handling rather than a change of the
    // number.
    QTest::newRow("below zero C to F") << -40.0f << 0 << 2 << -40.0f;
    // An id outside 0 to 2 gives the value back unchanged, whether it is the held unit, as here
    // with 5 and below with -1, or the target, as with 3.
    QTest::newRow("unknown held unit") << 30.0f << 5 << 2 << 30.0f;
    QTest::newRow("negative held unit") << 30.0f << -1 << 1 << 30.0f;
    QTest::newRow("unknown target unit") << 30.0f << 0 << 3 << 30.0f;
}

void TestRuler::convertUnit()
{
    QFETCH(float, fValue);
    QFETCH(int, nFrom);
    QFETCH(int, nTo);
    QFETCH(float, fExpected);
    // The conversions round in float, so the results are compared with a tolerance.
    QVERIFY2(SameFloat(ConvertTemperatureUnit(fValue, nFrom, nTo), fExpected),
             qPrintable(QString::number(ConvertTemperatureUnit(fValue, nFrom, nTo))));
}

// A band that overlaps the frame's range has its limits pulled in one by one; a band that misses
// the range is replaced by the whole range.
void TestRuler::fitPhotoBand_data()
{
    QTest::addColumn<float>("fPhotoUpper");
    QTest::addColumn<float>("fPhotoLower");
    QTest::addColumn<float>("fUpper");
    QTest::addColumn<float>("fLower");
    // Frame range 35.0 down to 20.0 throughout.
    QTest::newRow("upper above range is lowered") << 40.0f << 30.0f << 35.0f << 30.0f;
    // Pulling in each limit would give 35 to 35 here, a band without height, so the whole range is
    // taken.
    QTest::newRow("wholly above range") << 50.0f << 45.0f << 35.0f << 20.0f;
    QTest::newRow("wholly below range") << 15.0f << 10.0f << 35.0f << 20.0f;
    QTest::newRow("inside stays") << 33.0f << 25.0f << 33.0f << 25.0f;
    QTest::newRow("lower below range is raised") << 30.0f << 10.0f << 30.0f << 20.0f;
    QTest::newRow("both pulled in") << 60.0f << -5.0f << 35.0f << 20.0f;
    // Touching the range at one end is not enough, since the band would shrink to 20 to 20, or to
    // 35 to 35 in the next row.
    QTest::newRow("upper on range minimum counts as outside") << 20.0f << 10.0f << 35.0f << 20.0f;
    QTest::newRow("lower on range maximum counts as outside") << 50.0f << 35.0f << 35.0f << 20.0f;
}

void TestRuler::fitPhotoBand()
{
    QFETCH(float, fPhotoUpper);
    QFETCH(float, fPhotoLower);
    QFETCH(float, fUpper);
    QFETCH(float, fLower);
    const TemperatureBand band = FitPhotoBand(fPhotoUpper, fPhotoLower, 35.0f, 20.0f);
    QCOMPARE(band.fUpper, fUpper);
    QCOMPARE(band.fLower, fLower);
}

// A position counts rows from the strip's top for both markers. An offset counts from the marker's
// own end, so the lower offset is the height minus the position: 200 - 150 = 50.
void TestRuler::drag_data()
{
    QTest::addColumn<int>("nUpperFirst"); // upper marker dragged here first (-1: left at the top)
    QTest::addColumn<int>("nType");
    QTest::addColumn<int>("nPosition");
    QTest::addColumn<DragResult>("eResult");
    QTest::addColumn<float>("fValue");
    QTest::addColumn<int>("nStoredPosition");
    QTest::addColumn<int>("nUpperOffset");
    QTest::addColumn<int>("nLowerOffset");
    // Range 40.0 down to 20.0 on a strip of 200: 0.1 degree per pixel.
    QTest::newRow("upper to 50") << -1 << 0 << 50 << DragResult::Moved << 35.0f << 50 << 50 << 0;
    QTest::newRow("upper to 1") << -1 << 0 << 1 << DragResult::Moved << 39.9f << 1 << 1 << 0;
    // Reaching the end counts as stopping there, not only passing it; the value becomes the
    // range's end exactly.
    QTest::newRow("upper to top") << 80 << 0 << 0 << DragResult::StoppedAtEnd << 40.0f << 0 << 0 << 0;
    QTest::newRow("upper above strip") << 80 << 0 << -30 << DragResult::StoppedAtEnd << 40.0f << 0 << 0 << 0;
    // A refused drag keeps the value and the offset, here 32 and 80 from the first drag, but the
    // stored position still takes the refused row.
    QTest::newRow("upper onto lower") << 80 << 0 << 200 << DragResult::Refused << 32.0f << 200 << 80 << 0;
    // The refused row is stored even beyond the strip: 260 on a height of 200.
    QTest::newRow("upper past lower") << 80 << 0 << 260 << DragResult::Refused << 32.0f << 260 << 80 << 0;
    QTest::newRow("lower to 150") << -1 << 1 << 150 << DragResult::Moved << 25.0f << 150 << 0 << 50;
    QTest::newRow("lower to 199") << -1 << 1 << 199 << DragResult::Moved << 20.1f << 199 << 0 << 1;
    QTest::newRow("lower to bottom") << -1 << 1 << 200 << DragResult::StoppedAtEnd << 20.0f << 200 << 0 << 0;
    // When stopped at the end, the position is held to the strip, unlike in a refused drag: 250 is
    // stored as 200.
    QTest::newRow("lower below strip") << -1 << 1 << 250 << DragResult::StoppedAtEnd << 20.0f << 200 << 0 << 0;
    QTest::newRow("lower onto upper") << 80 << 1 << 80 << DragResult::Refused << 20.0f << 80 << 80 << 0;
    // One row of distance is enough: 40 - 8.1 = 31.9, and the offset is 200 - 81 = 119.
    QTest::newRow("lower just below upper") << 80 << 1 << 81 << DragResult::Moved << 31.9f << 81 << 80 << 119;
}

void TestRuler::drag()
{
    QFETCH(int, nUpperFirst);
    QFETCH(int, nType);
    QFETCH(int, nPosition);
    QFETCH(DragResult, eResult);
    QFETCH(float, fValue);
    QFETCH(int, nStoredPosition);
    QFETCH(int, nUpperOffset);
    QFETCH(int, nLowerOffset);

    RulerBand band = MakeBand(40.0f, 20.0f);
    // The first drag has to succeed, or the marker would not stand where the row assumes.
    if (nUpperFirst >= 0)
        QCOMPARE(band.Drag(RulerItemUpper, nUpperFirst), DragResult::Moved);
    const auto eType = static_cast<RulerItemWidgetType>(nType);
    QCOMPARE(band.Drag(eType, nPosition), eResult);
    const float fGot = eType == RulerItemUpper ? band.UpperValue() : band.LowerValue();
    QVERIFY2(SameFloat(fGot, fValue), qPrintable(QString::number(fGot)));
    QCOMPARE(eType == RulerItemUpper ? band.UpperPosition() : band.LowerPosition(), nStoredPosition);
    QCOMPARE(band.UpperOffset(), nUpperOffset);
    QCOMPARE(band.LowerOffset(), nLowerOffset);
}

// Offsets are the distance from each end in pixels. For the first row, (40 - 35) x 10 = 50 from
// the top and (30 - 20) x 10 = 100 from the bottom.
void TestRuler::applyBand_data()
{
    QTest::addColumn<float>("fMax");
    QTest::addColumn<float>("fMin");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<float>("fUpper");
    QTest::addColumn<float>("fLower");
    QTest::addColumn<int>("nUpperOffset");
    QTest::addColumn<int>("nLowerOffset");
    QTest::newRow("inside") << 40.0f << 20.0f << 200 << 35.0f << 30.0f << 50 << 100;
    QTest::newRow("whole range") << 40.0f << 20.0f << 200 << 40.0f << 20.0f << 0 << 0;
    QTest::newRow("within a thousandth counts as the end") << 40.0f << 20.0f << 200 << 39.9995f << 20.0005f << 0 << 0;
    // 0.15 degree is 1.5 pixels and 0.19 degree is 1.9 pixels; both become 1.
    QTest::newRow("truncated toward zero") << 40.0f << 20.0f << 200 << 39.85f << 20.19f << 1 << 1;
    // Twice the height makes 0.05 degree a pixel, so the same band has twice the offsets.
    QTest::newRow("taller strip") << 40.0f << 20.0f << 400 << 35.0f << 30.0f << 100 << 200;
    // A range without extent has no degrees per pixel to divide by, so both offsets are 0.
    QTest::newRow("flat range") << 25.0f << 25.0f << 200 << 25.0f << 25.0f << 0 << 0;
    // Without height both offsets are 0, and so is the lower position, while the values are still
    // taken over.
    QTest::newRow("strip without height") << 40.0f << 20.0f << 0 << 35.0f << 30.0f << 0 << 0;
}

void TestRuler::applyBand()
{
    QFETCH(float, fMax);
    QFETCH(float, fMin);
    QFETCH(int, nHeight);
    QFETCH(float, fUpper);
    QFETCH(float, fLower);
    QFETCH(int, nUpperOffset);
    QFETCH(int, nLowerOffset);
    RulerBand band = MakeBand(fMax, fMin, nHeight);
    band.ApplyBand(fUpper, fLower);
    // The values stay as given although the positions are cut to whole pixels: 39.85 is kept, even
    // if row 1 stands for 39.9.
    QCOMPARE(band.UpperValue(), fUpper);
    QCOMPARE(band.LowerValue(), fLower);
    QCOMPARE(band.UpperOffset(), nUpperOffset);
    QCOMPARE(band.LowerOffset(), nLowerOffset);
    QCOMPARE(band.UpperPosition(), nUpperOffset);
    QCOMPARE(band.LowerPosition(), nHeight - nLowerOffset);
}

// Replace() works out the positions again from the values. A limit outside the range is reported
// as the range's end and placed there; the other limit keeps its own value.
void TestRuler::replace_data()
{
    QTest::addColumn<float>("fMax");
    QTest::addColumn<float>("fMin");
    QTest::addColumn<float>("fUpper");
    QTest::addColumn<float>("fLower");
    QTest::addColumn<bool>("bInRange");
    QTest::addColumn<float>("fReportMax");
    QTest::addColumn<float>("fReportMin");
    QTest::addColumn<int>("nUpperPosition");
    QTest::addColumn<int>("nLowerPosition");
    QTest::newRow("inside") << 40.0f << 20.0f << 35.0f << 30.0f << true << 35.0f << 30.0f << 50 << 100;
    QTest::newRow("ends") << 40.0f << 20.0f << 40.0f << 20.0f << true << 40.0f << 20.0f << 0 << 200;
    // A lower limit on the maximum counts as outside, so 10 is reported and its marker goes to the
    // bottom, which keeps the reported band from having no height.
    QTest::newRow("lower on maximum is out") << 30.0f << 10.0f << 30.0f << 30.0f << false << 30.0f << 10.0f << 0 << 200;
    // Only the upper limit strays and is reported as 30. The lower one stays: 20 is 10 degrees
    // below the maximum, 100 rows down.
    QTest::newRow("upper above maximum") << 30.0f << 10.0f << 35.0f << 20.0f << false << 30.0f << 20.0f << 0 << 100;
    QTest::newRow("lower below minimum") << 30.0f << 10.0f << 25.0f << 5.0f << false << 25.0f << 10.0f << 50 << 200;
    QTest::newRow("both out") << 30.0f << 10.0f << 45.0f << 0.0f << false << 30.0f << 10.0f << 0 << 200;
    // With a flat range, the lower limit equals the maximum and still counts as inside, unlike in
    // the row where the lower limit lies on the maximum of a real range.
    QTest::newRow("flat range at ends") << 25.0f << 25.0f << 25.0f << 25.0f << true << 25.0f << 25.0f << 0 << 200;
    QTest::newRow("flat range, value elsewhere") << 25.0f << 25.0f << 30.0f << 25.0f << false << 25.0f << 25.0f << 0 << 200;
}

void TestRuler::replace()
{
    QFETCH(float, fMax);
    QFETCH(float, fMin);
    QFETCH(float, fUpper);
    QFETCH(float, fLower);
    QFETCH(bool, bInRange);
    QFETCH(float, fReportMax);
    QFETCH(float, fReportMin);
    QFETCH(int, nUpperPosition);
    QFETCH(int, nLowerPosition);
    RulerBand band = MakeBand(fMax, fMin);
    // MakeBand has put both values on the range's ends; these replace them before the positions
    // are worked out again.
    band.SetValues(fUpper, fLower);
    const RulerBand::Placement placement = band.Replace();
    QCOMPARE(placement.bInRange, bInRange);
    QCOMPARE(placement.fReportMax, fReportMax);
    QCOMPARE(placement.fReportMin, fReportMin);
    QCOMPARE(band.UpperPosition(), nUpperPosition);
    QCOMPARE(band.LowerPosition(), nLowerPosition);
    // Re-placing never changes what the markers stand for.
    QCOMPARE(band.UpperValue(), fUpper);
    QCOMPARE(band.LowerValue(), fLower);
}

// The frame's range is 35 to 20, so the expected bands follow the same rule as in fitPhotoBand.
void TestRuler::photoBandAppliedAtNextFrame_data()
{
    QTest::addColumn<float>("fPhotoUpper");
    QTest::addColumn<float>("fPhotoLower");
    QTest::addColumn<float>("fUpper");
    QTest::addColumn<float>("fLower");
    QTest::newRow("upper lowered to frame maximum") << 40.0f << 30.0f << 35.0f << 30.0f;
    QTest::newRow("wholly outside: whole range") << 50.0f << 45.0f << 35.0f << 20.0f;
}

void TestRuler::photoBandAppliedAtNextFrame()
{
    QFETCH(float, fPhotoUpper);
    QFETCH(float, fPhotoLower);
    QFETCH(float, fUpper);
    QFETCH(float, fLower);
    Ruler ruler;
    // Without a frame range the photo's band is only held back: no mode change and no report yet.
    ruler.widget.slot_setRulerByPhotoData(fPhotoUpper, fPhotoLower);
    QVERIFY(!ruler.widget.IsIsothermMode());
    QCOMPARE(ruler.band.count(), 0);

    // The range now turns isotherm mode on without a click on the lock, and the fitted band goes
    // out in one report.
    ruler.widget.slot_setRulerTempValue(35.0f, 20.0f, 0);
    QVERIFY(ruler.widget.IsIsothermMode());
    QCOMPARE(ruler.band.count(), 1);
    QCOMPARE(ruler.band.at(0).at(0).toFloat(), fUpper);
    QCOMPARE(ruler.band.at(0).at(1).toFloat(), fLower);
    QCOMPARE(ruler.band.at(0).at(2).toBool(), true);
    QVERIFY(ruler.pUpper->isVisible() && ruler.pLower->isVisible());
    QCOMPARE(ruler.pUpper->GetText(), QString("%1℃").arg(fUpper, 0, 'f', 1));
    QCOMPARE(ruler.pLower->GetText(), QString("%1℃").arg(fLower, 0, 'f', 1));
    // The marker windows and the strip's shades are separate views of one band, so both are
    // compared with it.
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), ruler.widget.GetBand().UpperPosition());
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), ruler.widget.GetBand().LowerPosition());
    QCOMPARE(ruler.pStrip->GetTopShade(), ruler.widget.GetBand().UpperOffset());
    QCOMPARE(ruler.pStrip->GetBottomShade(), ruler.widget.GetBand().LowerOffset());

    // The band is applied once; the next frame keeps it.
    ruler.widget.slot_setRulerTempValue(36.0f, 21.0f, 0);
    QCOMPARE(ruler.band.count(), 1);
}

void TestRuler::frameRangePlacesOnceThenOnlyFields()
{
    Ruler ruler;
    // Confirms the sum behind kRulerHeight. If the layout's margins or spacing change, this fails
    // before the pixel checks do.
    QCOMPARE(ruler.widget.GetBand().StripHeight(), kStripHeight);
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMaxTV"), QString("40.0"));
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMinTV"), QString("20.0"));
    QCOMPARE(ruler.pUpper->GetValue(), 40.0f);
    QCOMPARE(ruler.pLower->GetValue(), 20.0f);
    QVERIFY(!ruler.pUpper->isVisible());
    QCOMPARE(ruler.band.count(), 0); // isotherm mode is off

    ruler.ClickLock();
    // Turning the mode on reports the band at once, without waiting for another frame.
    QCOMPARE(ruler.band.count(), 1);

    // Placed: a range that no longer holds the markers' values changes the fields only.
    ruler.widget.slot_setRulerTempValue(15.5f, 5.25f, 0);
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMaxTV"), QString("15.5"));
    // 5.25 lies halfway between two one-decimal texts and is expected as 5.3.
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMinTV"), QString("5.3"));
    QCOMPARE(ruler.pUpper->GetValue(), 40.0f);
    QCOMPARE(ruler.pLower->GetValue(), 20.0f);
    QCOMPARE(ruler.band.count(), 1);

    // After a refresh the next range places the markers again and, in isotherm mode, reports them.
    ruler.widget.slot_setRefreshRuler();
    // The same range as before, so only the refresh in between explains why the markers move now.
    ruler.widget.slot_setRulerTempValue(15.5f, 5.25f, 0);
    QCOMPARE(ruler.pUpper->GetValue(), 15.5f);
    QCOMPARE(ruler.pLower->GetValue(), 5.25f);
    QCOMPARE(ruler.band.count(), 2);
    QCOMPARE(ruler.band.last().at(0).toFloat(), 15.5f);
    QCOMPARE(ruler.band.last().at(1).toFloat(), 5.25f);
}

void TestRuler::lockOnAndOff()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    // The lock's looks, open and locked: a look it comes back to is the icon it had (an icon made anew at each
    // click left its pictures in Qt's pixmap cache under keys that no later icon asks for).
    const auto* pLock = ruler.widget.findChild<QPushButton*>("btnRulerLock");
    QSet<qint64> looks{pLock->icon().cacheKey()};

    ruler.ClickLock();
    looks.insert(pLock->icon().cacheKey());
    QVERIFY(ruler.widget.IsIsothermMode());
    QCOMPARE(ruler.band.count(), 1);
    // The markers still stand at the ends, so the whole range is reported.
    QCOMPARE(ruler.band.at(0), (QList<QVariant>{40.0f, 20.0f, true}));
    QVERIFY(ruler.pUpper->isVisible() && ruler.pLower->isVisible());
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 0);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), kStripHeight);
    QVERIFY(ruler.widget.findChild<QPushButton*>("btnRulerLock")->isEnabled());

    ruler.ClickLock();
    looks.insert(pLock->icon().cacheKey());
    // Three looks were noted, open, locked and open again, but only two differ.
    QCOMPARE(looks.size(), 2);
    QVERIFY(!ruler.widget.IsIsothermMode());
    // Leaving the mode also gives up the placement, not only the markers' visibility.
    QVERIFY(!ruler.widget.IsPlaced());
    QCOMPARE(ruler.band.count(), 2);
    // The zeros are no temperatures: a receiver has to look at the flag before it uses the values.
    QCOMPARE(ruler.band.at(1), (QList<QVariant>{0.0f, 0.0f, false}));
    QVERIFY(!ruler.pUpper->isVisible() && !ruler.pLower->isVisible());
    QCOMPARE(ruler.pStrip->GetTopShade(), 0);
    QCOMPARE(ruler.pStrip->GetBottomShade(), 0);

    // The lock is refused while disabled by the page.
    ruler.widget.SetLockEnabled(false);
    // Qt delivers no click to a disabled button, so the mode does not change and no report is
    // added.
    ruler.ClickLock();
    QCOMPARE(ruler.band.count(), 2);
}

void TestRuler::dragUpperMarker()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.ClickLock();
    // Drops the report made by the lock, so that the counts below are those of the drags alone.
    ruler.band.clear();

    QPoint pointer = PressPoint(ruler.pUpper);
    Press(ruler.pUpper);
    DragBy(ruler.pUpper, pointer, 30);
    // The moves add up to 50 rows, 5 degrees below the maximum.
    DragBy(ruler.pUpper, pointer, 20);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 50);
    QVERIFY(SameFloat(ruler.pUpper->GetValue(), 35.0f));
    QCOMPARE(ruler.pUpper->GetText(), QString("35.0℃"));
    QCOMPARE(ruler.pStrip->GetTopShade(), 50);
    QCOMPARE(ruler.pStrip->GetBottomShade(), 0);
    // Each move sends its own report; nothing is held back until the button is released.
    QCOMPARE(ruler.band.count(), 2);
    QVERIFY(SameFloat(ruler.band.last().at(0).toFloat(), 35.0f));
    QCOMPARE(ruler.band.last().at(1).toFloat(), 20.0f);

    // The lower marker from the bottom up by 50.
    pointer = PressPoint(ruler.pLower);
    Press(ruler.pLower);
    // From row 200 up to 150, which is 5 degrees above the minimum.
    DragBy(ruler.pLower, pointer, -50);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), 150);
    QVERIFY(SameFloat(ruler.pLower->GetValue(), 25.0f));
    QCOMPARE(ruler.pStrip->GetBottomShade(), 50);
    QVERIFY(SameFloat(ruler.band.last().at(1).toFloat(), 25.0f));

    // A move without the button held is no drag.
    QMouseEvent hover(QEvent::MouseMove, QPoint(5, 5), ruler.pLower->mapToGlobal(QPoint(5, 40)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ruler.pLower, &hover);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), 150);
}

void TestRuler::dragPastTopStopsMarkerWindow()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.ClickLock();
    QSignalSpy stop(&ruler.widget, &QIsothermalRulerWidget::signal_stopMove);

    QPoint pointer = PressPoint(ruler.pUpper);
    Press(ruler.pUpper);
    DragBy(ruler.pUpper, pointer, 60);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 60);
    // From row 60 this would lead to -40, above the strip, so the marker is stopped at row 0 with
    // the maximum as its value.
    DragBy(ruler.pUpper, pointer, -100);
    QCOMPARE(ruler.pUpper->GetValue(), 40.0f);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 0);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop.at(0).at(0).value<RulerItemWidgetType>(), RulerItemUpper);
    QCOMPARE(ruler.band.last().at(0).toFloat(), 40.0f);

    // Without a new press the window stays put while the value and the band follow the pointer.
    DragBy(ruler.pUpper, pointer, 30);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 0);
    // The move counts from the row where the marker was stopped, not from the pointer 40 rows
    // above it: 0 + 30 rows is 3 degrees below 40.
    QVERIFY(SameFloat(ruler.pUpper->GetValue(), 37.0f));
    QCOMPARE(ruler.pStrip->GetTopShade(), 30);

    // A new press lets it move again.
    pointer = PressPoint(ruler.pUpper);
    Press(ruler.pUpper);
    DragBy(ruler.pUpper, pointer, 10);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 10);
}

void TestRuler::dragOntoOtherMarkerIsRefused()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.ClickLock();
    ruler.band.clear();
    QSignalSpy stop(&ruler.widget, &QIsothermalRulerWidget::signal_stopMove);

    QPoint pointer = PressPoint(ruler.pLower);
    Press(ruler.pLower);
    // The lower marker is drawn up the whole strip onto the upper one at row 0.
    DragBy(ruler.pLower, pointer, -kStripHeight);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop.at(0).at(0).value<RulerItemWidgetType>(), RulerItemLower);
    QCOMPARE(ruler.pLower->GetValue(), 20.0f);
    QCOMPARE(ruler.pStrip->GetBottomShade(), 0);
    // A refused drag announces the stop but no band, since the values have not changed.
    QCOMPARE(ruler.band.count(), 0);
    // The window goes back too, so it does not stay behind on the other marker.
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), kStripHeight);
}

void TestRuler::dragWithoutIsothermReportsNothing()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    // The slot takes the y of the marker window's top edge on the screen, so the strip's top less
    // 15 plus 50 stands for row 50. The value follows even with the mode off; only the report is
    // left out.
    ruler.widget.slot_valueChanged(RulerItemUpper, ruler.StripCorner().y() - kMarkerPointY + 50);
    QVERIFY(SameFloat(ruler.pUpper->GetValue(), 35.0f));
    QCOMPARE(ruler.band.count(), 0);
}

void TestRuler::resizeReportsStrayLimit()
{
    Ruler ruler;
    // A photo band of one temperature, then a range whose maximum is that temperature.
    ruler.widget.slot_setRulerByPhotoData(30.0f, 30.0f);
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.widget.slot_setRulerTempValue(30.0f, 10.0f, 0);
    ruler.band.clear();

    // The resize places the markers again from their values. The lower limit counts as outside, so
    // 10 is reported in its place while the marker still holds 30.
    ruler.widget.resize(72, kRulerHeight + 100);
    QCOMPARE(ruler.widget.GetBand().StripHeight(), kStripHeight + 100);
    QCOMPARE(ruler.band.count(), 1);
    QCOMPARE(ruler.band.at(0), (QList<QVariant>{30.0f, 10.0f, true}));
    QCOMPARE(ruler.pLower->GetValue(), 30.0f);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 0);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), kStripHeight + 100);

    // In range after a resize: placed from the values, nothing reported.
    ruler.widget.slot_setRefreshRuler();
    ruler.widget.slot_setRulerByPhotoData(35.0f, 30.0f);
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.band.clear();
    // Back at 200 rows: 35 lies 5 degrees below 40, at row 50, and 30 lies at row 100.
    ruler.widget.resize(72, kRulerHeight);
    QCOMPARE(ruler.band.count(), 0);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 50);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), 100);
}

void TestRuler::flatRangePlacesMarkersAtEnds()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(25.0f, 25.0f, 0);
    ruler.ClickLock();
    ruler.band.clear();
    ruler.widget.resize(72, kRulerHeight + 40);
    // Values equal to a flat range count as inside it, so the new height moves the lower marker
    // and reports nothing.
    QCOMPARE(ruler.band.count(), 0);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 0);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), kStripHeight + 40);
    QCOMPARE(ruler.pUpper->GetValue(), 25.0f);
    QCOMPARE(ruler.pLower->GetValue(), 25.0f);

    // A photo band over a flat range lands at the ends too.
    ruler.widget.slot_setRulerByPhotoData(30.0f, 20.0f);
    ruler.widget.slot_setRulerTempValue(25.0f, 25.0f, 0);
    QCOMPARE(ruler.pStrip->GetTopShade(), 0);
    QCOMPARE(ruler.pStrip->GetBottomShade(), 0);
}

void TestRuler::unitChangeConvertsMarkersOnly()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(30.0f, 20.0f, 0);
    ruler.ClickLock();
    ruler.band.clear();

    g_nTemperatureUnitId = 2;
    // The markers are converted in place: 30 becomes 86 and 20 becomes 68. The fields keep the
    // numbers of the last frame range, and no report goes out.
    ruler.widget.ResetTemperatureUnit();
    QVERIFY(SameFloat(ruler.pUpper->GetValue(), 86.0f));
    QCOMPARE(ruler.pUpper->GetText(), QString("86.0℉"));
    QCOMPARE(ruler.pLower->GetText(), QString("68.0℉"));
    QCOMPARE(ruler.pUpper->GetValueUnit(), 2);
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMaxTV"), QString("30.0"));
    QCOMPARE(ruler.band.count(), 0);

    g_nTemperatureUnitId = 1;
    // The conversion starts from the unit the markers hold now, Fahrenheit, and not from Celsius:
    // 86 °F is 303.15 K.
    ruler.widget.ResetTemperatureUnit();
    // The nearest float to 303.15 is slightly below it, about 303.14999, so one decimal gives
    // 303.1 and not 303.2.
    QCOMPARE(ruler.pUpper->GetText(), QString("303.1K"));
    QVERIFY(SameFloat(ruler.widget.GetBand().UpperValue(), 303.15f));
}

void TestRuler::markerVisibleAndReset()
{
    Ruler ruler;
    // A palette other than 0 makes it visible later whether the reset happened.
    ruler.widget.SetColorizeType(7);
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);

    // Isotherm mode off: markers stay hidden and the reset is skipped.
    ruler.widget.SetMarkerVisible(true, true);
    QVERIFY(!ruler.pUpper->isVisible());
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMaxTV"), QString("40.0"));
    QCOMPARE(ruler.pUpper->GetValue(), 40.0f);
    QCOMPARE(ruler.pStrip->GetColorizeType(), 7);

    ruler.ClickLock();
    ruler.widget.SetMarkerVisible(false, false);
    QVERIFY(!ruler.pUpper->isVisible() && !ruler.pLower->isVisible());
    // Hiding the markers is not unlocking: the mode stays on, and the next call can show them
    // again.
    QVERIFY(ruler.widget.IsIsothermMode());
    ruler.widget.SetMarkerVisible(true, false);
    QVERIFY(ruler.pUpper->isVisible() && ruler.pLower->isVisible());

    // With the mode on, the second argument takes effect: values, fields and palette go to 0,
    // while the mode and the placement remain.
    ruler.widget.SetMarkerVisible(false, true);
    QVERIFY(!ruler.pUpper->isVisible());
    QCOMPARE(ruler.pUpper->GetValue(), 0.0f);
    QCOMPARE(ruler.pLower->GetValue(), 0.0f);
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMaxTV"), QString("0.0"));
    QCOMPARE(ruler.Field("lineEditIsothermalRulerMinTV"), QString("0.0"));
    QCOMPARE(ruler.pStrip->GetColorizeType(), 0);
    QVERIFY(ruler.widget.IsIsothermMode());
    QVERIFY(ruler.widget.IsPlaced());
}

void TestRuler::moveAppFollowsStrip()
{
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.ClickLock();
    // Puts the upper marker away from the end, so the test shows that its row is kept after the
    // move.
    ruler.widget.slot_valueChanged(RulerItemUpper, ruler.StripCorner().y() - kMarkerPointY + 70);

    ruler.widget.move(ruler.widget.pos() + QPoint(120, 40));
    // Waits until the ruler has really moved. The sum only holds while the marker is still in its
    // old place, 67 to the left of where the strip was, so it also shows that the marker does not
    // follow by itself.
    QTRY_COMPARE(ruler.StripCorner().x(), ruler.pUpper->x() + 67 + 120);
    // The point passed is empty, yet the markers land beside the strip: their places come from the
    // strip.
    ruler.widget.slot_moveApp(QPoint());
    QCOMPARE(ruler.pUpper->x(), ruler.StripCorner().x() - 67);
    QCOMPARE(ruler.MarkerPosition(ruler.pUpper), 70);
    QCOMPARE(ruler.MarkerPosition(ruler.pLower), kStripHeight);
}

// The list holds the signal's argument for one key press: false for left and up, true for right
// and down, and an empty list where no signal is expected.
void TestRuler::arrowKeys_data()
{
    QTest::addColumn<bool>("bInstalled");
    QTest::addColumn<int>("nKey");
    QTest::addColumn<QVariantList>("listExpected");
    QTest::newRow("left") << true << int(Qt::Key_Left) << QVariantList{false};
    QTest::newRow("up") << true << int(Qt::Key_Up) << QVariantList{false};
    QTest::newRow("right") << true << int(Qt::Key_Right) << QVariantList{true};
    QTest::newRow("down") << true << int(Qt::Key_Down) << QVariantList{true};
    QTest::newRow("other key") << true << int(Qt::Key_Space) << QVariantList{};
    QTest::newRow("filter not installed") << false << int(Qt::Key_Down) << QVariantList{};
}

void TestRuler::arrowKeys()
{
    QFETCH(bool, bInstalled);
    QFETCH(int, nKey);
    QFETCH(QVariantList, listExpected);
    Ruler ruler;
    ruler.widget.slot_setRulerTempValue(40.0f, 20.0f, 0);
    ruler.ClickLock();
    // Without the installed filter, even an arrow key sends nothing, as the last row expects.
    if (bInstalled)
        ruler.widget.InstallMarkerEventFilter();
    QSignalSpy keys(&ruler.widget, &QIsothermalRulerWidget::signal_setRulerByKeyBoard);
    const QPoint before = ruler.pLower->pos();

    for (QRulerItemWidget* pMarker : {ruler.pUpper, ruler.pLower}) {
        QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
        QApplication::sendEvent(pMarker, &event);
    }
    // The key goes to both markers, so each expected signal comes twice.
    QCOMPARE(keys.count(), 2 * listExpected.size());
    for (const QList<QVariant>& args : keys)
        QCOMPARE(args.at(0), listExpected.at(0));
    QCOMPARE(ruler.pLower->pos(), before); // keys never move a marker
}

void TestRuler::stripPaintsShades()
{
    QRulerWidget strip;
    strip.resize(10, 200);
    strip.SetColorizeType(PublicDefsData::IronRed);
    // The shades cover the top 50 rows, 0 to 49, and the bottom 30, 170 to 199. The rows sampled
    // below lie on either side of these edges.
    strip.SetBand(50, 30);
    const QImage image = strip.grab().toImage();
    const QColor shade(61, 61, 61);
    QCOMPARE(image.pixelColor(5, 25), shade);
    QCOMPARE(image.pixelColor(5, 49), shade);
    QCOMPARE(image.pixelColor(5, 185), shade);
    // Rows 52 and 168 lie inside the band but two rows clear of its edges.
    QVERIFY(image.pixelColor(5, 52) != shade);
    QVERIFY(image.pixelColor(5, 168) != shade);
    // Iron red is hot at the top of the band and cold at the bottom.
    QVERIFY(qGray(image.pixel(5, 52)) > qGray(image.pixel(5, 168)));

    // An unknown palette draws no picture: only the shades are painted.
    strip.SetColorizeType(42);
    const QImage bare = strip.grab().toImage();
    QCOMPARE(bare.pixelColor(5, 25), shade);
    // Inside the band, the bare strip has to differ from the one with a picture.
    QVERIFY(bare.pixelColor(5, 100) != image.pixelColor(5, 100));
}

// The palette's picture is read when the palette is set, not at each paint, even when Qt's pixmap cache keeps
// nothing for it.
void TestRuler::stripReadsItsPictureOnce()
{
    QRulerWidget strip;
    strip.resize(10, 200);
    strip.SetColorizeType(PublicDefsData::IronRed);
    // The cache and its limit are shared by the whole program, so the old limit is kept to be
    // restored.
    const int nCacheLimit = QPixmapCache::cacheLimit();
    // With no room in the cache, a strip that loaded its picture at each paint would draw a new
    // pixmap with another key every time.
    QPixmapCache::setCacheLimit(0);
    PixmapRecorder recorder;
    for (int i = 0; i < 2; ++i) {
        // A painter for each pass, ended with the loop's scope, so that both paints are complete
        // and independent.
        QPainter painter(&recorder);
        strip.render(&painter);
    }
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once.
    QPixmapCache::setCacheLimit(nCacheLimit);
    const QList<qint64> drawn = recorder.Drawn();
    // One pixmap for each paint. Without this, two paints that drew nothing could not be told from
    // a reused picture.
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn.at(1), drawn.at(0));
}

// Widgets are in use, so the generated main() makes a QApplication. The class with its Q_OBJECT
// stands in this source file, which is why the moc output has to be included after it.
QTEST_MAIN(TestRuler)
#include "tst_ruler.moc"

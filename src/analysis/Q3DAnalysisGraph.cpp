/*
 * Builds a Qt Data Visualization surface from a flat plane of temperatures and styles it. The
 * constructor does the whole setup in one pass: mesh and axes, then the gradient, which needs the
 * series already on the surface, then camera and theme. Afterwards the class itself only turns the
 * camera, so new data calls for a new object. It owns the surface it is given, while the plane
 * stays with the caller.
 */
#include "Q3DAnalysisGraph.h"

#include <Q3DCamera>
#include <Q3DScene>
#include <Q3DSurface>
#include <Q3DTheme>
#include <QLinearGradient>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QValue3DAxis>

#include <algorithm>

#include "PublicDefsData.h"

using namespace QtDataVisualization;

namespace {
constexpr int kLongSide = 256;
constexpr int kShortSide = 192;
// 256 * 192 = 49,152 values at either orientation, since a quarter turn only swaps rows and
// columns.
constexpr int kPlaneValues = kLongSide * kShortSide;
// A plane of one temperature still gets a Y axis to stand on.
constexpr float kFlatHalfRange = 0.5f;
constexpr int kLabelAlpha = 50;
constexpr int kFontPointSize = 48;
} // namespace

Q3DAnalysisGraph::Q3DAnalysisGraph(Q3DSurface* pSurface, int eColorizeType, float* pTempData, int nTempUnitId,
                                   int nRotate)
    : m_pSurface(pSurface)
    , m_eColorizeType(eColorizeType)
    , m_pTempData(pTempData)
    , m_nTempUnitId(nTempUnitId)
    , m_nRotate(nRotate)
{
    SetSurfaceSeries();
    SetGradient();
    SetCameraView(0);
    SetTheme();
}

// Series, proxy and data were handed on to the surface, so they go with it; nobody else may delete
// the surface.
Q3DAnalysisGraph::~Q3DAnalysisGraph() { delete m_pSurface; }

void Q3DAnalysisGraph::SetSurfaceSeries()
{
    auto* pProxy = new QSurfaceDataProxy;
    // Without a plane no series takes the proxy over, so it is freed by hand. SetGradient() then
    // finds no series and returns, while camera and theme are still set.
    if (!m_pTempData) {
        delete pProxy;
        return;
    }
    // Rotations 0 and 2 give 256 rows of 192 values, 1 and 3 give 192 rows of 256. Another value
    // leaves the array empty and the X and Z ranges unset.
    const bool bUpright = m_nRotate == 0 || m_nRotate == 2;
    const bool bLying = m_nRotate == 1 || m_nRotate == 3;
    const int nRows = bUpright ? kLongSide : kShortSide;
    const int nColumns = bUpright ? kShortSide : kLongSide;
    auto* pArray = new QSurfaceDataArray;
    if (bUpright || bLying) {
        pArray->reserve(nRows);
        for (int r = 0; r < nRows; ++r) {
            // Height is the temperature, and the plane's row goes to Z. At rotation 1, row 2 and
            // column 5 read index 2 * 256 + 5 = 517 and give the point (5, value, 2).
            auto* pRow = new QSurfaceDataRow(nColumns);
            for (int c = 0; c < nColumns; ++c)
                (*pRow)[c].setPosition(QVector3D(c, m_pTempData[r * nColumns + c], r));
            pArray->append(pRow);
        }
    }
    // The proxy owns the array and its rows from here on, so they must not be freed here.
    pProxy->resetArray(pArray);

    auto* pSeries = new QSurface3DSeries(pProxy);
    pSeries->setItemLabelFormat(QStringLiteral("(@xLabel, @zLabel): @yLabel"));
    pSeries->setDrawMode(QSurface3DSeries::DrawSurface);
    pSeries->setFlatShadingEnabled(false);

    const auto range = std::minmax_element(m_pTempData, m_pTempData + kPlaneValues);
    float fMin = *range.first;
    float fMax = *range.second;
    // Equal ends are spread by half a unit each way: a plane of 20.0 throughout gets an axis from
    // 19.5 to 20.5.
    if (!(fMax > fMin)) {
        fMin -= kFlatHalfRange;
        fMax += kFlatHalfRange;
    }
    QValue3DAxis* pAxisX = m_pSurface->axisX();
    QValue3DAxis* pAxisY = m_pSurface->axisY();
    QValue3DAxis* pAxisZ = m_pSurface->axisZ();
    pAxisX->setLabelFormat(QStringLiteral("%d"));
    pAxisZ->setLabelFormat(QStringLiteral("%d"));
    pAxisY->setLabelFormat(QStringLiteral("%.1f"));
    if (bUpright || bLying) {
        pAxisX->setRange(0, nColumns - 1);
        pAxisZ->setRange(0, nRows - 1);
    }
    pAxisY->setRange(fMin, fMax);
    pAxisX->setTitle(QStringLiteral("X"));
    pAxisY->setTitle(TemperatureUnitMap.value(m_nTempUnitId));
    // The surface's Z axis carries the picture's rows, hence the title Y; the surface's own Y axis
    // shows the temperature and is titled with its unit.
    pAxisZ->setTitle(QStringLiteral("Y"));
    pAxisX->setTitleVisible(true);
    pAxisY->setTitleVisible(true);
    pAxisZ->setTitleVisible(true);
    m_pSurface->addSeries(pSeries);
    pAxisZ->setReversed(true);
}

void Q3DAnalysisGraph::SetGradient()
{
    m_mapGradient = Surface3DGradientTable::Table();
    Surface3DGradientTable::Stops stops;
    // Comparing with the table's size presumes keys that run from 0 without gaps; a type outside
    // takes the fallback stops.
    if (m_eColorizeType >= 0 && m_eColorizeType < m_mapGradient.size())
        stops = m_mapGradient.value(m_eColorizeType);
    else
        stops = Surface3DGradientTable::Fallback();
    QLinearGradient gradient;
    for (auto it = stops.cbegin(); it != stops.cend(); ++it)
        gradient.setColorAt(it.key(), it.value());
    if (m_pSurface->seriesList().isEmpty())
        return;
    QSurface3DSeries* pSeries = m_pSurface->seriesList().at(0);
    pSeries->setBaseGradient(gradient);
    // Colours spread over the Y axis range, so the range set in SetSurfaceSeries() also fixes the
    // colouring: from 20 to 40, a point at 30 takes the colour in the middle of the gradient.
    pSeries->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
}

void Q3DAnalysisGraph::SetCameraView(int nView)
{
    static const Q3DCamera::CameraPreset kPresets[] = {Q3DCamera::CameraPresetIsometricLeft,
                                                        Q3DCamera::CameraPresetDirectlyAbove,
                                                        Q3DCamera::CameraPresetLeft, Q3DCamera::CameraPresetRight,
                                                        Q3DCamera::CameraPresetFront};
    // The order of the presets is the meaning of nView, so a new view belongs at the end of the
    // array.
    if (nView < 0 || nView >= int(std::size(kPresets)))
        return;
    Q3DCamera* pCamera = m_pSurface->scene()->activeCamera();
    pCamera->setCameraPreset(kPresets[nView]);
    // Set with each preset, which also undoes a zoom the user made in the previous view.
    pCamera->setZoomLevel(kZoomLevel);
}

void Q3DAnalysisGraph::SetTheme()
{
    Q3DTheme* pTheme = m_pSurface->activeTheme();
    pTheme->setWindowColor(QColor(QStringLiteral("#000000")));
    pTheme->setBackgroundColor(QColor(QStringLiteral("#000000")));
    pTheme->setBackgroundEnabled(true);
    pTheme->setLabelTextColor(QColor(QStringLiteral("#FFFFFF")));
    pTheme->setLabelBackgroundColor(QColor(0, 0, 0, kLabelAlpha));
    QFont font(QStringLiteral("MiSans"), kFontPointSize);
    font.setBold(true);
    font.setItalic(false);
    pTheme->setFont(font);
    pTheme->setLabelBorderEnabled(false);
    pTheme->setLabelBackgroundEnabled(true);
}

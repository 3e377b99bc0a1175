// The 3D temperature surface of a photo: one point per plane pixel, its height the temperature, coloured by a
// gradient that follows the photo's palette, on a Qt Data Visualization surface with five camera presets.
#pragma once

#include <QObject>

#include "Surface3DGradientTable.h"

namespace QtDataVisualization {
class Q3DSurface;
}

class Q3DAnalysisGraph : public QObject
{
public:
    static constexpr float kZoomLevel = 90.0f;

    // pTempData: 49,152 values in the unit nTempUnitId, row after row as displayed at rotation nRotate; read
    // only here. Null: no series and no axes.
    Q3DAnalysisGraph(QtDataVisualization::Q3DSurface* pSurface, int eColorizeType, float* pTempData,
                     int nTempUnitId, int nRotate);
    ~Q3DAnalysisGraph() override;

    // 0 isometric left, 1 directly above, 2 left, 3 right, 4 front; other values do nothing.
    void SetCameraView(int nView);

    QtDataVisualization::Q3DSurface* GetSurface() const { return m_pSurface; }

private:
    void SetSurfaceSeries();
    void SetGradient();
    void SetTheme();

    QtDataVisualization::Q3DSurface* m_pSurface;
    int m_eColorizeType;
    float* m_pTempData;
    int m_nTempUnitId;
    int m_nRotate;
    QMap<int, Surface3DGradientTable::Stops> m_mapGradient;
};

// The frameless modal window of the 3D temperature surface: a title bar, the 3D view and five buttons that turn
// the camera to preset views. Dragged by any part outside the 3D view; Escape closes it.
#pragma once

#include "RoomFitting.h"

#include <QDialog>
#include <QPoint>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class Q3DAnalysisGraph;

namespace QtDataVisualization {
class Q3DSurface;
}

namespace Ui {
class Q3DAnalysisDialog;
}

class Q3DAnalysisDialog : public QDialog, public RoomFitting
{
    Q_OBJECT

public:
    explicit Q3DAnalysisDialog(QWidget* parent);
    ~Q3DAnalysisDialog() override;

    // Replaces the 3D view. The plane (see Q3DAnalysisGraph) is read once the event loop has run, so it must
    // stay valid until then.
    void SetSurfaceData(int eColorizeType, float* pTempData, int nTempUnitId, int nRotate);
    // Lays the window out for a screen whose available area has this size (Surface3DFit): the form's size where
    // it fits, else smaller with every control whole.
    void FitInto(QSize room) override;

    Q3DAnalysisGraph* GetGraph() const { return m_pGraph; }
    QWidget* GetContainer() const { return m_pContainer; }
    QAbstractButton* CheckedViewButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_btn3DAnalysisDialogClose_clicked();
    void on_btn3DToView_clicked();
    void on_btnTopToView_clicked();
    void on_btnLeftToView_clicked();
    void on_btnRightToView_clicked();
    void on_btnFrontToView_clicked();
    void onButtonToggled(bool checked);

private:
    void SetCameraView(int nView);
    // Gives the surface's window its place and size over the view on the display again, in the scale of the screen
    // the dialog is on (see the source).
    void PlaceSurfaceOverView();

    Ui::Q3DAnalysisDialog* ui;
    QHBoxLayout* m_pViewLayout = nullptr;
    QWidget* m_pContainer = nullptr;
    Q3DAnalysisGraph* m_pGraph = nullptr;
    QtDataVisualization::Q3DSurface* m_pSurface = nullptr;
    QPoint m_posPress;
    QPoint m_posFrame;
    QButtonGroup* m_pButtonGroup = nullptr;
    QSize m_viewSize;
};

#include "Q3DAnalysisDialog.h"

#include "ui_Q3DAnalysisDialog.h"

#include "KeptIcons.h"
#include "Q3DAnalysisGraph.h"
#include "Surface3DFit.h"

#include <Q3DSurface>
#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace QtDataVisualization;

namespace {

struct ViewButtonIcons {
    const char* pszSelected;
    const char* pszUnselected;
};
// In the order of the views 0-4: 3D, top, left, right, front.
const ViewButtonIcons kViewIcons[] = {
    {":/icon/image/icon/3D/3D_look_3D.png", ":/icon/image/icon/3D/3D_look_3D_disable.png"},
    {":/icon/image/icon/3D/3D_look_down.png", ":/icon/image/icon/3D/3D_look_down_disable.png"},
    {":/icon/image/icon/3D/3D_look_left.png", ":/icon/image/icon/3D/3D_look_left_disable.png"},
    {":/icon/image/icon/3D/3D_look_right.png", ":/icon/image/icon/3D/3D_look_right_disable.png"},
    {":/icon/image/icon/3D/3D_look_front.png", ":/icon/image/icon/3D/3D_look_front_disable.png"},
};

// The surface created last, by which the filter knows it.
Q3DSurface* g_pCurrentSurface = nullptr;

} // namespace

Q3DAnalysisDialog::Q3DAnalysisDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Q3DAnalysisDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The rounded corners of the form show what lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_pViewLayout = new QHBoxLayout(ui->widget3DAnalysisView);
    m_pViewLayout->setContentsMargins(0, 0, 0, 0);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    int nId = 0;
    const QList<QAbstractButton*> listButtons = {ui->btn3DToView, ui->btnTopToView, ui->btnLeftToView,
                                                 ui->btnRightToView, ui->btnFrontToView};
    for (QAbstractButton* pButton : listButtons) {
        pButton->setCheckable(true);
        pButton->setIcon(KeptIcons::Of(QLatin1String(kViewIcons[nId].pszUnselected)));
        m_pButtonGroup->addButton(pButton, nId++);
        connect(pButton, &QAbstractButton::toggled, this, &Q3DAnalysisDialog::onButtonToggled);
    }
    ui->btn3DToView->setChecked(true);
    m_viewSize = ui->widget3DAnalysisView->size();
}

void Q3DAnalysisDialog::FitInto(QSize room)
{
    const Surface3DFit::Layout layout = Surface3DFit::For(room);
    setFixedSize(layout.window);
    ui->widget3DAnalysisView->setGeometry(layout.view);
    m_viewSize = layout.view.size();
    if (m_pContainer)
        m_pContainer->setMinimumSize(m_viewSize);
    ui->btn3DAnalysisDialogClose->move(layout.nCloseLeft, ui->btn3DAnalysisDialogClose->y());
    const QList<QWidget*> listButtons = {ui->btn3DToView, ui->btnTopToView, ui->btnLeftToView, ui->btnRightToView,
                                         ui->btnFrontToView};
    const QList<QWidget*> listLabels = {ui->label3DToView, ui->labelTopToView, ui->labelLeftToView,
                                        ui->labelRightToView, ui->labelFrontToView};
    // The form's buttons stand 70 px apart from x 430, each label under its button.
    constexpr int kFirstButtonLeft = 430;
    constexpr int kButtonPitch = 70;
    for (int n = 0; n < listButtons.size(); ++n) {
        const int x = kFirstButtonLeft + n * kButtonPitch + layout.nShiftX;
        listButtons.at(n)->move(x, layout.nButtonTop);
        listLabels.at(n)->move(x, layout.nLabelTop);
    }
}

Q3DAnalysisDialog::~Q3DAnalysisDialog()
{
    delete m_pGraph;
    if (g_pCurrentSurface == m_pSurface)
        g_pCurrentSurface = nullptr;
    delete m_pContainer;
    delete ui;
}

QAbstractButton* Q3DAnalysisDialog::CheckedViewButton() const { return m_pButtonGroup->checkedButton(); }

void Q3DAnalysisDialog::SetSurfaceData(int eColorizeType, float* pTempData, int nTempUnitId, int nRotate)
{
    delete m_pGraph; // and with it its surface
    m_pGraph = nullptr;
    if (g_pCurrentSurface == m_pSurface)
        g_pCurrentSurface = nullptr;
    m_pSurface = nullptr;
    if (m_pContainer) {
        m_pViewLayout->removeWidget(m_pContainer);
        delete m_pContainer;
        m_pContainer = nullptr;
    }

    m_pSurface = new Q3DSurface;
    g_pCurrentSurface = m_pSurface;
    m_pContainer = QWidget::createWindowContainer(m_pSurface);
    m_pSurface->installEventFilter(this);
    m_pContainer->setMinimumSize(m_viewSize);
    m_pContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!m_pSurface->hasContext()) {
        qDebug() << "Context error";
        return;
    }
    // Built from the dialog's own event loop; gone with the dialog if it closes first.
    Q3DSurface* pSurface = m_pSurface;
    QTimer::singleShot(0, this, [this, pSurface, eColorizeType, pTempData, nTempUnitId, nRotate] {
        if (pSurface != m_pSurface)
            return;
        m_pGraph = new Q3DAnalysisGraph(pSurface, eColorizeType, pTempData, nTempUnitId, nRotate);
        m_pViewLayout->addWidget(m_pContainer);
        m_pViewLayout->update();
        // Shown and laid out now rather than from the event loop, so that its window is in the dialog's to be placed.
        m_pContainer->show();
        m_pViewLayout->activate();
        PlaceSurfaceOverView();
    });
}

void Q3DAnalysisDialog::PlaceSurfaceOverView()
{
    // Qt puts the surface's window on the display only when its rectangle in Qt's pixels changes, in the scale of
    // the screen it is on at that moment: set while the surface was a window of its own on the first screen, or
    // before the dialog was taken to a screen of another scale, it keeps that scale's place and size there (smaller
    // than the view, off its centre). Changed and set again, it is placed in the dialog's screen's scale.
    if (!m_pSurface || !m_pContainer || !m_pContainer->isVisible() || m_pSurface->parent() == nullptr)
        return;
    const QRect view(m_pContainer->mapTo(this, QPoint()), m_pContainer->size());
    m_pSurface->setGeometry(view.adjusted(0, 0, 1, 1));
    m_pSurface->setGeometry(view);
}

void Q3DAnalysisDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWindow* pWindow = windowHandle())
        connect(pWindow, &QWindow::screenChanged, this, &Q3DAnalysisDialog::PlaceSurfaceOverView,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void Q3DAnalysisDialog::SetCameraView(int nView)
{
    if (m_pGraph)
        m_pGraph->SetCameraView(nView);
}

void Q3DAnalysisDialog::on_btn3DAnalysisDialogClose_clicked() { close(); }

void Q3DAnalysisDialog::on_btn3DToView_clicked() { SetCameraView(0); }

void Q3DAnalysisDialog::on_btnTopToView_clicked() { SetCameraView(1); }

void Q3DAnalysisDialog::on_btnLeftToView_clicked() { SetCameraView(2); }

void Q3DAnalysisDialog::on_btnRightToView_clicked() { SetCameraView(3); }

void Q3DAnalysisDialog::on_btnFrontToView_clicked() { SetCameraView(4); }

void Q3DAnalysisDialog::onButtonToggled(bool checked)
{
    auto* pButton = qobject_cast<QAbstractButton*>(sender());
    const int nId = m_pButtonGroup->id(pButton);
    if (nId < 0)
        return;
    const char* const pszIcon = checked ? kViewIcons[nId].pszSelected : kViewIcons[nId].pszUnselected;
    pButton->setIcon(KeptIcons::Of(QLatin1String(pszIcon)));
}

bool Q3DAnalysisDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == g_pCurrentSurface && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Q3DAnalysisDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QDialog::keyPressEvent(event);
}

void Q3DAnalysisDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_posPress = event->globalPos();
        m_posFrame = frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void Q3DAnalysisDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(m_posFrame + (event->globalPos() - m_posPress));
    QDialog::mouseMoveEvent(event);
}

#include "ReportModal.h"

#include "MaskLayerDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ReportModal {

void CenterOnOpenerScreen(QWidget* pDialog, const QWidget* pOpener)
{
    const QScreen* pScreen = pOpener ? pOpener->screen() : nullptr;
    if (!pScreen || !QGuiApplication::screens().contains(const_cast<QScreen*>(pScreen)))
        return;
    const QRect geometry = pScreen->geometry();
    const QRect available = pScreen->availableGeometry();
    pDialog->move(geometry.left() + (geometry.width() - pDialog->width()) / 2,
                  geometry.top() + (available.height() - pDialog->height()) / 2);
}

int ExecOverMask(QDialog* pBox, QWidget* pOwner)
{
    auto* pMask = new MaskLayerDialog(pOwner);
    pMask->resize(pOwner->width(), pOwner->height());
    pMask->move(pOwner->mapToGlobal(QPoint(0, 0)));
    pMask->show();
    CenterOnOpenerScreen(pBox, pOwner);
    const int nResult = pBox->exec();
    delete pMask;
    return nResult;
}

} // namespace ReportModal

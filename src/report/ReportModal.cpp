#include "ReportModal.h"

#include "MaskLayerDialog.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QScreen>

namespace ReportModal {

void CenterOnOpenerScreen(QWidget* pDialog, const QWidget* pOpener)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int nScreen = QApplication::desktop()->screenNumber(pOpener);
    if (nScreen < 0 || nScreen >= screens.size())
        return;
    const QRect geometry = screens.at(nScreen)->geometry();
    const QRect available = screens.at(nScreen)->availableGeometry();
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

#include "ReportModal.h"

#include "MaskLayerDialog.h"
#include "WindowFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

namespace ReportModal {

void CenterOnOpenerScreen(QWidget* pDialog, const QWidget* pOpener)
{
    // The screen the opener lies on now: the one Qt last had a hidden opener's window on may be another, or gone.
    if (!pOpener || QGuiApplication::screens().isEmpty())
        return;
    WindowFrame::MoveToOwnerScreenCenter(pDialog, pOpener);
    // A box shown before keeps its native window on the screen it last showed on.
    WindowFrame::PutOnScreenOfPlace(pDialog);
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

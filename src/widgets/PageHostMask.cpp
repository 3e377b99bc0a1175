/*
 * Creates the dimming mask, places it in global coordinates and only then shows it; without a host
 * it keeps its default geometry.
 */
#include "PageHostMask.h"

#include "MaskLayerDialog.h"

namespace PageHostMask {

MaskLayerDialog* Show(QWidget* pHost, QWidget* pParent)
{
    auto* pMask = new MaskLayerDialog(pParent);
    if (pHost) {
        pMask->resize(pHost->width(), pHost->height() + kTitleBarHeight);
        pMask->move(pHost->mapToGlobal(QPoint(0, 0)) - QPoint(0, kTitleBarHeight));
    }
    pMask->show();
    return pMask;
}

} // namespace PageHostMask

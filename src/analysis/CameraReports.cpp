/*
 * Passes on two argument-less camera signals with the number set at construction added, linking
 * them by name through the meta-object.
 */
#include "CameraReports.h"

#include <QMetaMethod>

namespace {

void LinkIfDeclared(QObject* pCamera, const char* pszSignal, QObject* pReports, const char* pszSlot)
{
    const int nSignal = pCamera->metaObject()->indexOfSignal(pszSignal);
    // A camera class that does not declare the signal is skipped without an error.
    if (nSignal < 0)
        return;
    const int nSlot = pReports->metaObject()->indexOfSlot(pszSlot);
    // Queued, so the slot runs from this object's event loop, not inside the camera's emit.
    QObject::connect(pCamera, pCamera->metaObject()->method(nSignal), pReports,
                     pReports->metaObject()->method(nSlot), Qt::QueuedConnection);
}

} // namespace

CameraReports::CameraReports(QObject* pCamera, quint64 nGeneration, QObject* parent)
    : QObject(parent), m_nGeneration(nGeneration)
{
    LinkIfDeclared(pCamera, "signal_cameraFailed()", this, "slot_failed()");
    LinkIfDeclared(pCamera, "signal_resetCamera()", this, "slot_resetAsked()");
}

void CameraReports::slot_failed() { emit signal_failed(m_nGeneration); }

void CameraReports::slot_resetAsked() { emit signal_resetAsked(m_nGeneration); }

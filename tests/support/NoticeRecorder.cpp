/*
 * Notes a notice's label text at each Show event through an event filter, which lets every event
 * pass on.
 */
#include "NoticeRecorder.h"

#include "ToastTip.h"

#include <QEvent>
#include <QLabel>

NoticeRecorder::NoticeRecorder(ToastTip* pNotice) : m_pNotice(pNotice) { pNotice->installEventFilter(this); }

bool NoticeRecorder::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pNotice && pEvent->type() == QEvent::Show)
        shown << m_pNotice->findChild<QLabel*>("labelToastMessage")->text();
    return false;
}

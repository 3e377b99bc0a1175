#include "ProgramWindowTitles.h"

#include "PlainText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void ProgramWindowTitles::Install(const QString& sProgramTitle)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || pApp->findChild<ProgramWindowTitles*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    pApp->installEventFilter(new ProgramWindowTitles(sProgramTitle, pApp));
}

ProgramWindowTitles::ProgramWindowTitles(const QString& sProgramTitle, QObject* parent)
    : QObject(parent)
    , m_sProgramTitle(sProgramTitle)
{
}

QString ProgramWindowTitles::NativeTitle(const QString& sTitle, const QString& sClassName,
                                         const QString& sObjectName, const QString& sProgramTitle)
{
    if (sTitle.isEmpty() || sTitle == sProgramTitle || sTitle == sClassName || sTitle == sObjectName)
        return sProgramTitle;
    // The title names a document from outside: as written, so that it does not reorder the program's title after it.
    return QString("%1 - %2").arg(PlainText::AsWritten(sTitle), sProgramTitle);
}

bool ProgramWindowTitles::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Shown: the window's own title went to the window system before it maps. Retitled: it went again.
    const QEvent::Type eType = pEvent->type();
    if ((eType == QEvent::Show || eType == QEvent::WindowTitleChange) && pObject->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(pObject);
        if (pWidget->isWindow() && pWidget->windowHandle())
            pWidget->windowHandle()->setTitle(NativeTitle(pWidget->windowTitle(),
                                                          QString::fromLatin1(pWidget->metaObject()->className()),
                                                          pWidget->objectName(), m_sProgramTitle));
    }
    return QObject::eventFilter(pObject, pEvent);
}

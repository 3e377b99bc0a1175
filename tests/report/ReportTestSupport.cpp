#include "ReportTestSupport.h"

#include "AppFonts.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace ReportTestSupport {

namespace {

QtMessageHandler g_previousHandler = nullptr;

void FilterMessage(QtMsgType eType, const QMessageLogContext& context, const QString& sMessage)
{
    if (eType == QtDebugMsg || sMessage.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_previousHandler)
        g_previousHandler(eType, context, sMessage);
}

} // namespace

void InitTestCase()
{
    AppFonts::Load();
    // The test framework installs its own handler when a class starts; this one passes on to it.
    const QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    if (previous != FilterMessage)
        g_previousHandler = previous;
}

namespace {

Qt::MouseButtons g_heldButtons;
QPointF g_pressPos;

void Send(QGraphicsScene& scene, QEvent::Type eType, const QPointF& pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(eType);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setLastScenePos(pos);
    event.setButton(button);
    event.setButtons(g_heldButtons);
    event.setButtonDownScenePos(Qt::LeftButton, g_pressPos);
    event.setButtonDownScreenPos(Qt::LeftButton, g_pressPos.toPoint());
    event.setAccepted(false);
    QApplication::sendEvent(&scene, &event);
}

} // namespace

void Press(QGraphicsScene& scene, const QPointF& pos)
{
    g_pressPos = pos;
    g_heldButtons = Qt::LeftButton;
    Send(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton);
}

void Move(QGraphicsScene& scene, const QPointF& pos)
{
    Send(scene, QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton);
}

void Release(QGraphicsScene& scene, const QPointF& pos)
{
    g_heldButtons = Qt::NoButton;
    Send(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton);
}

void DoubleClick(QGraphicsScene& scene, const QPointF& pos)
{
    Press(scene, pos);
    Release(scene, pos);
    g_heldButtons = Qt::LeftButton;
    Send(scene, QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton);
    Release(scene, pos);
}

void Drag(QGraphicsScene& scene, const QPointF& from, const QPointF& to)
{
    Press(scene, from);
    const int nSteps = qMax(1, qCeil(QLineF(from, to).length()));
    for (int i = 1; i <= nSteps; ++i)
        Move(scene, from + (to - from) * (qreal(i) / nSteps));
    Release(scene, to);
}

QString Words(int n, QChar letter)
{
    QString sText;
    sText.reserve(n);
    while (sText.size() < n)
        sText += (sText.size() % 6 == 5) ? QChar(' ') : letter;
    return sText;
}

} // namespace ReportTestSupport

#include "ScreenAreaWatch.h"

#include <QGuiApplication>
#include <QScreen>

ScreenAreaWatch::ScreenAreaWatch(QObject* pParent, std::function<void()> fnChanged)
    : QObject(pParent)
    , m_fnChanged(std::move(fnChanged))
{
    for (QScreen* pScreen : QGuiApplication::screens())
        Follow(pScreen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* pScreen) {
        Follow(pScreen);
        Queue();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenAreaWatch::Queue);
}

void ScreenAreaWatch::Follow(QScreen* pScreen)
{
    connect(pScreen, &QScreen::geometryChanged, this, &ScreenAreaWatch::Queue);
    connect(pScreen, &QScreen::availableGeometryChanged, this, &ScreenAreaWatch::Queue);
    // With screens of their own scale factors, Qt takes a new resolution in as it takes the screen's new dots per
    // inch, and then tells of that change alone.
    connect(pScreen, &QScreen::logicalDotsPerInchChanged, this, &ScreenAreaWatch::Queue);
}

void ScreenAreaWatch::Queue()
{
    if (m_bQueued)
        return;
    m_bQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_bQueued = false;
        m_fnChanged();
    }, Qt::QueuedConnection);
}

// One control of a report page: its number, type, element and caption, and where and how large it lies. Pages
// keep them in layout order and hand those that no longer fit to the editor in a signal.
#pragma once

#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <QVector>

class QGraphicsTextItem;
class QWKGraphicsProxyWidget;

struct ControlPositionInfo {
    int nIndex = -1; // given by the editor from its running counter
    int nType = 0;   // ReportControlType
    QWKGraphicsProxyWidget* pElement = nullptr; // owned by the scene it is in
    QGraphicsTextItem* pCaption = nullptr;      // owned by the scene it is in
    bool bCaptionShown = false;
    QString sName; // shown in the caption: the photo's file name or the bound photo's name
    double x = 0;
    double y = 0;
    QSizeF size; // the element's own size, without its handle margins

    // Registers the record and its vector for queued signals and signal spies; safe to call again.
    static void RegisterMetaTypes();
};

Q_DECLARE_METATYPE(ControlPositionInfo)

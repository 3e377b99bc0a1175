// The cameras the live page lists as waiting, without widgets: each listed once by its device, its reason kept up to
// date, and a notice told only for a wait the user has not been told of already.
// What a waiting row says: only a camera just plugged in is called new.
#pragma once

#include <QObject>

class CameraWaitsTest : public QObject
{
    Q_OBJECT

private slots:
    void waits_data();
    void waits();
    void newOnlyWhenJustPluggedIn_data();
    void newOnlyWhenJustPluggedIn();
};

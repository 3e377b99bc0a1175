// The settings menu's firmware entry against the simulated VX340SE: the device query, the one search for the
// update port, and the camera arrivals and removals forwarded to the open wizard.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class SettingFirmwareTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void upgradePortFound();
    void cameraPresentNeedsNoSearch();
    void nothingConnected();

private:
    QTemporaryDir m_dir;
};

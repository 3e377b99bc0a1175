#pragma once

#include <QObject>

// The records and arithmetic of the VX320CDuo's SDK, without the SDK.
class DuoRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void localConfig_data();
    void localConfig();
    void loginRecord();
    void commandRecords();
    void thermalFields_data();
    void thermalFields();
    void thermalFieldsRefused_data();
    void thermalFieldsRefused();
    void rulerLimits_data();
    void rulerLimits();
    void commandStateText_data();
    void commandStateText();
};

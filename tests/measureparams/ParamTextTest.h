// The parameter texts and the ambient range by unit, and the emissivity presets.
#pragma once

#include <QObject>

class ParamTextTest : public QObject
{
    Q_OBJECT

private slots:
    void rowTexts_data();
    void rowTexts();
    void ambientLimits_data();
    void ambientLimits();
    void ambientEntryToCelsius_data();
    void ambientEntryToCelsius();
    void settingTexts_data();
    void settingTexts();
    void presetTable();
};

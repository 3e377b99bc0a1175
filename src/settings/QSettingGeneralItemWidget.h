// One row of the language and unit chooser: a tick and the entry's name.
#pragma once

#include "QTickRowWidget.h"

class QSettingGeneralItemWidget : public QTickRowWidget
{
    Q_OBJECT

public:
    static constexpr int kRowWidth = 184;
    static constexpr int kRowHeight = 40;

    explicit QSettingGeneralItemWidget(QWidget* parent = nullptr);

private:
    void SetupUi();
};

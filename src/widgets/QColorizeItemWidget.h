// One row of the palette picker: a tick and the palette's name.
#pragma once

#include "QTickRowWidget.h"

class QColorizeItemWidget : public QTickRowWidget
{
    Q_OBJECT

public:
    explicit QColorizeItemWidget(QWidget* parent = nullptr);

private:
    void SetupUi();
};

// One row of the editor's font and area pickers: a tick and the value.
#pragma once

#include "QTickRowWidget.h"

namespace Ui {
class QEditorComboItemWidget;
}

class QEditorComboItemWidget : public QTickRowWidget
{
    Q_OBJECT

public:
    explicit QEditorComboItemWidget(QWidget* parent = nullptr);
    ~QEditorComboItemWidget() override;

private:
    Ui::QEditorComboItemWidget* ui;
};

// One row of the editor's save chooser: an icon and a text.
#pragma once

#include <QWidget>

namespace Ui {
class QEditorSaveItemWidget;
}

class QEditorSaveItemWidget : public QWidget
{
public:
    explicit QEditorSaveItemWidget(QWidget* parent);
    ~QEditorSaveItemWidget() override;

    void SetText(const QString& sText);

private:
    Ui::QEditorSaveItemWidget* ui;
};

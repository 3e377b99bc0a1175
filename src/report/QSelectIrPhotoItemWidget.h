// One tile of the IR photo chooser: the photo's picture and its name, elided to the tile.
#pragma once

#include <QWidget>

namespace Ui {
class QSelectIrPhotoItemWidget;
}

class QSelectIrPhotoItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QSelectIrPhotoItemWidget(QWidget* parent = nullptr);
    ~QSelectIrPhotoItemWidget() override;

    void SetImage(QImage image);
    void SetName(QString name);
    // The index of the report's photo record this tile stands for.
    void SetIndex(const int& index);
    int itemIndex() const;

private:
    Ui::QSelectIrPhotoItemWidget* ui;
    int m_nIndex = 0;
};

// One row of the library's sort popup: a tick and the name of a sort key or order.
#pragma once

#include "QTickRowWidget.h"

namespace Ui {
class QFileSortItemWidget;
}

class QFileSortItemWidget : public QTickRowWidget
{
    Q_OBJECT

public:
    explicit QFileSortItemWidget(QWidget* parent = nullptr);
    ~QFileSortItemWidget() override;

    void SetItem(const QString& sText, const int& nTypeId, const bool& bIsTicked);
    int GetTypeId() const { return m_nTypeId; }

private:
    Ui::QFileSortItemWidget* ui;
    int m_nTypeId = 0;
};

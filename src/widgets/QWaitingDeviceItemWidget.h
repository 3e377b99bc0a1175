// A row of the live page's device list for a camera plugged in that waits before it is used: an amber dot, the
// camera's title and, beneath it, why it waits. Its height follows the reason's lines.
#pragma once

#include <QWidget>

class QLabel;

class QWaitingDeviceItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QWaitingDeviceItemWidget(QWidget* parent = nullptr);

    void SetWait(const QString& sTitle, const QString& sWhy);
    [[nodiscard]] QString GetTitle() const;
    [[nodiscard]] QString GetWhy() const;

private:
    QLabel* m_pLabelTitle = nullptr;
    QLabel* m_pLabelWhy = nullptr;
};

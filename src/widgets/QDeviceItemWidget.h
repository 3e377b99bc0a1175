// The live page's device list row for the connected camera: a green dot and the camera's name.
#pragma once

#include <QWidget>

class QLabel;

class QDeviceItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QDeviceItemWidget(QWidget* parent = nullptr);

    void SetDeviceName(QString sName);
    QString GetDeviceName() const;

private:
    void SetupUi();

    QLabel* m_pLabelDeviceItem = nullptr;
};

// The top-level window.
#pragma once

#include <QWidget>

class AppWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AppWidget(QWidget* parent = nullptr);
};

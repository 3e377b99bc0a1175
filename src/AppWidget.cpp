#include "AppWidget.h"

AppWidget::AppWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle("Corvale");
    resize(1280, 800);
}

// What the live page lists as waiting, as the user sees it: each waiting camera's row as "title: why", in list order;
// nothing while the device list is not shown.
#pragma once

#include <QStringList>

class QWidget;

[[nodiscard]] QStringList WaitingRows(const QWidget& page);

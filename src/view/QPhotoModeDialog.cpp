#include "QPhotoModeDialog.h"

#include <QEvent>

namespace {
constexpr int kDialogWidth = 248;
constexpr int kDialogHeight = 216;
} // namespace

QPhotoModeDialog::QPhotoModeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kDialogWidth, kDialogHeight);
}

// The rows come with the dual-light camera's photo modes.
void QPhotoModeDialog::ResetPhotoModeList(int ePhotoModeType) { Q_UNUSED(ePhotoModeType) }

void QPhotoModeDialog::ClearItems() {}

bool QPhotoModeDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(event);
}

void QPhotoModeDialog::mousePressEvent(QMouseEvent* event)
{
    // The press outside that closes the popup must not reach the button that opened it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

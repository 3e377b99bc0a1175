// The reports a camera object makes about itself (its stream failed, it asks to be made afresh), stamped with the
// owner's number of that camera object. A report queued by a camera that has gone since arrives with the number
// of the camera it came from, so it is never taken for one of the camera in use, even when the new object lies at
// the address of the old one.
#pragma once

#include <QObject>

class CameraReports : public QObject
{
    Q_OBJECT

public:
    // Links the camera's own report signals (those it declares) to this object, queued.
    CameraReports(QObject* pCamera, quint64 nGeneration, QObject* parent = nullptr);

    [[nodiscard]] quint64 Generation() const { return m_nGeneration; }

signals:
    void signal_failed(quint64 nGeneration);
    void signal_resetAsked(quint64 nGeneration);

private slots:
    void slot_failed();
    void slot_resetAsked();

private:
    const quint64 m_nGeneration;
};

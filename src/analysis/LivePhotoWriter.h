// Writes the live page's photos off the window's thread, one after another in the order they were taken: each photo's
// pictures are made from its moment, encoded and written as a new file (ThermalPhotoFile::SaveLivePhoto), and the
// page hears of each in its own thread by signal_written. A photo still being written when the writer goes is
// finished without anyone hearing of it. Widget-free.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QQueue>
#include <QString>

#include "LivePhoto.h"
#include "ThermalPhotoFile.h"

class LivePhotoWriter : public QObject
{
    Q_OBJECT

public:
    // One photo to write: its moment, the name asked for, its parameters and the model it was taken with.
    struct Request {
        LivePhoto photo;
        QString sPath;
        PhotoParamInfo info;
        int eDeviceType = 0;
    };

    explicit LivePhotoWriter(QObject* parent = nullptr);

    // Written once the photos asked for before it are.
    void Write(const Request& request);

signals:
    // sPath: the name the request asked for; sWritten: the file written (the next free name when that one was
    // taken), empty when nothing was.
    void signal_written(QString sPath, QString sWritten);

private:
    struct Result {
        QString sPath;
        QString sWritten;
    };
    static Result Run(const Request& request);
    void StartNext();
    void Finished();

    QQueue<Request> m_queue;
    QFutureWatcher<Result>* m_pWatcher = nullptr;
};

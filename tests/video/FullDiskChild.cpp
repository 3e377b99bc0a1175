// A recording process for the test of a full disk: in the application directory argv[1] (a small file system of
// its own), fills the disk, then records the camera view of a pane until the pane reports the recording's end.
// Says "disk full" once nothing more fits, then the result and what the photo folder holds, and ends.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include "AppSettings.h"
#include "QCameraGraphicsView.h"
#include "QVideoViewWidget.h"

namespace {

bool FillDisk(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size()) {
    }
    return true;
}

void Say(const QString& sLine)
{
    std::fputs(qPrintable(sLine + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString sAppDir = QString::fromLocal8Bit(argv[1]);
    AppSettings::SetApplicationDirectory(sAppDir);
    const QDir photo(sAppDir + QStringLiteral("/Photo"));
    if (!QDir().mkpath(photo.path()) || !FillDisk(sAppDir + QStringLiteral("/filler")))
        return 3;
    Say(QStringLiteral("disk full"));

    QVideoViewWidget pane(0, false, true);
    pane.GetCameraGraphicsView()->SetViewSize(288, 384, 0, 0);
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    pane.SetCameraImage(picture, picture);
    QObject::connect(&pane, &QVideoViewWidget::signal_recordFinish, [&photo](bool bIsSuccess) {
        Say(QStringLiteral("recording finished: %1").arg(bIsSuccess ? 1 : 0));
        const QStringList listFiles = photo.entryList(QDir::Files | QDir::Hidden);
        Say(QStringLiteral("photo folder:") + (listFiles.isEmpty() ? QString() : QLatin1Char(' ') + listFiles.join(' ')));
        QCoreApplication::exit(0);
    });
    pane.StartRecord();
    return app.exec();
}

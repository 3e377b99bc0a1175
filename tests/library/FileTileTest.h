// The offline page's file tile: photos, videos with their first frame, and the one-line name.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class FileTileTest : public QObject
{
    Q_OBJECT

private slots:
    void newTile();
    void photoScaledIntoPicture_data();
    void photoScaledIntoPicture();
    void videoKeepsFirstFrame();
    void videoThatCannotOpen();
    void name_data();
    void name();

private:
    QTemporaryDir m_dir;
};

// The photo element: placeholders, pictures scaled into the element, names, double-clicks, copies.
#pragma once

#include <QObject>

class PhotoElementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placeholders_data();
    void placeholders();
    void pictureFollowsEveryResize();
    void resetKeepsPictureAndPath();
    void displayName_data();
    void displayName();
    void unreadableFileShowsAnEmptyPicture();
    void doubleClickAsksEveryTime();
    void copyShowsTheResizedPicture();
};

// The colour strip of the isotherm ruler: the palette picture with a dark cover above and below the band.
#pragma once

#include <QPixmap>
#include <QWidget>

class QRulerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QRulerWidget(QWidget* parent = nullptr);

    // Picture of a palette id (PublicDefsData::ColorizeType); empty for an unknown id.
    static QString ColorizePicturePath(int eTypeId);

    void SetColorizeType(int eTypeId);
    void SetBand(int nTop, int nBottom);

    int GetColorizeType() const { return m_nColorizeType; }
    int GetTopShade() const { return m_nTopShade; }
    int GetBottomShade() const { return m_nBottomShade; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nTopShade = 0;
    int m_nBottomShade = 0;
    int m_nColorizeType = 0;
    // The palette's picture, read when the palette is set, not at every paint.
    QPixmap m_palettePicture;
};

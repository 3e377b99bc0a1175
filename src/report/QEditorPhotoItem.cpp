/*
 * Keeps a picture and its file path next to the body widget that displays the picture. Setting a
 * picture updates both the body and the copy kept here, while ResetImage touches the body alone.
 * GetImage therefore tells what is kept, and ShowsPicture tells what is on view.
 */
#include "QEditorPhotoItem.h"

#include "PhotoPathName.h"
#include "PlainFilePicture.h"

QEditorPhotoItem::QEditorPhotoItem(QEditorPhotoItemWidget::PhotoItemType eType, int nWidth, int nHeight,
                                   QGraphicsItem* parent)
    : QWKGraphicsProxyWidget(parent)
    , m_eType(eType)
    , m_pPhotoWidget(new QEditorPhotoItemWidget(eType))
{
    SetElementKind(PhotoElementKind);
    SetBody(m_pPhotoWidget, QSize(nWidth, nHeight));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setZValue(0);
}

void QEditorPhotoItem::copyFrom(QWKGraphicsProxyWidget* other)
{
    CopyBaseFrom(other);
    auto* pSource = qobject_cast<QEditorPhotoItem*>(other);
    if (!pSource)
        return;
    CopySizesFrom(pSource);
    // SetImage turns the body to its picture page even for a null image, so a source without a
    // picture is skipped and the copy keeps its placeholder. The path is copied in either case.
    if (!pSource->m_image.isNull())
        SetImage(pSource->m_image.copy());
    m_sPhotoPath = pSource->m_sPhotoPath;
}

QString QEditorPhotoItem::text() const
{
    return PhotoPathName::Of(m_sPhotoPath);
}

void QEditorPhotoItem::SetImage(const QImage& image)
{
    m_pPhotoWidget->SetImage(image);
    m_image = image;
}

void QEditorPhotoItem::SetImagePath(const QString& sPath)
{
    // The path is kept even if loading gives a null image; the body then shows its picture page
    // with an empty label.
    m_sPhotoPath = sPath;
    // Read once; the body shows what the element keeps.
    m_image = PlainFilePicture::Load(sPath);
    m_pPhotoWidget->SetImage(m_image);
}

void QEditorPhotoItem::SetPhotoPath(const QString& sPath)
{
    m_sPhotoPath = sPath;
}

QString QEditorPhotoItem::GetPhotoPath() const
{
    return m_sPhotoPath;
}

QImage QEditorPhotoItem::GetImage() const
{
    return m_image;
}

void QEditorPhotoItem::ResetImage()
{
    m_pPhotoWidget->ResetImage();
}

bool QEditorPhotoItem::ShowsPicture() const
{
    return m_pPhotoWidget->CurrentPage() == QEditorPhotoItemWidget::kPicturePage;
}

QEditorPhotoItemWidget::PhotoItemType QEditorPhotoItem::GetPhotoType() const
{
    return m_eType;
}

QEditorPhotoItemWidget* QEditorPhotoItem::GetPhotoWidget() const
{
    return m_pPhotoWidget;
}

void QEditorPhotoItem::focusOutEvent(QFocusEvent* pEvent)
{
    m_pPhotoWidget->clearFocus();
    update();
    QGraphicsProxyWidget::focusOutEvent(pEvent);
}

void QEditorPhotoItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // Emitted first, so a directly connected receiver has finished before the base class handles
    // the double-click.
    emit signal_setImage(m_eType);
    QGraphicsProxyWidget::mouseDoubleClickEvent(pEvent);
}

/*
 * Drives report pages without the surrounding editor: adds, drags, deletes, moves, copies,
 * restores and renders controls, then compares positions, order and signals with fixed numbers.
 * Controls flow from left to right and top to bottom. When one no longer fits, its page emits
 * signal_setExceededControls, and PageChain puts what the signal carries in front of the next
 * page's controls, which may overflow in turn. Mouse tests send press, moves and release, in that
 * order, to the view's viewport. Many expected places follow from a photo of 250 by 168, a gap of
 * 16 between columns and one of 40 between rows.
 */
#include "PageTest.h"

#include "ReportFileCodec.h"

#include "QEditorPhotoItem.h"
#include "QEditorTextItem.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportTestSupport.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <vector>

using namespace ReportTestSupport;

namespace {

// Pages as the editor keeps them: a page that hands controls on makes the next one when it is missing.
class PageChain : public QObject
{
public:
    PageChain() { AddPage(); }

    // Page numbers start at 1 as in the editor, the vector at 0; at() throws for a page that does
    // not exist yet.
    QReportGraphicsView* Page(int nNumber) const { return m_pages.at(nNumber - 1).get(); }
    int Count() const { return static_cast<int>(m_pages.size()); }

    QReportGraphicsView* AddPage()
    {
        const int nNumber = Count() + 1;
        m_pages.push_back(std::make_unique<QReportGraphicsView>(nullptr, nNumber, true));
        QReportGraphicsView* pPage = m_pages.back().get();
        // Connected before the page gets any control, so no overflow is missed. The lambda runs
        // inside the emitting page's layout, and PrependControls() may emit again from the next
        // page, so a whole cascade has finished when the first call returns.
        connect(pPage, &QReportGraphicsView::signal_setExceededControls, this,
                [this](int nIndex, QVector<ControlPositionInfo> vControls) {
                    if (Count() < nIndex + 1)
                        AddPage();
                    Page(nIndex + 1)->PrependControls(vControls);
                });
        return pPage;
    }

    // The element indexes, page by page.
    QVector<QVector<int>> Indexes() const
    {
        // One inner list per page, also for an empty page, so that a comparison shows on which
        // page a control sits as well as its order.
        QVector<QVector<int>> indexes;
        for (const auto& pPage : m_pages) {
            QVector<int> page;
            for (const ControlPositionInfo& info : pPage->GetControls())
                page.append(info.nIndex);
            indexes.append(page);
        }
        return indexes;
    }

private:
    // The pages have no parent and belong to this vector. Held by pointer, they keep their
    // addresses when the vector grows, which happens while an earlier page is still emitting its
    // signal.
    std::vector<std::unique_ptr<QReportGraphicsView>> m_pages;
};

// A body text that counts the scenes it was put into.
class CountedText : public QEditorTextItem
{
public:
    using QEditorTextItem::QEditorTextItem;
    int nScenesEntered = 0;

protected:
    QVariant itemChange(GraphicsItemChange eChange, const QVariant& value) override
    {
        // Qt reports leaving a scene through the same change with a null scene, so only a non-null
        // one counts as an entry.
        if (eChange == ItemSceneHasChanged && value.value<QGraphicsScene*>())
            ++nScenesEntered;
        return QEditorTextItem::itemChange(eChange, value);
    }
};

QVector<QPointF> Positions(const QReportGraphicsView& page)
{
    // Reads where the elements really stand in the scene, not the x and y kept in the page's
    // records.
    QVector<QPointF> positions;
    for (const ControlPositionInfo& info : page.GetControls())
        positions.append(info.pElement->pos());
    return positions;
}

QPointF Center(const ControlPositionInfo& info)
{
    // For a photo at (46, 130) on page 1 this is (46 + 125, 130 + 84) = (171, 214), the point
    // several tests below write out.
    return QPointF(info.x + info.size.width() / 2, info.y + info.size.height() / 2);
}

void SendMouse(QReportGraphicsView& page, QEvent::Type eType, const QPointF& scenePos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // A graphics view takes its mouse events through the viewport, so the scene point is turned
    // into viewport pixels, which rounds it to whole ones. sendEvent() delivers at once; the
    // caller can check the result on its next line.
    const QPoint pos = page.mapFromScene(scenePos);
    QMouseEvent event(eType, pos, page.viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(page.viewport(), &event);
}

void PressAt(QReportGraphicsView& page, const QPointF& pos)
{
    SendMouse(page, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void MoveTo(QReportGraphicsView& page, const QPointF& pos)
{
    // A move has no button of its own but carries the left one as held; without that it would be
    // mere hovering and not a drag.
    SendMouse(page, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void ReleaseAt(QReportGraphicsView& page, const QPointF& pos)
{
    // The buttons still held after the event: the left one is already up, so the state is empty.
    SendMouse(page, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

QImage Picture(const QSize& size, const QColor& from, const QColor& to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    // A new QImage has undefined pixels, so the gradient has to cover the whole rectangle. It runs
    // from corner to corner, which makes a shifted or mirrored copy differ from the original.
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace

void PageTest::initTestCase()
{
    InitTestCase();
}

void PageTest::contentRectangles_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRectF>("content");
    QTest::addColumn<int>("kind");
    // The content is 608 - 2 × 46 = 516 wide on both kinds of page. It ends at 130 + 685 = 40 +
    // 775 = 815, which is 40 above the paper's lower edge at 855; the header costs page 1 the
    // first 90.
    QTest::newRow("page 1") << 1 << QRectF(46, 130, 516, 685) << 0;
    QTest::newRow("page 2") << 2 << QRectF(46, 40, 516, 775) << 1;
    QTest::newRow("page 7") << 7 << QRectF(46, 40, 516, 775) << 1;
}

void PageTest::contentRectangles()
{
    QFETCH(int, number);
    QFETCH(QRectF, content);
    QFETCH(int, kind);
    QReportGraphicsView page(nullptr, number, false);
    QCOMPARE(page.GetContentRect(), content);
    QCOMPARE(page.GetPageKind(), kind);
    QCOMPARE(page.graphicsScene()->sceneRect(), QRectF(0, 0, 608, 855));
    // The view is 2 wider and 2 higher than the paper. With the scroll bars off, nothing could
    // bring a cut-off edge into sight.
    QCOMPARE(page.size(), QSize(610, 857));
    QCOMPARE(page.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(page.GetTitleItem() != nullptr, number == 1);
    QCOMPARE(page.GetLogoItem() != nullptr, number == 1);
    // The kind stays with the page whatever its number becomes.
    page.SetIndex(number == 1 ? 3 : 1);
    QCOMPARE(page.GetPageKind(), kind);
}

void PageTest::header()
{
    QReportGraphicsView page(nullptr, 1, false);
    QEditorTextItem* pTitle = page.GetTitleItem();
    QCOMPARE(pTitle->GetText(), QString("Temperature Report"));
    QCOMPARE(pTitle->pos(), QPointF(46, 36));
    QCOMPARE(pTitle->CurrentSize().width(), 400);
    QCOMPARE(pTitle->GetFontSize(), 18);
    QCOMPARE(pTitle->GetMaxLength(), 500);
    QVERIFY(!pTitle->IsMovable());
    QVERIFY(!pTitle->IsResizable());

    QEditorPhotoItem* pLogo = page.GetLogoItem();
    QCOMPARE(pLogo->pos(), QPointF(471, 40));
    QCOMPARE(pLogo->CurrentSize(), QSize(93, 39));
    QCOMPARE(pLogo->GetPhotoType(), QEditorPhotoItemWidget::LogoPhoto);
    QVERIFY(!pLogo->IsMovable());

    // The page has no accessor for its separator, so it is looked up among the scene's items by
    // its type.
    QGraphicsLineItem* pLine = nullptr;
    for (QGraphicsItem* pItem : page.graphicsScene()->items())
        if (auto* pAsLine = dynamic_cast<QGraphicsLineItem*>(pItem))
            pLine = pAsLine;
    QVERIFY(pLine);
    QCOMPARE(pLine->line(), QLineF(46, 94, 562, 94));
    QCOMPARE(pLine->pen().color(), QColor("#EBEBEB"));
    QCOMPARE(pLine->pen().widthF(), 2.0);
    QVERIFY(page.GetControls().isEmpty());

    // A title changed on the page is reported; a logo double-click asks for a picture.
    QSignalSpy textChanged(&page, &QReportGraphicsView::signal_textChanged);
    pTitle->GetEditor()->setPlainText("Inspection of line 3");
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(textChanged.at(0).at(0).toString(), QString("Inspection of line 3"));
    QSignalSpy setImage(&page, &QReportGraphicsView::signal_setImage);
    // (500, 55) lies inside the logo, which spans 471 to 564 and 40 to 79.
    DoubleClick(*page.graphicsScene(), QPointF(500, 55));
    QCOMPARE(setImage.count(), 1);
    QCOMPARE(setImage.at(0).at(0).value<QEditorPhotoItemWidget::PhotoItemType>(), QEditorPhotoItemWidget::LogoPhoto);
}

void PageTest::photosFlowAndTheSeventhLeaves()
{
    PageChain chain;
    QSignalSpy exceeded(chain.Page(1), &QReportGraphicsView::signal_setExceededControls);
    for (int i = 1; i <= 7; ++i)
        chain.Page(1)->AddIrPhoto(i);

    // The second column starts at 46 + 250 + 16 = 312 and the rows lie 168 + 40 = 208 apart. A
    // fourth row would begin at 754 and end at 922, past the content's lower edge at 815, so the
    // seventh photo has to leave.
    QCOMPARE(Positions(*chain.Page(1)),
             QVector<QPointF>({{46, 130}, {312, 130}, {46, 338}, {312, 338}, {46, 546}, {312, 546}}));
    QCOMPARE(exceeded.count(), 1);
    QCOMPARE(chain.Count(), 2);
    QCOMPARE(chain.Indexes(), QVector<QVector<int>>({{1, 2, 3, 4, 5, 6}, {7}}));
    const ControlPositionInfo seventh = chain.Page(2)->GetControls().at(0);
    QCOMPARE(seventh.pElement->scene(), chain.Page(2)->graphicsScene());
    QCOMPARE(seventh.pElement->pos(), QPointF(46, 40));
    // The second point is no corner on the page: it holds the right and bottom margins as negative
    // numbers, 562 - 608 = -46 and 815 - 855 = -40. The bounds must be those of the new page,
    // whose top is 40 and not 130.
    QCOMPARE(seventh.pElement->GetPageBounds(), QRect(QPoint(46, 40), QPoint(-46, -40)));
    QCOMPARE(chain.Page(1)->graphicsScene()->items().contains(seventh.pElement), false);
}

void PageTest::textTakesARowOfItsOwn()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.AddIrPhoto(1);
    page.AddBodyText(2);
    page.AddVlPhoto(3);
    const QVector<ControlPositionInfo> controls = page.GetControls();
    QCOMPARE(controls.at(0).pElement->pos(), QPointF(46, 40));
    // The photo leaves room beside it, yet the text starts a new row at 40 + 168 + 40 = 248, since
    // it is as wide as the content.
    QCOMPARE(controls.at(1).pElement->pos(), QPointF(46, 248));
    QCOMPARE(controls.at(1).size.width(), 516.0);
    QCOMPARE(controls.at(1).pElement->CurrentSize().width(), 516);
    // The photo after the text goes to a row of its own below it, once the page lays itself out.
    page.LayoutControls();
    // The height is read after the layout because the text's height comes from its font and is no
    // fixed number.
    const qreal textBottom = 248 + page.GetControls().at(1).pElement->CurrentSize().height();
    QCOMPARE(page.GetControls().at(2).pElement->pos(), QPointF(46, textBottom + 40));

    auto* pText = qobject_cast<QEditorTextItem*>(controls.at(1).pElement);
    QVERIFY(pText);
    QCOMPARE(pText->GetText(), QString::fromUtf8("双击编辑正文"));
    QCOMPARE(pText->GetSizeLimits().nMaxHeight, 775);
}

void PageTest::addedAfterTheSelectedControl()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.show();
    for (int i = 1; i <= 3; ++i)
        page.AddIrPhoto(i);
    // A press and release without a move selects the photo and leaves the order as it was.
    PressAt(page, Center(page.GetControls().at(0)));
    ReleaseAt(page, Center(page.GetControls().at(0)));
    QCOMPARE(page.GetSelectedItem(), page.GetControls().at(0).pElement);

    page.AddVlPhoto(4);
    QVector<int> order;
    for (const ControlPositionInfo& info : page.GetControls())
        order.append(info.nIndex);
    // The new photo takes place 2 and pushes photos 2 and 3 one place on: 4 stands beside 1 in the
    // first row, and 2 and 3 fill the second at y 248.
    QCOMPARE(order, QVector<int>({1, 4, 2, 3}));
    QCOMPARE(page.GetControls().at(1).pElement->pos(), QPointF(312, 40));
    QCOMPARE(page.GetControls().at(3).pElement->pos(), QPointF(312, 248));
}

void PageTest::overflowCascadesInOrder()
{
    PageChain chain;
    for (int i = 1; i <= 6; ++i)
        chain.Page(1)->AddIrPhoto(i);
    // Made by hand, so that page 2 can be filled with photos 7 to 12 before anything overflows
    // onto it.
    chain.AddPage();
    for (int i = 7; i <= 12; ++i)
        chain.Page(2)->AddIrPhoto(i);
    QCOMPARE(chain.Count(), 2);

    // A text after the first photo of page 1 pushes a photo onto page 2, which pushes one onto page 3.
    chain.Page(1)->show();
    PressAt(*chain.Page(1), QPointF(171, 214));
    ReleaseAt(*chain.Page(1), QPointF(171, 214));
    // The title needs a whole row, so page 1 cannot keep its six photos. Page 2 is full as well
    // and has to hand on what the arrivals displace, which makes page 3.
    chain.Page(1)->AddTitle(13);

    QCOMPARE(chain.Count(), 3);
    const QVector<QVector<int>> indexes = chain.Indexes();
    QVector<int> all;
    for (const QVector<int>& page : indexes)
        all += page;
    // The pages are joined into one list because the reading order matters here, not how many
    // controls a page keeps. A handed-on control must go in front of the next page's first one, so
    // 6 stays before 7.
    QCOMPARE(all, QVector<int>({1, 13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(indexes.at(2).isEmpty(), false);
    for (int n = 1; n <= 3; ++n) {
        for (const ControlPositionInfo& info : chain.Page(n)->GetControls()) {
            QCOMPARE(info.pElement->scene(), chain.Page(n)->graphicsScene());
            QVERIFY(info.y + info.size.height() <= chain.Page(n)->GetContentRect().bottom());
        }
    }
}

// Ten texts of half a page each handed to page 1 spread over ten pages, one a page, in order: each enters the scene
// of the page that keeps it and no other, however many pages it passes on its way, so that an overflow over many
// pages costs what it moves and not the square of it.
void PageTest::overflowEntersOneSceneEach()
{
    PageChain chain;
    QVector<CountedText*> texts;
    QVector<ControlPositionInfo> carried;
    for (int i = 1; i <= 10; ++i) {
        auto* pText = new CountedText(BodyTextKind, QString(), 516, 40);
        // The largest height, 685, is what page 1 offers below a one-line title, so a text fits
        // whichever page it reaches.
        pText->SetSizeLimits(516, 516, 35, 685);
        pText->SetText(QString("line %1\n").arg(i).repeated(25));
        // At least 388 high, two texts and the gap of 40 need 816, more than the 775 of a full
        // page, so no page can keep two.
        QVERIFY(pText->CurrentSize().height() > 775 / 2);
        ControlPositionInfo info;
        info.nIndex = i;
        info.nType = BodyTextControl;
        info.pElement = pText;
        // The page gets the size from the record, so it is read after SetText(), when the element
        // has grown to its text.
        info.size = pText->CurrentSize();
        carried.append(info);
        texts.append(pText);
    }
    chain.Page(1)->PrependControls(carried);

    QCOMPARE(chain.Count(), 10);
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(chain.Indexes().at(i - 1), QVector<int>({i}));
        QCOMPARE(texts[i - 1]->scene(), chain.Page(i)->graphicsScene());
        // A count above 1 would mean that a page in between had put the text into its scene before
        // handing it on.
        QCOMPARE(texts[i - 1]->nScenesEntered, 1);
    }
}

void PageTest::controlTallerThanAPageStaysAlone()
{
    PageChain chain;
    chain.AddPage();
    chain.Page(2)->AddIrPhoto(1);

    // A text 900 high, as a stored size or a long table could make it, arrives in front of the photo.
    auto* pTall = new QEditorTextItem(BodyTextKind, QString(), 516, 40);
    // The limit of 5000 lets the text outgrow the 775 of a page; with the usual limit it would be
    // cut to fit.
    pTall->SetSizeLimits(516, 516, 35, 5000);
    pTall->SetText(QString("line\n").repeated(45));
    QVERIFY(pTall->CurrentSize().height() > 775);
    ControlPositionInfo tall;
    tall.nIndex = 2;
    tall.nType = BodyTextControl;
    tall.pElement = pTall;
    tall.size = pTall->CurrentSize();
    chain.Page(2)->PrependControls({tall});

    QCOMPARE(chain.Count(), 3);
    // The tall text fits no page, so sending it on would make new pages without end. It stays as
    // the first control of page 2, and the photo, left without room, goes to page 3. Page 1 is not
    // touched.
    QCOMPARE(chain.Indexes(), QVector<QVector<int>>({{}, {2}, {1}}));
    QCOMPARE(pTall->pos(), QPointF(46, 40));
    QCOMPARE(pTall->scene(), chain.Page(2)->graphicsScene());

    // Laid out again, it stays where it is and no page is made for it.
    chain.Page(2)->LayoutControls();
    QCOMPARE(chain.Count(), 3);
    QCOMPARE(chain.Indexes(), QVector<QVector<int>>({{}, {2}, {1}}));
}

// Page 1's only control, a body text as tall as page 1 lets it grow, no longer fits once the header title takes five
// lines; an empty page 2 holds it, so it goes there whole instead of running off page 1.
void PageTest::longTitleSendsAFullFirstControlOn()
{
    PageChain chain;
    chain.Page(1)->AddBodyText(1);
    auto* pText = qobject_cast<QEditorTextItem*>(chain.Page(1)->GetControls().at(0).pElement);
    // Pasted as the user would: the text is cut where the element reaches its largest height.
    pText->GetEditor()->setPlainText(QString("line\n").repeated(100));
    QVERIFY(pText->CurrentSize().height() > 600);

    chain.Page(1)->GetTitleItem()->GetEditor()->setPlainText(QString("title line\n").repeated(4) + "title line");
    // Makes sure the case is really reached: the content has shrunk below the text. Unlike the
    // text that is taller than a page, this one fits the 775 of page 2, so handing it on ends
    // there.
    QVERIFY(chain.Page(1)->GetContentRect().height() < pText->CurrentSize().height());

    QCOMPARE(chain.Indexes(), QVector<QVector<int>>({{}, {1}}));
    QCOMPARE(pText->scene(), chain.Page(2)->graphicsScene());
    QCOMPARE(pText->pos(), QPointF(46, 40));
    const ControlPositionInfo info = chain.Page(2)->GetControls().at(0);
    QVERIFY(info.y + info.size.height() <= chain.Page(2)->GetContentRect().bottom());
}

void PageTest::titleGrowingMovesTheHeader()
{
    QReportGraphicsView page(nullptr, 1, true);
    page.AddIrPhoto(1);
    QEditorTextItem* pTitle = page.GetTitleItem();
    const int nOneLine = pTitle->CurrentSize().height();

    pTitle->GetEditor()->setPlainText(QString("title line\n").repeated(2) + "title line");
    const int nHeight = pTitle->CurrentSize().height();
    QVERIFY(nHeight > nOneLine);
    QVERIFY(page.IsModified());

    // The content begins 42 below the title and the separator lies 6 below it. A title 52 high
    // would give 36 + 52 + 42 = 130 and a line at 94, the numbers of the one-line header; a higher
    // one moves both down by what it gains.
    const qreal contentTop = 36 + nHeight + 42;
    QCOMPARE(page.GetContentRect(), QRectF(46, contentTop, 516, 855 - contentTop - 40));
    // The logo moves by half of what the title gains, so it stays beside the middle of the title.
    QCOMPARE(page.GetLogoItem()->pos(), QPointF(471, 36 + (nHeight - 63) * 0.5));
    QGraphicsLineItem* pLine = nullptr;
    for (QGraphicsItem* pItem : page.graphicsScene()->items())
        if (auto* pAsLine = dynamic_cast<QGraphicsLineItem*>(pItem))
            pLine = pAsLine;
    QCOMPARE(pLine->line().y1(), 36 + nHeight + 6.0);
    const ControlPositionInfo photo = page.GetControls().at(0);
    QCOMPARE(photo.pElement->pos(), QPointF(46, contentTop));
    // The element's bounds have to follow the content's top, or they would still describe the page
    // with its old header.
    QCOMPARE(photo.pElement->GetPageBounds().top(), static_cast<int>(contentTop));
}

void PageTest::captions()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.AddIrPhoto(1);
    page.AddVlPhoto(2);
    page.AddBodyText(3);
    QVector<ControlPositionInfo> controls = page.GetControls();
    QVERIFY(controls.at(0).pCaption);
    QVERIFY(!controls.at(0).pCaption->isVisible());
    QCOMPARE(controls.at(2).pCaption, nullptr); // texts have none

    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(controls.at(0).pElement);
    // One path uses backslashes, the other below slashes; from both the caption takes the bare
    // file name.
    pPhoto->SetPhotoPath("C:\\Photo\\20240101120000.png");
    page.SetControlCaption(pPhoto, true);
    controls = page.GetControls();
    QGraphicsTextItem* pCaption = controls.at(0).pCaption;
    QVERIFY(pCaption->isVisible());
    QCOMPARE(controls.at(0).sName, QString("20240101120000.png"));
    QCOMPARE(pCaption->toPlainText(), QString("20240101120000.png"));
    QCOMPARE(pCaption->font().pixelSize(), 10);
    // Centred under the photo, which is 250 wide from x 46, and 5 below its lower edge at 208.
    QCOMPARE(pCaption->pos().x(), 46 + (250 - pCaption->boundingRect().width()) * 0.5);
    QCOMPARE(pCaption->pos().y(), 40 + 168 + 5.0);

    // A long name is elided in the middle, to the element's width.
    auto* pOther = qobject_cast<QEditorPhotoItem*>(controls.at(1).pElement);
    const QString sLong = QString("front_") + QString(200, 'x') + "_back.jpg";
    pOther->SetPhotoPath("/photos/" + sLong);
    page.SetControlCaption(pOther, true);
    const QString sShown = page.GetControls().at(1).pCaption->toPlainText();
    QVERIFY(sShown.startsWith("front_"));
    QVERIFY(sShown.endsWith("_back.jpg"));
    QVERIFY(sShown.contains(QChar(0x2026)));
    // The 10 allow for the margin a text item keeps around its text, which counts in its bounding
    // rectangle but not in the width the name is cut to.
    QVERIFY(page.GetControls().at(1).pCaption->boundingRect().width() <= 250 + 10);

    page.SetControlCaption(pPhoto, false);
    QVERIFY(!page.GetControls().at(0).pCaption->isVisible());
    QVERIFY(!page.GetControls().at(0).bCaptionShown);
    // A layout keeps hidden captions hidden and places the shown one under its element.
    page.LayoutControls();
    QVERIFY(!page.GetControls().at(0).pCaption->isVisible());
    QVERIFY(page.GetControls().at(1).pCaption->isVisible());
}

void PageTest::pressSelects_data()
{
    QTest::addColumn<QString>("where");
    // Whether the pressed item shows a selection frame. The test reads it only for the rows with
    // an item of their own; for the caption and the free paper it looks at the photo's frame
    // instead.
    QTest::addColumn<bool>("framed");
    // Whether the selection signal names the pressed item; in the other rows it is still sent,
    // with a null element. Header parts get a frame but are not announced as a selected control.
    QTest::addColumn<bool>("signalled");
    QTest::newRow("photo") << "photo" << true << true;
    QTest::newRow("caption") << "caption" << false << false;
    QTest::newRow("free paper") << "paper" << false << false;
    QTest::newRow("header title") << "title" << true << false;
    QTest::newRow("header logo") << "logo" << true << false;
}

void PageTest::pressSelects()
{
    QFETCH(QString, where);
    QFETCH(bool, framed);
    QFETCH(bool, signalled);

    QReportGraphicsView page(nullptr, 1, true);
    page.show();
    page.AddIrPhoto(1);
    auto* pPhoto = qobject_cast<QEditorPhotoItem*>(page.GetControls().at(0).pElement);
    pPhoto->SetPhotoPath("/photos/a.png");
    page.SetControlCaption(pPhoto, true);
    // Something else is selected first.
    PressAt(page, QPointF(171, 214));
    ReleaseAt(page, QPointF(171, 214));
    // Makes the starting point certain: in the rows other than the photo's, the frame has to
    // disappear from here, not merely be absent.
    QVERIFY(pPhoto->IsSelectFrame());

    // Created after the first press, so that it counts the second one alone. In the photo row the
    // same element is pressed again and still gives a signal.
    QSignalSpy selected(&page, &QReportGraphicsView::signal_setSelectCtrl);
    QSignalSpy thumbnail(&page, &QReportGraphicsView::signal_updateSenceImage);
    const QGraphicsTextItem* pCaption = page.GetControls().at(0).pCaption;
    const QMap<QString, QPair<QPointF, QWKGraphicsProxyWidget*>> places = {
        {"photo", {QPointF(171, 214), pPhoto}},
        {"caption", {pCaption->sceneBoundingRect().center(), nullptr}},
        {"paper", {QPointF(400, 600), nullptr}},
        {"title", {QPointF(100, 50), page.GetTitleItem()}},
        {"logo", {QPointF(510, 58), page.GetLogoItem()}},
    };
    const auto place = places.value(where);
    PressAt(page, place.first);
    ReleaseAt(page, place.first);

    QCOMPARE(selected.count(), 1);
    // The first argument is the page's number, which tells a listener with many pages where the
    // press was.
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(selected.at(0).at(1).value<QWKGraphicsProxyWidget*>(), signalled ? place.second : nullptr);
    QVERIFY(thumbnail.count() >= 1);
    if (place.second)
        QCOMPARE(place.second->IsSelectFrame(), framed);
    QCOMPARE(pPhoto->IsSelectFrame(), where == "photo");
}

void PageTest::dragThreshold_data()
{
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<bool>("dragging");
    // The two rows enclose the threshold: a press that wanders 4 units is still a click, one that
    // wanders 5 is a drag.
    QTest::newRow("4 units") << qreal(4) << false;
    QTest::newRow("5 units") << qreal(5) << true;
}

void PageTest::dragThreshold()
{
    QFETCH(qreal, distance);
    QFETCH(bool, dragging);
    QReportGraphicsView page(nullptr, 2, true);
    page.show();
    page.AddIrPhoto(1);
    page.AddIrPhoto(2);
    QWKGraphicsProxyWidget* pFirst = page.GetControls().at(0).pElement;

    const QPointF press(171, 124);
    PressAt(page, press);
    // Drag mode begins with the press; it is the half opacity below that shows whether the
    // threshold was passed. The release must therefore end the mode in both rows.
    QVERIFY(pFirst->IsDragMode());
    MoveTo(page, press + QPointF(0, distance));
    QCOMPARE(pFirst->opacity(), dragging ? 0.5 : 1.0);
    ReleaseAt(page, press + QPointF(0, distance));

    // Either way the element ends in its place in the flow and leaves drag mode; only a real drag counts.
    QCOMPARE(pFirst->pos(), QPointF(46, 40));
    QCOMPARE(pFirst->opacity(), 1.0);
    QVERIFY(!pFirst->IsDragMode());
    // The page tracks changes from its construction, so the 4-unit row also shows that adding the
    // two photos did not mark it as modified.
    QCOMPARE(page.IsModified(), dragging);
}

void PageTest::dragReorders()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.show();
    for (int i = 1; i <= 3; ++i)
        page.AddIrPhoto(i);
    QSignalSpy thumbnail(&page, &QReportGraphicsView::signal_updateSenceImage);

    // The first photo dragged onto the right half of the second goes after it.
    const QPointF from(171, 124);
    PressAt(page, from);
    // Moves in steps of 4 as a hand would, 172 + 77 × 4 = 480 being the last. The second photo
    // spans 312 to 562 with its middle at 437, so 480 lies in its right half.
    for (int x = 172; x <= 480; x += 4)
        MoveTo(page, QPointF(x, 124));
    ReleaseAt(page, QPointF(480, 124));

    QVector<int> order;
    for (const ControlPositionInfo& info : page.GetControls())
        order.append(info.nIndex);
    QCOMPARE(order, QVector<int>({2, 1, 3}));
    // The places stay those of the flow and the photos change owners: 2 moves to the first place
    // and 1 to the second, wherever the pointer let go.
    QCOMPARE(Positions(page), QVector<QPointF>({{46, 40}, {312, 40}, {46, 248}}));
    QVERIFY(page.IsModified());
    QVERIFY(thumbnail.count() > 0);
    for (const ControlPositionInfo& info : page.GetControls()) {
        QCOMPARE(info.pElement->opacity(), 1.0);
        QVERIFY(!info.pElement->IsDragMode());
        QCOMPARE(info.pElement->zValue(), 0.0);
    }
}

void PageTest::dropIndexCorrection_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("target"); // -1: free space at emptyPos
    QTest::addColumn<bool>("isLeft");
    QTest::addColumn<QPointF>("emptyPos");
    QTest::addColumn<QVector<int>>("order");

    const QPointF none;
    QTest::newRow("right half of the one before") << 1 << 0 << false << none << QVector<int>{1, 2, 3, 4};
    QTest::newRow("left half of the one before") << 1 << 0 << true << none << QVector<int>{2, 1, 3, 4};
    QTest::newRow("left half of the one after") << 1 << 2 << true << none << QVector<int>{1, 2, 3, 4};
    // The dragged control leaves the list before it is put back, which shifts those after it. Here
    // "after the last" is place 4 while 1 is still counted and place 3 once it is gone.
    QTest::newRow("right half of the last") << 0 << 3 << false << none << QVector<int>{2, 3, 4, 1};
    // Four photos fill two rows that end at 248 + 168 = 416, so y 500 lies below them. In the next
    // row, x 20 is left of the content's edge at 46.
    QTest::newRow("free space past the last") << 0 << -1 << false << QPointF(400, 500) << QVector<int>{2, 3, 4, 1};
    QTest::newRow("free space before the first") << 3 << -1 << false << QPointF(20, 60) << QVector<int>{4, 1, 2, 3};
}

void PageTest::dropIndexCorrection()
{
    QFETCH(int, dragged);
    QFETCH(int, target);
    QFETCH(bool, isLeft);
    QFETCH(QPointF, emptyPos);
    QFETCH(QVector<int>, order);

    QReportGraphicsView page(nullptr, 2, true);
    for (int i = 1; i <= 4; ++i)
        page.AddIrPhoto(i);
    const QVector<ControlPositionInfo> controls = page.GetControls();
    // The slots are called directly in the order a drag uses them: start, a position, end. That
    // tests the choice of the index without pointer positions and thresholds.
    page.slot_dragStarted(controls.at(dragged).pElement);
    if (target >= 0)
        page.slot_positionRelativeToTarget(controls.at(target).pElement, isLeft);
    else
        page.slot_positionInEmptyArea(emptyPos);
    // The end point is the same null point in each row, so the new place can come only from the
    // position reported before it.
    page.slot_dragEnded(QPointF());

    QVector<int> result;
    for (const ControlPositionInfo& info : page.GetControls())
        result.append(info.nIndex);
    QCOMPARE(result, order);
    QVERIFY(!controls.at(dragged).pElement->IsDragMode());
}

void PageTest::deleteTheOnlyControl()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.AddIrPhoto(1);
    // A guarded pointer turns null when the element is destroyed, which lets the test watch a
    // deletion that happens later.
    QPointer<QWKGraphicsProxyWidget> pElement = page.GetControls().at(0).pElement;
    QSignalSpy selected(&page, &QReportGraphicsView::signal_setSelectCtrl);
    QSignalSpy thumbnail(&page, &QReportGraphicsView::signal_updateSenceImage);

    page.DeleteControl(pElement);
    QVERIFY(page.GetControls().isEmpty());
    // Page 2 has no header, so an empty scene means that the caption went with its element.
    QVERIFY(page.graphicsScene()->items().isEmpty());
    QCOMPARE(selected.count(), 1);
    // Listeners are told that nothing is selected, so that they do not keep a pointer to an
    // element about to be freed.
    QCOMPARE(selected.at(0).at(1).value<QWKGraphicsProxyWidget*>(), nullptr);
    QVERIFY(thumbnail.count() >= 1);
    QVERIFY(page.IsModified());
    QTRY_VERIFY(pElement.isNull()); // freed once the event loop runs
}

void PageTest::moveBetweenPages()
{
    QReportGraphicsView from(nullptr, 2, true);
    QReportGraphicsView to(nullptr, 3, true);
    from.AddIrPhoto(1);
    from.AddVlPhoto(2);
    to.AddBodyText(3);
    ControlPositionInfo info = from.GetControls().at(1);

    // TryPlaceControl() writes the place it found into info: below a text 35 high that is 40 + 35
    // + 40 = 115, at the left edge. AdoptControl() then uses it, so the same record has to go
    // through the three calls.
    QVERIFY(to.TryPlaceControl(info));
    QCOMPARE(QPointF(info.x, info.y), QPointF(46, 115));
    // The element and its caption leave the old scene before the new page takes them, since a
    // graphics item can be in one scene at a time.
    from.DetachControl(info);
    QCOMPARE(from.GetControls().size(), 1);
    QVERIFY(!from.graphicsScene()->items().contains(info.pElement));
    QVERIFY(!from.graphicsScene()->items().contains(info.pCaption));

    QSignalSpy setImage(&to, &QReportGraphicsView::signal_setImage);
    QSignalSpy oldSetImage(&from, &QReportGraphicsView::signal_setImage);
    to.AdoptControl(info);
    QCOMPARE(to.GetControls().size(), 2);
    QCOMPARE(info.pElement->scene(), to.graphicsScene());
    QCOMPARE(info.pCaption->scene(), to.graphicsScene());
    QCOMPARE(info.pElement->pos(), QPointF(46, 115));
    // Its signals now reach the new page only.
    DoubleClick(*to.graphicsScene(), QPointF(100, 150));
    QCOMPARE(setImage.count(), 1);
    QCOMPARE(oldSetImage.count(), 0);

    // A full page refuses; a record of another type is ignored.
    QReportGraphicsView full(nullptr, 4, true);
    for (int i = 0; i < 6; ++i)
        full.AddIrPhoto(10 + i);
    ControlPositionInfo extra = info;
    // Six photos leave no fourth row: it would end at 664 + 168 = 832, below the content's edge at
    // 815. A copy of the record is tried, so that info stays as it is.
    QVERIFY(!full.TryPlaceControl(extra));
    ControlPositionInfo header;
    header.nType = HeaderTitleControl;
    to.AdoptControl(header);
    QCOMPARE(to.GetControls().size(), 2);
}

void PageTest::copyPage()
{
    QReportGraphicsView source(nullptr, 2, true);
    source.AddIrPhoto(1);
    source.AddVlPhoto(2);
    source.AddBodyText(3);
    const QVector<ControlPositionInfo> controls = source.GetControls();
    auto* pIr = qobject_cast<QEditorPhotoItem*>(controls.at(0).pElement);
    pIr->SetImage(Picture(QSize(64, 48), Qt::blue, Qt::red));
    pIr->SetPhotoPath("/photos/ir.png");
    source.SetControlCaption(pIr, true);
    qobject_cast<QEditorTextItem*>(controls.at(2).pElement)->SetText("copied\ntext");

    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> photos;
    ReportPhotoInfo photo;
    photo.nPhotoIndex = 4;
    photo.sName = "ir.png";
    // The plane is shared between copies of a record and not duplicated, which the pointer
    // comparison at the end of the test relies on.
    photo.tempData = QByteArray(98304, '\x07');
    photo.pElement = pIr;
    photos.insert(pIr, photo);
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> images;
    images.insert(controls.at(1).pElement, ReportImageInfo{"/photos/vl.jpg", "vl.jpg", QImage()});

    QReportGraphicsView copy(nullptr, 3, true);
    // Passed by reference and raised for each copied control, so that numbers stay unique in the
    // report: three controls take 20 to 22 and leave 23 for the next.
    int nNextIndex = 20;
    copy.CopyControlsFrom(&source, nNextIndex, photos, images);

    QCOMPARE(nNextIndex, 23);
    const QVector<ControlPositionInfo> copied = copy.GetControls();
    QCOMPARE(copied.size(), 3);
    QCOMPARE(QVector<int>({copied[0].nIndex, copied[1].nIndex, copied[2].nIndex}), QVector<int>({20, 21, 22}));
    for (int i = 0; i < 3; ++i) {
        // A copy needs elements of its own, since an element shared by both pages would leave the
        // source page's scene.
        QVERIFY(copied[i].pElement != controls[i].pElement);
        QCOMPARE(copied[i].pElement->scene(), copy.graphicsScene());
        QCOMPARE(copied[i].nType, controls[i].nType);
        QCOMPARE(copied[i].pElement->pos(), controls[i].pElement->pos());
    }
    QCOMPARE(qobject_cast<QEditorPhotoItem*>(copied[0].pElement)->GetImage(), pIr->GetImage());
    QCOMPARE(copied[0].pCaption->toPlainText(), QString("ir.png"));
    QVERIFY(copied[0].pCaption->isVisible());
    QVERIFY(copied[0].pCaption != controls[0].pCaption);
    QCOMPARE(controls[0].pCaption->scene(), source.graphicsScene());
    QCOMPARE(copied[2].pCaption, nullptr);
    QCOMPARE(qobject_cast<QEditorTextItem*>(copied[2].pElement)->GetText(), QString("copied\ntext"));

    // The photo records now hold the copies too, sharing the plane; the page keeps the maps.
    QCOMPARE(photos.size(), 2);
    QCOMPARE(photos.value(copied[0].pElement).nPhotoIndex, 4);
    // Equal addresses show that the bytes were not copied. constData() is used because data() on a
    // non-const array would detach it and give a new address.
    QCOMPARE(photos.value(copied[0].pElement).tempData.constData(), photo.tempData.constData());
    QCOMPARE(images.value(copied[1].pElement).sName, QString("vl.jpg"));
    QCOMPARE(copy.GetPhotoInfoMap().keys(), photos.keys());
    QCOMPARE(copy.GetImageInfoMap().keys(), images.keys());
}

void PageTest::restoreKeepsStoredPlaces()
{
    QReportGraphicsView page(nullptr, 2, false);
    QSignalSpy thumbnail(&page, &QReportGraphicsView::signal_updateSenceImage);
    ControlPositionInfo info;
    info.nIndex = 5;
    // (100, 300) is no place the flow would choose, and 400 by 300 is not the size of a new photo,
    // so a layout on restoring would show up in the comparisons below.
    info.x = 100;
    info.y = 300;
    info.size = QSizeF(400, 300);
    QWKGraphicsProxyWidget* pPhoto = page.RestoreIrPhoto(info);
    info.nIndex = 6;
    info.x = 46;
    info.y = 40;
    info.size = QSizeF(516, 35);
    QWKGraphicsProxyWidget* pText = page.RestoreTitle(info);

    // Each restored control makes the page ask for a new thumbnail; reading a whole page, tested
    // below, must ask once.
    QCOMPARE(thumbnail.count(), 2);
    QCOMPARE(pPhoto->pos(), QPointF(100, 300));
    QCOMPARE(pPhoto->CurrentSize(), QSize(400, 300));
    QCOMPARE(pText->pos(), QPointF(46, 40));
    const QVector<ControlPositionInfo> controls = page.GetControls();
    QCOMPARE(controls.size(), 2);
    QCOMPARE(controls[0].nType, int(IrPhotoControl));
    QVERIFY(controls[0].pCaption);
    QCOMPARE(controls[1].nType, int(TitleControl));
    QCOMPARE(controls[1].pCaption, nullptr);
    QCOMPARE(pPhoto->GetSizeLimits().nMaxWidth, 516);
    QVERIFY(!page.IsModified());
}

// A page read from a file is drawn once, after its last element, whatever their number: drawn at each arrival, it
// drew every element before it again.
void PageTest::readingDrawsThePageOnce_data()
{
    QTest::addColumn<int>("nTexts");
    QTest::addColumn<bool>("bTable");
    QTest::newRow("one text") << 1 << false;
    QTest::newRow("forty texts") << 40 << false;
    QTest::newRow("texts and a table") << 10 << true;
}

void PageTest::readingDrawsThePageOnce()
{
    QFETCH(int, nTexts);
    QFETCH(bool, bTable);
    ReportFileCodec::PageRecord record;
    record.nNumber = 2;
    for (int i = 0; i < nTexts; ++i) {
        ReportFileCodec::ControlRecord text;
        text.nIndex = i;
        text.nType = BodyTextControl;
        // The texts overlap on purpose or not at all to the test's concern: a stored place is used
        // as it is, and forty texts at steps of 10 stay on the page.
        text.pos = QPointF(46, 40 + i * 10);
        text.size = QSizeF(516, 35);
        text.bHasContent = true;
        text.text.sText = QStringLiteral("Measured %1").arg(i);
        record.controls.append(text);
    }
    if (bTable) {
        ReportFileCodec::ControlRecord table;
        table.nIndex = nTexts;
        table.nType = AmbientTableControl;
        table.pos = QPointF(46, 600);
        table.size = QSizeF(516, 70);
        record.controls.append(table);
    }
    // Tracking is off and the number matches the record's, as for a page being filled from a file.
    QReportGraphicsView page(nullptr, 2, false);
    QSignalSpy drawn(&page, &QReportGraphicsView::signal_updateSenceImage);
    page.ReadReportControls(record);
    QVERIFY(!page.GetControls().isEmpty());
    QCOMPARE(drawn.count(), 1);
    // A table is drawn again once its rows have settled.
    if (bTable) {
        // The second drawing comes from the event loop, so the test has to let it run; wait()
        // returns at the first signal or gives up after ten seconds. The count then shows that one
        // more drawing was enough.
        QVERIFY(drawn.wait(10000));
        QCOMPARE(drawn.count(), 2);
    }
}

void PageTest::modifiedOnlyWhileTracking()
{
    QReportGraphicsView page(nullptr, 1, false);
    page.AddIrPhoto(1);
    page.GetTitleItem()->GetEditor()->setPlainText("untracked");
    // The slot an element's size change leads to, called directly; with tracking off it must leave
    // the page unmodified as well.
    page.slot_controlSizeChanged();
    QVERIFY(!page.IsModified());

    page.SetTrackChanges(true);
    page.GetTitleItem()->GetEditor()->setPlainText("tracked");
    QVERIFY(page.IsModified());
    // Clearing the mark leaves tracking on, so the next change sets it again, as after a save.
    page.SetModified(false);
    QVERIFY(!page.IsModified());
    page.slot_controlSizeChanged();
    QVERIFY(page.IsModified());
}

void PageTest::renderPageOne()
{
    QReportGraphicsView page(nullptr, 1, false);
    page.AddTitle(1);
    page.AddIrPhoto(2);
    page.AddVlPhoto(3);
    page.AddBodyText(4);
    const QVector<ControlPositionInfo> controls = page.GetControls();
    auto* pIr = qobject_cast<QEditorPhotoItem*>(controls.at(1).pElement);
    pIr->SetImage(Picture(QSize(640, 480), QColor(20, 0, 120), QColor(255, 200, 0)));
    pIr->SetPhotoPath("/photos/20240101120000.png");
    page.SetControlCaption(pIr, true);
    qobject_cast<QEditorTextItem*>(controls.at(3).pElement)
        ->SetText(Words(400) + "\nMeasured at the east wall of the boiler room.");
    // The texts and the caption were set after the controls were added, so the page is laid out
    // again before it is drawn.
    page.LayoutControls();

    const QImage image = page.RenderToImage();
    QCOMPARE(image.size(), QSize(608, 855));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // (5, 5) lies in the margin and must be bare paper. (300, 94) lies on the separator, 2 thick
    // around y 94.
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(300, 94).rgb(), QColor("#EBEBEB").rgb());
    // The thermal picture shows inside its element.
    const QPointF irCenter = Center(page.GetControls().at(1));
    // The gradient's middle is about (138, 100, 60), far from the white that an undrawn element
    // would leave.
    QVERIFY(image.pixelColor(irCenter.toPoint()) != QColor(Qt::white));
    // Names a file to keep the rendered page in, for looking at it; without the variable nothing
    // is written, and the test's result does not depend on it.
    const QString sOut = qEnvironmentVariable("CORVALE_REPORT_PAGE_PNG");
    if (!sOut.isEmpty())
        image.save(sOut);
}

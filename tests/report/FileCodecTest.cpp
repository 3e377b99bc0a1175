/*
 * Checks the path of a report between memory and file: a DocumentRecord is written as JSON bytes,
 * read back, compared, and read again after deliberate damage. FullDocument supplies the complete
 * example, while small helpers build minimal pages for single rules. The tables cover page order,
 * geometry, number ranges, pictures and size limits, and the notes the reader leaves about parts
 * it did not take. Later cases read whole files from disk and run queued steps on the event loop.
 * Reading is tolerant: a bad value is usually dropped or corrected, and the whole read is refused
 * only for a few causes, such as no usable page or too many picture pixels.
 */
#include "FileCodecTest.h"

#include "PictureDoor.h"
#include "ReportChartData.h"
#include "ReportControlType.h"
#include "ReportDocumentRead.h"
#include "ReportFileCodec.h"
#include "ReportFileSize.h"
#include "ReportPageGeometry.h"
#include "ReportPhotoAnalysis.h"
#include "ReportPhotoNumber.h"
#include "ReportTestSupport.h"
#include "SteppedWork.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <QtTest>

#include <climits>
#include <functional>

using namespace ReportFileCodec;
using ReportTestSupport::BmpHeader;

namespace {

// The one white pixel keeps the picture from being uniform, so a comparison also depends on where
// pixels lie. The size must be at least 1 x 1 for it to be set.
QImage Picture(int nWidth, int nHeight, QRgb rgb)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(rgb);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    return image;
}

// Marks the control as having content; a caller that wants an unbound one clears the flag
// afterwards.
ControlRecord Control(int nIndex, int nType, QPointF pos, QSizeF size)
{
    ControlRecord control;
    control.nIndex = nIndex;
    control.nType = nType;
    control.pos = pos;
    control.size = size;
    control.bHasContent = true;
    return control;
}

// A report of two pages with a control of every type and every content key.
DocumentRecord FullDocument()
{
    PageRecord first;
    first.nNumber = 1;
    first.header.sTitle = QString::fromUtf8("温度报告 Hall 4");
    first.header.logo = Picture(93, 39, qRgb(0, 95, 252));
    // The controls are numbered through from 1 to 11 over both pages, three on the first and eight
    // on the second. Tests below rely on these places and counts.
    ControlRecord ir = Control(1, IrPhotoControl, {46, 130}, {250, 168});
    ir.ir.nPhotoIndex = 3;
    ir.ir.sPhotoPath = "C:\\Photo\\20240101120000.png";
    ir.ir.sPhotoName = "20240101120000.png";
    // The item has type R and id 1, which the analysis later lists as the area "R1".
    ir.ir.sItemJson = "[{\"id\":1,\"type\":\"R\",\"x\":1,\"y\":2,\"w\":3,\"h\":4}]";
    ir.ir.sDataJson = "{\"photo_rotate\":0}";
    ir.ir.image = Picture(64, 48, qRgb(200, 80, 20));
    // A plane has to be exactly kTempDataSize bytes long, otherwise the reader throws it away.
    ir.ir.tempData = QByteArray(kTempDataSize, '\x4A');
    ControlRecord unbound = Control(2, IrPhotoControl, {312, 130}, {250, 168});
    unbound.bHasContent = false;
    ControlRecord vl = Control(3, VlPhotoControl, {46, 338}, {400, 300});
    vl.vl.sPhotoPath = "/photos/vl.jpg";
    vl.vl.sPhotoName = "vl.jpg";
    vl.vl.image = Picture(32, 24, qRgb(10, 200, 30));
    first.controls = {ir, unbound, vl};

    PageRecord second;
    second.nNumber = 2;
    ControlRecord title = Control(4, TitleControl, {46, 40}, {516, 49});
    title.text = {QString("Title\nsecond line"), 32, QString("MiSans"), 132};
    // The three assignments fill the optional fields with empty values, which is different from
    // leaving them absent. After reading, the path is present and empty, but the picture is
    // absent.
    ControlRecord emptyVl = Control(5, VlPhotoControl, {46, 129}, {250, 168});
    emptyVl.vl.sPhotoPath = QString();
    emptyVl.vl.sPhotoName = QString();
    emptyVl.vl.image = QImage();
    ControlRecord bar = Control(6, BarChartControl, {312, 129}, {250, 168});
    bar.chart = {0, 3, QString("20240101120000.png"), QString("R1"),
                 QByteArray("{\"chart_data\":{\"isHaveChartData\":true}}")};
    ControlRecord line = Control(7, LineChartControl, {46, 337}, {250, 168});
    // A photo index of -1 and empty chart data describe a chart bound to no photo; both must
    // survive the round trip.
    line.chart = {1, -1, QString(), QString(), QByteArray()};
    ControlRecord table = Control(8, TemperatureTableControl, {46, 545}, {516, 140});
    table.table = {QString("1101"), 3, QString("20240101120000.png"), QByteArray("{\"rows\":[]}")};
    ControlRecord ambient = Control(9, AmbientTableControl, {46, 725}, {516, 70});
    ambient.table = {QString("111"), -1, QString(), QByteArray()};
    ControlRecord device = Control(10, DeviceTableControl, {46, 40}, {516, 70});
    device.bHasContent = false;
    ControlRecord body = Control(11, BodyTextControl, {46, 40}, {516, 27});
    body.text = {QString("Body"), 14, QString("Noto Sans"), 2};
    second.controls = {title, emptyVl, bar, line, table, ambient, device, body};

    DocumentRecord document;
    document.pages = {first, second};
    // The two settings have different values, so reading one in place of the other would show.
    document.bShowTitle = true;
    document.bShowLogo = false;
    return document;
}

// Bytes that are not a JSON object give an empty object here, not an error.
QJsonObject RootOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Writes the page list as the sole member of the root, so the two display settings are absent.
QByteArray PageBytes(const QJsonArray& pages)
{
    return QJsonDocument(QJsonObject{{"graphicsViewData", pages}}).toJson();
}

// A page object holding one photo whose index tells the pages apart.
QJsonObject MarkedPage(const QJsonValue& number, int nMark)
{
    // The control's index serves as the mark: it is carried through reading, while the page's own
    // number may be changed.
    QJsonObject page{{"controls", QJsonArray{QJsonObject{{"index", nMark}, {"type", 2}}}}};
    if (!number.isUndefined())
        page.insert("graphicsViewIndex", number);
    return page;
}

} // namespace

void FileCodecTest::reportRoundTrip()
{
    const DocumentRecord written = FullDocument();
    // The bytes are kept for the last check, where writing the record that was read must give
    // exactly the same text.
    const QByteArray bytes = Write(written, ReportFileKind);
    DocumentRecord read;
    QVERIFY(Read(bytes, ReportFileKind, read));

    QCOMPARE(read.pages.size(), 2);
    // Comparing with an optional tells a stored false or true from a setting that is missing.
    QCOMPARE(read.bShowTitle, std::optional<bool>(true));
    QCOMPARE(read.bShowLogo, std::optional<bool>(false));
    const PageRecord& first = read.pages[0];
    QCOMPARE(first.header.sTitle, written.pages[0].header.sTitle);
    // A decoded picture may come back in another pixel format, so it is converted to the format
    // Picture uses before the comparison.
    QCOMPARE(first.header.logo->convertToFormat(QImage::Format_RGB32), *written.pages[0].header.logo);
    QCOMPARE(first.controls.size(), 3);
    const IrPhotoItemData& ir = first.controls[0].ir;
    QCOMPARE(ir.nPhotoIndex, std::optional<int>(3));
    QCOMPARE(ir.sPhotoPath, written.pages[0].controls[0].ir.sPhotoPath);
    QCOMPARE(ir.sItemJson, written.pages[0].controls[0].ir.sItemJson);
    QCOMPARE(ir.sDataJson, written.pages[0].controls[0].ir.sDataJson);
    QCOMPARE(ir.image.convertToFormat(QImage::Format_RGB32), written.pages[0].controls[0].ir.image);
    QCOMPARE(ir.tempData, written.pages[0].controls[0].ir.tempData);
    QVERIFY(!first.controls[1].bHasContent); // an unbound thermal photo: an empty object

    QCOMPARE(first.controls[2].size, QSizeF(400, 300));
    QCOMPARE(first.controls[2].vl.image->convertToFormat(QImage::Format_RGB32), *written.pages[0].controls[2].vl.image);

    const PageRecord& second = read.pages[1];
    QCOMPARE(second.controls.size(), 8);
    // The page holds controls that share a position, such as the title and the body text, both at
    // (46, 40). The reader must keep them as stored and not move them apart.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(second.controls[i].nIndex, written.pages[1].controls[i].nIndex);
        QCOMPARE(second.controls[i].nType, written.pages[1].controls[i].nType);
        QCOMPARE(second.controls[i].pos, written.pages[1].controls[i].pos);
        QCOMPARE(second.controls[i].size, written.pages[1].controls[i].size);
    }
    QCOMPARE(second.controls[0].text.sText, std::optional<QString>("Title\nsecond line"));
    QCOMPARE(second.controls[0].text.nAlignment, std::optional<int>(132));
    QVERIFY(second.controls[1].vl.sPhotoPath->isEmpty());
    QVERIFY(!second.controls[1].vl.image); // no "imageData" for a visible photo without a picture
    QCOMPARE(second.controls[2].chart.sSelectArea, std::optional<QString>("R1"));
    QCOMPARE(second.controls[2].chart.chartJson, QByteArray("{\"chart_data\":{\"isHaveChartData\":true}}"));
    QVERIFY(second.controls[3].chart.chartJson.isEmpty());
    // The -1 must come back as a stored value and not as an absent one.
    QCOMPARE(second.controls[3].chart.nPhotoIndex, std::optional<int>(-1));
    QCOMPARE(second.controls[4].table.sColumnVisible, std::optional<QString>("1101"));
    QCOMPARE(second.controls[4].table.tableJson, QByteArray("{\"rows\":[]}"));
    QCOMPARE(second.controls[7].text.sFontFamily, std::optional<QString>("Noto Sans"));

    // Written again from what was read, the bytes are the same.
    QCOMPARE(Write(read, ReportFileKind), bytes);
}

// Covers both directions: the writer leaves content out of a template, and the reader ignores
// content when asked to read a template.
void FileCodecTest::templateHoldsNoContent()
{
    const QByteArray bytes = Write(FullDocument(), TemplateFileKind);
    QVERIFY(!bytes.contains("itemData"));
    QVERIFY(!bytes.contains("imageData"));
    QVERIFY(!bytes.contains("\"text\""));
    // The first two entries of page 1 are the header's title and logo, ahead of the real controls.
    // In a template they shrink to their type alone.
    const QJsonArray controls = RootOf(bytes)["graphicsViewData"].toArray()[0].toObject()["controls"].toArray();
    QCOMPARE(controls[0].toObject(), QJsonObject({{"type", 0}}));
    QCOMPARE(controls[1].toObject(), QJsonObject({{"type", 1}}));

    // A report file read as a template keeps no content either.
    DocumentRecord read;
    // The bytes come from a full report, so they do hold content. That none arrives shows that the
    // kind passed to Read decides, not the file.
    QVERIFY(Read(Write(FullDocument(), ReportFileKind), TemplateFileKind, read));
    QVERIFY(!read.pages[0].header.sTitle);
    for (const PageRecord& page : read.pages)
        for (const ControlRecord& control : page.controls)
            QVERIFY(!control.bHasContent);
}

// Pages are sorted by their stored number and then numbered anew from 1. A file whose pages all
// lack a usable number is refused just like one with no pages.
void FileCodecTest::pageNumbers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QVector<int>>("marks"); // the pages in order, by their mark

    QTest::newRow("in order") << PageBytes({MarkedPage(1, 10), MarkedPage(2, 20)}) << true << QVector<int>{10, 20};
    QTest::newRow("out of order") << PageBytes({MarkedPage(2, 20), MarkedPage(1, 10)}) << true
                                  << QVector<int>{10, 20};
    // Numbers 3 and 7 become pages 1 and 2; a gap makes no empty page.
    QTest::newRow("gaps") << PageBytes({MarkedPage(3, 30), MarkedPage(7, 70)}) << true << QVector<int>{30, 70};
    // The last page with number 1 wins, so mark 11 takes the place of mark 10 and page 2 keeps its
    // own.
    QTest::newRow("a repeat replaces the earlier")
        << PageBytes({MarkedPage(1, 10), MarkedPage(2, 20), MarkedPage(1, 11)}) << true << QVector<int>{11, 20};
    // A number given as the text "2" does not count as a page number, so mark 20 is left out too.
    QTest::newRow("unnumbered pages are left out")
        << PageBytes({MarkedPage(QJsonValue(), 5), MarkedPage(1, 10), MarkedPage("2", 20)}) << true
        << QVector<int>{10};
    QTest::newRow("no page") << PageBytes({}) << false << QVector<int>{};
    QTest::newRow("only unnumbered pages") << PageBytes({MarkedPage(QJsonValue(), 5)}) << false << QVector<int>{};
    QTest::newRow("no page list") << QByteArray("{\"isShowLogoSetting\": true}") << false << QVector<int>{};
    QTest::newRow("pages not a list") << QByteArray("{\"graphicsViewData\": \"pages\"}") << false << QVector<int>{};
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false << QVector<int>{};
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n") << false << QVector<int>{};
    QTest::newRow("empty") << QByteArray() << false << QVector<int>{};
}

void FileCodecTest::pageNumbers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(QVector<int>, marks);
    DocumentRecord document;
    QCOMPARE(Read(bytes, ReportFileKind, document), read);
    QVector<int> found;
    // After a refused read the document has no pages, so the list of marks stays empty, as those
    // rows expect.
    for (int i = 0; i < document.pages.size(); ++i) {
        QCOMPARE(document.pages[i].nNumber, i + 1);
        // For a page without controls, value(0) returns a default record and not an invalid
        // access.
        found.append(document.pages[i].controls.value(0).nIndex);
    }
    QCOMPARE(found, marks);
}

// A plane is accepted at exactly the right length. One byte less or more drops the whole plane;
// nothing is padded or cut.
void FileCodecTest::tempDataLength_data()
{
    QTest::addColumn<QString>("tempData");
    QTest::addColumn<int>("kept");
    const QByteArray plane(kTempDataSize, '\x11');
    QTest::newRow("a whole plane") << QString::fromLatin1(plane.toBase64()) << kTempDataSize;
    QTest::newRow("one byte short") << QString::fromLatin1(plane.left(kTempDataSize - 1).toBase64()) << 0;
    QTest::newRow("one byte more") << QString::fromLatin1((plane + 'x').toBase64()) << 0;
    // Four Base64 characters stand for 3 bytes, far too few for a plane.
    QTest::newRow("short") << QString("AAAA") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("not Base64") << QString("%%%%") << 0;
}

void FileCodecTest::tempDataLength()
{
    QFETCH(QString, tempData);
    QFETCH(int, kept);
    const QJsonObject control{{"index", 1},
                              {"type", 2},
                              {"itemData", QJsonObject{{"tempData", tempData}, {"photoIndex", 0}}}};
    DocumentRecord document;
    // The read itself succeeds in each row: a bad plane costs the photo its temperatures, not the
    // report its page.
    QVERIFY(Read(PageBytes({QJsonObject{{"graphicsViewIndex", 1}, {"controls", QJsonArray{control}}}}),
                 ReportFileKind, document));
    QCOMPARE(document.pages[0].controls[0].ir.tempData.size(), kept);
}

// Stored geometry is forced into the content area, which by these rows ends at y = 815 and starts
// at 40, or at 130 on page 1. The flag is set as soon as a stored value had to be replaced.
void FileCodecTest::geometryChecked_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonValue>("x");
    QTest::addColumn<QJsonValue>("y");
    QTest::addColumn<QJsonValue>("width");
    QTest::addColumn<QJsonValue>("height");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("changed"); // the page lays its controls out again

    const QJsonValue none;
    // The right edge is exactly at 312 + 250 = 562, which still fits, so nothing changes and the
    // flag stays clear.
    QTest::newRow("a photo as written") << 2 << 2 << QJsonValue(312) << QJsonValue(40) << QJsonValue(250)
                                        << QJsonValue(168) << QPointF(312, 40) << QSizeF(250, 168) << false;
    // Both sides are cut to the photo's maximum of 516 x 336. The next row is the opposite case,
    // raised to the minimum of 250 x 168.
    QTest::newRow("a photo too large") << 2 << 3 << QJsonValue(46) << QJsonValue(40) << QJsonValue(9000)
                                       << QJsonValue(9000) << QPointF(46, 40) << QSizeF(516, 336) << true;
    QTest::newRow("a photo too small") << 2 << 2 << QJsonValue(46) << QJsonValue(40) << QJsonValue(-5)
                                       << QJsonValue(1) << QPointF(46, 40) << QSizeF(250, 168) << true;
    // x is raised to 46, and y is lowered so that the bottom edge meets 815: 815 - 168 = 647. The
    // size was valid and stays.
    QTest::newRow("a chart off the page") << 2 << 7 << QJsonValue(-300) << QJsonValue(5000) << QJsonValue(250)
                                          << QJsonValue(168) << QPointF(46, 647) << QSizeF(250, 168) << true;
    // The same y would be raised to 40 on a later page; on page 1 the header pushes the start down
    // to 130.
    QTest::newRow("a photo on page 1 above the content") << 1 << 2 << QJsonValue(100) << QJsonValue(10)
                                                         << QJsonValue(250) << QJsonValue(168) << QPointF(100, 130)
                                                         << QSizeF(250, 168) << true;
    // A text's width is not free: 100 becomes 516, while the valid height of 60 is kept.
    QTest::newRow("a text keeps the content width") << 2 << 6 << QJsonValue(46) << QJsonValue(40) << QJsonValue(100)
                                                    << QJsonValue(60) << QPointF(46, 40) << QSizeF(516, 60) << true;
    QTest::newRow("a text one line of its font high") << 2 << 6 << QJsonValue(46) << QJsonValue(40)
                                                      << QJsonValue(516) << QJsonValue(27) << QPointF(46, 40)
                                                      << QSizeF(516, 27) << false;
    // From 130 down to 815 there is room for 685.
    QTest::newRow("a text no higher than the page") << 1 << 4 << QJsonValue(46) << QJsonValue(130)
                                                    << QJsonValue(516) << QJsonValue(5000) << QPointF(46, 130)
                                                    << QSizeF(516, 685) << true;
    // A table may be higher than the 336 that limits a photo, as long as it fits the page: 40 +
    // 700 = 740.
    QTest::newRow("a long table keeps its rows") << 2 << 9 << QJsonValue(46) << QJsonValue(40) << QJsonValue(516)
                                                 << QJsonValue(700) << QPointF(46, 40) << QSizeF(516, 700) << false;
    // On page 2 the room is 815 - 40 = 775, more than on page 1.
    QTest::newRow("a table no higher than the page") << 2 << 10 << QJsonValue(46) << QJsonValue(40)
                                                     << QJsonValue(516) << QJsonValue(2000) << QPointF(46, 40)
                                                     << QSizeF(516, 775) << true;
    // Without usable numbers the control gets the top-left corner of the content area and the
    // minimum size of its kind.
    QTest::newRow("numbers missing") << 2 << 2 << none << none << none << none << QPointF(46, 40)
                                     << QSizeF(250, 168) << true;
    QTest::newRow("not numbers") << 2 << 2 << QJsonValue("312") << QJsonValue(true) << QJsonValue("wide")
                                 << QJsonValue(QJsonArray{1}) << QPointF(46, 40) << QSizeF(250, 168) << true;
}

void FileCodecTest::geometryChecked()
{
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(QJsonValue, x);
    QFETCH(QJsonValue, y);
    QFETCH(QJsonValue, width);
    QFETCH(QJsonValue, height);
    QFETCH(QPointF, pos);
    QFETCH(QSizeF, size);
    QFETCH(bool, changed);

    QJsonObject position;
    QJsonObject extent;
    if (!x.isUndefined())
        position.insert("x", x);
    if (!y.isUndefined())
        position.insert("y", y);
    if (!width.isUndefined())
        extent.insert("width", width);
    if (!height.isUndefined())
        extent.insert("height", height);
    const QJsonObject control{{"index", 1}, {"type", type}, {"position", position}, {"size", extent}};
    QJsonArray pages;
    // Pages are renumbered from 1 when read, so a control meant for page 2 needs a page 1 in front
    // of it. Both get the same control, and the one on the wanted page is examined.
    for (int n = 1; n <= page; ++n)
        pages.append(QJsonObject{{"graphicsViewIndex", n}, {"controls", QJsonArray{control}}});
    DocumentRecord document;
    QVERIFY(Read(PageBytes(pages), ReportFileKind, document));
    const ControlRecord& read = document.pages[page - 1].controls[0];
    QCOMPARE(read.pos, pos);
    QCOMPARE(read.size, size);
    QCOMPARE(read.bGeometryChanged, changed);
}

// Photo numbers are cut to whole numbers and held within the int range. The highest result is
// INT_MAX - 1, so the largest int itself does not occur.
void FileCodecTest::photoNumbersInRange_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("read");
    QTest::newRow("ordinary") << QByteArray("12") << 12;
    QTest::newRow("none") << QByteArray("-1") << -1;
    // The fraction is cut off, not rounded: 2.75 gives 2.
    QTest::newRow("fraction") << QByteArray("2.75") << 2;
    QTest::newRow("huge") << QByteArray("1e20") << INT_MAX - 1;
    // 2147483647 would fit an int, yet it is lowered to 2147483646 like the far larger values.
    QTest::newRow("the largest int") << QByteArray("2147483647") << INT_MAX - 1;
    QTest::newRow("hugely negative") << QByteArray("-1e20") << INT_MIN;
}

void FileCodecTest::photoNumbersInRange()
{
    QFETCH(QByteArray, number);
    QFETCH(int, read);
    // Written as text: the JSON writer would not produce these numbers.
    const QByteArray bytes = "{\"graphicsViewData\": [{\"graphicsViewIndex\": 1, \"controls\": [{\"type\": 7, "
                             "\"itemData\": {\"photoIndex\": "
                             + number + "}}, {\"type\": 2, \"itemData\": {\"photoIndex\": " + number + "}}]}]}";
    DocumentRecord document;
    QVERIFY(Read(bytes, ReportFileKind, document));
    // 99 appears in none of the rows, so a number that was dropped instead of limited fails the
    // comparison. The chart and the thermal photo must follow the same rule.
    QCOMPARE(document.pages[0].controls[0].chart.nPhotoIndex.value_or(99), read);
    QCOMPARE(document.pages[0].controls[1].ir.nPhotoIndex.value_or(99), read);
}

// A member of an unexpected JSON type is treated as if it were not there. It must neither be
// converted nor make the read fail.
void FileCodecTest::valuesOfTheWrongKindAreAbsent()
{
    const QByteArray bytes = "{\"graphicsViewData\": [{\"graphicsViewIndex\": 1, \"controls\": ["
                             "{\"type\": 0, \"text\": 5}, {\"type\": 1, \"imageData\": false},"
                             "{\"type\": 4, \"itemData\": {\"text\": [\"a\"], \"fontSize\": \"big\", "
                             "\"fontFamily\": 3, \"alignment\": null}},"
                             "{\"type\": 12}, {\"type\": -1}, {\"type\": \"2\"}, {\"index\": 3}, 7,"
                             "{\"type\": 3, \"itemData\": \"none\"}]}],"
                             "\"isShowTitleSetting\": \"no\", \"isShowLogoSetting\": 0}";
    DocumentRecord document;
    QVERIFY(Read(bytes, ReportFileKind, document));
    const PageRecord& page = document.pages[0];
    QVERIFY(!page.header.sTitle);
    QVERIFY(!page.header.logo);
    // Of the entries, the text (type 4) and the visible photo (type 3) remain. The first two
    // belong to the header, and the rest have no known numeric type or are no objects.
    QCOMPARE(page.controls.size(), 2);
    const TextItemData& text = page.controls[0].text;
    QVERIFY(!text.sText && !text.nFontSize && !text.sFontFamily && !text.nAlignment);
    // The photo's content was a string and not an object, so the control is kept but counts as
    // having none.
    QVERIFY(!page.controls[1].bHasContent);
    // The setting is an optional bool, so the negation asks whether it is absent, not whether it
    // is false.
    QVERIFY(!document.bShowTitle);
    QVERIFY(!document.bShowLogo);
}

// An invalid QSize in a row means that no picture may come out.
void FileCodecTest::pictures_data()
{
    QTest::addColumn<QByteArray>("base64");
    QTest::addColumn<QSize>("size");

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture(20, 10, qRgb(1, 2, 3)).save(&buffer, "PNG");
    QTest::newRow("a PNG") << png.toBase64() << QSize(20, 10);
    // The lambda is called on the spot, so its buffer and byte array do not mix with those of the
    // PNG above.
    QTest::newRow("a JPEG") << [] {
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        Picture(16, 16, qRgb(9, 9, 9)).save(&b, "JPG");
        return jpeg.toBase64();
    }() << QSize(16, 16);
    QTest::newRow("empty") << QByteArray() << QSize();
    QTest::newRow("not a picture") << QByteArray("bm90IGEgcGljdHVyZQ==") << QSize();
    // The first 30 bytes still start like a PNG, but the picture data is incomplete; a partial
    // picture must not be returned.
    QTest::newRow("a cut PNG") << png.left(30).toBase64() << QSize();
    // The header announces ten thousand million pixels and no pixel data follows. The size has to
    // be judged from the header, before memory is set aside for it.
    QTest::newRow("a header of 100000 x 100000") << BmpHeader(100000, 100000).toBase64() << QSize();
    // This picture is a single pixel wide, so its one huge side is what makes it unacceptable.
    QTest::newRow("a header of 1 x 2000000000") << BmpHeader(1, 2000000000).toBase64() << QSize();
}

void FileCodecTest::pictures()
{
    QFETCH(QByteArray, base64);
    QFETCH(QSize, size);
    const QImage image = Base64ToImage(base64);
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
    // A null picture gives empty text, which lets a writer tell it from a real one. The next check
    // makes sure that the text is one unbroken line.
    QVERIFY(ImageToBase64(QImage(), "PNG").isEmpty());
    QVERIFY(!ImageToBase64(Picture(2, 2, 0), "PNG").contains('\n'));
}

// Beside the limit for one picture there is one for the sum of the pixels in a document. The rows
// lie on both sides of it and show which pictures are counted.
void FileCodecTest::picturesOfTheWholeDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("eMode");
    QTest::addColumn<bool>("bRead");

    // Pages of photo controls whose pictures announce a size in their headers; a header is all it takes.
    const auto Photos = [](int nCount, int nType, qint32 nSide) {
        // Builds nCount controls of one type, each with a picture that consists of a header alone
        // announcing nSide x nSide.
        QJsonArray controls;
        for (int i = 0; i < nCount; ++i) {
            const QJsonObject data{{"imageData", QString::fromLatin1(BmpHeader(nSide, nSide).toBase64())}};
            controls.append(QJsonObject{{"index", i}, {"type", nType}, {"itemData", data}});
        }
        return controls;
    };
    const auto Document = [](const QJsonArray& first, const QJsonArray& second) {
        return PageBytes({QJsonObject{{"graphicsViewIndex", 1}, {"controls", first}},
                          QJsonObject{{"graphicsViewIndex", 2}, {"controls", second}}});
    };
    // The largest side a picture may have: sixteen of them are as many pixels as a document may hold.
    const int nSide = PictureDoor::kMaxSide;
    const QJsonObject bigLogo{{"type", 1}, {"imageData", QString::fromLatin1(BmpHeader(nSide, nSide).toBase64())}};

    // The 17 pictures are spread over two pages and two kinds of photo, 9 and 8. They are over the
    // limit only if the sum runs across pages and kinds.
    QTest::newRow("seventeen of the largest") << Document(Photos(9, 2, nSide), Photos(8, 3, nSide)) << 0 << false;
    // Exactly the allowed sum is still read; the refusal begins above it.
    QTest::newRow("sixteen of the largest") << Document(Photos(8, 2, nSide), Photos(8, 3, nSide)) << 0 << true;
    QJsonArray withLogo = Photos(16, 2, nSide);
    withLogo.append(bigLogo);
    // Sixteen photos are allowed, so the refusal shows that the logo's pixels are added to the
    // same sum.
    QTest::newRow("sixteen and a logo") << Document(withLogo, QJsonArray()) << 0 << false;
    // In a template pictures are not read, so the same pages pass.
    QTest::newRow("a template of seventeen") << Document(Photos(9, 2, nSide), Photos(8, 3, nSide)) << 1 << true;
    // A picture with too long a side adds nothing to the sum, because it is never decoded. The
    // report is therefore read, without these pictures.
    QTest::newRow("seventeen over the largest side, never decoded")
        << Document(Photos(9, 2, 100000), Photos(8, 3, 100000)) << 0 << true;
}

void FileCodecTest::picturesOfTheWholeDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, eMode);
    QFETCH(bool, bRead);
    DocumentRecord document;
    // Starts with a value that neither outcome expects, so the check fails if Read leaves the
    // error untouched.
    ReadError eError = ReadError::NoPages;
    QCOMPARE(Read(bytes, ReportFileType(eMode), document, &eError), bRead);
    QCOMPARE(eError, bRead ? ReadError::None : ReadError::PicturesTooLarge);
    // A refused document must come back empty, not with the pages read up to the refusal.
    QCOMPARE(document.pages.size(), bRead ? 2 : 0);
    // 3LL makes the product a 64-bit number, the type DeclaredPixels is compared in. One pixel
    // more on the long side turns the result into 0, so the largest side itself is still allowed.
    QCOMPARE(DeclaredPixels(BmpHeader(PictureDoor::kMaxSide, 3).toBase64()), 3LL * PictureDoor::kMaxSide);
    QCOMPARE(DeclaredPixels(BmpHeader(PictureDoor::kMaxSide + 1, 3).toBase64()), 0LL);
}

// The template of the most elements the editor holds, each at a position and size of seventeen digits, is within
// the size the editor reads; one byte more than that size is what it refuses unread.
void FileCodecTest::largestTemplateIsReadWhole()
{
    DocumentRecord document;
    // Each page is filled to its maximum; the number of pages is the total limit divided by this,
    // so a remainder would leave the total slightly short of the limit.
    const int nPerPage = ReportPageGeometry::kMaxPageControls;
    for (int nPage = 1; nPage <= ReportFileSize::kMaxElements / nPerPage; ++nPage) {
        PageRecord page;
        page.nNumber = nPage;
        for (int i = 0; i < nPerPage; ++i) {
            // The index counts down from the largest number, so that the early elements get the
            // longest digits too. The negative coordinate adds a sign to its seventeen digits.
            page.controls.append(Control(ReportFileSize::kMaxElements - i, DeviceTableControl,
                                         QPointF(-123.45678901234567, 765.43210987654321),
                                         QSizeF(515.98765432109876, 1234.5678901234567)));
        }
        document.pages.append(page);
    }
    const QByteArray bytes = Write(document, TemplateFileKind);
    QVERIFY2(bytes.size() <= ReportFileSize::MaxBytes(TemplateFileKind),
             qPrintable(QString("%1 bytes written, %2 read").arg(bytes.size()).arg(ReportFileSize::MaxBytes(TemplateFileKind))));
    // A report also carries pictures and temperatures, so its limit has to be the larger one.
    QVERIFY(ReportFileSize::MaxBytes(TemplateFileKind) < ReportFileSize::MaxBytes(ReportFileKind));
}

void FileCodecTest::indentedUtf8()
{
    const QByteArray bytes = Write(FullDocument(), ReportFileKind);
    // The three bytes are the UTF-8 byte order mark, which must not start the file.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // The line break and four spaces show the indented form of the JSON.
    QVERIFY(bytes.contains(QString::fromUtf8("\n    \"graphicsViewData\": [\n").toUtf8()));
    QVERIFY(bytes.contains(QString::fromUtf8("温度报告").toUtf8()));
    // Keys in ascending order.
    QVERIFY(bytes.indexOf("\"graphicsViewData\"") < bytes.indexOf("\"isShowLogoSetting\""));
    QVERIFY(bytes.indexOf("\"isShowLogoSetting\"") < bytes.indexOf("\"isShowTitleSetting\""));
}

namespace {

using Change = std::function<void(QJsonObject& root)>;

// The control array of page nPage (from 1) of a root, changed by fChange and put back.
void ChangeControls(QJsonObject& root, int nPage, const std::function<void(QJsonArray&)>& fChange)
{
    // Qt's JSON classes hand out copies. Each level that was taken out must be put back, from the
    // controls up to the root, or the change is lost.
    QJsonArray pages = root["graphicsViewData"].toArray();
    QJsonObject page = pages[nPage - 1].toObject();
    QJsonArray controls = page["controls"].toArray();
    fChange(controls);
    page["controls"] = controls;
    pages[nPage - 1] = page;
    root["graphicsViewData"] = pages;
}

// The content of control i (counting the header objects) of page nPage, changed by fChange.
Change ChangeContent(int nPage, int i, const std::function<void(QJsonObject&)>& fChange)
{
    // The returned function runs long after this call has ended, so it copies its arguments. The
    // inner lambda runs at once and may refer to them.
    return [=](QJsonObject& root) {
        ChangeControls(root, nPage, [&](QJsonArray& controls) {
            QJsonObject control = controls[i].toObject();
            // Content that is missing gives an empty object here, so the change then creates it.
            QJsonObject data = control["itemData"].toObject();
            fChange(data);
            control["itemData"] = data;
            controls[i] = control;
        });
    };
}

Change AppendControl(int nPage, const QJsonValue& value)
{
    return [=](QJsonObject& root) { ChangeControls(root, nPage, [&](QJsonArray& controls) { controls.append(value); }); };
}

// nPages more pages after the last, each with nPerPage copies of page 2's body text.
Change AddPages(int nPages, int nPerPage)
{
    return [=](QJsonObject& root) {
        QJsonArray pages = root["graphicsViewData"].toArray();
        // Entry 7 is the eighth control of page 2, the body text; that page has no header entries
        // in front.
        const QJsonValue body = pages[1].toObject()["controls"].toArray()[7];
        QJsonArray controls;
        for (int i = 0; i < nPerPage; ++i)
            controls.append(body);
        // The page number is taken from the size before the append, so with two pages present the
        // first new one becomes page 3.
        for (int i = 0; i < nPages; ++i)
            pages.append(QJsonObject{{"graphicsViewIndex", pages.size() + 1}, {"controls", controls}});
        root["graphicsViewData"] = pages;
    };
}

// The same text that the picture table uses for data that is no picture.
const QString kNotAPicture = QStringLiteral("bm90IGEgcGljdHVyZQ==");

} // namespace

// Makes the function type usable as a table column. It has to stand at global scope, after the
// type is declared and before the table below uses it.
Q_DECLARE_METATYPE(Change)

void FileCodecTest::partsNotRead_data()
{
    QTest::addColumn<int>("eMode");
    QTest::addColumn<Change>("fChange");
    QTest::addColumn<QStringList>("notes");

    // The column is of type int, so the kinds are turned into ints first; an enum streamed into
    // the row would not match it.
    const int nReport = ReportFileKind;
    const int nTemplate = TemplateFileKind;
    // The two unchanged files are the base line: an unbound photo or an empty picture in
    // FullDocument is normal and must not leave a note.
    QTest::newRow("a report as written") << nReport << Change([](QJsonObject&) {}) << QStringList();
    QTest::newRow("a template as written") << nTemplate << Change([](QJsonObject&) {}) << QStringList();
    QTest::newRow("a root formatVersion")
        << nReport << Change([](QJsonObject& root) { root["formatVersion"] = 2; })
        << QStringList{"unknown member \"formatVersion\""};
    QTest::newRow("a page's orientation") << nReport << Change([](QJsonObject& root) {
        QJsonArray pages = root["graphicsViewData"].toArray();
        QJsonObject page = pages[1].toObject();
        page["orientation"] = "landscape";
        pages[1] = page;
        root["graphicsViewData"] = pages;
    }) << QStringList{"page 2: unknown member \"orientation\""};
    // A page without a number cannot be named by it, so the note gives its place in the list:
    // entry 3, after the two written pages.
    QTest::newRow("a page without a number") << nReport << Change([](QJsonObject& root) {
        QJsonArray pages = root["graphicsViewData"].toArray();
        pages.append(QJsonObject{{"controls", QJsonArray()}});
        root["graphicsViewData"] = pages;
    }) << QStringList{"page entry 3: no page number"};
    QTest::newRow("a page number twice") << nReport << Change([](QJsonObject& root) {
        QJsonArray pages = root["graphicsViewData"].toArray();
        pages.append(QJsonObject{{"controls", QJsonArray()}, {"graphicsViewIndex", 2}});
        root["graphicsViewData"] = pages;
    }) << QStringList{"page entry 3: page number 2 again"};
    // Controls are counted from 0 in the change and from 1 in the note, so 7 becomes element 8.
    QTest::newRow("rich text beside the text")
        << nReport << ChangeContent(2, 7, [](QJsonObject& data) { data["richText"] = "<b>Body</b>"; })
        << QStringList{"page 2, element 8: unknown member \"itemData.richText\""};
    QTest::newRow("an element of an unknown kind")
        << nReport << AppendControl(2, QJsonObject{{"index", 12}, {"type", 12}})
        << QStringList{"page 2, element 9: an element of unknown type 12"};
    QTest::newRow("an element without a type")
        << nReport << AppendControl(2, QJsonObject{{"index", 12}}) << QStringList{"page 2, element 9: an element without a type"};
    // A bare number has no type member either, so it gets the same note as an object without one.
    QTest::newRow("an element that is no object")
        << nReport << AppendControl(2, 7) << QStringList{"page 2, element 9: an element without a type"};
    // The title is a valid element, but it is accepted on the first page alone.
    QTest::newRow("a header on page 2")
        << nReport << AppendControl(2, QJsonObject{{"type", 0}, {"text", "x"}})
        << QStringList{"page 2, element 9: a header element on another page than the first"};
    // Members are checked inside nested objects as well, and the note names the path to them.
    QTest::newRow("a member of the position") << nReport << Change([](QJsonObject& root) {
        ChangeControls(root, 2, [](QJsonArray& controls) {
            QJsonObject control = controls[0].toObject();
            QJsonObject position = control["position"].toObject();
            position["z"] = 1;
            control["position"] = position;
            controls[0] = control;
        });
    }) << QStringList{"page 2, element 1: unknown member \"position.z\""};
    // On page 1 the header's two entries come first, so place 2 is the thermal photo, reported as
    // element 3.
    QTest::newRow("a thermal photo that cannot be decoded")
        << nReport << ChangeContent(1, 2, [](QJsonObject& data) { data["imageData"] = kNotAPicture; })
        << QStringList{"page 1, element 3: a thermal photo whose picture could not be decoded"};
    // A thermal photo with content needs a picture, so a missing one is reported like a damaged
    // one. An unbound photo has no content at all and is not affected.
    QTest::newRow("a thermal photo without its picture")
        << nReport << ChangeContent(1, 2, [](QJsonObject& data) { data.remove("imageData"); })
        << QStringList{"page 1, element 3: a thermal photo whose picture could not be decoded"};
    // The text is valid Base64, but only 3 bytes long. The plane is dropped, and unlike in the
    // table of lengths the loss is now expected to be told.
    QTest::newRow("a plane of another size")
        << nReport << ChangeContent(1, 2, [](QJsonObject& data) { data["tempData"] = "AAAA"; })
        << QStringList{"page 1, element 3: a temperature plane of another size"};
    QTest::newRow("a photo number of another type")
        << nReport << ChangeContent(1, 2, [](QJsonObject& data) { data["photoIndex"] = "3"; })
        << QStringList{"page 1, element 3: member \"itemData.photoIndex\" of another type"};
    // Place 4 follows the two header entries, the thermal photo and the unbound one.
    QTest::newRow("a visible picture that cannot be decoded")
        << nReport << ChangeContent(1, 4, [](QJsonObject& data) { data["imageData"] = kNotAPicture; })
        << QStringList{"page 1, element 5: a picture that could not be decoded"};
    // The logo belongs to the page's header, so the note names the page without an element number.
    QTest::newRow("a logo that cannot be decoded") << nReport << Change([](QJsonObject& root) {
        ChangeControls(root, 1, [](QJsonArray& controls) {
            controls[1] = QJsonObject{{"type", 1}, {"imageData", kNotAPicture}};
        });
    }) << QStringList{"page 1: a logo that could not be decoded"};
    // One character over the limit of 500. The text row below does the same with 2001 against
    // 2000.
    QTest::newRow("a header title longer than the editor takes") << nReport << Change([](QJsonObject& root) {
        ChangeControls(root, 1, [](QJsonArray& controls) {
            controls[0] = QJsonObject{{"type", 0}, {"text", QString(501, 't')}};
        });
    }) << QStringList{"page 1: a header title of 501 characters, more than the 500 the editor takes"};
    QTest::newRow("a text longer than the editor takes")
        << nReport << ChangeContent(2, 7, [](QJsonObject& data) { data["text"] = QString(2001, 'b'); })
        << QStringList{"page 2, element 8: a text of 2001 characters, more than the 2000 the editor takes"};
    QTest::newRow("a font size the editor does not take")
        << nReport << ChangeContent(2, 7, [](QJsonObject& data) { data["fontSize"] = 100000; })
        << QStringList{"page 2, element 8: a font size of 100000 px, outside the 8 to 40 px the editor takes"};
    // The page lays out and shows whole an element it cannot place where it was stored: nothing of it is lost.
    QTest::newRow("a position off the page") << nReport << Change([](QJsonObject& root) {
        ChangeControls(root, 2, [](QJsonArray& controls) {
            QJsonObject control = controls[0].toObject();
            control["position"] = QJsonObject{{"x", 1e300}, {"y", 1e300}};
            controls[0] = control;
        });
    }) << QStringList();
    // The width is far too large and the height negative; both are brought into the photo's range,
    // and correcting geometry leaves no note.
    QTest::newRow("a size beyond the photo's") << nReport << Change([](QJsonObject& root) {
        ChangeControls(root, 1, [](QJsonArray& controls) {
            QJsonObject control = controls[2].toObject();
            control["size"] = QJsonObject{{"width", 1e300}, {"height", -5}};
            controls[2] = control;
        });
    }) << QStringList();
    // The overflow cascade makes pages without a limit: what it made reads back whole.
    QTest::newRow("pages beyond those the user makes") << nReport << AddPages(58, 1) << QStringList();
    // The two pages already there and kMaxDocumentPages + 1 new ones exceed the limit by 3.
    QTest::newRow("pages beyond those a report holds")
        << nReport << AddPages(ReportFileCodec::kMaxDocumentPages + 1, 0)
        << QStringList{QString("3 pages beyond the %1 a report holds").arg(ReportFileCodec::kMaxDocumentPages)};
    // Counts the elements of the example itself, 11 of them. The pages added below fill the limit
    // on their own, so exactly this many are left over.
    int nWritten = 0;
    {
        DocumentRecord written;
        if (Read(Write(FullDocument(), ReportFileKind), ReportFileKind, written)) {
            for (const PageRecord& page : written.pages)
                nWritten += page.controls.size();
        }
    }
    QTest::newRow("elements beyond those a report holds")
        << nReport << AddPages(ReportFileCodec::kMaxPages, ReportPageGeometry::kMaxPageControls)
        << QStringList{QString("%1 elements beyond the %2 a report holds").arg(nWritten).arg(ReportFileCodec::kMaxElements)};
    QTest::newRow("a template's geometry is laid out anew") << nTemplate << Change([](QJsonObject& root) {
        ChangeControls(root, 2, [](QJsonArray& controls) {
            QJsonObject control = controls[0].toObject();
            control["size"] = QJsonObject{{"width", 1e300}, {"height", 1e300}};
            controls[0] = control;
        });
    }) << QStringList();
    // Page 1 has two header entries and three controls, so the appended one is element 6. Even an
    // empty content object is reported, since a template has no such member.
    QTest::newRow("content in a template")
        << nTemplate << AppendControl(1, QJsonObject{{"index", 1}, {"type", 4}, {"itemData", QJsonObject()}})
        << QStringList{"page 1, element 6: unknown member \"itemData\""};
    QTest::newRow("a title's text in a template")
        << nTemplate << Change([](QJsonObject& root) {
               ChangeControls(root, 1, [](QJsonArray& controls) { controls[0] = QJsonObject{{"type", 0}, {"text", "T"}}; });
           })
        << QStringList{"page 1, element 1: unknown member \"text\""};
}

void FileCodecTest::partsNotRead()
{
    QFETCH(int, eMode);
    QFETCH(Change, fChange);
    QFETCH(QStringList, notes);
    const auto eKind = static_cast<ReportFileType>(eMode);
    // The example is written in the kind under test and then changed as JSON, so a row holds
    // exactly one departure from a valid file.
    QJsonObject root = RootOf(Write(FullDocument(), eKind));
    fChange(root);
    DocumentRecord document;
    // None of these changes may make the read fail. The notes are compared as a whole list, so an
    // additional one fails the row as well.
    QVERIFY(Read(QJsonDocument(root).toJson(), eKind, document));
    QCOMPARE(document.unreadParts, notes);
}

// A photo and an element belong together when their numbers are equal and not negative. Without
// the second condition, a photo without a number would bind to every unbound element, as both hold
// -1.
void FileCodecTest::photoNumbersBind_data()
{
    QTest::addColumn<int>("nPhoto");
    QTest::addColumn<int>("nElement");
    QTest::addColumn<bool>("bBinds");
    QTest::newRow("the same number") << 4 << 4 << true;
    QTest::newRow("the first number") << 0 << 0 << true;
    QTest::newRow("another number") << 4 << 3 << false;
    QTest::newRow("a photo without a number, an unbound element") << -1 << -1 << false;
    // Equal numbers below -1 do not bind either, so it is not enough to exclude -1.
    QTest::newRow("a photo of a damaged number") << -7 << -7 << false;
    QTest::newRow("an unbound element") << 2 << -1 << false;
}

void FileCodecTest::photoNumbersBind()
{
    QFETCH(int, nPhoto);
    QFETCH(int, nElement);
    QFETCH(bool, bBinds);
    QCOMPARE(ReportPhotoNumber::Binds(nPhoto, nElement), bBinds);
    ReportPhotoInfo record;
    record.nPhotoIndex = nPhoto;
    // The key is null because the outcome should rest on the record's number alone. Find is
    // expected to agree with Binds in each row.
    const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> records{{nullptr, record}};
    QCOMPARE(ReportPhotoNumber::Find(records, nElement) != nullptr, bBinds);
}

// What the editor's thread gets of a file: the record with every thermal photo analysed and every chart read, so that
// it only builds elements; a file that cannot be read says why.
void FileCodecTest::documentReadForTheEditor()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("full.tpr");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Write(FullDocument(), ReportFileKind));
    // Closing writes the buffered bytes to disk; Read opens the file by its path and would
    // otherwise find it incomplete.
    file.close();

    const ReportDocumentRead::Result result = ReportDocumentRead::Read(sPath, ReportFileKind);
    QVERIFY(result.bRead);
    QCOMPARE(result.eRefusal, PlainFileReader::Refusal::None);
    // Three controls on page 1 and eight on page 2; the title and logo of the header are not
    // counted.
    QCOMPARE(result.nElements, 11);
    const ControlRecord& photo = result.document.pages[0].controls[0];
    QVERIFY(photo.ir.analysed);
    QCOMPARE(photo.ir.analysed->areaMap.keys(), QStringList({"R1"}));
    // The stored analysis must equal a fresh one in size, so the editor need not repeat it.
    QCOMPARE(photo.ir.analysed->areaMap.value("R1").temps.size(),
             ReportPhotoAnalysis::Analyse(photo.ir).areaMap.value("R1").temps.size());
    // The photo without a picture is none of the editor's: nothing to analyse.
    QVERIFY(!result.document.pages[0].controls[1].ir.analysed);
    const ControlRecord& bar = result.document.pages[1].controls[2];
    QVERIFY(bar.chart.stored && bar.chart.stored->result.bRead);
    QVERIFY(bar.chart.stored->bar.bHasData);
    // The line chart was written without chart data, so there is nothing to prepare for it.
    QVERIFY(!result.document.pages[1].controls[3].chart.stored);

    // The folder is turned away before its content matters, which shows in eRefusal. The junk file
    // below is a plain file, so it gets as far as the JSON and fails there with eError.
    const ReportDocumentRead::Result folder = ReportDocumentRead::Read(dir.path(), ReportFileKind);
    QVERIFY(!folder.bRead);
    QCOMPARE(folder.eRefusal, PlainFileReader::Refusal::NotPlainFile);
    QFile junk(dir.filePath("junk.tpr"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a report");
    junk.close();
    const ReportDocumentRead::Result refused = ReportDocumentRead::Read(junk.fileName(), ReportFileKind);
    QVERIFY(!refused.bRead);
    QCOMPARE(refused.eError, ReadError::NoPages);
}

// Steps run in later turns of the event loop than the one that added them, in order, and the loop turns between
// them: with no share of a turn to spend, a step a turn. A step's own steps come after those waiting.
void FileCodecTest::steppedWorkLetsTheLoopTurn()
{
    // The 0 is the share of a loop turn the work may use, which forces a return to the loop after
    // a step.
    SteppedWork work(nullptr, 0);
    QSignalSpy finished(&work, &SteppedWork::signal_finished);
    QSignalSpy progress(&work, &SteppedWork::signal_progress);
    QStringList happened;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&happened] {
        // Several turns in a row are recorded once, so the list shows whether the loop turned
        // between two steps and not how often.
        if (happened.isEmpty() || happened.last() != "turn")
            happened.append("turn");
    });
    for (int i = 1; i <= 3; ++i) {
        // i is copied because the step runs after the loop has ended; the list and the work are
        // still alive then and can be referred to.
        work.Add([&happened, &work, i] {
            happened.append(QString::number(i));
            if (i == 1)
                work.Add([&happened] { happened.append("added by 1"); });
        });
    }
    // Adding must not run anything at once, not even the first step.
    QVERIFY(happened.isEmpty());
    QVERIFY(!work.IsIdle());
    QCOMPARE(work.Total(), 3);
    turns.start(0);
    // The wait runs the event loop that both the steps and the timer need, and ends with the
    // signal. The minute is only an upper limit.
    QVERIFY(finished.wait(60000));
    turns.stop();
    QVERIFY(work.IsIdle());
    // Other work of the loop ran between the steps.
    for (const char* pszStep : {"2", "3", "added by 1"}) {
        // Step 1 is left out, since it may run before the timer has fired for the first time. A
        // step that is missing gives -1, which the first half of the check catches before the list
        // is accessed.
        const int nStep = happened.indexOf(pszStep);
        QVERIFY2(nStep > 0 && happened[nStep - 1] == "turn", qPrintable(happened.join(", ")));
    }
    happened.removeAll("turn");
    QCOMPARE(happened, QStringList({"1", "2", "3", "added by 1"}));
    // Step 1 added a fourth step while running, so the total grew from 3 to 4 and the last report
    // says 4 of 4.
    QCOMPARE(progress.size(), 4);
    QCOMPARE(progress.last(), QVariantList({4, 4}));
}

void FileCodecTest::steppedWorkCleared()
{
    SteppedWork work(nullptr, 0);
    QSignalSpy finished(&work, &SteppedWork::signal_finished);
    int nRan = 0;
    work.Add([&nRan, &work] {
        ++nRan;
        // Clearing from inside a running step drops the waiting one, while the current step still
        // runs to its end.
        work.Clear();
    });
    work.Add([&nRan] { ++nRan; });
    // No signal is expected after a clear, so there is nothing to wait for; the pause gives a step
    // that was wrongly kept the time to run.
    QTest::qWait(200);
    QCOMPARE(nRan, 1);
    QVERIFY(work.IsIdle());
    // Emptying the queue by clearing does not count as finishing. Cleared work stays usable, and
    // the signal comes once the step added below has run.
    QVERIFY(finished.isEmpty());
    // Work added again runs.
    work.Add([&nRan] { ++nRan; });
    QVERIFY(finished.wait(60000));
    QCOMPARE(nRan, 2);
}

/*
 * Feeds lists of products as JSON to the stream configuration reader and follows them to the frame
 * layout computed from them. A text is loaded into a parser, a product is chosen by its number in
 * name order, and the resulting StreamConfig gives the sizes and buffers of a frame. The reader
 * and the frame functions report on standard output, and that text is part of what is tested, so
 * Load, Select and many direct calls run inside captureStdout. Each slot makes its own parsers,
 * and the products come from the shared camera test host with single members changed.
 */
#include "tst_streamconfig.h"

#include "StreamConfig.h"
#include "StreamConfigParser.h"
#include "StreamFrameInfo.h"
#include "cameratesthost.h"
#include "stdoutcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QJsonObject DeviceId(const QString& sPid, const QString& sVid, int nSameId = 0)
{
    return {{"pid", sPid}, {"vid", sVid}, {"same_id", nSameId}};
}

QJsonObject Product(const QString& sName) { return CameraTestHost::StreamProduct(sName); }

QByteArray Json(const QJsonArray& products) { return QJsonDocument(products).toJson(QJsonDocument::Compact); }

// The product is taken by value, so the caller's object stays as it was and one good product can
// serve as the base of many broken ones.
QJsonObject Changed(QJsonObject product, const QString& sPart, const QString& sKey, const QJsonValue& value)
{
    return CameraTestHost::ChangedProduct(std::move(product), sPart, sKey, value);
}

// Loads the text and returns what the reader printed.
QByteArray Load(StreamConfigParser& parser, const QByteArray& json, int* pResult = nullptr)
{
    return captureStdout([&] {
        const int nResult = parser.LoadStreamConfigData(json.constData(), static_cast<size_t>(json.size()));
        // The result is optional: tests that care only about the printed text or the products
        // leave the pointer null.
        if (pResult)
            *pResult = nResult;
    });
}

// Empty lines are dropped, so a test for which blank lines matter has to compare the raw output
// instead.
QStringList Lines(const QByteArray& output) { return QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts); }

StreamConfig Select(const StreamConfigParser& parser, int nIndex, QByteArray* pOutput = nullptr)
{
    StreamConfig config;
    // Inside the lambda a failed QVERIFY returns from the lambda only. The test is marked as
    // failed, but Select still returns, with whatever the config then holds.
    const QByteArray output = captureStdout([&] { QVERIFY(parser.SelectProduct(config, nIndex)); });
    if (pOutput)
        *pOutput = output;
    return config;
}

// Number 0 is taken by quitting, so the products in the menu are counted from 1.
const QByteArray kMenuHead = "********** select product **********\n0: quit process\n";
const QByteArray kMenuTail = "*********** input number ***********\n";

} // namespace

void TestStreamConfig::productsInNameOrder()
{
    StreamConfigParser parser;
    QJsonObject b = Product("B");
    // The width tells the two products apart: 256 for A and 320 for B. B comes first in the file,
    // so number 1 yielding 256 proves that the numbers follow the names and not the file.
    b = Changed(b, "camera", "width", 320);
    Load(parser, Json({b, Product("A")}));
    QByteArray output;
    const StreamConfig config = Select(parser, 1, &output);
    QCOMPARE(config.nWidth, 256);
    QVERIFY(output.startsWith(kMenuHead + "1: A\n2: B\n" + kMenuTail));
    QCOMPARE(Select(parser, 2).nWidth, 320);

    // Byte-wise order: upper case before lower case, a name before its longer forms.
    StreamConfigParser names;
    // The underscore is 0x5F, between the capitals and the small letters, which puts _x after B
    // (0x42) and before a (0x61).
    Load(names, Json({Product("ab"), Product("a"), Product("B"), Product("_x")}));
    QStringList order;
    for (const auto& product : names.Products())
        order << QString::fromStdString(product.first);
    QCOMPARE(order, (QStringList{"B", "_x", "a", "ab"}));
}

void TestStreamConfig::laterProductOfTheSameNameWins()
{
    StreamConfigParser parser;
    // The two products differ in height alone, 192 and 288, so the height shows which of them was
    // kept.
    Load(parser, Json({Product("cam"), Changed(Product("cam"), "camera", "height", 288)}));
    QCOMPARE(parser.Products().size(), size_t(1));
    QByteArray output;
    QCOMPARE(Select(parser, 1, &output).nHeight, 288);
    // The name must appear once in the menu, or the numbers of all products after it would be
    // shifted.
    QCOMPARE(output.count("cam\n"), 1);
}

void TestStreamConfig::productWithoutControl()
{
    QJsonObject product = Product("free");
    product.remove("control");
    StreamConfigParser parser;
    Load(parser, Json({product}));
    QByteArray output;
    const StreamConfig config = Select(parser, 1, &output);
    QVERIFY(!config.bIsUartControl && !config.bIsI2cControl && !config.bIsI2cUsbControl && !config.bIsUsbControl);
    // With no flag set the description falls through to its USB form and prints zeros. The printed
    // line therefore does not prove USB control; the flags do.
    QVERIFY(output.contains("\ncontrol use usb, pid: 0x0, vid: 0x0, same_id: 0\n"));
}

void TestStreamConfig::controlKindsInPrecedence_data()
{
    QTest::addColumn<QJsonObject>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");

    // The first kind found ends the search. The pid "bad" would fail the whole product if it were
    // read, so a product that loads proves that the USB part was left alone.
    QTest::newRow("serial port before USB, whose broken parameters are not read")
        << QJsonObject{{"is_uart_control", true},
                       {"uart_param", QJsonObject{{"com_index", 7}}},
                       {"is_usb_control", true},
                       {"usb_param", QJsonObject{{"pid", "bad"}}}}
        << "uart"
        << "control use uart, com index: 7";
    // USB is switched on here without its usb_param, which is an error when USB is the kind in
    // use, as a row of brokenFiles_data shows. I2C has to be taken first for this product to load.
    QTest::newRow("I2C before USB")
        << QJsonObject{{"is_i2c_control", true},
                       {"i2c_param", QJsonObject{{"device_name", "/dev/i2c-1"}}},
                       {"is_usb_control", true}}
        << "i2c"
        << "control use i2c, dev name: /dev/i2c-1";
    // The same_id is printed in hexadecimal without a prefix, so 17 appears as 11, and the leading
    // zeros of the pid are lost: 0x00AB becomes 0xab.
    QTest::newRow("I2C over USB")
        << QJsonObject{{"is_i2c_usb_control", true}, {"usb_param", DeviceId("0x00AB", "0x3474", 17)}} << "i2c usb"
        << "control use i2c usb, pid: 0xab, vid: 0x3474, same_id: 11";
    QTest::newRow("USB") << QJsonObject{{"is_usb_control", true}, {"usb_param", DeviceId("0x4321", "0x3474")}}
                         << "usb"
                         << "control use usb, pid: 0x4321, vid: 0x3474, same_id: 0";
    // The number 1 and the text "true" do not count as set. Only the JSON value true switches a
    // control on.
    QTest::newRow("flags that are not JSON true are false")
        << QJsonObject{{"is_uart_control", 1}, {"is_i2c_control", "true"}} << "none"
        << "control use usb, pid: 0x0, vid: 0x0, same_id: 0";
}

void TestStreamConfig::controlKindsInPrecedence()
{
    QFETCH(QJsonObject, control);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QJsonObject product = Product("p");
    product["control"] = control;
    StreamConfigParser parser;
    Load(parser, Json({product}));
    QByteArray output;
    const StreamConfig config = Select(parser, 1, &output);
    // Each flag is compared with the expected kind, so a second flag set beside the right one
    // fails the row as well.
    QCOMPARE(config.bIsUartControl, kind == "uart");
    QCOMPARE(config.bIsI2cControl, kind == "i2c");
    QCOMPARE(config.bIsI2cUsbControl, kind == "i2c usb");
    QCOMPARE(config.bIsUsbControl, kind == "usb");
    QVERIFY2(Lines(output).contains(line), output.constData());
}

void TestStreamConfig::hexIdRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Four digits give at most 65535 and no negative value, which leaves -1 free to mean a
    // rejected text. Here 3 x 4096 + 4 x 256 + 7 x 16 + 4 = 13428.
    QTest::newRow("four digits") << "0x3474" << 13428;
    QTest::newRow("capital digits") << "0x0BDA" << 3034;
    QTest::newRow("small digits") << "0xabcd" << 43981;
    // Only the prefix and the next four digits are read, so 0x34745 gives the same 13428 as
    // 0x3474.
    QTest::newRow("a fifth digit is ignored") << "0x34745" << 13428;
    QTest::newRow("capital X") << "0X3474" << -1;
    QTest::newRow("too short") << "0x34" << -1;
    QTest::newRow("no prefix") << "003474" << -1;
    QTest::newRow("not a hexadecimal digit") << "0x34G4" << -1;
    // This text has the right length and prefix, and a general number conversion would accept the
    // sign. Each of the four characters has to be a hexadecimal digit.
    QTest::newRow("a sign") << "0x-123" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestStreamConfig::hexIdRule()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(HexIdToInt(text.toStdString()), value);

    // In a product, a rejected id fails it with its message.
    QJsonObject product = Product("p");
    // The vid is valid in each row, so the pid under test alone decides whether the product is
    // kept.
    product["control"] = QJsonObject{{"is_usb_control", true}, {"usb_param", DeviceId(text, "0x3474")}};
    StreamConfigParser parser;
    const QByteArray output = Load(parser, Json({product}));
    QCOMPARE(parser.Products().size(), size_t(value < 0 ? 0 : 1));
    QCOMPARE(Lines(output).contains("pid set error"), value < 0);
}

void TestStreamConfig::videoDeviceStreams()
{
    const auto element = [](const QString& sName, const QString& sType) {
        return QJsonObject{{"device_name", sName}, {"type", sType}, {"fps", 30}, {"dev_width", 640},
                           {"dev_height", 512}};
    };
    // The element of type "video" is reported and passed over without failing the product, unlike
    // a missing member, which does. The two "temp" elements show what happens when a type occurs
    // twice.
    QJsonObject product = Changed(Product("p"), "camera", "v4l2_stream",
                                  QJsonArray{element("/dev/video0", "image"), element("/dev/video9", "video"),
                                             element("/dev/video1", "temp"), element("/dev/video2", "temp")});
    StreamConfigParser parser;
    const QByteArray loadOutput = Load(parser, Json({product}));
    QCOMPARE(Lines(loadOutput), QStringList{"set stream not image or temp"});
    QByteArray output;
    const StreamConfig config = Select(parser, 1, &output);
    QVERIFY(config.bHasImageStream && config.bHasTempStream);
    QCOMPARE(config.imageStream.sDeviceName, std::string("/dev/video0"));
    QCOMPARE(config.tempStream.sDeviceName, std::string("/dev/video2")); // a later one replaces the earlier
    QVERIFY(output.contains("v4l2_config::image_stream: device_name: /dev/video0, type:image\n"
                            "fps: 30, dev_width: 640, dev_height: 512\n"
                            "v4l2_config::temp_stream: device_name: /dev/video2, type:temp\n"));

    // A missing member fails the camera part.
    QJsonObject broken = element("/dev/video0", "image");
    broken.remove("fps");
    StreamConfigParser failing;
    const QStringList lines = Lines(Load(failing, Json({Changed(Product("p"), "camera", "v4l2_stream",
                                                                QJsonArray{broken})})));
    // The messages run from the inside out: the missing member, the stream, the camera part and
    // last the position in the list, counted from 0.
    QCOMPARE(lines, (QStringList{"not found fps object item", "parse v4l2 stream failed", "parse data config failed",
                                 "failed parse config object[0]"}));
}

void TestStreamConfig::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QStringList>("lines");

    const QJsonObject good = Product("good");
    const QJsonObject later = Product("later");
    // The broken product stands between two good ones. Reading stops at it, so "good" stays,
    // "later" is not reached, and the final message names index 1.
    const auto failedSecond = [&](const QJsonObject& broken, const QStringList& messages) {
        return std::make_tuple(Json({good, broken, later}), messages + QStringList{"failed parse config object[1]"});
    };
    const auto row = [](const char* pszName, const std::tuple<QByteArray, QStringList>& file) {
        // The result is 0 although a product failed: -1 is kept for text that is not JSON at all.
        // A caller learns of a broken product from the messages and the products present, not from
        // the result.
        QTest::newRow(pszName) << std::get<0>(file) << 0 << QStringList{"good"} << std::get<1>(file);
    };

    QTest::newRow("not JSON") << QByteArray("[{\"product\": ") << -1 << QStringList() << QStringList{"failed parse json"};
    QTest::newRow("empty file") << QByteArray() << -1 << QStringList() << QStringList{"failed parse json"};
    // Valid JSON of the wrong kind is not an error to the reader: it returns 0, prints nothing and
    // has no products.
    QTest::newRow("an object, not a list") << QByteArray("{\"product\": \"x\"}") << 0 << QStringList() << QStringList();
    row("no product name", failedSecond(QJsonObject{{"camera", good["camera"]}}, {"not found product object item"}));
    row("product name not a text", failedSecond(QJsonObject{{"product", 5}, {"camera", good["camera"]}},
                                                {"not found product object item"}));
    row("no camera part", failedSecond(QJsonObject{{"product", "x"}},
                                       {"not found format object item", "parse data config failed"}));
    row("unknown format", failedSecond(Changed(good, "camera", "format", "YUYV_IMAGE"),
                                       {"set an illicit format", "parse data config failed"}));
    // A null value makes the helper remove the member, so this row tests an absent height and not
    // a height of null.
    row("missing height", failedSecond(Changed(good, "camera", "height", QJsonValue()),
                                       {"not found height object item", "parse data config failed"}));
    row("width as text", failedSecond(Changed(good, "camera", "width", "256"),
                                      {"illicit value of width", "parse data config failed"}));
    row("negative rows", failedSecond(Changed(good, "camera", "temp_info_height", -192),
                                      {"illicit value of temp_info_height", "parse data config failed"}));
    // 1e12 is a whole number but far beyond a 32-bit int. It must be refused before it is
    // converted.
    row("huge width", failedSecond(Changed(good, "camera", "width", 1e12),
                                   {"illicit value of width", "parse data config failed"}));
    row("ratio beyond any pixel", failedSecond(Changed(good, "camera", "image_info_ratio", 1e9),
                                               {"illicit value of image_info_ratio", "parse data config failed"}));
    row("negative ratio", failedSecond(Changed(good, "camera", "dummy_info_ratio", -0.5),
                                       {"illicit value of dummy_info_ratio", "parse data config failed"}));
    row("uvc stream without device",
        failedSecond(Changed(good, "camera", "uvc_stream", QJsonObject{{"width", 256}}),
                     {"not found dev_info_obj", "parse uvc stream failed", "parse data config failed"}));
    // The vid lacks its 0x prefix while the pid is in order, so the message has to name the vid.
    // The failure then passes through device info, stream and camera part, each adding its line.
    row("uvc stream with a bad vid",
        failedSecond(Changed(good, "camera", "uvc_stream", QJsonObject{{"device_info", DeviceId("0x4321", "3474")}}),
                     {"vid set error", "parse uvc dev info failed", "parse uvc stream failed",
                      "parse data config failed"}));
    row("uvc stream without its ratio",
        failedSecond(Changed(good, "camera", "uvc_stream",
                             QJsonObject{{"device_info", DeviceId("0x4321", "0x3474")}, {"width", 256},
                                         {"height", 386}, {"fps", 25}}),
                     {"not found frame_size_ratio object item", "parse uvc stream failed",
                      "parse data config failed"}));
    row("serial control without its parameters",
        failedSecond(QJsonObject{{"product", "x"}, {"camera", good["camera"]},
                                 {"control", QJsonObject{{"is_uart_control", true}}}},
                     {"use uart control but not found uart_param in json", "parse control_config failed"}));
    // An empty uart_param counts as present, so the complaint is about the missing com_index and
    // not about the parameters as a whole, as in the row before the previous one.
    row("serial control without a port",
        failedSecond(QJsonObject{{"product", "x"}, {"camera", good["camera"]},
                                 {"control", QJsonObject{{"is_uart_control", true}, {"uart_param", QJsonObject()}}}},
                     {"not found com_index object item", "parse control_config failed"}));
    row("USB control without its parameters",
        failedSecond(QJsonObject{{"product", "x"}, {"camera", good["camera"]},
                                 {"control", QJsonObject{{"is_usb_control", true}}}},
                     {"use usb control but not found usb_param in json", "parse control_config failed"}));
    row("I2C control without a device",
        failedSecond(QJsonObject{{"product", "x"}, {"camera", good["camera"]},
                                 {"control", QJsonObject{{"is_i2c_control", true}, {"i2c_param", QJsonObject()}}}},
                     {"not found device_name object item", "parse control_config failed"}));
    // Both ids are valid here, which lets the reader get as far as same_id: the number has no
    // default and must be given.
    row("USB control without same_id",
        failedSecond(QJsonObject{{"product", "x"}, {"camera", good["camera"]},
                                 {"control", QJsonObject{{"is_usb_control", true},
                                                         {"usb_param", QJsonObject{{"pid", "0x4321"},
                                                                                   {"vid", "0x3474"}}}}}},
                     {"not found same_id object item", "parse control_config failed"}));
    row("a product that is not an object", failedSecond(QJsonObject(), {"not found product object item"}));
}

void TestStreamConfig::brokenFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(int, result);
    QFETCH(QStringList, products);
    QFETCH(QStringList, lines);
    StreamConfigParser parser;
    int nResult = 0;
    const QByteArray output = Load(parser, json, &nResult);
    QCOMPARE(nResult, result);
    // The whole list is compared, so an additional message or a changed order fails the row too.
    QCOMPARE(Lines(output), lines);
    QStringList read;
    for (const auto& product : parser.Products())
        read << QString::fromStdString(product.first);
    QCOMPARE(read, products);

    // The same from a file; a file that is not there reads as not JSON.
    QTemporaryDir dir;
    QFile file(dir.filePath("stream_win.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    // Closing writes out what is still buffered. Without it the parser could open the file and
    // find it empty or cut short.
    file.close();
    StreamConfigParser fromFile;
    // The file must give the same result and the same output, byte for byte, as the text in memory
    // did.
    QCOMPARE(captureStdout([&] { QCOMPARE(fromFile.LoadStreamConfig(QFile::encodeName(file.fileName())), result); }),
             output);
    StreamConfigParser missing;
    QCOMPARE(captureStdout([&] { QCOMPARE(missing.LoadStreamConfig(QFile::encodeName(dir.filePath("no.conf"))), -1); }),
             QByteArray("failed parse json\n"));
}

void TestStreamConfig::selectProductNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("0 quits") << 0 << false << QByteArray();
    // Two products are loaded, so 2 is the last valid number and 3 the first one beyond.
    QTest::newRow("the last") << 2 << true << QByteArray("control use usb");
    QTest::newRow("beyond the last") << 3 << false << QByteArray("input an illicit number\n");
    QTest::newRow("negative") << -1 << false << QByteArray("input an illicit number\n");
}

void TestStreamConfig::selectProductNumbers()
{
    QFETCH(int, number);
    QFETCH(bool, chosen);
    QFETCH(QByteArray, after);
    StreamConfigParser parser;
    Load(parser, Json({Product("one"), Product("two")}));
    StreamConfig config;
    // The value -5 is one the selection cannot produce from these products. If it is still there
    // afterwards, a refused number has left the caller's config alone.
    config.nWidth = -5;
    bool bChosen = false;
    const QByteArray output = captureStdout([&] { bChosen = parser.SelectProduct(config, number); });
    QCOMPARE(bChosen, chosen);
    const QByteArray menu = kMenuHead + "1: one\n2: two\n" + kMenuTail;
    QVERIFY(output.startsWith(menu));
    QVERIFY(output.mid(menu.size()).startsWith(after));
    // For the row that quits, the expected rest is empty, and startsWith() accepts an empty text
    // in front of anything. Comparing the sizes is what shows that nothing follows the menu.
    if (!chosen)
        QCOMPARE(output.size(), menu.size() + after.size());
    QCOMPARE(config.nWidth, chosen ? 256 : -5);

    // With no products every number fails.
    StreamConfigParser empty;
    QVERIFY(!empty.SelectProduct(config, 1));
}

void TestStreamConfig::description()
{
    QJsonObject product = Product("vq");
    // The changed members differ from the usual ones so that the text shows they are passed on:
    // the flags appear as 0 and 1, and the ratio as 1.5 beside plain 2 for the others.
    product = Changed(product, "camera", "is_auto_image", false);
    product = Changed(product, "camera", "open_temp_measure", true);
    product = Changed(product, "camera", "image_info_ratio", 1.5);
    StreamConfigParser parser;
    Load(parser, Json({product}));
    StreamConfig config;
    QVERIFY(captureStdout([&] { parser.SelectProduct(config, 1); }).size() > 0);
    // The text is compared as a whole, so spaces and line breaks count too. The same_id of the UVC
    // stream is followed directly by the width on the same line.
    QCOMPARE(QString::fromStdString(DescribeStreamConfig(config)),
             QString("control use usb, pid: 0x4321, vid: 0x3474, same_id: 0\n"
                     "format: YUYV_AND_TEMP, width: 256, height: 192\n"
                     "image_info_height: 192, info_line_height: 2\n"
                     "temp_info_height: 192, dummy_info_height: 0\n"
                     "image_info_ratio: 1.5, info_line_ratio: 2\n"
                     "temp_line_ratio: 2, dummy_info_ratio: 2\n"
                     "is_auto_image: 0, open_temp_measure: 1\n"
                     "image_channel_type: usb\n"
                     "uvc_stream: pid: 0x4321, vid: 0x3474, same_id: 0width: 256, height: 386, fps: 25\n"
                     "frame_size_ratio: 2\n"
                     "\n"));

    // Only a USB image channel describes its UVC stream.
    config.sImageChannelType = "v4l2";
    QVERIFY(!QString::fromStdString(DescribeStreamConfig(config)).contains("uvc_stream"));
}

void TestStreamConfig::frameSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<QVector<float>>("ratios");
    QTest::addColumn<QVector<int>>("bytes");
    QTest::addColumn<int>("raw");

    // A part takes width x rows x ratio bytes: 256 x 192 x 2 = 98304 for the picture and again for
    // the temperatures, and 256 x 2 x 2 = 1024 for the information lines. Together that is 197632,
    // or 0x30400.
    QTest::newRow("the VQ72 frame") << 256 << QVector<int>{192, 2, 192, 0} << QVector<float>{2, 2, 2, 2}
                                    << QVector<int>{98304, 1024, 98304, 0} << 0x30400;
    // The ratio must stay a fraction until it is multiplied: 256 x 3 x 1.5 = 1152, whereas a ratio
    // cut to 1 would give 768.
    QTest::newRow("a ratio of 1.5 on three rows") << 256 << QVector<int>{3, 0, 0, 0} << QVector<float>{1.5f, 0, 0, 0}
                                                  << QVector<int>{1152, 0, 0, 0} << 1152;
    // 10 x 1 x 0.3 gives 3 bytes for each of the two parts, 6 in all. Cutting the ratio itself to
    // a whole number would give 0.
    QTest::newRow("a ratio of 0.3 is truncated") << 10 << QVector<int>{1, 1, 0, 0}
                                                 << QVector<float>{0.3f, 0.3f, 0, 0} << QVector<int>{3, 3, 0, 0} << 6;
    // The parts differ in their number of rows: 196608 + 2048 + 1572864 = 1771520.
    QTest::newRow("a dual-light frame") << 1024 << QVector<int>{96, 1, 768, 0} << QVector<float>{2, 2, 2, 2}
                                        << QVector<int>{196608, 2048, 1572864, 0} << 1771520;
}

void TestStreamConfig::frameSizes()
{
    QFETCH(int, width);
    QFETCH(QVector<int>, rows);
    QFETCH(QVector<float>, ratios);
    QFETCH(QVector<int>, bytes);
    QFETCH(int, raw);
    StreamConfig config;
    config.nWidth = width;
    // The height does not enter the sizes; only the rows of the four parts do. It is 192 in each
    // row here, also where the picture part has just three.
    config.nHeight = 192;
    config.nFormat = kYuyvAndTemp;
    config.nImageInfoHeight = rows[0];
    config.nInfoLineHeight = rows[1];
    config.nTempInfoHeight = rows[2];
    config.nDummyInfoHeight = rows[3];
    config.fImageInfoRatio = ratios[0];
    config.fInfoLineRatio = ratios[1];
    config.fTempLineRatio = ratios[2];
    config.fDummyInfoRatio = ratios[3];

    StreamFrameInfo info;
    int nResult = -1;
    const QByteArray output = captureStdout([&] { nResult = CreateStreamFrameInfo(info, config, false, true); });
    QCOMPARE(nResult, 0);
    // The order must match that of the rows, ratios and bytes in the data: picture, information
    // lines, temperatures, dummy.
    const StreamFramePart* parts[] = {&info.image, &info.informationLine, &info.temp, &info.dummy};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(parts[i]->nByteSize), bytes[i]);
        QCOMPARE(parts[i]->nWidth, width);
        QCOMPARE(parts[i]->nRows, rows[i]);
        // An empty part keeps its width and its row count of 0 but gets no buffer, so its pointer
        // must be tested before use.
        QCOMPARE(parts[i]->pBuffer != nullptr, bytes[i] > 0);
    }
    QCOMPARE(int(info.nRawByteSize), raw);
    QVERIFY(info.pRawBuffer);
    // With the temperatures inside the one frame, no second raw buffer is made.
    QCOMPARE(info.nRawTempByteSize, 0u);
    QVERIFY(!info.pRawTempBuffer);
    QCOMPARE(info.nImageFormat, int(kYuyvAndTemp));
    // The total is printed in hexadecimal, which arg(raw, 0, 16) reproduces: 197632 becomes 30400.
    // Only the start is compared, so further output may follow.
    QVERIFY(output.startsWith(QString("stream_info image:%1x%2,information_line:%1x%3,temp:%1x%4,dummy:%1x%5\n"
                                      "stream_info->raw_byte_size = 0x%6\n")
                                  .arg(width)
                                  .arg(rows[0])
                                  .arg(rows[1])
                                  .arg(rows[2])
                                  .arg(rows[3])
                                  .arg(raw, 0, 16)
                                  .toUtf8()));
    // Destroying also resets the pointers, so code that tests them afterwards does not reach freed
    // memory.
    QCOMPARE(DestroyStreamFrameInfo(&info), 0);
    QVERIFY(!info.pRawBuffer && !info.image.pBuffer && !info.temp.pBuffer);
}

void TestStreamConfig::separateTemperatureLayout()
{
    StreamConfig config;
    config.nWidth = 100;
    config.nImageInfoHeight = 10;
    config.nInfoLineHeight = 1;
    config.nTempInfoHeight = 10;
    config.nDummyInfoHeight = 2;
    // With a width of 100 and a ratio of 2 a row takes 200 bytes: 2000 for the picture, 200 for
    // the information line, 2000 for the temperatures and 400 for the dummy rows.
    config.fImageInfoRatio = config.fInfoLineRatio = config.fTempLineRatio = config.fDummyInfoRatio = 2.0f;

    StreamFrameInfo combined;
    config.bHasTempStream = true;
    QVERIFY(FillStreamFrameSizes(combined, config, true, true));
    // The last argument keeps all in one frame even though the configuration has a temperature
    // stream: 2000 + 200 + 2000 + 400 = 4600.
    QCOMPARE(combined.nRawByteSize, 4600u);
    QCOMPARE(combined.nRawTempByteSize, 0u);

    StreamFrameInfo separate;
    QVERIFY(FillStreamFrameSizes(separate, config, true, false));
    // Once separated, the picture and the information line form the first frame, 2000 + 200 =
    // 2200, and the temperatures and dummy rows the second, 2000 + 400 = 2400.
    QCOMPARE(separate.nRawByteSize, 2200u);
    QCOMPARE(separate.nRawTempByteSize, 2400u);

    // Without a temperature stream the frame stays whole.
    config.bHasTempStream = false;
    StreamFrameInfo whole;
    QVERIFY(FillStreamFrameSizes(whole, config, true, false));
    QCOMPARE(whole.nRawByteSize, 4600u);
}

void TestStreamConfig::framesBeyondTheCapAreRefused()
{
    // The largest numbers and ratio the reader accepts still give a frame far beyond any camera's.
    StreamConfig config;
    config.nWidth = int(StreamConfigParser::kMaxNumber);
    config.nImageInfoHeight = int(StreamConfigParser::kMaxNumber);
    config.fImageInfoRatio = float(StreamConfigParser::kMaxRatio);
    StreamFrameInfo info;
    int nResult = 0;
    const QByteArray output = captureStdout([&] { nResult = CreateStreamFrameInfo(info, config, false, true); });
    QCOMPARE(nResult, -1);
    QVERIFY(output.startsWith("stream frame larger than"));
    // The size is refused before memory is requested, so there is nothing for the caller to
    // destroy.
    QVERIFY(!info.pRawBuffer && !info.image.pBuffer);

    // Parts each within the cap whose sum is not.
    StreamConfig parts;
    // Each part takes 16384 x 8192 x 1.5 = 201326592 bytes and both together 402653184. The cap
    // has to be applied to the sum as well as to the single parts.
    parts.nWidth = 1 << 14;
    parts.nImageInfoHeight = parts.nTempInfoHeight = 1 << 13;
    parts.fImageInfoRatio = parts.fTempLineRatio = 1.5f;
    StreamFrameInfo sum;
    QVERIFY(!FillStreamFrameSizes(sum, parts, false, true));
}

void TestStreamConfig::frameBuffersAreMadeOnce()
{
    StreamConfig config;
    config.nWidth = 16;
    config.nImageInfoHeight = 4;
    config.fImageInfoRatio = 2.0f;
    StreamFrameInfo info;
    captureStdout([&] { QCOMPARE(CreateStreamFrameInfo(info, config, false, true), 0); });
    uint8_t* pRaw = info.pRawBuffer;
    // A second call on a filled info must fail. Allocating again would overwrite the pointers and
    // lose the first buffers, so the raw pointer is compared with the one noted before.
    const QByteArray output = captureStdout([&] { QCOMPARE(CreateStreamFrameInfo(info, config, false, true), -1); });
    QVERIFY(output.endsWith("create_data_demo failed!\n"));
    QCOMPARE(info.pRawBuffer, pRaw);
    QCOMPARE(DestroyStreamFrameInfo(&info), 0);
    // Destroying an info that is already empty succeeds, so clean-up code may run twice. Only a
    // null pointer is an error.
    QCOMPARE(DestroyStreamFrameInfo(&info), 0);
    QCOMPARE(captureStdout([] { QCOMPARE(DestroyStreamFrameInfo(nullptr), -1); }),
             QByteArray("stream_frame_info is NULL\n"));
}

void TestStreamConfig::shippedConfigurations()
{
    StreamConfigParser parser;
    int nResult = -1;
    const QByteArray output = captureStdout(
        [&] { nResult = parser.LoadStreamConfig(CORVALE_APP_DIR "/cfg/stream_win.conf"); });
    QCOMPARE(nResult, 0);
    // The result alone is not enough: the reader also returns 0 after stopping at a broken
    // product. Searching the output for "failed" finds that case.
    QVERIFY2(!output.contains("failed"), output.constData());
    QVERIFY(parser.Products().size() >= 8);
    // Number 8 is a position in name order. A product added to the file whose name sorts before
    // this one would move it, and the ids below would then no longer match.
    const StreamConfig vq72 = Select(parser, 8);
    QVERIFY(vq72.bIsUsbControl);
    QCOMPARE(vq72.uvcStream.deviceId.nVid, 0x3474);
    QCOMPARE(vq72.uvcStream.deviceId.nPid, 0x4321);
    StreamFrameInfo info;
    QVERIFY(FillStreamFrameSizes(info, vq72, false, true));
    // These are the sizes of the VQ72 row in frameSizes_data, here computed from the configuration
    // in the application's folder: 98304 + 1024 + 98304 = 0x30400.
    QCOMPARE(int(info.nRawByteSize), 0x30400);
    QCOMPARE(int(info.image.nByteSize), 98304);
    QCOMPARE(int(info.informationLine.nByteSize), 1024);

    StreamConfigParser omni;
    // The second file has the same checks of result and output. No product is selected from it, so
    // only the number of products is tested beyond that.
    const QByteArray omniOutput = captureStdout(
        [&] { nResult = omni.LoadStreamConfig(CORVALE_APP_DIR "/cfg/stream_win_OMNI.conf"); });
    QCOMPARE(nResult, 0);
    QVERIFY2(!omniOutput.contains("failed"), omniOutput.constData());
    QVERIFY(omni.Products().size() >= 4);
}

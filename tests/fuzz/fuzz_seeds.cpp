// Writes the corpus folder of one fuzz run: seeds/, empty found/ and artifacts/ folders, and <target>.dict with
// the tokens of the input format. The seeds are made by the same fixtures as the codec's tests.
//   photofile:   one photo file per layout and per broken layout; markers and DataJson keys.
//   photoreader: photos with every kind of shape and the shapes' texts alone (the reader is also given the
//                input as the ItemJson text of a report); markers, keys and the shapes' keys.
//   streamconfig: the stream configuration files the program ships and a product of every control kind;
//                the files' keys and values.
//   thermalcheck: the photo file seeds; markers and the pictures' ends.
//   reportfile:  reports and a template written by the report writer, with every control type, pictures and a
//                plane; the file's keys.
//   shapejson:   shape texts with shapes inside, on and beyond the scene's edges and elements that are not
//                shapes, each behind the byte that picks the scene; the shapes' keys.
//   updatereply: the update service's replies around the version rule; the reply's keys.
//   scenario:    the shipped simulator scenarios and one with every key; the keys of the devices and events.
//   settingsfile: see SettingsFileSeeds.h.
//   usbpacket:   packet streams as the firmware device sends them, with garbage, a bad length and a bad CRC
//                (the first byte is the size of the pieces they arrive in); the header's tokens.
//   firmwarepackage: zips of partition images, of notes, with images in a folder, with unsafe names and links.
//   serialreply: the camera's identity answers among chatter, and the firmware device's reply payloads (the
//                first byte is the size of the pieces).
// Usage: fuzz_seeds <target> <corpus folder>
#include "PhotoFixtures.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "SettingsFileSeeds.h"
#include "TestZip.h"
#include "UsbPacketCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace PhotoFixtures;

namespace {

using Seeds = QVector<QPair<QString, QByteArray>>;

// Success means that the file opened and QFile took as many bytes as the array holds, so a short
// write counts as a failure too. WriteOnly empties a file that already exists but does not create
// missing folders, so main must make seeds/ before the first call. The path goes to stderr here,
// and the caller only has to remember the result.
bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sPath));
    return false;
}

// These tokens serve three targets: photofile and thermalcheck use the list as it is, and
// photoreader adds the shape tokens to it. A token added here reaches all three dictionaries.
QVector<QByteArray> PhotoTokens()
{
    return {kImageSrcMarker, kItemJsonMarker, kDataJsonMarker, kPngEndChunk,
            QByteArray("\x89PNG\r\n\x1a\n"), QByteArray("\xFF\xD8\xFF"), QByteArray("\xFF\xD9"),
            Key::Multiple, Key::ColorizeId, Key::PhotoRotate, Key::PhotoMirror,
            Key::IsUseRuler, Key::MaxTempRuler, Key::MinTempRuler, Key::TempUnitIdRuler,
            Key::Gain, Key::CorrectDist, Key::CorrectEms, Key::CorrectTa, Key::DeviceType,
            "VX340 SE", "VX340", "VX320C Duo"};
}

// libFuzzer dictionary: one quoted token per line, non-printable bytes as \xNN.
QByteArray Dictionary(const QVector<QByteArray>& tokens)
{
    QByteArray dictionary;
    for (const QByteArray& token : tokens) {
        dictionary += '"';
        for (const char c : token) {
            // Plain char may be signed. 0xFF would then be -1, and the hexadecimal formatting
            // below would not give ff, so the byte is made unsigned first.
            const auto byte = static_cast<unsigned char>(c);
            // A quote would end the token early and a backslash would start an escape, so both are
            // written as hexadecimal although they are printable. The line feed in the PNG
            // signature becomes \x0a: the field width of 2 with '0' as fill keeps both digits,
            // which the format needs.
            if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\')
                dictionary += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0')).toLatin1();
            else
                dictionary += c;
        }
        dictionary += "\"\n";
    }
    return dictionary;
}

Seeds PhotoFileSeeds()
{
    const QByteArray plane = Plane();
    Seeds seeds = {
        {QStringLiteral("current.png"), FullPhoto()},
        {QStringLiteral("current-jpeg-IR.jpg"),
         FullPhoto(Jpeg(), Jpeg(), ItemJson(), DataJsonText(LiveParams(), false), plane)},
        {QStringLiteral("no-datajson.png"), PhotoWithoutDataJson(Png(), plane)},
        {QStringLiteral("old-a.png"), OldLayoutA(Png(), 2, plane)},
        {QStringLiteral("old-b.png"), OldLayoutB(Png(), OldDataJson(), plane)},
    };
    const QVector<QByteArray> broken = BrokenLayouts();
    // The names carry the position in BrokenLayouts, so a layout inserted in the middle there
    // renames the seeds behind it. The contents follow in the same order, without a file
    // extension.
    for (int i = 0; i < broken.size(); ++i)
        seeds.append({QStringLiteral("broken-%1").arg(i), broken[i]});
    return seeds;
}

// One shape of each type, reused by the photo reader, report and shape JSON seeds. The ids start
// again at 1 after the rectangle, so the point and the circle share id 1, and the line and the
// polygon share id 2. The text must begin with '[' and end with ']' with nothing around them,
// because ShapeJsonSeeds cuts off exactly one character at each end to join copies.
QByteArray AllShapes()
{
    return QByteArrayLiteral(
        R"([{"id": 1, "type": "P", "x": 100, "y": 120},)"
        R"({"id": 2, "type": "L", "x1": 3, "y1": 3, "x2": 250, "y2": 380},)"
        R"({"id": 3, "type": "R", "x": 30, "y": 45, "w": 60, "h": 30},)"
        R"({"id": 1, "type": "C", "x": 150, "y": 150, "radius": 15},)"
        R"({"id": 2, "type": "PO", "points": [{"x": 15, "y": 15}, {"x": 90, "y": 30}, {"x": 45, "y": 105}]}])");
}

Seeds PhotoReaderSeeds()
{
    const QByteArray plane = Plane(3);
    Seeds seeds;
    // Each pass starts from fresh LiveParams and changes only the device name, rotation, mirroring
    // and multiple, so the three photos differ in nothing but the device.
    for (const char* pDevice : {"VX310", "VX340", "VX320C Duo"}) {
        PhotoParamInfo info = LiveParams();
        info.device_type = QLatin1String(pDevice);
        info.photo_rotate = 1;
        info.photo_mirror = 3;
        info.multiple = 2;
        // mid(2, 3) takes the three digits behind the first two letters: "VX320C Duo" gives
        // shapes-320.png. Another device with the same digits would get the same file name, and
        // the later seed would overwrite the earlier one.
        seeds.append({QStringLiteral("shapes-%1.png").arg(QLatin1String(pDevice).mid(2, 3)),
                      FullPhoto(Png(), Png(), QString::fromUtf8(AllShapes()), DataJsonText(info, false), plane)});
    }
    seeds.append({QStringLiteral("old-b.png"), OldLayoutB(Png(), OldDataJson(), plane)});
    seeds.append({QStringLiteral("shapes.json"), AllShapes()});
    // The '\0' is a char, so the concatenation adds a real zero byte between the two texts. The
    // string "\0" would add nothing, since it counts as empty.
    seeds.append({QStringLiteral("shapes-with-datajson.json"),
                  AllShapes() + '\0' + DataJsonText(LiveParams(), false)});
    return seeds;
}

QVector<QByteArray> ShapeTokens()
{
    // Keys and type names carry their own quotes, so an inserted token is a complete JSON string.
    // Of the bare numbers, 1e308 still fits a double, while 1e999 is beyond its range.
    return {"\"type\"", "\"id\"", "\"x\"", "\"y\"", "\"w\"", "\"h\"", "\"x1\"", "\"y1\"", "\"x2\"", "\"y2\"",
            "\"radius\"", "\"points\"", "\"P\"", "\"L\"", "\"R\"", "\"C\"", "\"PO\"", "1e308", "-1e9", "1e999"};
}

// The shipped files, and one product of each control kind with the members that only those kinds have.
Seeds StreamConfigSeeds()
{
    Seeds seeds;
    for (const char* pszFile : {"stream_win.conf", "stream_win_OMNI.conf"}) {
        QFile file(QStringLiteral(CORVALE_APP_DIR "/cfg/") + QLatin1String(pszFile));
        // A shipped file that cannot be opened is left out without a message, and the run still
        // ends with success. The products built below do not depend on these files.
        if (file.open(QIODevice::ReadOnly))
            seeds.append({QLatin1String(pszFile), file.readAll()});
    }
    // This is a single member, key and value, without braces of its own. It is spliced between
    // "product" and "control" below, so it must neither start nor end with a comma.
    const QByteArray camera = R"("camera": {"format": "uyvy_image", "width": 256, "height": 192,
        "image_info_height": 192, "info_line_height": 2, "temp_info_height": 192, "dummy_info_height": 1,
        "image_info_ratio": 2.0, "info_line_ratio": 2.0, "temp_line_ratio": 2.0, "dummy_info_ratio": 0.5,
        "is_auto_image": false, "open_temp_measure": true, "image_channel_type": "usb",
        "v4l2_stream": [{"device_name": "/dev/video0", "type": "image", "fps": 25, "dev_width": 256, "dev_height": 194},
                        {"device_name": "/dev/video1", "type": "temp", "fps": 25, "dev_width": 256, "dev_height": 192}],
        "uvc_stream": {"device_info": {"pid": "0x4321", "vid": "0x3474", "same_id": 0}, "width": 256, "height": 386,
                       "fps": 25, "frame_size_ratio": 2.0}})";
    const QVector<QPair<QString, QByteArray>> controls = {
        {QStringLiteral("uart"), R"({"is_uart_control": true, "uart_param": {"com_index": 0}})"},
        {QStringLiteral("i2c"), R"({"is_i2c_control": true, "i2c_param": {"device_name": "/dev/i2c-1"}})"},
        {QStringLiteral("i2c-usb"),
         R"({"is_i2c_usb_control": true, "usb_param": {"pid": "0xabcd", "vid": "0x3474", "same_id": 1}})"},
    };
    // The pieces join into an array with one product. For uart the text reads [{"product": "uart",
    // "camera": {...}, "control": {"is_uart_control": true, ...}}] and is stored as uart.conf. The
    // control texts are whole objects, so the closing "}]" ends only the product and the array.
    for (const auto& control : controls)
        seeds.append({control.first + QStringLiteral(".conf"),
                      "[{\"product\": \"" + control.first.toLatin1() + "\", " + camera + ", \"control\": "
                          + control.second + "}]"});
    return seeds;
}

QVector<QByteArray> StreamConfigTokens()
{
    QVector<QByteArray> tokens;
    // The loop adds the quotes, so the list holds bare names. Values that must stand in JSON
    // without quotes belong in the second list, at the return.
    for (const char* pszKey :
         {"product", "camera", "control", "format", "yuyv_image", "nv12_image", "nv12_and_temp", "yuyv_and_temp",
          "uyvy_image", "width", "height", "image_info_height", "info_line_height", "temp_info_height",
          "dummy_info_height", "image_info_ratio", "info_line_ratio", "temp_line_ratio", "dummy_info_ratio",
          "is_auto_image", "open_temp_measure", "image_channel_type", "usb", "v4l2_stream", "device_name", "type",
          "image", "temp", "fps", "dev_width", "dev_height", "uvc_stream", "device_info", "frame_size_ratio", "pid",
          "vid", "same_id", "0x3474", "is_uart_control", "uart_param", "com_index", "is_i2c_control", "i2c_param",
          "is_i2c_usb_control", "is_usb_control", "usb_param"})
        tokens.append('"' + QByteArray(pszKey) + '"');
    return tokens + QVector<QByteArray>{"true", "false", "1e308", "-0", "65536"};
}

// A report of two pages: every control type with its content on page 2, photos and the header on page 1.
ReportFileCodec::DocumentRecord ReportDocument()
{
    using namespace ReportFileCodec;
    ControlRecord photo;
    photo.nIndex = 1;
    photo.nType = IrPhotoControl;
    photo.pos = QPointF(46, 130);
    photo.size = QSizeF(250, 168);
    photo.bHasContent = true;
    photo.ir = {3, QStringLiteral("C:\\Photo\\a.png"), QStringLiteral("a.png"), QString::fromUtf8(AllShapes()),
                QString::fromUtf8(DataJsonText(LiveParams(), false)), Picture(32, 24, Qt::red), Plane()};
    // The copy keeps the size, the content flag and the ir record of the first photo; only the
    // index, type, position and vl record are set anew. The first photo ends at x = 46 + 250 =
    // 296, so this one, at 312, stands beside it.
    ControlRecord visible = photo;
    visible.nIndex = 2;
    visible.nType = VlPhotoControl;
    visible.pos = QPointF(312, 130);
    visible.vl = {QStringLiteral("/photos/b.jpg"), QStringLiteral("b.jpg"), Picture(16, 16, Qt::green)};
    PageRecord first;
    first.header = {QStringLiteral("Temperature Report"), Picture(93, 39, Qt::blue)};
    first.controls = {photo, visible};

    PageRecord second;
    second.nNumber = 2;
    // The loop relies on the control types from TitleControl to DeviceTableControl having
    // consecutive values. A type numbered outside this range gets no control on page 2 unless the
    // bounds are moved.
    for (int nType = TitleControl; nType <= DeviceTableControl; ++nType) {
        ControlRecord control;
        control.nIndex = nType;
        control.nType = nType;
        // The rows are 70 apart, starting at y = 40, so the third type stands at 180. Controls
        // that are neither text nor table are 168 high and therefore reach over the rows below
        // them.
        control.pos = QPointF(46, 40 + 70 * (nType - TitleControl));
        control.size = ReportControlTypes::IsTable(nType) || ReportControlTypes::IsText(nType) ? QSizeF(516, 35)
                                                                                                : QSizeF(250, 168);
        control.bHasContent = true;
        // Text, chart and table records are filled for each control whatever its type, so the
        // choice of what belongs to a type is left to the report writer.
        control.text = {QStringLiteral("text"), 14, QStringLiteral("MiSans"), 132};
        control.chart = {0, 3, QStringLiteral("a.png"), QStringLiteral("R3"), QByteArray("{\"isHaveChartData\":false}")};
        control.table = {QStringLiteral("1011"), 3, QStringLiteral("a.png"), QByteArray("[]")};
        second.controls.append(control);
    }
    ReportFileCodec::DocumentRecord document;
    document.pages = {first, second};
    document.bShowTitle = true;
    document.bShowLogo = false;
    return document;
}

Seeds ReportFileSeeds()
{
    using namespace ReportFileCodec;
    const DocumentRecord document = ReportDocument();
    DocumentRecord onePage = document;
    // The last page is the one with the full range of control types, so the shorter report keeps
    // only the page with the header and the two photos.
    onePage.pages.removeLast();
    // The report and the template are written from the same record, so their seeds differ only by
    // the file kind passed to the writer.
    return {{QStringLiteral("report.tpr"), Write(document, ReportFileKind)},
            {QStringLiteral("one-page.tpr"), Write(onePage, ReportFileKind)},
            {QStringLiteral("template.tpt"), Write(document, TemplateFileKind)}};
}

QVector<QByteArray> ReportTokens()
{
    using namespace ReportFileCodec::Key;
    return {Pages, ShowLogo, ShowTitle, Controls, PageNumber, Index, Type, Position, X, Y, Size, Width, Height,
            ItemData, Text, ImageData, PhotoIndex, PhotoPath, PhotoName, ItemJsonData, DataJsonData, TempData,
            FontSize, FontFamily, Alignment, ChartType, SelectArea, ChartData, ColumnVisible, TableData,
            "iVBORw0KGgo", "/9j/", "Qk0", "2147483647", "-1e308", "true", "null"};
}

// ---- The shape JSON reader, the update reply and the simulator's scenario reader ----------------------------

// The first byte picks the scene (shapejson_fuzz's table): shapes well inside, on the edges, outside, and elements
// that are not shapes.
Seeds ShapeJsonSeeds()
{
    // The values lie around 256 and 192. The rectangle has a negative width and runs from x = 250
    // to -50, the circle at x = 254 with radius 1 stops at 255, and the one with radius 500
    // reaches far out on every side. The polygon has ten points, four of them at the corners.
    const QByteArray edges = QByteArrayLiteral(
        R"([{"id": 1, "type": "P", "x": 0, "y": 192}, {"id": 2, "type": "P", "x": 256, "y": -3},)"
        R"({"id": 1, "type": "L", "x1": -5, "y1": 10, "x2": 300, "y2": 191.5},)"
        R"({"id": 1, "type": "R", "x": 250, "y": 180, "w": -300, "h": 40},)"
        R"({"id": 1, "type": "C", "x": 254, "y": 1, "radius": 1}, {"id": 2, "type": "C", "x": 128, "y": 96, "radius": 500},)"
        R"({"id": 1, "type": "PO", "points": [{"x": 0, "y": 0}, {"x": 256, "y": 0}, {"x": 256, "y": 192},)"
        R"({"x": 0, "y": 192}, {"x": 1, "y": 1}, {"x": 2, "y": 2}, {"x": 3, "y": 3}, {"x": 4, "y": 4},)"
        R"({"x": 5, "y": 5}, {"x": 6, "y": 6}]}])");
    // Each element is odd in its own way: a fractional id, an unknown type, a fractional radius, a
    // rectangle that starts at x = 300, a polygon of two points, and a number and a string in
    // place of objects.
    const QByteArray refused = QByteArrayLiteral(
        R"([{"id": 1.5, "type": "P", "x": 1, "y": 1}, {"id": 1, "type": "Q", "x": 1, "y": 1},)"
        R"({"id": 1, "type": "C", "x": 10, "y": 10, "radius": 2.5}, {"id": 1, "type": "R", "x": 300, "y": 0, "w": 5, "h": 5},)"
        R"({"id": 1, "type": "PO", "points": [{"x": 1, "y": 1}, {"x": 2, "y": 2}]}, 7, "P"])");
    // The octal escapes in front are single bytes, so "edges" and "edges-small" hold the same text
    // under different scenes. For "many", mid() strips the brackets from AllShapes, and four
    // copies, each followed by a comma, give 20 shapes. The closing {} takes the place after the
    // last comma; without it the array would not be valid JSON.
    return {{QStringLiteral("inside"), '\0' + AllShapes()},
            {QStringLiteral("edges"), '\0' + edges},
            {QStringLiteral("edges-small"), '\4' + edges},
            {QStringLiteral("refused"), '\2' + refused},
            {QStringLiteral("many"), "\3[" + (AllShapes().mid(1, AllShapes().size() - 2) + ", ").repeated(4) + "{}]"}};
}

// The replies the update service gives, and the cases around them: the code as text, a failure code, no code,
// two packages, a longer version, no packages.
Seeds UpdateReplySeeds()
{
    // pCode brings its own trailing comma, so an empty string leaves the code out and the object
    // stays valid: {"msg": "ok", "data": [...]}.
    const auto reply = [](const char* pCode, const char* pData) {
        return QByteArray("{") + pCode + "\"msg\": \"ok\", \"data\": " + pData + "}";
    };
    // The versions lie around V1.20, which is itself in the dictionary: V1.19 below it, V1.21
    // above it and V1.20.1 with a third part. In the last reply "data" is an object where the
    // others have an array.
    return {{QStringLiteral("newer"), reply("\"code\": 2000, ", R"([{"versionNo": "V1.21", "id": 3}])")},
            {QStringLiteral("code-as-text"), reply("\"code\": \"2000\", ", R"([{"versionNo": "V2.0"}])")},
            {QStringLiteral("service-timeout"), reply("\"code\": 5003, ", R"([{"versionNo": "V1.21"}])")},
            {QStringLiteral("no-code"), reply("", R"([{"versionNo": "V1.21"}, {"versionNo": "V1.19"}])")},
            {QStringLiteral("longer-version"), reply("\"code\": 2000, ", R"([{"versionNo": "V1.20.1"}, {}])")},
            {QStringLiteral("no-packages"), reply("\"code\": 4001, ", "{\"versionNo\": \"V9\"}")}};
}

QVector<QByteArray> UpdateReplyTokens()
{
    return {"\"code\"", "\"msg\"", "\"data\"", "\"versionNo\"", "\"V1.20\"", "\"V1.21\"", "2000", "\"2000\"", "5003",
            "4001", ".", "null", "true", "1e999", "-0"};
}

// The shipped scenarios and one with every device key, plug events and serial ports.
Seeds ScenarioSeeds()
{
    Seeds seeds;
    // A missing or empty scenario folder gives an empty list, and a file that cannot be opened is
    // skipped. In both cases the handwritten scenario below is still produced.
    for (const QFileInfo& file : QDir(QStringLiteral(CORVALE_SCENARIO_DIR)).entryInfoList({"*.json"}, QDir::Files)) {
        QFile scenario(file.filePath());
        if (scenario.open(QIODevice::ReadOnly))
            seeds.append({file.fileName(), scenario.readAll()});
    }
    // Numbers and texts are mixed on purpose in like places: serial port 2 beside "5", a vendor id
    // as hexadecimal text beside a plain product id, and unplug 0 beside plug "1". A new device
    // key should be added here and to ScenarioTokens, since neither list is derived from the
    // other.
    seeds.append({QStringLiteral("every-key.json"), QByteArrayLiteral(R"({"clock": "stepped", "serial_ports": [2, "5"],
        "devices": [{"model": "VR310", "name": "cam", "vendor_id": "0x0BDA", "product_id": 22576, "fps": 50,
            "plugged": false, "driver": "uvcvideo", "capture": true, "uart_port": 3, "pixel_order": "uyvy",
            "product_info": "SN:P20031X", "device_info": "FW", "init_fails": 1, "open_fails": 2,
            "stream_start_fails": 1, "read_fails_after": 300, "read_fails_count": 3, "stall_after_frames": 100,
            "stall_ms": 50, "faults_on_every_plug": true, "stream_width": 128, "stream_height": 96,
            "short_frames": 1, "null_frames": 1},
        {"model": "VX320CDuo", "password": "x", "activated": false, "login_attempts": 3, "lock_seconds": 5,
            "locked_seconds": 1, "enum_fails": 1, "login_error": 7, "not_ready_polls": 2, "busy_state": 3,
            "stuck_after": "stream", "command_state_fails": 1, "core_not_ready_polls": 2, "refused_commands": [2031]},
        {"model": "VX310Max", "scene_distance_mm": 900, "calibration_unreadable": false, "calibration": [1, 0, 0, 0,
            1, 0, 0, 0, 1, -0.03, 0, 0, 900, 250, 0, 0, 512, 384, 128, 96, 0, 0, 0, 0]},
        {"model": "VX340SE", "serial": {"palette": 7, "identity": "text", "distance": 1.5, "silent": false},
            "firmware": {"start": true, "chunk_size": 4096, "garbage_bytes": 3, "received_dir": "/tmp/x"}}],
        "events": [{"at_ms": 0, "unplug": 0}, {"at_ms": 30, "plug": "1"}]})")});
    return seeds;
}

QVector<QByteArray> ScenarioTokens()
{
    QVector<QByteArray> tokens;
    for (const char* pszKey :
         {"clock", "stepped", "real", "devices", "serial_ports", "events", "at_ms", "plug", "unplug", "model",
          "VX310", "VX310Plus", "VR310", "VX320CDuo", "VQ72", "VX340SE", "VX310Max", "name", "vendor_id",
          "product_id", "fps", "plugged", "driver", "capture", "uart_port", "pixel_order", "yuyv", "uyvy",
          "product_info", "device_info", "init_fails", "open_fails", "stream_start_fails", "read_fails_after",
          "read_fails_count", "stall_after_frames", "stall_ms", "faults_on_every_plug", "stream_width",
          "stream_height", "password", "activated", "login_attempts", "lock_seconds", "locked_seconds", "enum_fails",
          "login_error", "not_ready_polls", "busy_state", "stuck_after", "login", "stream", "command_state_fails",
          "core_not_ready_polls", "refused_commands", "short_frames", "null_frames", "scene_distance_mm",
          "calibration", "calibration_unreadable", "serial", "firmware", "palette", "range", "distance",
          "emissivity", "ambient", "identity", "silent", "reply_delay_ms", "hang_up_after_bytes", "capture_frames",
          "upgrade_reboot_ms", "start", "chunk_size", "ready_after_polls", "never_ready", "erase_total",
          "erase_step", "endless_erase", "erase_back_and_forth", "garbage_bytes", "bad_crc_at", "oversize_at",
          "split_payload_ms", "silent_after", "late_reply_at", "late_reply_ms", "short_reply", "no_reset_ack",
          "reset_reboot_ms", "received_dir", "port"})
        tokens.append('"' + QByteArray(pszKey) + '"');
    // These stand without quotes so that they can replace a value. 2147483648 is one more than a
    // signed 32-bit integer holds, and 1e400 is beyond the range of a double.
    return tokens + QVector<QByteArray>{"true", "false", "null", "0x", "2147483648", "1e400", "-1", "2.5"};
}

// ---- The firmware upgrade and the VX340SE's ports ----------------------------------------------------------------

QByteArray Le32Seed(quint32 n)
{
    // The low byte comes first whatever the byte order of the host: 5000 is 0x1388 and gives 88 13
    // 00 00. The array has its four bytes from the start, so small numbers keep their zero bytes.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(n >> (8 * i));
    return bytes;
}

// A state reply's payload: chunk size, ready flag, erase total.
QByteArray StatePayload(quint32 nChunk, bool bReady, quint32 nTotal)
{
    // The payload is 24 bytes: the chunk size at 0 to 3, the flag at 8, the total at 16 to 19, and
    // zeros elsewhere. Each replace() swaps four bytes for four, so the length and the later
    // offsets do not move. With 4096, true and 64 the chunk size reads 00 10 00 00, byte 8 is 1
    // and byte 16 is 0x40.
    QByteArray state(24, '\0');
    state.replace(0, 4, Le32Seed(nChunk));
    state[8] = bReady ? 1 : 0;
    state.replace(16, 4, Le32Seed(nTotal));
    return state;
}

Seeds UsbPacketSeeds()
{
    using namespace UsbPacketCodec;
    const QByteArray ack = Encode(3, kAck, kAckPayload);
    const QByteArray state = Encode(10, kStateReply, StatePayload(4096, true, 64));
    const QByteArray erase = Encode(11, kEraseReply, Le32Seed(48));
    QByteArray oversize = Encode(4, kStateReply, QByteArray(24, '\0'));
    // The length field is changed after encoding, so the packet announces 5000 bytes while only 24
    // follow.
    oversize.replace(8, 4, Le32Seed(5000));
    // The change makes the header checksum at offset 16 stale. The field is set to zero first so
    // that the old checksum does not enter the new one.
    oversize.replace(16, 4, Le32Seed(0));
    // The new checksum is taken over the changed header and stored last. With a stale one, the
    // packet could be turned away for its checksum before its length mattered.
    oversize.replace(16, 4, Le32Seed(HeaderCrc(reinterpret_cast<const uint8_t*>(oversize.constData()))));
    QByteArray badCrc = erase;
    // One bit of the byte just behind the header is flipped after encoding, so the length stays
    // the same and the checksum no longer fits the content.
    badCrc[kHeaderBytes] = static_cast<char>(badCrc[kHeaderBytes] ^ 1);
    // QByteArray(1, c) makes an array of exactly one byte, which also works for zero. In
    // "split-header" that byte is 12, the same number as the bytes kept of the first state packet,
    // and a complete ack and state follow the cut one.
    return {{QStringLiteral("exchange"), QByteArray(1, '\0') + ack + state + ack + erase},
            {QStringLiteral("byte-by-byte"), QByteArray(1, '\1') + ack + state},
            {QStringLiteral("garbage-first"), QByteArray(1, '\7') + QByteArray("rats\0U") + ack + erase},
            {QStringLiteral("split-header"), QByteArray(1, '\x0c') + state.left(12) + ack + state},
            {QStringLiteral("oversize"), QByteArray(1, '\0') + oversize + ack},
            {QStringLiteral("bad-crc"), QByteArray(1, '\x05') + badCrc + ack}};
}

QVector<QByteArray> UsbPacketTokens()
{
    // 1024 with 1025 and 4096 with 4097 put a value and its successor into the dictionary. The
    // four zero bytes are given with a length, since a plain string would end at the first zero.
    return {"rats", "OKAY", "SCMD", Le32Seed(1), Le32Seed(1024), Le32Seed(1025), Le32Seed(4096), Le32Seed(4097),
            Le32Seed(0xFFFFFFFF), QByteArray(4, '\0')};
}

// Zips written beside the corpus, then taken in as seeds.
Seeds FirmwarePackageSeeds(const QDir& corpus)
{
    const QByteArray image(3000, '\x5a');
    // Each entry is a name, its content and, for the link, an attribute that marks it as one; the
    // content of a link is the path it points to. A folder is an entry whose name ends in '/' and
    // which has no content. In "up.zip" a plain ota stands before the one that leads out of the
    // folder.
    const QVector<QPair<QString, QList<TestZip::Entry>>> packages = {
        {QStringLiteral("ota.zip"), {{QStringLiteral("ota"), image}}},
        {QStringLiteral("all.zip"),
         {{QStringLiteral("zero_kernel.bin"), image}, {QStringLiteral("xImage"), image},
          {QStringLiteral("rootfs.squashfs"), image}, {QStringLiteral("ota"), image},
          {QStringLiteral("readme.txt"), "notes"}}},
        {QStringLiteral("note.zip"), {{QStringLiteral("readme.txt"), "notes"}}},
        {QStringLiteral("folder.zip"), {{QStringLiteral("sub/"), {}}, {QStringLiteral("sub/ota"), image}}},
        {QStringLiteral("up.zip"), {{QStringLiteral("ota"), image}, {QStringLiteral("../ota"), image}}},
        {QStringLiteral("absolute.zip"), {{QStringLiteral("/tmp/ota"), image}}},
        {QStringLiteral("link.zip"), {{QStringLiteral("ota"), "/etc/passwd", TestZip::kUnixLinkAttr}}},
        {QStringLiteral("empty.zip"), {}},
    };
    Seeds seeds;
    for (const auto& package : packages) {
        // The zip writer works on a path, so each package is first written to the corpus folder
        // itself and read back into memory. That folder must already exist, and main puts the
        // final copy under seeds/.
        const QString sPath = corpus.filePath(package.first);
        QFile zip(sPath);
        // A package that cannot be written or read back is left out of the seeds, and main does
        // not learn of it.
        if (TestZip::Write(sPath, package.second) && zip.open(QIODevice::ReadOnly))
            seeds.append({package.first, zip.readAll()});
        QFile::remove(sPath);
    }
    return seeds;
}

QVector<QByteArray> FirmwarePackageTokens()
{
    // A number that starts with 0 is octal: 0120777 is 0xA1FF, the Unix mode of a symbolic link.
    // Zip keeps the mode in the upper half of the external attributes, so the token's bytes are 00
    // 00 FF A1.
    return {"PK\x03\x04", "PK\x01\x02", "PK\x05\x06", "ota", "zero_kernel.bin", "xImage", "rootfs.squashfs",
            "../", "/", "\\", "C:", Le32Seed(0120777u << 16)};
}

Seeds SerialReplySeeds()
{
    // The length is given explicitly and must follow a change of the text: 4 bytes in front, the 8
    // characters of VX340New and 2 behind make 14. The fourth byte, 08, equals the number of
    // characters.
    const QByteArray frame("\x55\xAA\x16\x08VX340New\x3C\x5A", 14);
    // The garbled frame differs from the good one in its third byte, 61 for 16, and in the small
    // x. The short reply keeps 8 of 24 bytes, so it ends just before the ready flag at offset 8.
    return {{QStringLiteral("identity-frame"), QByteArray(1, '\0') + frame},
            {QStringLiteral("identity-text"), QByteArray(1, '\3') + "\r\nboot: ok\r\nVX340 New\r\n"},
            {QStringLiteral("garbled"), QByteArray(1, '\1') + "\x55\xAA\x61\x08Vx340New\x3C\x5A"},
            {QStringLiteral("state-reply"), QByteArray(1, '\0') + StatePayload(4096, true, 640)},
            {QStringLiteral("short-reply"), QByteArray(1, '\0') + StatePayload(4096, false, 64).left(8)}};
}

// Whole forms stand beside their beginnings: VX34 starts the name, and 55 AA starts the four-byte
// token.
QVector<QByteArray> SerialReplyTokens() { return {"VX340 New", "VX34", "\x55\xAA\x16\x08", "\x55\xAA", "\x5A"}; }

} // namespace

// Returns 2 for wrong arguments, 1 when a folder or file cannot be written, and 0 otherwise. Seeds
// of an earlier run are overwritten by name but not removed, so a renamed seed leaves its old file
// behind.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // value() gives an empty string when the argument is missing, where at() would be out of
    // range. The size check below then reports the usage.
    const QString sTarget = arguments.value(1);
    // This list and the chain of branches below must agree. A name that is added only here passes
    // the check and falls into the last branch, which writes the stream configuration seeds under
    // the new name.
    const QStringList targets = {"photofile", "photoreader", "streamconfig", "thermalcheck", "reportfile",
                                 "shapejson", "updatereply", "scenario", "settingsfile", "usbpacket",
                                 "firmwarepackage", "serialreply"};
    if (arguments.size() != 3 || !targets.contains(sTarget)) {
        std::fprintf(stderr, "usage: fuzz_seeds %s <corpus folder>\n", qPrintable(targets.join('|')));
        return 2;
    }
    const QDir corpus(arguments.at(2));
    // mkpath also creates the corpus folder and accepts folders that already exist, so a run can
    // be repeated and keeps what found/ and artifacts/ hold. It has to come before the seeds are
    // made, because the firmware packages are written into the corpus folder.
    for (const char* sub : {"seeds", "found", "artifacts"}) {
        if (!corpus.mkpath(QLatin1String(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(corpus.path()), sub);
            return 1;
        }
    }

    // The photo tokens are the starting value: the first branch keeps them, photoreader appends to
    // them, and the other branches replace them.
    QVector<QByteArray> tokens = PhotoTokens();
    Seeds seeds;
    if (sTarget == "photofile" || sTarget == "thermalcheck") {
        seeds = PhotoFileSeeds();
    } else if (sTarget == "reportfile") {
        tokens = ReportTokens();
        seeds = ReportFileSeeds();
    } else if (sTarget == "settingsfile") {
        tokens = SettingsFileSeeds::Tokens();
        seeds = SettingsFileSeeds::Files();
    } else if (sTarget == "usbpacket") {
        tokens = UsbPacketTokens();
        seeds = UsbPacketSeeds();
    } else if (sTarget == "firmwarepackage") {
        tokens = FirmwarePackageTokens();
        seeds = FirmwarePackageSeeds(corpus);
    } else if (sTarget == "serialreply") {
        tokens = SerialReplyTokens();
        seeds = SerialReplySeeds();
    } else if (sTarget == "photoreader") {
        tokens += ShapeTokens();
        seeds = PhotoReaderSeeds();
    } else if (sTarget == "shapejson") {
        tokens = ShapeTokens();
        seeds = ShapeJsonSeeds();
    } else if (sTarget == "updatereply") {
        tokens = UpdateReplyTokens();
        seeds = UpdateReplySeeds();
    } else if (sTarget == "scenario") {
        tokens = ScenarioTokens();
        seeds = ScenarioSeeds();
    } else {
        tokens = StreamConfigTokens();
        seeds = StreamConfigSeeds();
    }
    bool bWritten = WriteFile(corpus.filePath(sTarget + QStringLiteral(".dict")), Dictionary(tokens));
    // WriteFile stands before the && so that it is called for each seed even after a failure. One
    // bad file thus does not keep the rest from being written, but the exit code still reports it.
    for (const auto& seed : seeds)
        bWritten = WriteFile(corpus.filePath(QStringLiteral("seeds/") + seed.first), seed.second) && bWritten;
    return bWritten ? 0 : 1;
}

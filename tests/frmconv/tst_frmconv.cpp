// Tests of libfrmconv through its C interface: every YUV-to-RGB path against a plain scalar
// statement of its rule over all (Y, U, V), the grey and reorder rules, and the argument checks.
#include "frmconv.h"
#include "stdoutcapture.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

// Limits before narrowing, since a plain cast would wrap: 300 becomes 255 here and not 44, and -3
// becomes 0 and not 253.
uint8_t clampByte(int v)
{
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// The float YUV rule as written: double precision, truncation toward zero, clamping.
void refRgb(int y, int u, int v, uint8_t* rgb)
{
    // The fraction is cut off and not rounded. With y = 100, u = 128 and v = 127, red is 98.86 and
    // becomes 98, green is 100.581 and becomes 100, and blue stays 100.
    const double du = u - 128.0;
    const double dv = v - 128.0;
    rgb[0] = clampByte(static_cast<int>(y + 1.14 * dv));
    rgb[1] = clampByte(static_cast<int>(y - 0.394 * du - 0.581 * dv));
    rgb[2] = clampByte(static_cast<int>(y + 2.032 * du));
}

// The integer BT.601 rule, B G R A.
void refBgra(int y, int u, int v, uint8_t* bgra)
{
    // Integer division rounds toward zero, so the offsets are symmetric: with y = 100, u = 130
    // adds 354 / 100 = 3 and u = 126 subtracts 3, where a floor would subtract 4. The two green
    // terms are divided separately; for u = v = 127 they give 0 + 0, while one division of their
    // sum, 105 / 100, would give 1.
    bgra[0] = clampByte(y + ((u - 128) * 177) / 100);
    bgra[1] = clampByte(y + ((128 - u) * 34) / 100 + ((128 - v) * 71) / 100);
    bgra[2] = clampByte(y + ((v - 128) * 140) / 100);
    bgra[3] = 255;
}

uint8_t ref14to8(uint16_t v)
{
    // Values above 14 bits are limited first. The product then stays within 16383 * 255 = 4177665,
    // and the result within a byte.
    return static_cast<uint8_t>(std::min<uint32_t>(v, 16383) * 255 / 16383);
}

uint8_t ref16to8(uint16_t v)
{
    // The widening matters for the product, which reaches 16711425. The rule equals v / 257
    // rounded down, so 256 still gives 0 and 257 is the first value to give 1.
    return static_cast<uint8_t>(uint32_t(v) * 255 / 65535);
}

Bytes randomBytes(size_t n, unsigned seed)
{
    // A fixed seed makes the content the same on each run, so a reported mismatch can be
    // reproduced.
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<uint8_t>(gen());
    return b;
}

Words randomWords(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    Words w(n);
    for (auto& x : w)
        x = static_cast<uint16_t>(gen());
    return w;
}

// Index of the first differing pixel (stride bytes each), or -1.
long firstMismatch(const Bytes& got, const Bytes& want, size_t stride)
{
    // Runs over the expected buffer, so got must be at least as long. The result counts pixels:
    // with a stride of 3, a difference in byte 7 is reported as pixel 2.
    for (size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return long(i / stride);
    return -1;
}

// All 2^24 (Y, U, V) combinations for 4:2:2 inputs: pair p holds Y 2(p % 128) and 2(p % 128) + 1
// with chroma (U, V) = p / 128.
constexpr size_t kAllPairs = 65536 * 128;
// Two neighbouring luma values that share one chroma pair, the unit of the 4:2:2 layouts.
struct PairYuv {
    int y0, y1, u, v;
};
PairYuv pairYuv(size_t p)
{
    // For example p = 33000 gives 33000 % 128 = 104, so Y is 208 and 209, and 33000 / 128 = 257,
    // so U is 1 and V is 1. The last pair, 8388607, gives Y 254 and 255 with both chroma values
    // 255.
    const int y = int(p % 128) * 2;
    const int uv = int(p / 128);
    return { y, y + 1, uv >> 8, uv & 255 };
}

const char* const kNullMessage = "data is NULL";
const char* const kZeroMessage = "pixel number is 0";

} // namespace

// Exhaustive tests cover the colour rules over the whole input space, while the smaller tests
// cover sizes, tails, offsets and overlap. A slot ending in _data supplies the rows of the slot it
// is named after. The library's log level is state shared by all tests: argumentChecks needs
// errors to be printed, so a test that changes the level must put it back to 0.
class TestFrmconv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { frmconv_log_register(0); }
    void version() { QCOMPARE(QByteArray(frmconv_version()), QByteArray("libfrmconv 1.0.0")); }

    void packed422ToRgbExhaustive_data();
    void packed422ToRgbExhaustive();
    void semiplanarToRgbExhaustive_data();
    void semiplanarToRgbExhaustive();
    void yuv444ToRgbExhaustive();
    void yuyvToBgraExhaustive();
    void yuvToRgbOddTails_data();
    void yuvToRgbOddTails();
    void yuyvToBgraBottomUp_data();
    void yuyvToBgraBottomUp();

    void reorders_data();
    void reorders();
    void nv16ToYuyv();
    void nv16ToYuyvWide_data();
    void nv16ToYuyvWide();
    void yuv444ToYuv422();
    void yuv444ToYuv422Wide_data();
    void yuv444ToYuv422Wide();
    void rgbToBgr_data();
    void rgbToBgr();
    void addY_data();
    void addY();
    void addYWide_data();
    void addYWide();

    void greyValues_data();
    void greyValues();
    void greyPlanes();
    void y16ToY14Overlap_data();
    void y16ToY14Overlap();

    void rawDataCut();
    void frameDataCut();

    void argumentChecks_data();
    void argumentChecks();
    void logLevels_data();
    void logLevels();
};

void TestFrmconv::packed422ToRgbExhaustive_data()
{
    QTest::addColumn<bool>("uyvy");
    QTest::newRow("yuv422_to_rgb (YUYV)") << false;
    QTest::newRow("uyvy_to_rgb") << true;
}

void TestFrmconv::packed422ToRgbExhaustive()
{
    QFETCH(bool, uyvy);
    // A pair takes 4 source bytes and 6 RGB bytes, so these buffers hold 32, 48 and 48 MiB.
    Bytes src(kAllPairs * 4), want(kAllPairs * 6), got(kAllPairs * 6);
    for (size_t p = 0; p < kAllPairs; ++p) {
        const PairYuv c = pairYuv(p);
        // Both layouts are built from the same pair, so the expected RGB does not depend on which
        // one is tested.
        const uint8_t yuyv[4] = { uint8_t(c.y0), uint8_t(c.u), uint8_t(c.y1), uint8_t(c.v) };
        const uint8_t uyvyBytes[4] = { uint8_t(c.u), uint8_t(c.y0), uint8_t(c.v), uint8_t(c.y1) };
        std::copy_n(uyvy ? uyvyBytes : yuyv, 4, &src[4 * p]);
        refRgb(c.y0, c.u, c.v, &want[6 * p]);
        refRgb(c.y1, c.u, c.v, &want[6 * p + 3]);
    }
    // 2^24 pixels as 4096 x 4096.
    const int rc = uyvy ? uyvy_to_rgb(src.data(), 4096, 4096, got.data())
                        : yuv422_to_rgb(src.data(), int(kAllPairs * 2), got.data());
    // The return code comes first; after a refused call the output comparison would only report a
    // misleading pixel.
    QCOMPARE(rc, 0);
    QCOMPARE(firstMismatch(got, want, 3), -1L);
}

void TestFrmconv::semiplanarToRgbExhaustive_data()
{
    QTest::addColumn<bool>("nv12");
    QTest::newRow("nv12_to_rgb") << true;
    QTest::newRow("nv16_to_rgb") << false;
}

// 4096 x 4096 frames. NV16: each row's pairs carry the pair index scheme; NV12: each 2 x 2
// block carries four Y values 4(b % 64) + 0..3 and chroma b / 64.
void TestFrmconv::semiplanarToRgbExhaustive()
{
    QFETCH(bool, nv12);
    const size_t w = 4096, h = 4096;
    // Luma takes w * h bytes. The interleaved chroma plane adds half of that for NV12, where two
    // rows share a chroma row, and the same amount again for NV16.
    Bytes src(w * h + (nv12 ? w * h / 2 : w * h)), want(w * h * 3), got(w * h * 3);
    uint8_t* uvPlane = src.data() + w * h;
    for (size_t r = 0; r < h; ++r) {
        for (size_t x = 0; x < w; x += 2) {
            int y0, y1, u, v;
            if (nv12) {
                // There are 2048 * 2048 = 2^22 blocks, exactly 64 luma groups times 65536 chroma
                // pairs, so each combination occurs once. Block 65 has luma 4 and 5 in its upper
                // row, 6 and 7 in its lower row, and chroma U = 0, V = 1.
                const size_t block = (r / 2) * (w / 2) + x / 2;
                const int yb = int(block % 64) * 4 + int(r % 2) * 2;
                y0 = yb;
                y1 = yb + 1;
                u = int(block / 64) >> 8;
                v = int(block / 64) & 255;
            } else {
                const PairYuv c = pairYuv((r * w + x) / 2);
                y0 = c.y0, y1 = c.y1, u = c.u, v = c.v;
            }
            src[r * w + x] = uint8_t(y0);
            src[r * w + x + 1] = uint8_t(y1);
            // For NV12 both rows of a block write the same chroma bytes. This is harmless because
            // the block index, and with it the chroma, is equal for both.
            uint8_t* uvRow = uvPlane + (nv12 ? r / 2 : r) * w;
            uvRow[x] = uint8_t(u);
            uvRow[x + 1] = uint8_t(v);
            refRgb(y0, u, v, &want[3 * (r * w + x)]);
            refRgb(y1, u, v, &want[3 * (r * w + x + 1)]);
        }
    }
    const int rc = nv12 ? nv12_to_rgb(src.data(), int(w), int(h), got.data())
                        : nv16_to_rgb(src.data(), int(w), int(h), got.data());
    QCOMPARE(rc, 0);
    QCOMPARE(firstMismatch(got, want, 3), -1L);
}

void TestFrmconv::yuv444ToRgbExhaustive()
{
    // The count must fit the int parameter of the call; 2^24 does.
    const size_t n = size_t(1) << 24;
    Bytes src(n * 3), want(n * 3), got(n * 3);
    for (size_t i = 0; i < n; ++i) {
        // Y varies fastest so that a vector step sees many Y with one chroma.
        const int y = int(i & 255), u = int(i >> 16), v = int((i >> 8) & 255);
        src[3 * i] = uint8_t(y);
        src[3 * i + 1] = uint8_t(u);
        src[3 * i + 2] = uint8_t(v);
        refRgb(y, u, v, &want[3 * i]);
    }
    QCOMPARE(yuv444_to_rgb(src.data(), int(n), got.data()), 0);
    QCOMPARE(firstMismatch(got, want, 3), -1L);
}

void TestFrmconv::yuyvToBgraExhaustive()
{
    const size_t w = 4096, h = 4096;
    Bytes src(w * h * 2), want(w * h * 4), got(w * h * 4);
    for (size_t p = 0; p < kAllPairs; ++p) {
        const PairYuv c = pairYuv(p);
        uint8_t* s = &src[4 * p];
        s[0] = uint8_t(c.y0), s[1] = uint8_t(c.u), s[2] = uint8_t(c.y1), s[3] = uint8_t(c.v);
        // The output is bottom-up: source pixel 0 lands in row 4095, column 0. The width is even,
        // so both pixels of a pair lie in one row and col + 1 stays inside it.
        const size_t k = 2 * p, row = h - 1 - k / w, col = k % w;
        refBgra(c.y0, c.u, c.v, &want[4 * (row * w + col)]);
        refBgra(c.y1, c.u, c.v, &want[4 * (row * w + col + 1)]);
    }
    QCOMPARE(yuyv_to_bgra32(src.data(), int(w), int(h), got.data()), 0);
    QCOMPARE(firstMismatch(got, want, 4), -1L);
}

// Sizes that are not whole vector steps, against the reference on random content; destination
// buffers carry a guard tail that must stay untouched.
void TestFrmconv::yuvToRgbOddTails_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("offset"); // of source and destination from an aligned start
    QTest::newRow("2x2") << 2 << 2 << 0;
    QTest::newRow("18x2") << 18 << 2 << 0;
    QTest::newRow("34x6") << 34 << 6 << 0;
    QTest::newRow("6x34") << 6 << 34 << 0;
    QTest::newRow("62x4") << 62 << 4 << 0;
    QTest::newRow("130x4 at offset 1") << 130 << 4 << 1;
    QTest::newRow("194x2 at offset 7") << 194 << 2 << 7;
}

void TestFrmconv::yuvToRgbOddTails()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, offset);
    const size_t w = size_t(width), h = size_t(height), n = w * h, guard = 64, at = size_t(offset);
    // Sized for three bytes per pixel, the largest of the tested source layouts, so one buffer
    // serves all of them.
    const Bytes src = randomBytes(n * 3 + at, unsigned(n));
    // Both buffers start with the same fill, and the comparison covers the bytes before the offset
    // and the guard after the end, so a write outside the image shows up as a mismatch. A failing
    // check only leaves this lambda; the remaining conversions still run.
    auto run = [&](const std::function<int(uint8_t*)>& call, const std::function<void(uint8_t*)>& ref) {
        Bytes got(n * 3 + guard + at, 0xA5), want(n * 3 + guard + at, 0xA5);
        QCOMPARE(call(got.data() + at), 0);
        ref(want.data() + at);
        QCOMPARE(firstMismatch(got, want, 3), -1L);
    };
    const uint8_t* s = src.data() + at;
    // Pixel i = 5 belongs to pair 2, which occupies bytes 8 to 11: its luma is byte 10, its U byte
    // 9 and its V byte 11.
    run([&](uint8_t* d) { return yuv422_to_rgb(s, int(n), d); },
        [&](uint8_t* d) { for (size_t i = 0; i < n; ++i) refRgb(s[2 * i], s[4 * (i / 2) + 1], s[4 * (i / 2) + 3], d + 3 * i); });
    run([&](uint8_t* d) { return uyvy_to_rgb(s, width, height, d); },
        [&](uint8_t* d) { for (size_t i = 0; i < n; ++i) refRgb(s[2 * i + 1], s[4 * (i / 2)], s[4 * (i / 2) + 2], d + 3 * i); });
    run([&](uint8_t* d) { return yuv444_to_rgb(s, int(n), d); },
        [&](uint8_t* d) { for (size_t i = 0; i < n; ++i) refRgb(s[3 * i], s[3 * i + 1], s[3 * i + 2], d + 3 * i); });
    // The two layouts differ only in how many luma rows use one chroma row: one for NV16, two for
    // NV12.
    for (const size_t rowsPerUv : { size_t(1), size_t(2) }) {
        run([&](uint8_t* d) { return rowsPerUv == 2 ? nv12_to_rgb(s, width, height, d) : nv16_to_rgb(s, width, height, d); },
            [&](uint8_t* d) {
                for (size_t r = 0; r < h; ++r)
                    for (size_t x = 0; x < w; ++x) {
                        // Clearing the lowest bit of x finds the U byte of the pair. For NV12, row
                        // 3 and x = 5 read chroma row 1 at bytes 4 and 5.
                        const uint8_t* uv = s + n + (r / rowsPerUv) * w + (x & ~size_t(1));
                        refRgb(s[r * w + x], uv[0], uv[1], d + 3 * (r * w + x));
                    }
            });
    }
}

void TestFrmconv::yuyvToBgraBottomUp_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("2x2: first row lands in the second") << 2 << 2;
    QTest::newRow("3x2: pairs span rows") << 3 << 2;
    QTest::newRow("5x4") << 5 << 4;
    QTest::newRow("36x3: vector rows and a tail") << 36 << 3;
}

void TestFrmconv::yuyvToBgraBottomUp()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const size_t w = size_t(width), h = size_t(height), n = w * h;
    const Bytes src = randomBytes(n * 2, unsigned(n) + 7);
    Bytes got(n * 4), want(n * 4);
    for (size_t k = 0; k < n; ++k) {
        // Pairs are counted through the whole frame and not per row. At 3x2, pixels 2 and 3 share
        // pair 1, yet pixel 2 goes to the end of the lower output row and pixel 3 to the start of
        // the upper one. Only the total pixel count has to be even.
        const uint8_t* pair = &src[4 * (k / 2)];
        refBgra(src[2 * k], pair[1], pair[3], &want[4 * ((h - 1 - k / w) * w + k % w)]);
    }
    QCOMPARE(yuyv_to_bgra32(src.data(), width, height, got.data()), 0);
    QCOMPARE(firstMismatch(got, want, 4), -1L);
}

void TestFrmconv::reorders_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("order"); // source byte of destination Y0, U, Y1, V
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The lengths are given explicitly because the orders contain a zero byte, which would
    // otherwise end the string. For UYVY, the output bytes Y0, U, Y1, V come from source bytes 1,
    // 0, 3, 2.
    const QByteArray uyvy("\x01\x00\x03\x02", 4), vyuy("\x01\x02\x03\x00", 4), yvyu("\x00\x03\x02\x01", 4);
    // 70 x 3: 105 groups, vector steps and a tail; a camera's 256 x 192 and 1024 x 768: the loops that ask for
    // the destination's lines ahead, and what they leave.
    for (const QSize size : { QSize(70, 3), QSize(256, 192), QSize(1024, 768) }) {
        for (const bool inPlace : { false, true }) {
            const QByteArray tag = QByteArray(inPlace ? " in place " : " ") + QByteArray::number(size.width());
            QTest::addRow("uyvy_to_yuyv%s", tag.constData()) << 0 << uyvy << inPlace << size.width() << size.height();
            QTest::addRow("vyuy_to_yuyv%s", tag.constData()) << 1 << vyuy << inPlace << size.width() << size.height();
            QTest::addRow("yvyu_to_yuyv%s", tag.constData()) << 2 << yvyu << inPlace << size.width() << size.height();
        }
    }
}

void TestFrmconv::reorders()
{
    QFETCH(int, which);
    QFETCH(QByteArray, order);
    QFETCH(bool, inPlace);
    QFETCH(int, width);
    QFETCH(int, height);
    using Fn = int (*)(const uint8_t*, int, int, uint8_t*);
    // The order of this table must match the numbers in the "which" column.
    const Fn fns[] = { uyvy_to_yuyv, vyuy_to_yuyv, yvyu_to_yuyv };
    const int w = width, h = height;
    const Bytes src = randomBytes(size_t(w * h * 2), 11);
    Bytes want(src.size());
    for (size_t g = 0; g < src.size() / 4; ++g)
        for (int k = 0; k < 4; ++k)
            want[4 * g + size_t(k)] = src[4 * g + size_t(order[k])];
    // In place, the call reads and writes the same copy, while the expected bytes were computed
    // from the untouched source. A routine that overwrites a byte before reading it would
    // therefore fail.
    Bytes got = inPlace ? src : Bytes(src.size());
    QCOMPARE(fns[which](inPlace ? got.data() : src.data(), w, h, got.data()), 0);
    QCOMPARE(got, want);
}

void TestFrmconv::nv16ToYuyv()
{
    const int w = 6, h = 2;
    const Bytes src = randomBytes(size_t(w * h * 2), 3);
    Bytes got(src.size());
    QCOMPARE(nv16_to_yuyv(src.data(), w, h, got.data()), 0);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; x += 2) {
            const uint8_t* y = &src[size_t(r * w + x)];
            // The chroma plane starts after w * h luma bytes and has rows of the same length. At r
            // = 1 and x = 2, luma is at 8, chroma at 12 + 8 = 20 and the output group at 16.
            const uint8_t* uv = &src[size_t(w * h + r * w + x)];
            const Bytes want = { y[0], uv[0], y[1], uv[1] };
            QCOMPARE(Bytes(&got[size_t(2 * (r * w + x))], &got[size_t(2 * (r * w + x)) + 4]), want);
        }
}

void TestFrmconv::nv16ToYuyvWide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("64x3: whole vector steps") << 64 << 3;
    QTest::newRow("130x5: steps and a tail") << 130 << 5;
    QTest::newRow("256x192") << 256 << 192;
}

void TestFrmconv::nv16ToYuyvWide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const size_t pixels = size_t(width * height);
    const Bytes src = randomBytes(pixels * 2, 5);
    Bytes want(pixels * 2);
    // The chroma plane already alternates U and V, so taking one byte from each plane in turn
    // gives Y U Y V without treating pairs specially.
    for (size_t i = 0; i < pixels; ++i) {
        want[2 * i] = src[i];
        want[2 * i + 1] = src[pixels + i];
    }
    Bytes got(want.size(), 0xEE);
    QCOMPARE(nv16_to_yuyv(src.data(), width, height, got.data()), 0);
    QCOMPARE(got, want);
}

void TestFrmconv::yuv444ToYuv422()
{
    // 3 pixels: one pair written (4 bytes), the odd last pixel dropped.
    const Bytes src = { 10, 100, 200, 20, 103, 50, 30, 1, 2 };
    Bytes got(6, 0xEE);
    QCOMPARE(yuv444_to_yuv422(src.data(), 3, got.data()), 0);
    // U is (100 + 103) >> 1 = 101, rounded down, and V is (200 + 50) >> 1 = 125. The last two
    // bytes keep their fill, which shows that the odd pixel wrote nothing.
    QCOMPARE(got, (Bytes { 10, 101, 20, 125, 0xEE, 0xEE }));
}

void TestFrmconv::yuv444ToYuv422Wide_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("75: a vector step, a tail and an odd last pixel") << 75;
    QTest::newRow("1001: several steps of every width") << 1001;
}

void TestFrmconv::yuv444ToYuv422Wide()
{
    QFETCH(int, n);
    const Bytes src = randomBytes(size_t(n) * 3, 21);
    // Both buffers carry the same fill, so the bytes of the odd last pixel must stay untouched: 75
    // pixels make 37 pairs, which is 148 of the 150 bytes.
    Bytes got(size_t(n) * 2, 0xEE), want(size_t(n) * 2, 0xEE);
    for (size_t i = 0; i < size_t(n) / 2; ++i) {
        const uint8_t* p = &src[6 * i];
        want[4 * i] = p[0];
        // The bytes are widened to int before the addition, so a sum of up to 510 keeps its top
        // bit.
        want[4 * i + 1] = uint8_t((p[1] + p[4]) >> 1);
        want[4 * i + 2] = p[3];
        want[4 * i + 3] = uint8_t((p[2] + p[5]) >> 1);
    }
    QCOMPARE(yuv444_to_yuv422(src.data(), n, got.data()), 0);
    QCOMPARE(got, want);
}

void TestFrmconv::rgbToBgr_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("offset"); // of the destination from a 32-byte boundary
    // Counts around the vector steps (5, 21, 32 and 64 pixels, a first step on a whole block of the destination),
    // so that steps, heads and tails meet.
    for (const int n : { 1, 5, 6, 21, 22, 37, 43, 63, 64, 65, 75, 76, 77, 107, 108, 150, 200, 1001 })
        for (const bool inPlace : { false, true })
            for (const int offset : { 0, 1, 13, 31 })
                QTest::addRow("%d pixels%s at +%d", n, inPlace ? " in place" : "", offset) << n << inPlace << offset;
}

void TestFrmconv::rgbToBgr()
{
    QFETCH(int, pixels);
    QFETCH(bool, inPlace);
    QFETCH(int, offset);
    const Bytes src = randomBytes(size_t(pixels) * 3, unsigned(pixels));
    Bytes want(src);
    for (size_t i = 0; i < want.size(); i += 3)
        std::swap(want[i], want[i + 2]);
    // Room to place the destination at the offset from a 32-byte boundary.
    Bytes room(src.size() + 64);
    // Moves up to the next 32-byte boundary and then adds the offset. An address with remainder 8
    // moves by 24; with remainder 0 the outer modulo makes the step 0 and not 32. The largest
    // shift is 31 + 31 = 62, within the 64 spare bytes.
    uint8_t* pDst = room.data() + (32 - reinterpret_cast<uintptr_t>(room.data()) % 32) % 32 + size_t(offset);
    if (inPlace)
        std::copy(src.cbegin(), src.cend(), pDst);
    QCOMPARE(rgb_to_bgr(inPlace ? pDst : src.data(), pixels, pDst), 0);
    QCOMPARE(Bytes(pDst, pDst + src.size()), want);
}

void TestFrmconv::addY_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("want0");
    QTest::addColumn<int>("want1");
    // 230 + 50 = 280 is limited to 255, while 10 + 50 = 60 is stored as it is, so one call shows
    // both cases.
    QTest::newRow("+50 clamps high") << 50 << 230 << 10 << 255 << 60;
    QTest::newRow("-20 clamps low") << -20 << 10 << 200 << 0 << 180;
    // Adding this delta to a luma of 1 would overflow an int, so the library has to limit the
    // delta or the sum before it adds.
    QTest::newRow("huge positive") << 2147483647 << 1 << 0 << 255 << 255;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written as one int literal.
    QTest::newRow("huge negative") << -2147483647 - 1 << 255 << 3 << 0 << 0;
}

void TestFrmconv::addY()
{
    QFETCH(int, delta);
    QFETCH(int, y0);
    QFETCH(int, y1);
    const Bytes src = { uint8_t(y0), 1, uint8_t(y1), 2 };
    // The chroma bytes differ from the source's 1 and 2, so a routine that copies them along would
    // be noticed.
    Bytes dst = { 0, 0x77, 0, 0x88 };
    QCOMPARE(yuv422_add_y(src.data(), 2, delta, dst.data()), 0);
    QTEST(int(dst[0]), "want0");
    QTEST(int(dst[2]), "want1");
    QCOMPARE(int(dst[1]), 0x77); // U and V bytes of the destination are left alone
    QCOMPARE(int(dst[3]), 0x88);
}

void TestFrmconv::addYWide_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("inPlace");
    for (const bool inPlace : { false, true }) {
        for (const int d : { -300, -20, 0, 50, 255, 300 })
            QTest::addRow("delta %d%s", d, inPlace ? " in place" : "") << d << inPlace;
    }
}

// Long enough for the vector paths; the U and V bytes of the destination keep their values.
void TestFrmconv::addYWide()
{
    QFETCH(int, delta);
    QFETCH(bool, inPlace);
    // An odd count is allowed here, since luma is changed pixel by pixel, and it leaves a tail
    // after the vector steps.
    const int n = 101;
    Bytes src = randomBytes(size_t(n) * 2, 31);
    // A separate destination gets other random content than the source; copied chroma bytes would
    // then differ from the expected ones.
    Bytes dst = inPlace ? src : randomBytes(size_t(n) * 2, 32);
    Bytes want = dst;
    // Limiting the delta to 255 either way changes no result: a luma byte moved that far is
    // already at 0 or 255. So -300 behaves like -255 and 300 like 255.
    for (size_t i = 0; i < size_t(n); ++i)
        want[2 * i] = clampByte(src[2 * i] + std::clamp(delta, -255, 255));
    QCOMPARE(yuv422_add_y(inPlace ? dst.data() : src.data(), n, delta, dst.data()), 0);
    QCOMPARE(dst, want);
}

void TestFrmconv::greyValues_data()
{
    QTest::addColumn<int>("rule"); // 0: y14_to_y8, 1: y16_to_y14
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("y14 0") << 0 << 0 << 0;
    // 8191 * 255 / 16383 is about 127.49, and the fraction is dropped.
    QTest::newRow("y14 8191") << 0 << 8191 << 127;
    QTest::newRow("y14 16383") << 0 << 16383 << 255;
    QTest::newRow("y14 16384 limited") << 0 << 16384 << 255;
    // Without the limit, 65535 would scale to 1020, whose low byte is 252, so this row catches a
    // missing limit. The row for 16384 would give 255 either way.
    QTest::newRow("y14 65535 limited") << 0 << 65535 << 255;
    QTest::newRow("y16 65535") << 1 << 65535 << 16383;
    QTest::newRow("y16 3") << 1 << 3 << 0;
}

void TestFrmconv::greyValues()
{
    QFETCH(int, rule);
    QFETCH(int, in);
    const uint16_t v = uint16_t(in);
    if (rule == 0) {
        uint8_t out = 0;
        QCOMPARE(y14_to_y8(&v, 1, &out), 0);
        QTEST(int(out), "out");
    } else {
        uint16_t out = 0;
        QCOMPARE(y16_to_y14(&v, 1, &out), 0);
        QTEST(int(out), "out");
    }
}

// Every 16-bit value (most of them above 16383) and an odd tail, against the rules.
void TestFrmconv::greyPlanes()
{
    const int n = 65536 + 7;
    // Chroma rounds up for an odd count: 65543 pixels need 32772 chroma bytes.
    const size_t un = size_t(n), chroma = (un + 1) / 2;
    Words src(un);
    for (size_t i = 0; i < un; ++i)
        src[i] = uint16_t(i * 40503u); // odd multiplier: a permutation of all values, then a tail
    // The two NV12 buffers have one byte more than needed, filled with 0xEE, to reveal a write
    // past the chroma.
    Bytes y8(un), rgb14(un * 3), yuv(un * 3), nv14(un + chroma + 1, 0xEE), nv16(un + chroma + 1, 0xEE), rgb16(un * 3);
    Words y14(un);
    QCOMPARE(y14_to_y8(src.data(), n, y8.data()), 0);
    QCOMPARE(y14_to_rgb(src.data(), n, rgb14.data()), 0);
    QCOMPARE(y14_to_yuv444(src.data(), n, yuv.data()), 0);
    QCOMPARE(y14_to_nv12(src.data(), n, nv14.data()), 0);
    QCOMPARE(y16_to_nv12(src.data(), n, nv16.data()), 0);
    // This call takes a width and a height, so the plane is passed as a single row.
    QCOMPARE(y16_to_rgb(src.data(), n, 1, rgb16.data()), 0);
    QCOMPARE(y16_to_y14(src.data(), n, y14.data()), 0);
    for (size_t i = 0; i < un; ++i) {
        const uint8_t g14 = ref14to8(src[i]), g16 = ref16to8(src[i]);
        QCOMPARE(y8[i], g14);
        QCOMPARE(Bytes(&rgb14[3 * i], &rgb14[3 * i + 3]), Bytes(3, g14));
        // Grey has neutral chroma, which is 128 for both U and V.
        QCOMPARE(Bytes(&yuv[3 * i], &yuv[3 * i + 3]), (Bytes { g14, 128, 128 }));
        QCOMPARE(nv14[i], g14);
        QCOMPARE(nv16[i], g16);
        QCOMPARE(Bytes(&rgb16[3 * i], &rgb16[3 * i + 3]), Bytes(3, g16));
        QCOMPARE(y14[i], uint16_t(src[i] >> 2));
    }
    // (pixels + 1) / 2 chroma bytes of 128 and nothing after them.
    for (const Bytes* nv : { &nv14, &nv16 }) {
        QCOMPARE(Bytes(nv->begin() + n, nv->begin() + long(un + chroma)), Bytes(chroma, 128));
        QCOMPARE(nv->back(), uint8_t(0xEE));
    }
}

void TestFrmconv::y16ToY14Overlap_data()
{
    QTest::addColumn<int>("dstOffset"); // destination start relative to the source, in values
    // The source occupies values 100 to 199. An offset of 200 puts the destination at 300 to 399,
    // the end of the buffer, and -1 puts it at 99 to 198.
    QTest::newRow("separate") << 200;
    QTest::newRow("in place") << 0;
    QTest::newRow("destination one behind") << -1;
}

void TestFrmconv::y16ToY14Overlap()
{
    QFETCH(int, dstOffset);
    const int n = 100;
    Words buf = randomWords(400, 9);
    const size_t srcAt = 100;
    Words want(buf);
    // Reading from the buffer being written is intended. With the destination one behind, step i
    // writes a place that was read one step earlier, so no unread value is lost; running from back
    // to front would destroy values before their turn.
    for (int i = 0; i < n; ++i) // front to back, as a plain loop would
        want[size_t(long(srcAt) + dstOffset + i)] = uint16_t(want[srcAt + size_t(i)] >> 2);
    QCOMPARE(y16_to_y14(&buf[srcAt], n, &buf[size_t(long(srcAt) + dstOffset)]), 0);
    // The whole buffer is compared, so values changed outside the destination count as errors too.
    QCOMPARE(buf, want);
}

void TestFrmconv::rawDataCut()
{
    const Bytes src = { 1, 2, 3, 4, 5, 6, 7 };
    Bytes a(3, 0), b(4, 0);
    // The second part starts where the first ends, at source index 3.
    QCOMPARE(raw_data_cut(src.data(), 3, 4, a.data(), b.data()), 0);
    QCOMPARE(a, (Bytes { 1, 2, 3 }));
    QCOMPARE(b, (Bytes { 4, 5, 6, 7 }));
    QCOMPARE(raw_data_cut(src.data(), 3, 4, nullptr, b.data()), -1);
    // A negative length copies nothing.
    Bytes c(2, 0);
    // The negative length must not move the start of the second part either: it begins at the
    // first source byte and gets 1 and 2.
    QCOMPARE(raw_data_cut(src.data(), -5, 2, a.data(), c.data()), 0);
    QCOMPARE(c, (Bytes { 1, 2 }));
}

void TestFrmconv::frameDataCut()
{
    const Bytes src = randomBytes(10, 1);
    Bytes a(1), b(2), c(3), d(4);
    // A segment is a length and a buffer. The lengths 1, 2, 3 and 4 add up to the 10 source bytes,
    // so the parts joined in argument order must give the source again.
    frame_segment sa { 1, a.data() }, sb { 2, b.data() }, sc { 3, c.data() }, sd { 4, d.data() };
    QCOMPARE(mz070_frame_data_cut(src.data(), &sa, &sb, &sc, &sd), 0);
    Bytes joined;
    for (const Bytes* part : { &a, &b, &c, &d })
        joined.insert(joined.end(), part->begin(), part->end());
    QCOMPARE(joined, src);
    // A segment that is present but has no buffer is refused just like a missing segment or
    // source.
    frame_segment empty { 4, nullptr };
    QCOMPARE(mz070_frame_data_cut(src.data(), &sa, &sb, &sc, &empty), -1);
    QCOMPARE(mz070_frame_data_cut(src.data(), &sa, nullptr, &sc, &sd), -1);
    QCOMPARE(mz070_frame_data_cut(nullptr, &sa, &sb, &sc, &sd), -1);
}

using Call = std::function<int()>;
// Lets a data column carry a callable; the declaration has to stand at namespace scope before
// addColumn uses the type.
Q_DECLARE_METATYPE(Call)

// Each failing call returns -1, prints one message naming the function, and writes nothing.
void TestFrmconv::argumentChecks_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    // The buffers are static because the rows store calls that hold raw pointers into them and run
    // only after this function has returned.
    static Bytes src(64, 1);
    static Words words(32, 1);
    static Bytes dst(256, 0xEE);
    const uint8_t* s = src.data();
    uint8_t* d = dst.data();
    const uint16_t* w = words.data();
    const QString nullText = kNullMessage, zeroText = kZeroMessage, odd = "odd frame size not supported";
    // The destination is null and the size is zero at once; expecting the null text fixes the
    // order of the two checks.
    QTest::newRow("null destination before size") << Call([=] { return nv12_to_rgb(s, 0, 0, nullptr); }) << "nv12_to_rgb" << nullText;
    QTest::newRow("null source") << Call([=] { return yuv422_to_rgb(nullptr, 4, d); }) << "yuv422_to_rgb" << nullText;
    QTest::newRow("width 0") << Call([=] { return uyvy_to_rgb(s, 0, 2, d); }) << "uyvy_to_rgb" << zeroText;
    QTest::newRow("height 0") << Call([=] { return yuyv_to_bgra32(s, 2, 0, d); }) << "yuyv_to_bgra32" << zeroText;
    // The product of -2 and -2 is a positive 4, so a check of the pixel count alone would let this
    // through. Each dimension has to be checked.
    QTest::newRow("both negative") << Call([=] { return nv16_to_rgb(s, -2, -2, d); }) << "nv16_to_rgb" << zeroText;
    QTest::newRow("pixels 0") << Call([=] { return y14_to_y8(w, 0, d); }) << "y14_to_y8" << zeroText;
    QTest::newRow("pixels negative") << Call([=] { return rgb_to_bgr(s, -3, d); }) << "rgb_to_bgr" << zeroText;
    QTest::newRow("grey null") << Call([=] { return y16_to_rgb(nullptr, 2, 2, d); }) << "y16_to_rgb" << nullText;
    QTest::newRow("nv12 odd width") << Call([=] { return nv12_to_rgb(s, 3, 2, d); }) << "nv12_to_rgb" << odd;
    // The pixel count of 6 is even, but NV12 shares chroma between two rows, so the height itself
    // must be even.
    QTest::newRow("nv12 odd height") << Call([=] { return nv12_to_rgb(s, 2, 3, d); }) << "nv12_to_rgb" << odd;
    QTest::newRow("nv16 odd width") << Call([=] { return nv16_to_rgb(s, 3, 2, d); }) << "nv16_to_rgb" << odd;
    QTest::newRow("nv16_to_yuyv odd width") << Call([=] { return nv16_to_yuyv(s, 5, 2, d); }) << "nv16_to_yuyv" << odd;
    QTest::newRow("yuyv odd count") << Call([=] { return yuv422_to_rgb(s, 5, d); }) << "yuv422_to_rgb" << odd;
    QTest::newRow("uyvy odd count") << Call([=] { return uyvy_to_rgb(s, 3, 3, d); }) << "uyvy_to_rgb" << odd;
    QTest::newRow("reorder odd count") << Call([=] { return vyuy_to_yuyv(s, 1, 1, d); }) << "vyuy_to_yuyv" << odd;
    // Here the total of 3 pixels is odd. An odd width alone is accepted, as the 3x2 row of
    // yuyvToBgraBottomUp shows.
    QTest::newRow("bgra odd count") << Call([=] { return yuyv_to_bgra32(s, 3, 1, d); }) << "yuyv_to_bgra32" << odd;
}

void TestFrmconv::argumentChecks()
{
    QFETCH(Call, call);
    QFETCH(QString, function);
    QFETCH(QString, text);
    int rc = 0;
    // The return code leaves the captured call by reference, since the capture itself returns only
    // the printed text.
    const QString out = QString::fromUtf8(captureStdout([&] { rc = call(); }));
    QCOMPARE(rc, -1);
    // The pattern is anchored at both ends, so a second message or stray output fails. The source
    // file name and line number are left open, which lets the library's code move without breaking
    // the test.
    const QRegularExpression pattern(
        QStringLiteral("^libfrmconv error \\[[^:\\]]+:\\d+/%1\\] %2\\n$")
            .arg(QRegularExpression::escape(function), QRegularExpression::escape(text)));
    QVERIFY2(pattern.match(out).hasMatch(), qPrintable(out));
}

void TestFrmconv::logLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("printed");
    QTest::newRow("0 debug and errors") << 0 << true;
    QTest::newRow("1 errors only") << 1 << true;
    QTest::newRow("2 silent") << 2 << false;
    QTest::newRow("-1 silent") << -1 << false;
}

void TestFrmconv::logLevels()
{
    QFETCH(int, level);
    QFETCH(bool, printed);
    frmconv_log_register(level);
    // Null pointers are a simple way to make the library report one error; only whether it prints
    // matters here.
    const QByteArray out = captureStdout([] { y14_to_y8(nullptr, 1, nullptr); });
    // The level is restored before the comparison, because a failing QCOMPARE returns at once and
    // would leave the library at the changed level.
    frmconv_log_register(0);
    QCOMPARE(!out.isEmpty(), printed);
}

// The tests use no event loop or application object, so the main function without one is enough.
QTEST_APPLESS_MAIN(TestFrmconv)
#include "tst_frmconv.moc"

// Build tool: renders the vector source of each icon at twice the size of its picture, as the "@2x" picture that
// Qt takes on screens scaled above 1, so that icons stay sharp there.
//   usage: corvale_render2x OUT SVG PNG [OUT SVG PNG ...]
// Each OUT is written from SVG at twice PNG's pixel size. Any failure names the file and ends with status 1, and so
// does text in a font that the machine does not have: the renderer would put another font in its place, and the
// picture would be another picture than its PNG (fonts come from the packages the install script installs).
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The machine has a font of the list (a font-family value); the generic names stand for no font in particular.
bool HasFamilyOf(const QString& sFamilies, const QStringList& installed)
{
    const QStringList generic = {"serif", "sans-serif", "monospace", "cursive", "fantasy"};
    for (QString sFamily : sFamilies.split(',')) {
        sFamily = sFamily.trimmed().remove('"').remove('\'');
        if (!generic.contains(sFamily) && installed.contains(sFamily, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Every font-family the picture's text asks for, by attribute, is on the machine.
bool FontsPresent(const QString& sSvg)
{
    QFile file(sSvg);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList installed = QFontDatabase().families();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString sFamilies = reader.attributes().value("font-family").toString();
        if (!sFamilies.isEmpty() && !HasFamilyOf(sFamilies, installed)) {
            std::fprintf(stderr, "corvale_render2x: %s asks for the font %s, which is not installed\n",
                         qPrintable(sSvg), qPrintable(sFamilies));
            return false;
        }
    }
    return true;
}

bool Render(const QString& sOut, const QString& sSvg, const QString& sPng)
{
    if (!FontsPresent(sSvg))
        return false;
    const QSize size = QImageReader(sPng).size();
    QSvgRenderer renderer(sSvg);
    if (!size.isValid() || !renderer.isValid()) {
        std::fprintf(stderr, "corvale_render2x: cannot read %s or %s\n", qPrintable(sPng), qPrintable(sSvg));
        return false;
    }
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(sOut, "PNG")) {
        std::fprintf(stderr, "corvale_render2x: cannot write %s\n", qPrintable(sOut));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts for text in the pictures, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 3 != 0) {
        std::fprintf(stderr, "usage: corvale_render2x OUT SVG PNG [OUT SVG PNG ...]\n");
        return 1;
    }
    for (int n = 0; n < arguments.size(); n += 3) {
        if (!Render(arguments.at(n), arguments.at(n + 1), arguments.at(n + 2)))
            return 1;
    }
    return 0;
}

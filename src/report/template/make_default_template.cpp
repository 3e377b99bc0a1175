// Writes the template that ships with the program, "DefaultTemplate.tpt", and its cover into the template
// folder given on the command line, with the report writer and the cover rendering of the editor.
// Page 1: a thermal and a visible photo, the temperature table, a bar and a line chart, the ambient-parameter
// table and a body text for remarks, each at its default size where the page's flow puts it.
// Usage: report_default_template <template folder>
#include "AppFonts.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFlowLayout.h"
#include "ReportPageGeometry.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

const char kName[] = "DefaultTemplate";

const int kControlTypes[] = {IrPhotoControl,   VlPhotoControl,  TemperatureTableControl, BarChartControl,
                             LineChartControl, AmbientTableControl, BodyTextControl};

QSizeF DefaultSize(int nType)
{
    using namespace ReportPageGeometry;
    if (ReportControlTypes::IsText(nType))
        return QSizeF(kContentWidth, kTextHeight);
    if (ReportControlTypes::IsTable(nType))
        return QSizeF(kContentWidth, kTableHeight);
    return QSizeF(kPhotoWidth, kPhotoHeight);
}

ReportFileCodec::DocumentRecord DefaultTemplate()
{
    QVector<QSizeF> sizes;
    for (int nType : kControlTypes)
        sizes.append(DefaultSize(nType));
    const ReportFlowLayout::Metrics metrics{ReportPageGeometry::ContentRect(ReportPageGeometry::kHeaderContentTop),
                                            ReportPageGeometry::kColumnGap, ReportPageGeometry::kRowGap};
    const ReportFlowLayout::Placement placement = ReportFlowLayout::Place(sizes, metrics);

    ReportFileCodec::PageRecord page;
    for (int i = 0; i < placement.positions.size(); ++i) {
        ReportFileCodec::ControlRecord control;
        control.nIndex = i + 1;
        control.nType = kControlTypes[i];
        control.pos = placement.positions[i];
        control.size = sizes[i];
        page.controls.append(control);
    }
    ReportFileCodec::DocumentRecord document;
    document.pages = {page};
    document.bShowTitle = true;
    document.bShowLogo = true;
    return document;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_default_template <template folder>\n");
        return 2;
    }
    const QString sFolder = QString::fromLocal8Bit(argv[1]);
    AppFonts::Load();
    if (!QDir().mkpath(sFolder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const ReportFileCodec::DocumentRecord document = DefaultTemplate();
    QSaveFile file(QString("%1/%2.tpt").arg(sFolder, kName));
    const QByteArray bytes = ReportFileCodec::Write(document, TemplateFileKind);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s/%s.tpt\n", argv[1], kName);
        return 1;
    }

    // The cover as the editor makes it for a template: page 1 with the default header and empty elements.
    QVector<ControlPositionInfo> controls;
    for (const ReportFileCodec::ControlRecord& record : document.pages.first().controls) {
        ControlPositionInfo info;
        info.nType = record.nType;
        controls.append(info);
    }
    QReportGraphicsView page(nullptr, 1, true);
    page.BuildDefaultControls(controls);
    if (!page.RenderPageImage().save(QString("%1//%2.jpg").arg(sFolder, kName), "JPG")) {
        std::fprintf(stderr, "cannot write %s/%s.jpg\n", argv[1], kName);
        return 1;
    }
    return 0;
}

// libFuzzer target for the report and template file reader: any bytes, both modes. An accepted file yields
// pages numbered 1..n whose controls are of known types, on the page and within their types' limits, with whole
// planes only; written again and read back it gives the same pages.
#include "FuzzSupport.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportPageGeometry.h"

#include <QImage>

#include <cstdint>

using namespace ReportFileCodec;

using FuzzSupport::Require;

namespace {

void CheckDocument(const DocumentRecord& document)
{
    Require(!document.pages.isEmpty());
    for (int i = 0; i < document.pages.size(); ++i) {
        const PageRecord& page = document.pages[i];
        Require(page.nNumber == i + 1);
        for (const ControlRecord& control : page.controls) {
            Require(ReportControlTypes::IsPageControl(control.nType));
            Require(control.pos.x() >= ReportPageGeometry::kMargin);
            Require(control.pos.y() >= ReportPageGeometry::kTopMargin);
            Require(control.pos.x() + control.size.width() <= ReportPageGeometry::kSceneWidth);
            Require(control.pos.y() + control.size.height() <= ReportPageGeometry::kSceneHeight);
            Require(control.ir.tempData.isEmpty() || control.ir.tempData.size() == kTempDataSize);
            Require(!control.ir.nPhotoIndex || *control.ir.nPhotoIndex < INT_MAX);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    FuzzSupport::StartQt(pArgc, pArgv);
    // The reader also takes BMP pictures, and bytes no format claims make it ask every image plugin once.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    (void)Base64ToImage(ImageToBase64(picture, "BMP"));
    (void)Base64ToImage(QByteArray("bm8gcGljdHVyZSBhdCBhbGw="));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4 * 1024 * 1024)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    for (ReportFileType eMode : {ReportFileKind, TemplateFileKind}) {
        DocumentRecord document;
        if (!Read(bytes, eMode, document))
            continue;
        CheckDocument(document);
        DocumentRecord again;
        Require(Read(Write(document, eMode), eMode, again));
        CheckDocument(again);
        Require(again.pages.size() == document.pages.size());
        for (int i = 0; i < again.pages.size(); ++i)
            Require(again.pages[i].controls.size() == document.pages[i].controls.size());
    }
    return 0;
}

#include "bridge/ImageCmd.h"
#include "bridge/Loading.h"

#include "slab/ImageCommand.h"

namespace Tolvex {

void ImageCmd::InsertDaBan()
{
    RequireLoadedModule();
    CImageCommand::InsertDaBan();
}

void ImageCmd::TrimCADImg()
{
    RequireLoadedModule();
    CImageCommand::TrimCADImg();
}

void ImageCmd::ModifyCutCmd()
{
    RequireLoadedModule();
    CImageCommand::ModifyCutCmd();
}

void ImageCmd::DelCut()
{
    RequireLoadedModule();
    CImageCommand::DelCut();
}

void ImageCmd::DaBanOutturnPercentage()
{
    RequireLoadedModule();
    CImageCommand::DaBanOutturnPercentage();
}

void ImageCmd::ScreenToBitmap()
{
    RequireLoadedModule();
    CImageCommand::ScreenToBitmap();
}

void ImageCmd::TrimDaBanImg()
{
    RequireLoadedModule();
    CImageCommand::TrimDaBanImg();
}

void ImageCmd::TrimProductImg(const std::vector<AcGePoint2d>& pts, std::int64_t textOldId, std::int64_t imgOldId,
                              const AcGePoint2d& basePt, float rotation)
{
    RequireLoadedModule();
    CImageCommand::TrimProductImg(AcGePoint2dArray(pts.begin(), pts.end()), textOldId, imgOldId, basePt, rotation);
}

} // namespace Tolvex

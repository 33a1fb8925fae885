#include "bridge/ImageCmd.h"

#include "slab/ImageCommand.h"

namespace Tolvex {

void ImageCmd::InsertDaBan()
{
    CImageCommand::InsertDaBan();
}

void ImageCmd::TrimCADImg()
{
    CImageCommand::TrimCADImg();
}

void ImageCmd::ModifyCutCmd()
{
    CImageCommand::ModifyCutCmd();
}

void ImageCmd::DelCut()
{
    CImageCommand::DelCut();
}

void ImageCmd::DaBanOutturnPercentage()
{
    CImageCommand::DaBanOutturnPercentage();
}

void ImageCmd::ScreenToBitmap()
{
    CImageCommand::ScreenToBitmap();
}

void ImageCmd::TrimDaBanImg()
{
    CImageCommand::TrimDaBanImg();
}

void ImageCmd::TrimProductImg(const std::vector<AcGePoint2d>& pts, std::int64_t textOldId, std::int64_t imgOldId,
                              const AcGePoint2d& basePt, float rotation)
{
    CImageCommand::TrimProductImg(AcGePoint2dArray(pts.begin(), pts.end()), textOldId, imgOldId, basePt, rotation);
}

} // namespace Tolvex

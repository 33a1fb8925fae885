#include "bridge/ImageCmd.h"

#include "slab/ImageCommand.h"

namespace Tolvex {

void ImageCmd::ScreenToBitmap()
{
    CImageCommand::ScreenToBitmap();
}

} // namespace Tolvex

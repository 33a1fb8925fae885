/*
 * Checks that a capture is cut to the screen, and that a failed save returns 0 and leaves an
 * earlier file as it was.
 */
#include "slab/ScreenCapture.h"

#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"

#include <gtest/gtest.h>
#include <tuple>

TEST(ScreenCaptureTest, KeepsToTheScreen)
{
    const int width = GrabScreen().width;
    const auto edge = CaptureScreenRect({width - 30, -10, width + 30, 20});
    ASSERT_TRUE(edge);
    EXPECT_EQ(std::tuple(edge->width, edge->height, edge->pixels.size()), std::tuple(30, 20, 600u));
    EXPECT_FALSE(CaptureScreenRect({5, 5, 5, 50}));
    EXPECT_FALSE(CaptureScreenRect({width, 0, width + 10, 10}));
}

TEST(ScreenCaptureTest, AFailureIsReportedAndSparesTheEarlierFile)
{
    const TempFolder folder;
    const Bitmap bitmap{1, 1, {0xff010203}};
    EXPECT_EQ(SaveBitmapToFile(bitmap, ToText(folder / "a.bmp")), 1);
    EXPECT_EQ(SaveBitmapToFile(std::nullopt, ToText(folder / "a.bmp")), 0);
    // A bitmap file starts with 54 bytes of headers, and the pixel 0xff010203 follows with its
    // lowest byte first. The bytes are still those of the first save.
    EXPECT_EQ(ReadFile(folder / "a.bmp").substr(54), "\x03\x02\x01\xff");
    EXPECT_EQ(SaveBitmapToFile(bitmap, ToText(folder / "missing" / "a.bmp")), 0);
}

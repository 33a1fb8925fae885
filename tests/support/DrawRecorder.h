// Keeps what entities draw; lines and fills in world coordinates.
#pragma once

#include "platform/database/WorldDraw.h"

// Collects what an entity draws so that a test can read it back from public lists. Polylines and
// each loop of a polygon go through inWorld, which applies the model transform in force during the
// call, while a text keeps just its string and an image is stored as given. Nothing clears the
// lists, so several draws into one recorder add up.
class DrawRecorder : public AcGiWorldDraw {
public:
    DrawRecorder() = default;
    explicit DrawRecorder(const AcDbEntity& entity) { draw(entity); }

    void polyline(std::span<const AcGePoint3d> points) override { lines.push_back(inWorld(points)); }
    void polygon(std::span<const AcGePoint3dArray> loops) override
    {
        for (const AcGePoint3dArray& loop : loops)
            fills.push_back(inWorld(loop));
    }
    void text(const AcGiTextRun& run) override { texts.push_back(run.text); }
    void image(const AcGiImage& picture) override { images.push_back(picture); }

    // Sums the straight distances between neighbouring points, so a curve counts as the chords it
    // was drawn with. Fills add nothing.
    double lineLength() const
    {
        double length = 0;
        for (const AcGePoint3dArray& points : lines) {
            for (int i = 1; i < points.length(); ++i)
                length += points[i - 1].distanceTo(points[i]);
        }
        return length;
    }

    std::vector<AcGePoint3dArray> lines, fills;
    std::vector<CString> texts;
    std::vector<AcGiImage> images;

protected:
    double worldDeviation() const override { return 1e-3; }

private:
    AcGePoint3dArray inWorld(std::span<const AcGePoint3d> points) const
    {
        AcGePoint3dArray moved;
        for (const AcGePoint3d& point : points)
            moved.append(modelTransform() * point);
        return moved;
    }
};

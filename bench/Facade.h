// A wall in running bond, a hundred panels to a course, in a new drawing.
#pragma once

#include "platform/database/Database.h"
#include "platform/database/Line.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"

constexpr int kPanelsInCourse = 100;
constexpr double kPanelLength = 900, kPanelHeight = 600;

enum class FacadeStyle {
    kJoints,            // a long line for each bed joint, and a short one for each head joint
    kFourLinesEach,     // so every inner joint lies twice
    kTurnedWithGaps,    // joints, askew in the drawing, whose head joints stop short
    kTurnedTwoLineJoint // joints, askew in the drawing, each drawn with two lines 5 mm apart
};

inline AcGePoint3d PanelCorner(int panel)
{
    const int course = panel / kPanelsInCourse;
    return {(panel % kPanelsInCourse + course % 2 * 0.5) * kPanelLength, course * kPanelHeight, 0};
}

inline AcGePoint3d PanelCenter(int panel)
{
    return PanelCorner(panel) + AcGeVector3d(kPanelLength, kPanelHeight, 0) / 2;
}

// Gives the lines. A drawing in metres has a `unit` of 0.001.
inline AcDbObjectIdArray DrawFacade(int panels, FacadeStyle style = FacadeStyle::kJoints, double unit = 1)
{
    ResetEditor();
    const bool isUntidy = style == FacadeStyle::kTurnedWithGaps;
    const bool isTurned = isUntidy || style == FacadeStyle::kTurnedTwoLineJoint;
    const AcGeMatrix3d placement = AcGeMatrix3d::scaling(unit) * AcGeMatrix3d::rotation(isTurned ? 0.6 : 0);
    const AcGeVector3d along(kPanelLength, 0, 0), up(0, kPanelHeight, 0), gap(0, isUntidy ? 2 : 0, 0);
    const AcDbBlockTableRecord& space = CurrentDatabase().modelSpace();
    const auto drawOnce = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        space.appendAcDbEntity(std::make_unique<AcDbLine>(placement * from, placement * to));
    };
    // A joint of two lines runs on across the joints it meets, so that each stone is edged by four lines of its own.
    const auto draw = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        if (style != FacadeStyle::kTurnedTwoLineJoint)
            return drawOnce(from, to);
        constexpr double kHalfJoint = 2.5;
        const AcGeVector3d along = (to - from).normal() * kHalfJoint, across(-along.y, along.x, 0);
        for (const AcGeVector3d& side : {across, -across})
            drawOnce(from - along + side, to + along + side);
    };
    const auto drawBedJoint = [&](double y) { draw({0, y, 0}, {(kPanelsInCourse + 1) * kPanelLength, y, 0}); };

    if (style != FacadeStyle::kFourLinesEach)
        drawBedJoint(0);
    for (int panel = 0; panel < panels; ++panel) {
        const AcGePoint3d a = PanelCorner(panel), b = a + along, c = b + up, d = a + up;
        draw(a + gap, d - gap);
        if (style == FacadeStyle::kFourLinesEach) {
            draw(d, c);
            draw(c, b);
            draw(b, a);
        } else if ((panel + 1) % kPanelsInCourse == 0) {
            draw(b + gap, c - gap);
            drawBedJoint(c.y);
        }
    }
    return space.entityIds();
}

// What entities draw themselves on. The view paints through it, and the editor finds what lies under a click.
#pragma once

#include "platform/database/Color.h"
#include "platform/database/ObjectId.h"
#include "platform/database/Status.h"
#include "platform/geometry/Matrix.h"
#include "platform/geometry/Point.h"

#include <span>
#include <vector>

class AcDbEntity;

// How the following geometry looks. Nothing in it is by layer or by block.
struct AcGiTraits {
    CString layer;
    AcCmColor color{AcCmColor::kForeground};
    // Null for a continuous line.
    AcDbObjectId linetype;
    double linetypeScale = 1;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
    bool isHighlighted = false;
};

// One line of plain text, to be fitted into a parallelogram.
struct AcGiTextRun {
    CString text;
    // The left end of the baseline.
    AcGePoint3d origin;
    // From there to the right end of the baseline, and to the top of a capital letter.
    AcGeVector3d along;
    AcGeVector3d up;
};

struct AcGiImage {
    // The file as it can be opened.
    CString path;
    // The picture's lower left corner, and its whole lower and left sides.
    AcGePoint3d origin;
    AcGeVector3d along;
    AcGeVector3d up;
    // The outline of what is shown, in the same coordinates; empty for the whole picture.
    AcGePoint3dArray clip;
};

// Geometry arrives in the coordinates of the block that holds it; modelTransform() takes it to the world.
class AcGiWorldDraw {
public:
    enum RegenType { kStandardDisplay = 2, kSaveWorldDrawForProxy = 6 };

    virtual ~AcGiWorldDraw() = default;

    // Draws an entity with its own traits, unless it is hidden. Within another entity's drawing, by-block properties
    // and layer 0 take that entity's traits. Nesting is bounded in depth and in amount.
    void draw(const AcDbEntity& entity);
    // The same, moved by a transform.
    void draw(const AcDbEntity& entity, const AcGeMatrix3d& transform);
    // All entities of a block, in drawing order. A block that is already being drawn is skipped.
    void drawBlock(AcDbObjectId block, const AcGeMatrix3d& transform);

    // A closed outline repeats its first point; a single point is a dot.
    virtual void polyline(std::span<const AcGePoint3d> points) = 0;
    // Filled by the even-odd rule.
    virtual void polygon(std::span<const AcGePoint3dArray> loops) = 0;
    virtual void text(const AcGiTextRun& run) = 0;
    virtual void image(const AcGiImage& image) = 0;
    // Parallel to the XY plane; a negative sweep runs clockwise. Drawn as a polyline unless overridden.
    virtual void circularArc(const AcGePoint3d& center, double radius, double startAngle, double sweep);
    void line(const AcGePoint3d& from, const AcGePoint3d& to);

    // How far a chord may stray from its curve, in the coordinates of the geometry.
    double deviation() const;
    virtual RegenType regenType() const { return kStandardDisplay; }
    // An entity may change them for its parts; they are put back after it.
    AcGiTraits& traits() { return m_traits; }
    const AcGeMatrix3d& modelTransform() const { return m_transform; }

protected:
    // The same as deviation(), in world units.
    virtual double worldDeviation() const = 0;

private:
    AcGiTraits m_traits;
    AcGeMatrix3d m_transform;
    std::vector<AcDbObjectId> m_openBlocks;
    int m_depth = 0;
    long m_nestedCount = 0;
};

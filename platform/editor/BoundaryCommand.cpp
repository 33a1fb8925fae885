// -BOUNDARY: a region for the closed area around each point, and one for each island in it.
#include "platform/editor/BuiltInCommands.h"

#include "platform/database/Database.h"
#include "platform/database/Region.h"
#include "platform/editor/NearCurves.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Session.h"
#include "platform/geometry/Faces.h"

#include <array>
#include <memory>
#include <set>

namespace editor {

namespace {

// About a panel, in millimetres.
constexpr double kFirstReach = 400;
constexpr double kWholeWorld = 1e12;
// After so many attempts it pays to ask whether there can be a face at all.
constexpr int kAttemptsBeforeDoubt = 3;

// A face around the point would stop a ray in every direction.
bool MayBeEnclosed(const AcGePoint3d& point)
{
    const AcGeVector3d rays[] = {{kWholeWorld, 0, 0}, {0, kWholeWorld, 0}, {-kWholeWorld, 0, 0}, {0, -kWholeWorld, 0}};
    return std::ranges::none_of(rays, [&](const AcGeVector3d& ray) {
        return CurvesNear(AcDbExtents(point, point + ray).padded(kJoinTolerance)).empty();
    });
}

bool LiesBetweenIslands(const AcGePoint3d& point, const FaceWithIslands& frame)
{
    const auto isOnIsland = [&](const PlanarRegion& island) { return island.classify(point) != Containment::Outside; };
    return frame.face.classify(point) == Containment::Inside && std::ranges::none_of(frame.islands, isOnIsland);
}

// Searches outwards, so that the cost depends on the size of the face and not on that of the drawing. A frame around a
// whole facade costs as much as the facade, and many notes stand in it, so the wide ones are remembered.
std::optional<FaceWithIslands> FindFace(const AcGePoint3d& point, double reach, std::vector<FaceWithIslands>& frames)
{
    std::optional<std::size_t> allCurves;
    AcDbExtents box = AcDbExtents(point, point).padded(reach);
    for (int attempt = 1; reach < kWholeWorld; ++attempt) {
        const std::vector<CurvePiece> curves = CurvesNear(box);
        auto found = FaceAround(curves, point);
        if (found && box.contains(found->face.extents())) {
            if (attempt > kAttemptsBeforeDoubt && !found->islands.empty())
                frames.push_back(*found);
            return found;
        }
        if (found) {
            // The true face is this one, or a part of it that curves outside the box cut off.
            box.addExt(found->face.extents().padded(2 * kJoinTolerance));
            continue;
        }
        if (attempt == kAttemptsBeforeDoubt) {
            for (const FaceWithIslands& frame : frames)
                if (LiesBetweenIslands(point, frame))
                    return frame;
            if (!MayBeEnclosed(point))
                break;
        }
        const auto passesThrough = [&](const CurvePiece& curve) {
            return curve.projected().paramAt(To3d(To2d(point)), kJoinTolerance).has_value();
        };
        if (attempt == 1 && std::ranges::any_of(curves, passesThrough))
            break;
        if (attempt > 2 * kAttemptsBeforeDoubt && !allCurves)
            allCurves = CurvesNear(box.padded(kWholeWorld)).size();
        if (curves.size() == allCurves)
            break;
        box = box.padded(reach);
        reach *= attempt < kAttemptsBeforeDoubt ? 2 : 4;
    }
    return {};
}

class BoundaryRun : public std::enable_shared_from_this<BoundaryRun> {
public:
    void askForPoints()
    {
        while (!SuspendForTokens([self = shared_from_this()] { self->askForPoints(); })) {
            if (TokensRanOut())
                return makeRegions();
            const PointOrKeyword answer = AskPointOrKeyword({.text = L"\n指定内部点或 [高级选项(A)]:"}, L"Advanced");
            if (answer.point)
                addFaceAround(*answer.point);
            else if (answer.cancelled || (!answer.keyword.IsEmpty() && !askForOptions()))
                return;
            else if (answer.keyword.IsEmpty())
                return makeRegions();
        }
    }

private:
    // False when cancelled.
    bool askForOptions()
    {
        for (;;) {
            const auto option = acedGetKword(L"\n输入选项 [孤岛检测(I)/对象类型(O)]:", L"Island Object");
            if (!option || option->IsEmpty())
                return option.has_value();
            if (*option == L"Object" ? !acedGetKword(L"\n输入对象类型 [面域(R)] <面域>:", L"Region") : !askForIslands())
                return false;
        }
    }

    bool askForIslands()
    {
        const auto answer = acedGetKword(L"\n是否检测孤岛 [是(Y)/否(N)] <是>:", L"Yes No");
        m_withIslands = answer != L"No";
        return answer && (m_withIslands || acedGetKword(L"\n输入射线类型 [最近点(N)] <最近点>:", L"Nearest"));
    }

    void addFaceAround(const AcGePoint3d& point)
    {
        auto found = FindFace(point, m_reach, m_frames);
        if (!found) {
            // A caller that sends thousands of points reports its failures itself.
            if (!CurrentSession().wasToken)
                acutPrintf(L"\n未找到有效的边界");
            return;
        }
        const AcDbExtents& extents = found->face.extents();
        m_reach = std::min(kFirstReach, std::max(extents.width(), extents.height()));
        keep(std::move(found->face));
        if (m_withIslands) {
            for (PlanarRegion& island : found->islands)
                keep(std::move(island));
        }
    }

    // Two points in one face give one region.
    void keep(PlanarRegion face)
    {
        const auto rounded = [](double value) { return std::round(value * 1000); };
        const AcGePoint3d low = face.extents().minPoint(), high = face.extents().maxPoint(), centre = face.centroid();
        if (m_known
                .insert({rounded(low.x), rounded(low.y), rounded(high.x), rounded(high.y), rounded(centre.x),
                         rounded(centre.y)})
                .second)
            m_faces.push_back(std::move(face));
    }

    // Only now, or each region would be a boundary for the points after it.
    void makeRegions()
    {
        for (PlanarRegion& face : m_faces)
            CurrentDatabase().modelSpace().appendAcDbEntity(std::make_unique<AcDbRegion>(std::move(face)));
        if (const Tokens* const tokens = CurrentSession().tokens; !tokens || !tokens->fromProgram)
            acutPrintf(L"\n已创建 %d 个面域", m_faces.size());
    }

    bool m_withIslands = true;
    double m_reach = kFirstReach;
    std::vector<PlanarRegion> m_faces;
    std::vector<FaceWithIslands> m_frames;
    std::set<std::array<double, 6>> m_known;
};

} // namespace

void BoundaryCommand()
{
    std::make_shared<BoundaryRun>()->askForPoints();
}

} // namespace editor

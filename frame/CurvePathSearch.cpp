#include "frame/CurvePathSearch.h"

#include "cadutil/CADUtil.h"
#include "platform/database/Curve.h"

#include <map>
#include <ranges>

namespace {

// The window in which curves are looked for, in tolerances.
constexpr double kSearchReach = 10;

// The curves that leave a point and are still to be tried, with their far ends. The first is the one being followed.
using Branches = std::map<AcDbObjectId, AcGePoint3d>;

std::optional<AcGePoint3d> FarEnd(AcDbObjectId id, const AcGePoint3d& from, double tolerance)
{
    const auto curve = OpenForRead<AcDbCurve>(id);
    if (!curve)
        return std::nullopt;
    const AcGePoint3d start = curve->startPoint(), end = curve->endPoint();
    if (start.distanceTo(end) < tolerance || std::min(start.distanceTo(from), end.distanceTo(from)) > tolerance)
        return std::nullopt;
    return end.distanceTo(from) > start.distanceTo(from) ? end : start;
}

} // namespace

bool FindCurvePath(const void*, const AcGePoint3d& target, const AcGePoint3d& start, std::set<AcDbObjectId>& visited,
                   AcDbObjectIdArray& path, double tolerance, const SelectionFilter& filter)
{
    // A way may be as long as the drawing has curves, which is too deep for recursion.
    std::vector<Branches> trail;
    for (AcGePoint3d here = start;; here = trail.back().begin()->second) {
        AcDbObjectIdArray near;
        CCADUtil::FindEntAtPoint(here, filter, kSearchReach * tolerance, near);
        Branches branches;
        for (const AcDbObjectId id : near) {
            const auto farEnd = visited.contains(id) ? std::nullopt : FarEnd(id, here, tolerance);
            if (!farEnd)
                continue;
            visited.insert(id);
            if (farEnd->distanceTo(target) < tolerance) {
                path.append(id);
                for (const Branches& taken : trail | std::views::reverse)
                    path.append(taken.begin()->first);
                return true;
            }
            branches.emplace(id, *farEnd);
        }

        trail.push_back(std::move(branches));
        while (trail.back().empty()) {
            trail.pop_back();
            if (trail.empty())
                return false;
            trail.back().erase(trail.back().begin());
        }
    }
}

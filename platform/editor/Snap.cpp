/*
 * Looks for the end point or crossing nearest to a click, among the curve pieces around it. The
 * result is empty when snapping is off or nothing lies within reach.
 */
#include "platform/editor/Snap.h"

#include "platform/editor/NearCurves.h"
#include "platform/editor/SystemVariables.h"
#include "platform/geometry/Intersection.h"

namespace {

constexpr int kEndPoint = 1;
constexpr int kIntersection = 32;
constexpr int kSuspended = 16384;
// Zoomed so far out that more curves lie under the pointer, nobody is aiming at a crossing.
constexpr std::size_t kMostCrossingCurves = 64;

} // namespace

std::optional<AcGePoint3d> editor::SnapPoint(const AcGePoint3d& point, double aperture)
{
    // The modes are bits: 33 turns on both kinds of point, and 16384 + 33 keeps them set but snaps
    // to nothing. Without an aperture there is no snapping.
    const int modes = aperture > 0 ? std::get<int>(*acedGetVar(L"OSMODE")) : 0;
    if (!(modes & (kEndPoint | kIntersection)) || (modes & kSuspended))
        return {};

    std::optional<AcGePoint3d> nearest;
    double reach = aperture;
    const auto consider = [&](const AcGePoint3d& candidate) {
        // Height is ignored in the distance but kept in the result. On a tie the earlier candidate
        // stays.
        if (const double distance = To2d(candidate).distanceTo(To2d(point)); distance < reach) {
            nearest = candidate;
            reach = distance;
        }
    };

    const std::vector<CurvePiece> curves = CurvesNear(AcDbExtents(point, point).padded(aperture));
    // At the limit, 64 curves already make 2016 pairs. Beyond it end points still count.
    const bool crossings = (modes & kIntersection) && curves.size() <= kMostCrossingCurves;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if ((modes & kEndPoint) && !curves[i].isClosed()) {
            consider(curves[i].startPoint());
            consider(curves[i].endPoint());
        }
        for (std::size_t j = 0; crossings && j < i; ++j) {
            for (const Crossing& crossing : Intersect(curves[i], curves[j]))
                consider(crossing.point);
        }
    }
    return nearest;
}

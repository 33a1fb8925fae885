// Faces and booleans of random drawings, checked by a library that we did not write.
#include "platform/geometry/Faces.h"
#include "platform/system/TempFolder.h"
#include "tests/support/SampleCurves.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <iomanip>
#include <random>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Shapely splits the lines where they cross, then builds polygons of which just the exteriors
// count, since our faces ignore holes too. A line without length is left out first. Each match is
// removed from the list, so with equal counts the faces pair off one to one; a face without a
// partner ends the script with an exception.
constexpr const char* kChecks = R"(
from shapely.geometry import LineString, Polygon
from shapely.ops import polygonize, unary_union

def faces(lines, ours):
    noded = unary_union([LineString(line) for line in lines if line[0] != line[1]])
    theirs = [Polygon(face.exterior) for face in polygonize(noded) if face.area > 1e-7]
    assert len(ours) == len(theirs), (len(ours), len(theirs), lines)
    for area, x, y in ours:
        theirs.remove(next(face for face in theirs
                           if abs(face.area - area) + abs(face.centroid.x - x) + abs(face.centroid.y - y) < 1e-3))

def booleans(a, b, ours):
    a, b = (unary_union([Polygon([line[0] for line in ring]) for ring in rings]) for rings in (a, b))
    for theirs, area in zip((a.union(b), a.intersection(b), a.difference(b)), ours):
        assert abs(theirs.area - area) < 1e-3, (a.wkt, b.wkt, theirs.area, area)
)";

class Shapely : public testing::Test {
protected:
    // 17 digits bring a double back unchanged from its text. The setting stays with the stream for
    // all that is written later.
    Shapely() { m_script << std::setprecision(17) << kChecks; }

    // On a coarse grid lines overlap, and many meet in one point.
    double Coordinate(bool onGrid)
    {
        // On the grid one of 0, 100 up to 700; otherwise 0 to 699.999 in steps of a thousandth.
        return onGrid ? double(m_random() % 8) * 100 : double(m_random() % 700'000) / 1000;
    }

    void Write(const CurveChain& lines)
    {
        // Writes one Python argument with its closing comma, such as [((0,0),(100,200)),], so
        // another argument must follow. Python accepts the comma before the bracket.
        m_script << "[";
        for (const CurvePiece& line : lines)
            m_script << "((" << line.startPoint().x << "," << line.startPoint().y << "),(" << line.endPoint().x << ","
                     << line.endPoint().y << ")),";
        m_script << "],";
    }

    // The union of a few triangles.
    PlanarRegion WriteRandomRegion(bool onGrid)
    {
        PlanarRegion region;
        m_script << "[";
        // Counts just the triangles that are used. On the grid corners often coincide or lie in
        // line, and such a triangle is drawn again. The script gets the separate triangles and
        // forms their union itself, so our Unite is checked here as well.
        for (int count = 0; count < 3;) {
            const auto corner = [&] { return std::array{Coordinate(onGrid), Coordinate(onGrid), 0.0}; };
            if (const PlanarRegion triangle(Polygon({corner(), corner(), corner()})); triangle.area() > 1) {
                Write(triangle.edges());
                region = *region.combined(BooleanOperation::Unite, triangle);
                ++count;
            }
        }
        m_script << "],";
        return region;
    }

    // Without a shell, so that nothing in the folder's name is taken for a command.
    bool Agrees()
    {
        // Closing writes out what is still buffered, before Python reads the file. Nothing can be
        // added afterwards, so this call comes last in a test.
        m_script.close();
        std::string python = "/usr/bin/python3", script = (m_folder / "check.py").string();
        // The list of arguments has to end with a null pointer, and points into the two strings
        // above, which must live until the spawn.
        std::array arguments{python.data(), script.data(), static_cast<char*>(nullptr)};
        pid_t child = 0;
        if (posix_spawn(&child, python.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
            return false;
        int status = 0;
        pid_t waited = 0;
        // A signal can interrupt the wait, which is then simply repeated.
        while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        // A failed assert or import makes Python exit with a status other than 0.
        return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::mt19937 m_random{7}; // NOLINT(bugprone-random-generator-seed): the same cases on every run
    TempFolder m_folder;
    // Declared after m_folder, whose path it needs when it is opened.
    std::ofstream m_script{m_folder / "check.py"};
};

} // namespace

TEST_F(Shapely, FindsTheSameFaces)
{
    for (int round = 0; round < 120; ++round) {
        CurveChain lines;
        for (const bool onGrid = round % 2; lines.size() < 18;)
            lines.push_back(Line(Coordinate(onGrid), Coordinate(onGrid), Coordinate(onGrid), Coordinate(onGrid)));
        // Two kinds of coordinates and three placements give six pairings, with 20 rounds for
        // each.
        const AcGeMatrix3d placement = Placements()[round % 3];
        m_script << "faces(";
        Write(lines);
        m_script << "[";
        for (const PlanarRegion& face : FacesFromCurves(TransformedChain(lines, placement))) {
            // The script has the lines as they were before the placement, so the centroid is taken
            // back there.
            const AcGePoint3d centroid = placement.inverse() * face.centroid();
            m_script << "(" << face.area() << "," << centroid.x << "," << centroid.y << "),";
        }
        m_script << "])\n";
    }
    EXPECT_TRUE(Agrees());
}

TEST_F(Shapely, FindsTheSameBooleans)
{
    using enum BooleanOperation;
    for (int round = 0; round < 200; ++round) {
        m_script << "booleans(";
        // Both calls also write to the script, so a must be made before b, and both before the
        // list of areas.
        const PlanarRegion a = WriteRandomRegion(round % 2), b = WriteRandomRegion(round % 2);
        m_script << "[";
        // The same order as union, intersection and difference in the script.
        for (const BooleanOperation operation : {Unite, Intersect, Subtract})
            m_script << a.combined(operation, b)->area() << ",";
        m_script << "])\n";
    }
    EXPECT_TRUE(Agrees());
}

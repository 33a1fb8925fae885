/*
 * Flattens entities into lists of points, strings, dash patterns and items. Each entity draws
 * itself into a Recorder, whose callbacks append transformed points and widen a box; finish() then
 * makes an item of what has gathered since the last one. An item refers to its points by first
 * index and count, and to its text, path or pattern by index, so recorded entries must keep their
 * places.
 */
#include "platform/ui/Scene.h"

#include "platform/database/Database.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/WorldDraw.h"
#include "platform/ui/Toolkit.h"

#include <array>
#include <map>

namespace {

// Pure blue, and the black of a drawing made on white, would be lost on our dark background.
QRgb Legible(QRgb color)
{
    // Pure blue has a gray of 39 and becomes (90, 90, 255); black becomes (90, 90, 90).
    constexpr int kDarkestGray = 48, kLift = 90;
    const auto lifted = [](int channel) { return std::min(channel + kLift, 255); };
    return qGray(color) >= kDarkestGray ? color
                                        : qRgb(lifted(qRed(color)), lifted(qGreen(color)), lifted(qBlue(color)));
}

} // namespace

class Scene::Recorder : public AcGiWorldDraw {
public:
    explicit Recorder(Scene& scene) : m_scene(scene) {}

    void record(const AcDbEntity& entity)
    {
        m_entity = &entity;
        // The deviation depends on the entity's size, so it must not carry over from the previous
        // one.
        m_deviation.reset();
        draw(entity);
    }

    void polyline(std::span<const AcGePoint3d> points) override
    {
        addPoints(points);
        finish(Shape::Polyline, dashes());
    }

    void circularArc(const AcGePoint3d& center, double radius, double startAngle, double sweep) override
    {
        addFrame(center, {radius, 0, 0}, {0, radius, 0});
        // An arc holds four points: its centre, the ends of two radii, and last this pair of
        // angles, which is not transformed.
        m_scene.m_points.emplace_back(startAngle, sweep);

        // The box of a flat arc is far smaller than its circle's.
        constexpr int kSamples = 8;
        m_box = {};
        for (int i = 0; i <= kSamples; ++i)
            m_box.addPoint(modelTransform() * acutPolar(center, startAngle + sweep * i / kSamples, radius));
        // The samples miss the bulge between them, which is at most the radius times 1 - cos of
        // half a step. A full circle has steps of 45 degrees, so its box grows by about 0.076 of
        // the radius.
        m_box = m_box.padded(radius * modelTransform().scale() * (1 - std::cos(sweep / kSamples / 2)));
        finish(Shape::Arc, dashes());
    }

    // The way from one loop to the next is gone twice, so it adds nothing to an even-odd fill.
    void polygon(std::span<const AcGePoint3dArray> loops) override
    {
        const AcGePoint3d* home = nullptr;
        for (const AcGePoint3dArray& loop : loops) {
            if (loop.isEmpty())
                continue;
            home = home ? home : &loop.front();
            addPoints(loop);
            // Loops a1 a2 a3 and b1 b2 b3 are stored as a1 a2 a3 a1 a1 b1 b2 b3 b1 a1.
            addPoints(std::array{loop.front(), *home});
        }
        finish(Shape::Fill, 0);
    }

    void text(const AcGiTextRun& run) override
    {
        addFrame(run.origin, run.along, run.up);
        finish(Shape::Text, addString(run.text));
    }

    void image(const AcGiImage& image) override
    {
        addFrame(image.origin, image.along, image.up);
        // What is clipped away takes no room, so the box starts again from the clip. The frame's
        // three points stay in front of the clip's.
        if (!image.clip.isEmpty())
            m_box = {};
        addPoints(image.clip);
        finish(Shape::Picture, addString(image.path));
    }

protected:
    // A scene is painted at any scale, so the chords of a spline are fitted to its own size.
    double worldDeviation() const override
    {
        if (!m_deviation) {
            const AcDbExtents box = m_entity->getGeomExtents().value_or(AcDbExtents());
            const double size = std::max(box.width(), box.height());
            m_deviation = size > 0 ? size / 10000 : 0.1;
        }
        return *m_deviation;
    }

private:
    void addPoints(std::span<const AcGePoint3d> points)
    {
        for (const AcGePoint3d& point : points) {
            const AcGePoint3d world = modelTransform() * point;
            m_scene.m_points.push_back(To2d(world));
            m_box.addPoint(world);
        }
    }

    void addFrame(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y)
    {
        addPoints(std::array{origin, origin + x, origin + y});
        // The fourth corner follows from the other three, so it widens the box but is not stored.
        m_box.addPoint(modelTransform() * (origin + x + y));
    }

    std::uint32_t addString(const CString& text)
    {
        m_scene.m_strings.push_back(ToQt(text));
        return static_cast<std::uint32_t>(m_scene.m_strings.size() - 1);
    }

    std::uint32_t dashes()
    {
        const auto* linetype = traits().linetype.isNull() ? nullptr : Peek<AcDbLinetypeTableRecord>(traits().linetype);
        if (!linetype || linetype->dashes().empty())
            return 0;
        // The size is read before the pattern is appended, so it is the new pattern's index.
        // Entities with the same linetype and scale share one pattern.
        const auto [known, isNew] =
            m_patterns.try_emplace({traits().linetype, traits().linetypeScale}, m_scene.m_dashes.size());
        if (isNew) {
            const double scale = traits().linetypeScale * linetype->database()->headerReal(L"$LTSCALE", 1);
            // The sign tells a dash from a gap, so a negative scale must not flip it.
            for (double& dash : m_scene.m_dashes.emplace_back(linetype->dashes()))
                dash *= std::abs(scale);
        }
        return known->second;
    }

    // Makes an item of the points that have been added, unless a damaged drawing has put them nowhere.
    void finish(Shape shape, std::uint32_t detail)
    {
        constexpr double kEdgeOfTheWorld = 1e15;
        auto& points = m_scene.m_points;
        const auto isSound = [](const AcGePoint2d& p) { return std::abs(p.x) + std::abs(p.y) < kEdgeOfTheWorld; };
        // A coordinate that is not a number fails the comparison too, so a single bad point
        // rejects the whole shape.
        if (!m_box.isEmpty() && std::all_of(points.begin() + m_first, points.end(), isSound)) {
            const AcGePoint3d &low = m_box.minPoint(), &high = m_box.maxPoint();
            const QRgb own = 0xff000000 | traits().color.rgb();
            const QRgb color = traits().isHighlighted ? kHighlight : shape == Shape::Fill ? own : Legible(own);
            const auto count = static_cast<std::uint32_t>(points.size() - m_first);
            m_scene.m_items.push_back({low.x, low.y, high.x, high.y, m_first, count, color, detail, shape});
            m_scene.m_extents.addExt(m_box);
        }
        // Moves on even after a rejected shape, whose points stay behind unused; otherwise they
        // would join the next item.
        m_first = static_cast<std::uint32_t>(points.size());
        m_box = {};
    }

    Scene& m_scene;
    const AcDbEntity* m_entity = nullptr;
    mutable std::optional<double> m_deviation;
    std::map<std::pair<AcDbObjectId, double>, std::uint32_t> m_patterns;
    std::uint32_t m_first = 0;
    AcDbExtents m_box;
};

Scene::Scene(std::span<const AcDbObjectId> entities)
{
    m_items.reserve(entities.size());
    m_points.reserve(entities.size() * 3);
    // One recorder serves all the entities, so that they share its dash patterns.
    Recorder recorder(*this);
    for (const AcDbObjectId id : entities) {
        if (const auto* entity = Peek<AcDbEntity>(id))
            recorder.record(*entity);
    }
}

Scene::Scene(const AcDbEntity& entity)
{
    Recorder(*this).record(entity);
}

// For the tests of the curve toolkit: curves from short notes, and back.
#pragma once

#include "cadutil/CADUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/SampleCurves.h"

#include <random>

// Draw and InMemory turn the same chain into database entities or into entities that the test
// owns. The Describe overloads turn results into text, so that a whole list can be compared at
// once and a failure shows the coordinates.
class CurveFixture : public EditorFixture {
protected:
    using Texts = std::vector<std::string>;

    // About the origin, in degrees.
    static CurvePiece Arc(double from, double to, double radius = 100)
    {
        return CurvePiece::arc({}, radius, ToRadians(from), ToRadians(to));
    }

    static EntityList InMemory(const CurveChain& pieces) { return EntitiesFromPieces(pieces, AcDbLine()); }

    static AcDbObjectIdArray Draw(const CurveChain& pieces)
    {
        AcDbObjectIdArray ids;
        // Tests index the ids by the position of the piece in the chain, so the order must be
        // kept.
        CCADUtil::AddAllToModelSpace(InMemory(pieces), ids);
        return ids;
    }

    // "0,0 10,0" for a line, "arc 350 40" for an arc as seen from above, else the DXF name.
    static std::string Describe(const AcDbEntity* entity)
    {
        // Rounds to three decimals, so 4.9999999 reads as 5. Adding 0.0 turns a negative zero into
        // a plain one, which would otherwise print as -0.
        const auto tidy = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
        std::ostringstream text;
        // The default of six digits would print 1234567.5 as 1.23457e+06.
        text.precision(12);
        if (const auto* line = AcDbLine::cast(entity)) {
            text << tidy(line->startPoint().x) << "," << tidy(line->startPoint().y) << " " << tidy(line->endPoint().x)
                 << "," << tidy(line->endPoint().y);
        } else if (const auto* arc = AcDbArc::cast(entity)) {
            // An arc whose normal points down counts its angles the other way, so it is turned to
            // face up first.
            const CurvePiece piece = arc->pieces().front().facing(AcGeVector3d::kZAxis);
            // Only the end is brought into one turn: an arc from 350 to 400 degrees reads as 350
            // 40.
            text << "arc " << tidy(ToDegrees(piece.startParam())) << " "
                 << tidy(ToDegrees(NormalizeAngle(piece.endParam())));
        } else if (entity) {
            // Copies character by character, which suits the plain ASCII of DXF names. A null
            // entity skips every branch and gives empty text.
            text << std::string(entity->dxfName().begin(), entity->dxfName().end());
        }
        return text.str();
    }
    static Texts Describe(const AcDbObjectIdArray& ids)
    {
        Texts texts;
        for (const AcDbObjectId id : ids)
            texts.push_back(Describe(Peek<AcDbEntity>(id)));
        return texts;
    }
    static Texts Describe(const EntityList& entities)
    {
        Texts texts;
        for (const auto& entity : entities)
            texts.push_back(Describe(entity.get()));
        return texts;
    }

    // Level and upright strokes on a coarse grid, whose ends miss it by up to `miss`, and a few slanted ones.
    static CurveChain UntidyLines(unsigned seed, double miss)
    {
        // A given seed repeats the same sequence, so a seed reported by a failing test can be run
        // again.
        std::mt19937 random(seed);
        const auto node = [&] { return double(random() % 7) * 60; };
        const auto end = [&] {
            // About half the ends stay exactly on the grid, so exact and near meetings both occur.
            return node() + (random() % 2 ? 0 : std::uniform_real_distribution(-miss, miss)(random));
        };
        CurveChain lines;
        for (int i = 0; i < 40; ++i) {
            // Both ends may fall on the same node, which leaves a stroke with little or no length.
            const double across = node(), from = end(), to = end();
            // Of the 40 strokes 5 are slanted, 20 level and 15 upright.
            lines.push_back(i % 8 == 0 ? Line(from, across, to, end())
                            : i % 2    ? Line(from, across, to, across)
                                       : Line(across, from, across, to));
        }
        return lines;
    }
};

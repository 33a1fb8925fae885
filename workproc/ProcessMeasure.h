// Adds up one work procedure on one product, from the pieces of process line that lie on it.
#pragma once

#include "model/ProductProperty.h"
#include "platform/database/Open.h"
#include "platform/database/Region.h"
#include "workproc/EdgeSnap.h"

#include <optional>

struct MeasureRules {
    int drawIndex;
    CString pasteEntries;
    // With 0 only a piece that spans the product's box is a side. Otherwise any level or upright piece is.
    int sideMode;
    int pasteRounding;
};

class ProcessMeasure {
public:
    // Goes on from what the product already holds for this procedure.
    ProcessMeasure(CProductProperty& product, const MeasureRules& rules);

    // Of the outline. Empty when the product has none, and then no piece counts.
    const AcDbExtents& Box() const { return m_box; }
    // Gives whether the piece counts for this product, which uses it up. What it adds goes into the product at once.
    bool Take(const AcDbCurve& piece);

private:
    // The sub-product that a piece lies on, if any, whether the piece marks an edge, and how long that edge is.
    struct Match {
        const CProductProperty* subProduct = nullptr;
        bool marksEdge = false;
        double edgeLength = 0;
    };

    std::unique_ptr<AcDbCurve> WorkingCopy(const AcDbCurve& piece) const;
    Match SnapToEdge(const AcDbCurve& piece, AcDbCurve& copy);
    void AddPastes(const AcDbCurve& piece, const CProductProperty* subProduct);
    bool CountAsSide(const AcDbLine& line, double drawnLength, const CProductProperty* subProduct);
    void ApplyArcRule();
    void Store();

    CProductProperty& m_product;
    const MeasureRules& m_rules;
    Opened<const AcDbRegion> m_outline;
    AcDbExtents m_box;
    std::optional<EdgeSnap> m_edges; // made for the first piece
    CWorkProcDrawDist m_result;
};

// Numbered products for tests and benchmarks, put straight into the working drawing: an outline and its label.
#pragma once

#include "base/LayerNames.h"
#include "model/ProductCodeSplit.h"
#include "model/Quillmark.h"
#include "platform/database/Database.h"
#include "platform/database/Region.h"

// Builds a product in two linked entities, a region and the label that holds its id. AddPanel
// makes a rectangle and passes it to AddProduct, which appends the region first because the label
// needs the id, and takes the label's sizes, areas and place from the same shape. For a positive
// width and height the rectangle runs counter-clockwise from its lower left corner, each piece
// starting where the last one ended.
inline CurveChain RectangleChain(const AcGePoint2d& corner, double width, double height)
{
    const AcGePoint3d a = To3d(corner), b(a.x + width, a.y, 0), c(b.x, a.y + height, 0), d(a.x, c.y, 0);
    return {CurvePiece::line(a, b), CurvePiece::line(b, c), CurvePiece::line(c, d), CurvePiece::line(d, a)};
}

// A flat panel of 25 mm white granite, as large as the outline's box. Gives the label.
inline AcDbObjectId AddProduct(const CString& code, CurveChain outline)
{
    AcDbDatabase& drawing = *WorkingDatabase();
    const PlanarRegion shape(std::move(outline));
    auto label = std::make_unique<Quillmark>(
        CProductDefine{.MaterialNM = L"白麻", .SurfaceNM = L"光面", .ItemNM = L"平板", .Thickness = 25});
    const CProductCodeSplit parts(code);
    label->setTextString(label->PartNO = code);
    label->CodePrefix = parts.Prefix;
    label->CodeIndex = parts.Number;
    label->CodePostfix = parts.Postfix;
    label->SizeX = shape.extents().width();
    label->SizeY = shape.extents().height();
    // From square millimetres to square metres: 600 by 300 gives 0.18. This counts the whole box
    // and ValidArea just the shape, so the two differ for an outline that is not a rectangle.
    label->Qty = label->SizeX * label->SizeY / 1e6;
    label->ValidArea = shape.area() / 1e6;
    label->LabelCount = 1;
    label->RegionId = drawing.modelSpace().appendAcDbEntity(std::make_unique<AcDbRegion>(shape));
    label->setLayer(drawing.layerTable().ensure(kLabelLayer));
    label->setHeight(50);
    label->centerOn(shape.centroid());
    return drawing.modelSpace().appendAcDbEntity(std::move(label));
}

inline AcDbObjectId AddPanel(const CString& code, const AcGePoint2d& corner, double width = 600, double height = 300)
{
    return AddProduct(code, RectangleChain(corner, width, height));
}

inline Opened<Quillmark> EditLabel(AcDbObjectId id)
{
    return OpenForWrite<Quillmark>(id);
}

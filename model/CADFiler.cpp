/*
 * Files limited texts, text arrays and polylines as sequences of simple values. Each reader
 * repeats its writer's order and integer widths, because the values carry no names to find them
 * by. Errors are left in the filer's status, which the polyline reader checks before it changes
 * anything.
 */
#include "model/CADFiler.h"

#include "platform/database/Polyline.h"

#include <cstdio>

void CCADFiler::writeItem(const CString& value, int limit)
{
    // The limit itself is already too long: with a limit of 4, "ABC" is kept and "ABCD" is filed
    // as empty.
    const bool fits = value.GetLength() < limit;
    if (!fits)
        std::fputs("--------writeItem error----------\n", stderr);
    writeItem(fits ? value : CString());
}

void CCADFiler::writeItem(const CStringArray& items)
{
    writeSequence<short>(items, [&](const CString& item) { writeItem(item); });
}

void CCADFiler::readItem(CStringArray& items)
{
    readSequence<short>(items, [&] { return read<CString>(); });
}

void CCADFiler::writeItem(const AcDbPolyline* polyline)
{
    if (!polyline)
        return m_filer->setFilerStatus(Acad::eNullObjectPointer);
    // The empty text at the end holds the place that readItem takes as reserved; dropping it would
    // shift everything after it.
    writeItems(polyline->layer(), polyline->linetype(), static_cast<short>(polyline->colorIndex()),
               static_cast<short>(polyline->lineWeight()), polyline->linetypeScale(),
               static_cast<short>(polyline->visibility()), CString());
    m_filer->writeBool(polyline->isClosed());

    // The normal is not filed, and a mirrored polyline bulges the other way as seen from above.
    AcGeDoubleArray bulges;
    // With a normal of z = -1, a bulge of 0.5 is filed as -0.5.
    for (int i = 0; i < polyline->numVerts(); ++i)
        bulges.append(polyline->normal().z < 0 ? -polyline->getBulgeAt(i) : polyline->getBulgeAt(i));
    writeItems(polyline->points2d(), bulges);
}

void CCADFiler::readItem(AcDbPolyline* polyline)
{
    if (!polyline)
        return m_filer->setFilerStatus(Acad::eNullObjectPointer);
    CString layer, linetype, reserved;
    short color = 0, weight = 0, visibility = 0;
    double scale = 0;
    readItems(layer, linetype, color, weight, scale, visibility, reserved);
    const bool closed = m_filer->readBool();
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    readItems(points, bulges);
    // All values are read before any is applied, so a failed read leaves the polyline as it was.
    if (m_filer->filerStatus() != Acad::eOk)
        return;

    polyline->setLayer(layer);
    polyline->setLinetype(linetype);
    polyline->setColorIndex(color);
    polyline->setLineWeight(static_cast<AcDb::LineWeight>(weight));
    polyline->setLinetypeScale(scale);
    polyline->setVisibility(visibility ? AcDb::kInvisible : AcDb::kVisible);
    polyline->setClosed(closed);
    // The two arrays have counts of their own in the file; equal lengths keep bulges[i] in range.
    bulges.resize(points.size());
    for (int i = 0; i < points.length(); ++i)
        polyline->addVertex(points[i], bulges[i]);
}

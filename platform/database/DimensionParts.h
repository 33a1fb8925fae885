// The entities that show a dimension's figure.
#pragma once

#include "platform/database/DimensionLayout.h"
#include "platform/database/Entity.h"

// In the coordinates of the figure, on layer 0 and by block unless the variables say otherwise. The text is already in
// its place. Arrow blocks are looked up in the database, when there is one.
EntityList DimensionParts(const DimensionFigure& figure, const DimVars& vars, std::unique_ptr<AcDbEntity> text,
                          const AcDbDatabase* database);

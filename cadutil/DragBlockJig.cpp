#include "cadutil/DragBlockJig.h"

#include "platform/database/Database.h"

namespace {

constexpr double kLeastWidth = 0.01;

} // namespace

bool CDragBlockJig::update()
{
    m_reference->setPosition(m_Cursor);
    return true;
}

bool CDragScaleBlockJig::update()
{
    const AcDbExtents extents = m_reference->getGeomExtents().value_or(AcDbExtents());
    const AcGeVector3d height(0, extents.height(), 0);
    if (m_Mode == kMove) {
        m_reference->setPosition(m_Cursor - height);
    } else if (const double width = m_Cursor.x - m_BasePt.x; width > kLeastWidth && extents.width() > kLeastWidth) {
        const double factor = width / extents.width();
        m_reference->setPosition(m_reference->position() + height - height * factor);
        m_reference->setScaleFactors(m_reference->scaleFactors() * factor);
    }
    return true;
}

AcDbObjectId CreateBlockDefinition(EntityList entities, const CString& name)
{
    if (entities.empty())
        return {};
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(name.IsEmpty() ? L"*U" : name);
    const AcDbObjectId id = WorkingDatabase()->blockTable().add(std::move(record));
    if (const auto block = OpenForRead<AcDbBlockTableRecord>(id))
        for (auto& entity : entities)
            block->appendAcDbEntity(std::move(entity));
    return id;
}

#include "host/dravik/Catalogs.h"

#include "host/dravik/Csv.h"
#include "host/dravik/Field.h"
#include "platform/system/Encoding.h"
#include "platform/system/Files.h"

#include <algorithm>

namespace Dravik {
namespace {

constexpr Field<v_bas_material> kMaterialColumns[] = {
    {L"MaterialNM", &v_bas_material::MaterialNM}, {L"MaterialCD", &v_bas_material::MaterialCD},
    {L"MaterialEM", &v_bas_material::MaterialEM}, {L"PYCD", &v_bas_material::PYCD},
    {L"PictureURL", &v_bas_material::PictureURL},
};
constexpr Field<v_bas_surface> kSurfaceColumns[] = {
    {L"SurfaceNM", &v_bas_surface::SurfaceNM},
    {L"SurfaceCD", &v_bas_surface::SurfaceCD},
    {L"SurfaceEM", &v_bas_surface::SurfaceEM},
};
constexpr Field<v_bas_item_stone> kKindColumns[] = {
    {L"ItemNM", &v_bas_item_stone::ItemNM},
    {L"ItemCD", &v_bas_item_stone::ItemCD},
    {L"shapetype", &v_bas_item_stone::shapetype},
};
constexpr Field<WorkProc> kProcedureColumns[] = {
    {L"ItemCD", &WorkProc::ItemCD},       {L"ItemNM", &WorkProc::ItemNM},   {L"LineTypeNM", &WorkProc::LineTypeNM},
    {L"FormulaNM", &WorkProc::FormulaNM}, {L"formula", &WorkProc::formula}, {L"UOM", &WorkProc::UOM},
    {L"Params", &WorkProc::Params},       {L"IsSide", &WorkProc::IsSide},   {L"KeyID", &WorkProc::KeyID},
    {L"PKeyID", &WorkProc::PKeyID},       {L"PYCD", &WorkProc::PYCD},       {L"nFormulaID", &WorkProc::nFormulaID},
};
constexpr Field<bas_sideformula> kSideFormulaColumns[] = {
    {L"SideFormulaID", &bas_sideformula::SideFormulaID}, {L"FormulaType", &bas_sideformula::FormulaType},
    {L"FormulaNM", &bas_sideformula::FormulaNM},         {L"Formula", &bas_sideformula::Formula},
    {L"LengthCount", &bas_sideformula::LengthCount},     {L"WidthCount", &bas_sideformula::WidthCount},
};
constexpr Field<bas_sidegraphic> kSideGraphicColumns[] = {
    {L"SideGraphicID", &bas_sidegraphic::SideGraphicID},
    {L"Top", &bas_sidegraphic::Top},
    {L"Bottom", &bas_sidegraphic::Bottom},
    {L"Left", &bas_sidegraphic::Left},
    {L"Right", &bas_sidegraphic::Right},
};

// A column without a heading is null: spreadsheet programs write one wherever a cell was once formatted.
template <class Record>
std::vector<const Field<Record>*> ReadHeadings(const CsvRow& row, Fields<Record> known)
{
    std::vector<const Field<Record>*> columns;
    for (const CString& heading : row.cells) {
        const Field<Record>* field = FindField(known, heading);
        if (!field && !heading.IsEmpty())
            throw Error(Format(L"未知的列 \"%s\"。可用的列: %s", heading, ListNames(known, &Field<Record>::name)));
        if (field && std::ranges::count(columns, field) > 0)
            throw Error(Format(L"列 \"%s\" 重复", heading));
        columns.push_back(field);
    }
    return columns;
}

template <class Record>
Record ReadRecord(const CsvRow& row, const std::vector<const Field<Record>*>& columns)
{
    Record record;
    for (int i = 0; i < row.cells.GetSize(); ++i) {
        if (i < std::ssize(columns) && columns[i])
            columns[i]->assign(record, row.cells[i]);
        else if (!row.cells[i].IsEmpty())
            throw Error(Format(L"第 %d 列没有列名: \"%s\"", i + 1, row.cells[i]));
    }
    return record;
}

template <class Record>
std::vector<Record> ReadCatalog(const std::filesystem::path& file, Fields<Record> known)
{
    std::vector<const Field<Record>*> columns;
    std::vector<Record> records;
    for (const CsvRow& row : ParseCsv(DecodeTextFile(ReadFile(file)), ToText(file))) {
        try {
            if (columns.empty())
                columns = ReadHeadings(row, known);
            else
                records.push_back(ReadRecord(row, columns));
        } catch (const Error& error) {
            throw Error(Format(L"%s:%d: %s", ToText(file), row.line, error.message()));
        }
    }
    return records;
}

// Takes the catalogue's spelling of the name. Null for an empty name.
template <class Record>
const Record* LookUp(const std::vector<Record>& records, CString Record::*member, CString& name, const wchar_t* what)
{
    if (name.IsEmpty())
        return nullptr;
    const auto found =
        std::ranges::find_if(records, [&](const Record& each) { return name.EqualsNoCase(each.*member); });
    if (found == records.end())
        throw Error(Format(L"目录中没有%s \"%s\"。现有的%s: %s", what, name, what, ListNames(records, member)));
    name = (*found).*member;
    return &*found;
}

template <class Record, class Test>
const Record* First(const std::vector<Record>& records, Test test)
{
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

Catalogs Catalogs::Load(const std::filesystem::path& folder)
{
    return {ReadCatalog<v_bas_material>(folder / "v_bas_material.csv", kMaterialColumns),
            ReadCatalog<v_bas_surface>(folder / "v_bas_surface.csv", kSurfaceColumns),
            ReadCatalog<v_bas_item_stone>(folder / "v_bas_item_stone.csv", kKindColumns),
            ReadCatalog<WorkProc>(folder / "WorkProc.csv", kProcedureColumns),
            ReadCatalog<bas_sideformula>(folder / "bas_sideformula.csv", kSideFormulaColumns),
            ReadCatalog<bas_sidegraphic>(folder / "bas_sidegraphic.csv", kSideGraphicColumns)};
}

void Catalogs::Complete(ProductDefine& definition) const
{
    if (const auto* kind = LookUp(kinds, &v_bas_item_stone::ItemNM, definition.ItemNM, L"产品")) {
        definition.ItemCD = kind->ItemCD;
        definition.ShapeType = kind->shapetype;
    }
    if (const auto* material = LookUp(materials, &v_bas_material::MaterialNM, definition.MaterialNM, L"材料"))
        definition.MaterialCD = material->MaterialCD;
    if (const auto* surface = LookUp(surfaces, &v_bas_surface::SurfaceNM, definition.SurfaceNM, L"表面"))
        definition.SurfaceCD = surface->SurfaceCD;
}

ProductDefine Catalogs::FirstDefinition() const
{
    ProductDefine definition;
    definition.ItemNM = kinds.empty() ? CString() : kinds.front().ItemNM;
    definition.MaterialNM = materials.empty() ? CString() : materials.front().MaterialNM;
    definition.SurfaceNM = surfaces.empty() ? CString() : surfaces.front().SurfaceNM;
    Complete(definition);
    return definition;
}

Catalogs& CurrentCatalogs()
{
    static Catalogs catalogs;
    return catalogs;
}

const bas_sideformula* BaseDataUtil::GetSideformula(int lengthCount, int widthCount)
{
    return First(CurrentCatalogs().sideFormulas, [&](const bas_sideformula& each) {
        return each.LengthCount == lengthCount && each.WidthCount == widthCount;
    });
}

const bas_sidegraphic* BaseDataUtil::GetSideGraphic(int top, int bottom, int left, int right)
{
    return First(CurrentCatalogs().sideGraphics, [&](const bas_sidegraphic& each) {
        return each.Top == top && each.Bottom == bottom && each.Left == left && each.Right == right;
    });
}

} // namespace Dravik

// The host's data model, as far as the bridge reads and writes it. The host supplies the code behind it; ours is the
// library Dravik, in host/dravik/.
#pragma once

#include "platform/system/String.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Dravik {

struct v_bas_material {
    CString MaterialNM, MaterialCD, MaterialEM;
    CString PYCD;       // pinyin initials, for searching
    CString PictureURL; // inside the data folder's 材料图片
};

struct v_bas_surface {
    CString SurfaceNM, SurfaceCD, SurfaceEM;
};

// A product kind.
struct v_bas_item_stone {
    CString ItemNM, ItemCD;
    int shapetype = 0;
};

// A work procedure, known in a drawing by the linetype of its process lines.
struct WorkProc {
    CString ItemCD, ItemNM, LineTypeNM, FormulaNM, formula, UOM, Params, IsSide, KeyID, PKeyID, PYCD;
    int nFormulaID = 0;
};

// How to price work on so many of a product's long (top, bottom) and short (left, right) sides.
struct bas_sideformula {
    int SideFormulaID = 0, FormulaType = 0;
    CString FormulaNM, Formula;
    int LengthCount = 0, WidthCount = 0;
};

// The sketch that shows which sides are worked.
struct bas_sidegraphic {
    int SideGraphicID = 0;
    int Top = 0, Bottom = 0, Left = 0, Right = 0;
};

// Each gives the first matching record of the catalogues, or null.
class BaseDataUtil {
public:
    static const bas_sideformula* GetSideformula(int lengthCount, int widthCount);
    static const bas_sidegraphic* GetSideGraphic(int top, int bottom, int left, int right);
};

// What a product is, and is made of.
struct ProductDefine {
    ProductDefine() = default;
    explicit ProductDefine(int id) : ID(id) {}

    int ID = 0, ShapeType = 0, Thickness = 0;
    CString ItemNM, ItemCD, MaterialNM, MaterialCD, SurfaceNM, SurfaceCD;
    double Width = 0;
};

// The numbering settings.
struct LableSet {
    CString Position, CodePrefix, CodePostfix, TextStyle;
    int CodeIndex = 1, SortMode = 0, CreateCodeMode = 0;
    double DwgRotation = 0, TextHeight = 100, TextOblique = 0;
    std::optional<ProductDefine> ProductDef;
};

// A label as it is read and edited. A member that holds its initial value leaves the labels as they are.
struct ProductProperty {
    static constexpr int kUnchanged = -9999;
    static constexpr const wchar_t* kUnchangedText = L"-9999";

    CString UsePosition = kUnchangedText;
    std::optional<Dravik::ProductDefine> ProductDefine;
    std::int64_t CodeIndex = kUnchanged;
    CString CodePrefix = kUnchangedText, CodeAddPrefix = kUnchangedText, CodePostfix = kUnchangedText;
    CString TextStyle = kUnchangedText;
    int TextColor = kUnchanged;
    double TextHeight = kUnchanged, TextRotation = kUnchanged, TextWidthFactor = kUnchanged, TextOblique = kUnchanged;
    double SizeX = kUnchanged, SizeY = kUnchanged, AddSizeX = kUnchanged, AddSizeY = kUnchanged;
    double LS3 = kUnchanged; // the height of an arc plate
    double Rotation = kUnchanged;
    int DisplayDirection = kUnchanged, DisplaySize = kUnchanged, DisplayBox = kUnchanged,
        DisplayMatAndCount = kUnchanged;
};

// The outline of a product or a slab, for nesting.
struct QuillmarkGeomInfo {
    struct Point {
        float x, y;
    };

    void AddPoint(float x, float y) { points.push_back({x, y}); }

    std::int64_t OldId = 0;
    double length = 0, width = 0;
    CString QuillmarkCode, UsePosition, MatCategory, Surface;
    int Quantity = 0;
    std::vector<Point> points;
};

} // namespace Dravik

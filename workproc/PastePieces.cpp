// Pasted pieces that are given by their sizes, and a pasted piece as a product of the bill.
#include "base/IniFile.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/Catalogues.h"
#include "model/ProductProperty.h"
#include "workproc/PasteFields.h"

namespace {

const CString kProductLength = L"板长";
const CString kProductWidth = L"板宽";

// Name and code are written only when there are exactly two parts, so the caller's values survive
// any other text.
bool ReadNameAndCode(const CString& field, CString& name, CString& code)
{
    const CStringArray parts = Split(field, L"|");
    if (parts.GetSize() != 2)
        return false;
    name = parts[0];
    code = parts[1];
    return true;
}

void LookUpKind(const CString& name, const CString& code, CString& unit, int& shapeType)
{
    // A kind that is not found leaves the unit and the shape as they were.
    if (CProcessStateRecord kind; g_StateRecList.FindByNameAndCD(name, code, kind)) {
        unit = kind.Unit;
        shapeType = kind.ShapeType;
    }
}

// width,thickness,width text,count,length
CProductBlkPaste PieceOfShortEntry(const CStringArray& fields)
{
    // The length comes last: "300,20,W,2,1200" is two pieces of 1200 by 300, 20 thick.
    return {.m_Length = fields[4].ToDouble(),
            .m_Width = fields[0].ToDouble(),
            .m_Thickness = fields[1].ToDouble(),
            .m_WidthText = fields[2],
            .m_Count = fields[3].ToInt()};
}

// length,text,width,text,thickness[,text],count,kind,board[,material]
// With the thickness text, a size may also name the product's own length or width.
CProductBlkPaste PieceOfLongEntry(const CProductProperty& product, CStringArray fields)
{
    const bool mayNameSizes = fields.GetSize() > 8, hasMaterial = fields.GetSize() == 10;
    // An entry of 8 fields gets an empty thickness text, so that count, kind and board are at 6, 7
    // and 8 in every long form. The two flags are taken first, since this changes the number of
    // fields.
    if (!mayNameSizes)
        fields.insert(fields.begin() + 5, CString());
    const auto size = [&](const CString& field) {
        if (mayNameSizes && (field == kProductLength || field == kProductWidth))
            return field == kProductLength ? product.SizeX : product.SizeY;
        return field.ToDouble();
    };

    CProductBlkPaste piece{.m_ProcessFlag = fields[8] != L"板材",
                           .m_Length = size(fields[0]),
                           .m_Width = size(fields[2]),
                           .m_Thickness = fields[4].ToDouble(),
                           .m_LengthText = fields[1],
                           .m_WidthText = fields[3],
                           .m_ThicknessText = fields[5],
                           .m_Count = fields[6].ToInt()};
    SetPasteKind(piece, fields[7], hasMaterial);
    if (hasMaterial) {
        SetPasteMaterial(piece, fields[9]);
    } else if (mayNameSizes && fields[0] == kProductWidth && PasteSizeFollowsProduct()) {
        // Take a product of 1200 by 600, and a piece with the product's width as its length and
        // 100 as its width: 600 by 100 becomes 100 by 600. The texts move along with their sizes.
        std::swap(piece.m_Length, piece.m_Width);
        std::swap(piece.m_LengthText, piece.m_WidthText);
    }
    return piece;
}

void TakeStone(CProductProperty& product, const CProductBlkPaste& piece)
{
    // A thickness of 1 or less counts as not given, and the product keeps its own.
    if (piece.m_Thickness > 1)
        product.Thickness = piece.m_Thickness;
    // Compared by name, ignoring case: under the same name the product keeps its code, unit and
    // shape, even if the piece's code differs.
    if (!piece.m_KindNM.IsEmpty() && !piece.m_KindNM.EqualsNoCase(product.KindName)) {
        product.KindName = piece.m_KindNM;
        product.KindCode = piece.m_KindCD;
        LookUpKind(product.KindName, product.KindCode, product.Unit, product.ShapeType);
    }
    if (!piece.m_MaterialNM.IsEmpty() && !piece.m_MaterialNM.EqualsNoCase(product.MaterialName)) {
        product.MaterialName = piece.m_MaterialNM;
        product.MaterialCode = piece.m_MaterialCD;
    }
}

void TakeSizes(CProductProperty& product, const CProductBlkPaste& piece)
{
    product.SizeX = piece.m_Length;
    product.SizeY = piece.m_Width;
    product.H = piece.m_Height > 0.1 ? piece.m_Height : 0;
    product.LS1 = piece.m_LengthText;
    product.LS2 = piece.m_WidthText;
    product.LS3.Empty();
    product.ThicknessText = piece.m_ThicknessText;
    // Sizes in millimetres become an area in square metres: 1200 by 300 gives 0.36.
    product.Qty = product.ValidArea = RoundHalfUp(piece.m_Length / 1000 * piece.m_Width / 1000, 1e6);
    // The product began as a copy, so arc values of the original would otherwise stay in it.
    product.ArcLength = product.ArcHeight = product.ChordLength = product.ShapeParam10 = 0;

    // An arc plate is listed with its radius as its width.
    if (piece.m_InnerR > 0.1 || piece.m_OuterR > 0.1) {
        // The inner radius wins when both are given. The area above is still that of the piece's
        // length and width.
        product.RadiusSide = piece.m_InnerR > 0.1;
        product.SizeY = product.RadiusSide ? piece.m_InnerR : piece.m_OuterR;
    }
}

} // namespace

bool PasteSizeFollowsProduct()
{
    return CIniFile(GetProductIniPath()).GetInt(L"SystemSet", L"PasteSizeFollow") == 1;
}

void SetPasteKind(CProductBlkPaste& piece, const CString& field, bool lookUp)
{
    if (ReadNameAndCode(field, piece.m_KindNM, piece.m_KindCD) && lookUp)
        LookUpKind(piece.m_KindNM, piece.m_KindCD, piece.m_KindUnit, piece.m_ShapeType);
}

void SetPasteMaterial(CProductBlkPaste& piece, const CString& field)
{
    ReadNameAndCode(field, piece.m_MaterialNM, piece.m_MaterialCD);
}

void RoundPasteSizes(CProductBlkPaste& piece, int rounding)
{
    piece.m_Length = RoundSize(piece.m_Length, rounding);
    piece.m_Width = RoundSize(piece.m_Width, rounding);
}

void CProductProperty::AddPaste(const CString& entries, int rounding)
{
    for (const CString& entry : Split(entries, L";")) {
        const CStringArray fields = Split(entry, L",");
        const int count = fields.GetSize();
        // An entry with any other number of fields is passed over silently, and the rest are still
        // read.
        if (count != 5 && (count < 8 || count > 10))
            continue;
        // A long entry may take SizeX and SizeY from this product, so they have to be set
        // beforehand.
        CProductBlkPaste piece = count == 5 ? PieceOfShortEntry(fields) : PieceOfLongEntry(*this, fields);
        RoundPasteSizes(piece, rounding);
        WorkProcData.MergePaste(piece);
    }
}

std::unique_ptr<CProductProperty> CProductProperty::CutstomPasetInfo2ProductBlkInfo(const CProductBlkPaste& piece) const
{
    auto product = std::make_unique<CProductProperty>(*this);
    TakeStone(*product, piece);
    TakeSizes(*product, piece);
    product->ProcessFlag = piece.m_ProcessFlag;
    // Three products with two such pieces each make six.
    product->Number = static_cast<short>(static_cast<long long>(Number) * piece.m_Count);
    // The copy brought these lists along from the original; the rest of its work process data is
    // kept.
    product->WorkProcData.m_Dists.RemoveAll();
    product->WorkProcData.m_Procedures.RemoveAll();
    return product;
}

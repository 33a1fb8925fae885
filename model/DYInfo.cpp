/*
 * Turns the detail text of a composite product into pieces and back, and the pieces into
 * sub-products of a product record. GetDYSubDetail has to run after DetailText is set, since the
 * measuring, the writing and the hand-over to a product read Pieces and not the text. ParsePiece
 * and PieceText rely on the same order of fields, so they must change together.
 */
#include "model/DYInfo.h"

#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/ProductProperty.h"
#include "model/RecordSearch.h"

#include <cmath>

CDYInfoList g_DYInfoList;

namespace {

// A missing field reads as empty, which gives every member its default.
CStringArray Fields(const CString& text, const CString& separator, std::size_t count)
{
    CStringArray fields = Split(text, separator);
    // Surplus fields are cut off too, so callers may index up to count - 1 without a check.
    fields.resize(count);
    return fields;
}

// A piece in several stones lists their names and then as many codes, so the middle comma lies between the two.
void SplitNamesFromCodes(const CString& text, CString& names, CString& codes)
{
    std::vector<int> commas;
    for (int at = text.Find(L','); at >= 0; at = text.Find(L',', at + 1))
        commas.push_back(at);
    // An even number of commas, none included, has no middle one: names and codes keep what they
    // held.
    if (commas.size() % 2 == 0)
        return;
    const int middle = commas[commas.size() / 2];
    names = text.Left(middle);
    codes = text.Mid(middle + 1);
}

CDYSubDetail ParsePiece(const CString& text)
{
    const CStringArray parts = Fields(text, L";", 8);
    CDYSubDetail piece;

    const CStringArray size = Fields(parts[0], L",", 2);
    piece.Width = RoundHalfUp(size[0].ToDouble());
    piece.LS2 = size[1];
    // The fraction is dropped, not rounded: 20.9 gives 20.
    piece.Thickness = std::trunc(parts[1].ToDouble());

    const CStringArray kind = Fields(parts[2], L",", 4);
    piece.KindName = kind[0];
    piece.KindCode = kind[1];
    piece.Unit = kind[2];
    piece.ShapeType = kind[3].ToInt();

    const CString& material = parts[3];
    // The custom material follows the last comma, and the rest needs an odd number of commas to be
    // split. A,B,a,b,C has four: C is custom, and the middle one of the other three parts A,B from
    // a,b. With any other count all three members stay empty.
    if (const auto commas = std::ranges::count(material, L','); commas >= 2 && commas % 2 == 0) {
        const int lastComma = material.ReverseFind(L',');
        SplitNamesFromCodes(material.Left(lastComma), piece.MaterialName, piece.MaterialCode);
        piece.CustomMaterial = material.Mid(lastComma + 1);
    }
    SplitNamesFromCodes(parts[4], piece.SurfaceName, piece.SurfaceCode);

    piece.ExtraNumber = std::max(parts[5].ToInt(), 0);
    piece.LS1 = parts[6];
    piece.ExtraText = parts[7];
    return piece;
}

CString PieceText(const CDYSubDetail& p)
{
    // Density is not written, so a piece that is read back has the default one.
    return Format(L"%.0f,%s;%.0f;%s,%s,%s,%d;%s,%s,%s;%s,%s;%d;%s;%s;", p.Width, p.LS2, p.Thickness, p.KindName,
                  p.KindCode, p.Unit, p.ShapeType, p.MaterialName, p.MaterialCode, p.CustomMaterial, p.SurfaceName,
                  p.SurfaceCode, p.ExtraNumber, p.LS1, p.ExtraText);
}

double AreaOf(const CDYSubDetail& piece, double length)
{
    return piece.Width * length / 1e6;
}

// For the listed kinds the name decides, whatever number the text gives. For others a negative
// number counts as 0.
int ShapeTypeOf(const CDYSubDetail& piece)
{
    constexpr std::pair<const wchar_t*, int> kFixedShapes[] = {
        {L"弯位线条", 2}, {L"三维线条", 3}, {L"弧板", 4}, {L"异形弧板", 5}, {L"三维弧板", 6}};
    for (const auto& [kind, shapeType] : kFixedShapes)
        if (piece.KindName == kind)
            return shapeType;
    return std::max(piece.ShapeType, 0);
}

CProductProperty ProductOf(const CDYSubDetail& piece)
{
    CProductProperty product;
    product.KindName = piece.KindName;
    product.KindCode = piece.KindCode;
    product.Unit = piece.Unit;
    product.ShapeType = ShapeTypeOf(piece);
    product.SurfaceName = piece.SurfaceName;
    product.SurfaceCode = piece.SurfaceCode;
    product.MaterialName = piece.MaterialName;
    product.MaterialCode = piece.MaterialCode;
    product.CustomMaterial = piece.CustomMaterial;
    // The width becomes SizeY. The text holds no length, so SizeX is not set here.
    product.SizeY = RoundHalfUp(piece.Width);
    product.Thickness = std::trunc(piece.Thickness);
    product.LS1 = piece.LS1;
    product.LS2 = piece.LS2;
    product.ProcessFlag = piece.ExtraNumber;
    product.Number = 1;
    return product;
}

} // namespace

void CDYInfo::GetDYSubDetail()
{
    // Bars at the end are taken off DetailText itself, so that they make no pieces. If nothing but
    // bars is there, find_last_not_of gives npos, and adding 1 wraps to 0, which leaves an empty
    // text.
    DetailText = DetailText.Left(static_cast<int>(DetailText.View().find_last_not_of(L'|') + 1));
    Pieces.clear();
    for (const CString& text : Split(DetailText, L"|"))
        Pieces.append(ParsePiece(text));
}

CString CDYInfo::GetDYDetailStr() const
{
    CStringArray texts;
    for (const CDYSubDetail& piece : Pieces)
        texts.Add(PieceText(piece));
    return Join(texts, L"|");
}

double CDYInfo::GetArea(double length) const
{
    double area = 0;
    for (const CDYSubDetail& piece : Pieces)
        area += AreaOf(piece, length);
    return area;
}

double CDYInfo::GetWeight(double length) const
{
    double weight = 0;
    // A piece 300 wide and 20 thick has 0.6 square metres at a length of 2000, and 0.6 * 20 / 1000
    // * 2800 gives 33.6 kg.
    for (const CDYSubDetail& piece : Pieces)
        weight += AreaOf(piece, length) * piece.Thickness / 1000 * piece.Density;
    return weight;
}

CString CDYInfo::GetPicFileName()
{
    // Not const for this reason: asking for the name sets the flag that IsDownLoadPicFile reports.
    // A flag other than 0 is kept.
    if (PictureFlag == 0)
        PictureFlag = 1;
    return PictureFileName;
}

int CDYInfoList::FindByName(const CString& name, CDYInfo& found) const
{
    // Braces are removed from the stored name only, so the name asked for must come without them.
    return CopyFirstMatch(*this, found, [&](const CDYInfo& detail) {
        return detail.Name.Replaced(L"{", L"").Replaced(L"}", L"").EqualsNoCase(name);
    });
}

void CDYInfoList::FindByDescription(const CString& text, CArray<CDYInfo>& found) const
{
    // Gathered apart, so that what the caller's array already holds stays in front.
    CArray<CDYInfo> matches;
    CopyAllMatches(*this, matches, [&](const CDYInfo& detail) { return detail.Description.Contains(text); });
    found.Append(matches);
}

int CDYInfoList::IndexOf(const CString& name) const
{
    // A plain name finds both forms, but a name in braces does not find a plain one.
    const CString braced = L"{" + name + L'}';
    for (int i = 0; i < GetSize(); ++i)
        if ((*this)[i].Name.EqualsNoCase(name) || (*this)[i].Name.EqualsNoCase(braced))
            return i;
    return -1;
}

// Appends a record for each parsed piece and does not clear SubProducts first. Position, code and
// box are those of this product, as the detail text has none.
void CProductProperty::GetDYSubBlockInfo(const CDYInfo& detail)
{
    for (int i = 0; i < detail.Pieces.length(); ++i) {
        CProductProperty piece = ProductOf(detail.Pieces[i]);
        piece.DetailName = detail.Name;
        piece.DetailDescription = detail.Description;
        piece.Note = Note.IsEmpty() ? detail.Description : Note + L',' + detail.Description;
        piece.SubProductIndex = i + 1;
        piece.UsePosition = UsePosition;
        piece.CodePrefix = CodePrefix;
        piece.CodeIndex = CodeIndex;
        piece.CodePostfix = CodePostfix;
        piece.PackageNO = PackageNO;
        piece.PickBoxNOPrefix = PickBoxNOPrefix;
        piece.PickBoxNumber = PickBoxNumber;
        piece.PickBoxNOPostfix = PickBoxNOPostfix;
        SubProducts.Add(std::move(piece));
    }
}

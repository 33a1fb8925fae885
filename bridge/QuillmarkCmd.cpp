/*
 * Numbers products and carries label data between the host's records and the module. The reading
 * calls fill a host record and note the label ids in m_STBlockIdArr; ModifylLabel later applies
 * one edit to the labels noted there and empties the list. That list is shared by all QuillmarkCmd
 * objects, so a read through one decides what an edit through another changes. Reading by id adds
 * to the list, while reading by selection replaces it.
 */
#include "bridge/QuillmarkCmd.h"
#include "bridge/Loading.h"

#include "bridge/Conversions.h"
#include "frame/ProductCommand.h"
#include "model/ProductProperty.h"
#include "model/Quillmark.h"
#include "platform/database/Database.h"
#include "platform/database/Open.h"
#include "platform/system/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

namespace Tolvex {

namespace {

// What the next ModifylLabel changes.
AcDbObjectIdArray m_STBlockIdArr;

// The id of a label of the working drawing, in decimal digits and nothing else. Anything else is an Error: a record
// left at its defaults would pass for that label's data.
AcDbObjectId LabelWithId(const CString& text)
{
    const std::string digits = text.Utf8();
    std::uint64_t number = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up: "42" passes, but "", "+42", "42 " and a number beyond 64
    // bits do not. The cast is needed because isdigit must not be given a negative char, which a
    // byte of non-ASCII text can be.
    const bool isNumber = !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
                          failure == std::errc() && end == digits.data() + digits.size();
    if (!isNumber)
        throw Error(Format(L"产品编号的 id 应是十进制数字: \"%s\"", text));
    const AcDbObjectId id = WorkingDatabase()->idOfHandle(static_cast<AcDbHandle>(number));
    // A handle can belong to an object of another kind, so finding an id is not enough; it must
    // also open as a Quillmark.
    if (!Peek<Quillmark>(id))
        throw Error(Format(L"当前图纸中没有 id 为 %s 的产品编号", text));
    return id;
}

// Each label is changed once by the next edit, however often it was read.
CProductProperty ReadLabelWithId(const CString& text)
{
    // Checked before the list is touched, so a bad id leaves the labels noted so far as they were.
    const AcDbObjectId id = LabelWithId(text);
    if (!m_STBlockIdArr.contains(id))
        m_STBlockIdArr.append(id);
    return CProductProperty(id);
}

// Plain code texts can be selected too, but have no record.
std::optional<CProductProperty> ReadFirstSelectedLabel()
{
    // Drops the labels noted earlier, also when the user then selects nothing.
    m_STBlockIdArr.clear();
    CProductCommand::GetModifylLabel(m_STBlockIdArr);
    // Peek gives null for whatever is not a Quillmark, which serves as the test here. Objects
    // skipped this way stay in the list, and ModifylLabel hands them on with the rest.
    const auto first = std::ranges::find_if(m_STBlockIdArr, Peek<Quillmark>);
    return first == m_STBlockIdArr.end() ? std::nullopt : std::optional(CProductProperty(*first));
}

// What both records have under the same name and type.
void CopyLabelMembers(const auto& from, auto& to)
{
    to.UsePosition = from.UsePosition;
    to.CodeAddPrefix = from.CodeAddPrefix;
    to.CodePrefix = from.CodePrefix;
    to.CodePostfix = from.CodePostfix;
    to.TextStyle = from.TextStyle;
    to.TextHeight = from.TextHeight;
    to.TextColor = from.TextColor;
    to.TextRotation = from.TextRotation;
    to.TextWidthFactor = from.TextWidthFactor;
    to.TextOblique = from.TextOblique;
    to.SizeX = from.SizeX;
    to.SizeY = from.SizeY;
    to.AddSizeX = from.AddSizeX;
    to.AddSizeY = from.AddSizeY;
    to.Rotation = from.Rotation;
}

void Fill(Dravik::ProductProperty& target, const std::optional<CProductProperty>& label)
{
    // Without a label the host's record keeps what it held before the call.
    if (!label)
        return;
    CopyLabelMembers(*label, target);
    target.ProductDefine.emplace(label->ProductDefine.ID);
    target.CodeIndex = label->CodeIndex;
    // LS3 carries the arc height: it is read from ArcHeight here, and ModifylLabel passes it back
    // through H.
    target.LS3 = label->ArcHeight;
}

void Fill(Dravik::LableSet& target, const std::optional<CProductProperty>& label)
{
    if (!label)
        return;
    target.Position = label->UsePosition;
    target.CodePrefix = label->CodePrefix;
    target.CodeIndex = label->CodeIndex;
    target.CodePostfix = label->CodePostfix;
    target.ProductDef.emplace(label->ProductDefine.ID);
    target.TextStyle = label->TextStyle;
    target.TextHeight = label->TextHeight;
    target.TextOblique = label->TextOblique;
}

} // namespace

void CheckLabelChanges(const Dravik::ProductProperty& changes)
{
    using Dravik::ProductProperty;
    constexpr double kLeast = 0.001, kMost = 1e9, kByLayer = 256, kSteepest = 85;
    const auto check = [](const wchar_t* name, double value, double lowest, double highest) {
        // A member left at kUnchanged skips its range. The condition is written as a negated
        // "inside" so that NaN, for which both comparisons are false, is refused as well.
        if (value != ProductProperty::kUnchanged && !(value >= lowest && value <= highest))
            throw Error(Format(L"%s 应为 %.10g 到 %.10g", name, lowest, highest));
    };
    // The upper limit keeps a changed index within what the cast to int in ModifylLabel can hold.
    check(L"CodeIndex", static_cast<double>(changes.CodeIndex), 0, INT_MAX);
    check(L"SizeX", changes.SizeX, 0, kMost);
    check(L"SizeY", changes.SizeY, 0, kMost);
    check(L"LS3", changes.LS3, 0, kMost);
    check(L"TextHeight", changes.TextHeight, kLeast, kMost);
    check(L"TextWidthFactor", changes.TextWidthFactor, kLeast, kMost);
    check(L"TextColor", changes.TextColor, 0, kByLayer);
    check(L"TextOblique", changes.TextOblique, -kSteepest, kSteepest);
}

void QuillmarkCmd::SingleLabel()
{
    RequireLoadedModule();
    CProductCommand::SingleLabel();
}

void QuillmarkCmd::AILabel()
{
    RequireLoadedModule();
    CProductCommand::AILabel();
}

void QuillmarkCmd::TransLable()
{
    RequireLoadedModule();
    CProductCommand::TransLable();
}

void QuillmarkCmd::DelLabel()
{
    RequireLoadedModule();
    CProductCommand::DelLabel();
}

void QuillmarkCmd::ProductBindLabel()
{
    RequireLoadedModule();
    CProductCommand::ProductBindLabel();
}

void QuillmarkCmd::GetLabelInfo(const CString& id, Dravik::ProductProperty& set)
{
    RequireLoadedModule();
    // The label is read before Fill starts, so an Error leaves the host's record untouched.
    Fill(set, ReadLabelWithId(id));
}

void QuillmarkCmd::GetLabelSet(const CString& id, Dravik::LableSet& set)
{
    RequireLoadedModule();
    Fill(set, ReadLabelWithId(id));
}

void QuillmarkCmd::GetModifylLabelInfo(Dravik::ProductProperty& productProp)
{
    RequireLoadedModule();
    Fill(productProp, ReadFirstSelectedLabel());
}

void QuillmarkCmd::GetModifylLabelSet(Dravik::LableSet& set)
{
    RequireLoadedModule();
    Fill(set, ReadFirstSelectedLabel());
}

void QuillmarkCmd::ModifylLabel(const Dravik::ProductProperty& productProp)
{
    RequireLoadedModule();
    // Must precede the exchange below, which empties the list; a refused edit can then be
    // corrected and sent again.
    CheckLabelChanges(productProp);
    CProductProperty edit;
    CopyLabelMembers(productProp, edit);
    // Without a definition from the host, the edit keeps the one it was constructed with.
    if (productProp.ProductDefine)
        CopyDefinition(*productProp.ProductDefine, edit.ProductDefine);
    edit.CodeIndex = static_cast<int>(productProp.CodeIndex);
    edit.H = productProp.LS3;
    edit.DisplayDirection = static_cast<short>(productProp.DisplayDirection);
    edit.DisplaySize = static_cast<short>(productProp.DisplaySize);
    edit.DisplayBox = static_cast<short>(productProp.DisplayBox);
    edit.DisplayMatAndCount = static_cast<short>(productProp.DisplayMatAndCount);
    // The list is emptied before the command begins, so the labels are forgotten even if the
    // command throws. A second call without a new read passes an empty list.
    CProductCommand::ModifylLabel(std::exchange(m_STBlockIdArr, {}), &edit);
}

std::vector<Dravik::ProductDefine> QuillmarkCmd::GetPendingDefinitions() const
{
    RequireLoadedModule();
    std::vector<Dravik::ProductDefine> definitions;
    // Ids that do not open as a Quillmark, such as plain code texts, are skipped, so the result
    // can be shorter than the list.
    for (const AcDbObjectId id : m_STBlockIdArr) {
        if (const auto* label = Peek<Quillmark>(id)) {
            CopyDefinition(label->ProductDefine, definitions.emplace_back());
            definitions.back().ShapeType = label->ProductDefine.ShapeType;
        }
    }
    return definitions;
}

void QuillmarkCmd::ForgetLabels()
{
    // Touches nothing but the list, so it needs no loaded module.
    m_STBlockIdArr.clear();
}

} // namespace Tolvex

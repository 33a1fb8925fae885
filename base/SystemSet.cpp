#include "base/SystemSet.h"

#include "base/IniFile.h"

CSystemSet g_SystemSet;

namespace {

constexpr const wchar_t* kSection = L"SystemSet";

enum class Kind {
    OnWhenOne,
    OnWhenPositive,
    Number,
};

struct Key {
    const wchar_t* name;
    int CSystemSet::*member;
    bool saved;
    Kind kind = Kind::OnWhenOne;
    int fallback = 0; // for a number that is missing or not positive
};

constexpr Key kKeys[] = {
    {L"ZozeVerozContinuous", &CSystemSet::ZozeVerozContinuous, true},
    {L"InformNoMustInput", &CSystemSet::InformNoMustInput, true},
    {L"BoxNoLayerPlottable", &CSystemSet::BoxNoLayerPlottable, true},
    {L"ZozeVerozNoticeHasTextDim", &CSystemSet::ZozeVerozNoticeHasTextDim, true},
    {L"BoxAreaComputeType", &CSystemSet::BoxAreaComputeType, true, Kind::Number},
    {L"AreaComputeType", &CSystemSet::AreaComputeType, true, Kind::Number},
    {L"AreaDecimalNumber", &CSystemSet::AreaDecimalNumber, true, Kind::Number, 3},
    {L"LengthDecimalNumber", &CSystemSet::LengthDecimalNumber, true, Kind::Number, 3},
    {L"StoneWorkProcExport", &CSystemSet::StoneWorkProcExport, false},
    {L"IsInsideRGetOutsideArcLength", &CSystemSet::IsInsideRGetOutsideArcLength, true, Kind::OnWhenPositive},
    {L"IsInsideRGetInsideChordLength", &CSystemSet::IsInsideRGetInsideChordLength, false},
    {L"IsInsideRDrawByInsideChordLength", &CSystemSet::IsInsideRDrawByInsideChordLength, false},
    {L"IsHalfAreaTriangle", &CSystemSet::IsHalfAreaTriangle, true, Kind::OnWhenPositive},
    {L"IsHmosaicValidArea", &CSystemSet::IsHmosaicValidArea, true, Kind::OnWhenPositive},
    {L"PasteSizeFollow", &CSystemSet::PasteSizeFollow, true},
    {L"NoticeVirus", &CSystemSet::NoticeVirus, true},
    {L"IsAddPreExprot", &CSystemSet::IsAddPreExprot, false},
    {L"LoadScreenMenu", &CSystemSet::LoadScreenMenu, false},
    {L"ProcVersion", &CSystemSet::ProcVersion, false, Kind::Number, 1},
    {L"SubStoneBlkCodeDisplayType", &CSystemSet::SubStoneBlkCodeDisplayType, false, Kind::Number, 1},
    {L"GetDYByDBLib", &CSystemSet::GetDYByDBLib, false},
};

int Read(const CIniFile& file, const Key& key)
{
    const int stored = file.GetInt(kSection, key.name);
    if (key.kind == Kind::Number)
        return stored > 0 ? stored : key.fallback;
    return key.kind == Kind::OnWhenOne ? stored == 1 : stored > 0;
}

} // namespace

const CString& CSystemSet::Path()
{
    if (IniPath.IsEmpty())
        IniPath = GetProductIniPath();
    return IniPath;
}

int CSystemSet::Load()
{
    const CIniFile file(Path());
    for (const Key& key : kKeys)
        this->*key.member = Read(file, key);
    ProcLinetypeNotInclude = file.ReadString(kSection, L"ProcLinetypeNotInclude");
    PanelProcBillCD = file.ReadString(L"ExportSet", L"PanelProcBillCD");
    CraftProcBillCD = file.ReadString(L"ExportSet", L"CraftProcBillCD");
    return 1;
}

int CSystemSet::ReloadZozeVeroz()
{
    ZozeVerozContinuous = Read(CIniFile(Path()), kKeys[0]);
    return 1;
}

int CSystemSet::Save()
{
    CIniFile file(Path());
    for (const Key& key : kKeys) {
        const int value = this->*key.member;
        if (key.saved && !file.WriteInt(kSection, key.name, key.kind == Kind::Number ? value : value != 0))
            return 0;
    }
    return 1;
}

#include "base/SysVar.h"

#include "platform/editor/Prompts.h"
#include "platform/editor/SystemVariables.h"

#include <cmath>

namespace {

template <class T>
int Get(const CString& name, T& value)
{
    const auto stored = acedGetVar(name);
    if (!stored || !std::holds_alternative<T>(*stored))
        return RTERROR;
    value = std::get<T>(*stored);
    return RTNORM;
}

} // namespace

int GetSysVarInt(const CString& name, int& value)
{
    return Get(name, value);
}

int GetSysVarReal(const CString& name, double& value)
{
    return Get(name, value);
}

int GetSysVarString(const CString& name, CString& value)
{
    return Get(name, value);
}

int GetSysVarPoint(const CString& name, AcGePoint3d& value)
{
    return Get(name, value);
}

int SetSysVarInt(const CString& name, int value)
{
    return acedSetVar(name, int{static_cast<short>(value)});
}

int SetSysVarReal(const CString& name, double value)
{
    return acedSetVar(name, value);
}

int SetSysVarString(const CString& name, const CString& value)
{
    return acedSetVar(name, value);
}

int SetSysVarPoint(const CString& name, const AcGePoint3d& value)
{
    return acedSetVar(name, value);
}

int GetSysVarShort(const CString& name, int& value)
{
    GetSysVarInt(name, value);
    return value;
}

int GetSysVarDouble(const CString& name, double& value)
{
    return GetSysVarReal(name, value);
}

int SetSysVarShort(const CString& name, int value)
{
    return SetSysVarInt(name, value);
}

int SetSysVarDouble(const CString& name, double value)
{
    return SetSysVarReal(name, value);
}

double ViewTwist()
{
    double twist = 0;
    GetSysVarReal(L"VIEWTWIST", twist);
    return twist;
}

double NoticeableTwist()
{
    constexpr double kSmallestTwist = 0.001;
    return std::fabs(ViewTwist()) > kSmallestTwist ? ViewTwist() : 0;
}

CSysVarGuard::CSysVarGuard(CString name, int value) : m_name(std::move(name))
{
    GetSysVarInt(m_name, m_saved);
    SetSysVarInt(m_name, value);
}

CSysVarGuard::~CSysVarGuard()
{
    SetSysVarInt(m_name, m_saved);
}

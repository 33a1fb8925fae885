// Typed access to the editor's system variables. Each gives RTNORM or RTERROR, and a getter that fails leaves its
// output as it was.
#pragma once

#include "platform/geometry/Point.h"
#include "platform/system/String.h"

int GetSysVarInt(const CString& name, int& value);
int GetSysVarReal(const CString& name, double& value);
int GetSysVarString(const CString& name, CString& value);
int GetSysVarPoint(const CString& name, AcGePoint3d& value);
// Integer variables have 16 bits.
int SetSysVarInt(const CString& name, int value);
int SetSysVarReal(const CString& name, double value);
int SetSysVarString(const CString& name, const CString& value);
int SetSysVarPoint(const CString& name, const AcGePoint3d& value);

// The same under older names, except that GetSysVarShort gives the value instead of a status.
int GetSysVarShort(const CString& name, int& value);
int GetSysVarDouble(const CString& name, double& value);
int SetSysVarShort(const CString& name, int value);
int SetSysVarDouble(const CString& name, double value);

// VIEWTWIST, in radians.
double ViewTwist();
// The same, but 0 when it is too small to be meant.
double NoticeableTwist();

// Sets an integer variable, and puts the old value back on every way out.
class CSysVarGuard {
public:
    CSysVarGuard(CString name, int value);
    ~CSysVarGuard();
    CSysVarGuard(const CSysVarGuard&) = delete;
    CSysVarGuard& operator=(const CSysVarGuard&) = delete;

private:
    CString m_name;
    int m_saved = 0;
};

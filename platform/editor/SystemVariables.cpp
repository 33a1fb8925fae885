/*
 * Reads and writes system variables, and converts points between the UCS and the world. Integer
 * variables are described by a table and live either in the session or in the drawing's header;
 * the few others are handled by name in both Set and acedGetVar, which have to agree. The two
 * public functions turn names into upper case first, because the lookups compare them with
 * upper-case names.
 */
#include "platform/editor/SystemVariables.h"

#include "platform/database/Database.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Session.h"

namespace {

// A row may leave out its limits: OSMODE gives only the lower one and so runs from 0 to 32767,
// while USERI1 gives neither and takes the whole default range.
struct IntegerVariable {
    const wchar_t* name;
    bool isInDrawing;
    int initial;
    int least = -32768;
    int most = 32767;
};

// OSMODE starts with end points and intersections.
constexpr IntegerVariable kIntegers[] = {
    {L"OSMODE", false, 33, 0},
    {L"CMDECHO", false, 1, 0, 1},
    {L"SHORTCUTMENU", false, 11, 0, 31},
    {L"GRIPCOLOR", false, 5, 0, 255},
    {L"GRIPSIZE", false, 5, 1, 255},
    {L"TILEMODE", true, 1, 0, 1},
    {L"INSUNITS", true, 0, 0, 24},
    {L"USERI1", true, 0},
    {L"USERI2", true, 0},
    {L"USERI3", true, 0},
    {L"USERI4", true, 0},
    {L"USERI5", true, 0},
};

const IntegerVariable* FindInteger(const CString& name)
{
    const auto found = std::ranges::find_if(kIntegers, [&](const auto& variable) { return name == variable.name; });
    return found == std::end(kIntegers) ? nullptr : found;
}

int GetInteger(const IntegerVariable& variable)
{
    // The first read stores the initial value in the session, and later reads find it there. A
    // drawing variable that is missing from the header gives its initial value without being
    // stored.
    if (!variable.isInDrawing)
        return editor::CurrentSession().variables.try_emplace(variable.name, variable.initial).first->second;
    const ResBuf* const stored = CurrentDatabase().headerVariable(CString(L"$") + variable.name);
    return stored ? static_cast<int>(stored->integer()) : variable.initial;
}

bool SetInteger(const IntegerVariable& variable, int value)
{
    // Both limits are allowed values: GRIPSIZE takes 1 and refuses 0. A refused value leaves the
    // old one in place.
    if (value < variable.least || value > variable.most)
        return false;
    if (variable.isInDrawing)
        CurrentDatabase().setHeaderVariable(CString(L"$") + variable.name, {70, value});
    else
        editor::CurrentSession().variables[variable.name] = value;
    return true;
}

bool Set(const CString& name, const SysVarValue& value)
{
    AcDbDatabase& database = CurrentDatabase();
    // A known integer name is settled here, so a double for OSMODE is refused and not rounded.
    if (const IntegerVariable* const variable = FindInteger(name))
        return std::holds_alternative<int>(value) && SetInteger(*variable, std::get<int>(value));

    // Each branch needs both the right type and the right name. A dimension style must also exist
    // in the drawing already.
    if (const auto* angle = std::get_if<double>(&value); angle && name == L"VIEWTWIST")
        database.setViewTwist(*angle);
    else if (const auto* point = std::get_if<AcGePoint3d>(&value); point && name == L"INSBASE")
        database.setHeaderVariable(L"$INSBASE", {10, *point});
    else if (const auto* style = std::get_if<CString>(&value);
             style && name == L"DIMSTYLE" && database.dimStyleTable().has(*style))
        database.setHeaderVariable(L"$DIMSTYLE", {2, *style});
    else
        return false;
    return true;
}

} // namespace

std::optional<SysVarValue> acedGetVar(const CString& anyCase)
{
    const CString name = anyCase.Upper();
    const AcDbDatabase& database = CurrentDatabase();
    if (const IntegerVariable* const variable = FindInteger(name))
        return GetInteger(*variable);
    if (name == L"VIEWTWIST")
        return database.viewTwist();
    if (name == L"INSBASE") {
        const ResBuf* const stored = database.headerVariable(L"$INSBASE");
        return stored ? stored->point() : AcGePoint3d();
    }
    if (name == L"DIMSTYLE") {
        const auto* const style = Peek<AcDbSymbolTableRecord>(database.dimstyle());
        return style ? style->name() : CString();
    }
    // An empty result means an unknown name, which a caller can tell from a variable that is zero.
    // A name in the integer table always gives a value.
    return {};
}

int acedSetVar(const CString& name, const SysVarValue& value)
{
    return Set(name.Upper(), value) ? RTNORM : RTERROR;
}

AcGeMatrix3d acedGetCurrentUCS()
{
    return CurrentDatabase().ucsMatrix();
}

void acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld)
{
    // Setting the matrix that is already current leaves the database alone.
    if (ucsToWorld != acedGetCurrentUCS())
        CurrentDatabase().setUcsMatrix(ucsToWorld);
}

AcGePoint3d UcsToWorld(const AcGePoint3d& point)
{
    // The matrix leads from the UCS to the world: with the UCS origin moved to (10, 0, 0), the
    // point (1, 2, 0) becomes (11, 2, 0).
    return acedGetCurrentUCS() * point;
}

AcGePoint3d WorldToUcs(const AcGePoint3d& point)
{
    // The inverse is worked out anew for each point.
    return acedGetCurrentUCS().inverse() * point;
}

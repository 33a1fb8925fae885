// Run-time classes: what a database object is, what it is called in a drawing, and how to make another.
//
//     class AcDbLine : public AcDbCurve {
//         DECLARE_DB_CLASS(AcDbLine, AcDbCurve)          // leaves the access public
//     };
//     DEFINE_DB_CLASS(AcDbLine, L"LINE")                 // in the .cpp; L"" for a class that no record is read as
//
// The module's own classes use DEFINE_CUSTOM_CLASS, and are read from drawings only between RegisterClass and
// UnregisterClass. Objects are copied by their copy constructors, for clones and for undo alike.
#pragma once

#include "platform/system/String.h"

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

class AcDbObject;
class DxfInFiler;

// An aggregate, so that every descriptor is a constant and none depends on the order of initialisation.
struct AcRxClass {
    struct Details {
        std::wstring_view dxfName;
        int dwgVersion = 0;
        int maintenanceVersion = 0;
        int proxyFlags = 0;
        std::wstring_view appName;
    };

    std::wstring_view name() const { return className; }
    std::wstring_view dxfName() const { return details.dxfName; }
    const AcRxClass* myParent() const { return parent; }
    bool isDerivedFrom(const AcRxClass* base) const
    {
        const AcRxClass* ancestor = this;
        while (ancestor && ancestor != base)
            ancestor = ancestor->parent;
        return ancestor != nullptr;
    }

    std::wstring_view className;
    const AcRxClass* parent;
    // Gives null for an abstract class.
    std::unique_ptr<AcDbObject> (*create)();
    std::unique_ptr<AcDbObject> (*copy)(const AcDbObject&);
    bool (*acceptsDxf)(const DxfInFiler&);
    // Saved as an ordinary entity with XData: see AcDbEntity::dxfCarrier.
    bool isCarried;
    Details details;
};

// Registering a class twice does nothing. Another class of the same name throws Error, "Class mismatch".
void RegisterClass(const AcRxClass* type);
void UnregisterClass(const AcRxClass* type);
const AcRxClass* FindClass(const CString& name);
// The classes that records of this type are read as; carried classes are not among them.
std::span<const AcRxClass* const> ClassesOfDxfName(std::string_view dxfName);

// Names by which a loaded module makes itself known.
void RegisterService(const CString& name);
bool IsServiceRegistered(const CString& name);

template <class T>
constexpr AcRxClass DescribeClass(std::wstring_view name, const AcRxClass* parent, bool isCarried,
                                  AcRxClass::Details details)
{
    const auto create = []() -> std::unique_ptr<AcDbObject> {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    };
    const auto copy = []([[maybe_unused]] const AcDbObject& original) -> std::unique_ptr<AcDbObject> {
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else
            return std::make_unique<T>(static_cast<const T&>(original));
    };
    return {name, parent, create, copy, &T::acceptsDxf, isCarried, details};
}

#define DECLARE_DB_CLASS(Class, Parent)                                                                                \
public:                                                                                                                \
    using ParentClass = Parent;                                                                                        \
    static const AcRxClass kClass;                                                                                     \
    static constexpr const AcRxClass* desc()                                                                           \
    {                                                                                                                  \
        return &kClass;                                                                                                \
    }                                                                                                                  \
    const AcRxClass* isA() const override                                                                              \
    {                                                                                                                  \
        return &kClass;                                                                                                \
    }                                                                                                                  \
    static Class* cast(AcDbObject* object)                                                                             \
    {                                                                                                                  \
        return object && object->isKindOf(&kClass) ? static_cast<Class*>(object) : nullptr;                            \
    }                                                                                                                  \
    static const Class* cast(const AcDbObject* object)                                                                 \
    {                                                                                                                  \
        return cast(const_cast<AcDbObject*>(object));                                                                  \
    }

#define DESCRIBE_DB_CLASS(Class, isCarried, ...)                                                                       \
    constinit const AcRxClass Class::kClass =                                                                          \
        DescribeClass<Class>(L"" #Class, Class::ParentClass::desc(), isCarried, {__VA_ARGS__});

#define DEFINE_DB_CLASS(Class, dxfName)                                                                                \
    DESCRIBE_DB_CLASS(Class, false, dxfName)                                                                           \
    [[maybe_unused]] static const bool registered##Class = (RegisterClass(Class::desc()), true);

// A built-in class that has no record of its own in our files.
#define DEFINE_CARRIED_CLASS(Class, dxfName)                                                                           \
    DESCRIBE_DB_CLASS(Class, true, dxfName)                                                                            \
    [[maybe_unused]] static const bool registered##Class = (RegisterClass(Class::desc()), true);

// DEFINE_CUSTOM_CLASS(Label, .dxfName = L"LABEL", .dwgVersion = 33, ...)
#define DEFINE_CUSTOM_CLASS(Class, ...) DESCRIBE_DB_CLASS(Class, true, __VA_ARGS__)

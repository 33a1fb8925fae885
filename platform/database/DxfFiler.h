// How a class reads and writes its DXF fields.
//
//     Acad::ErrorStatus AcDbCircle::dxfInFields(DxfInFiler& in)
//     {
//         AcDbCurve::dxfInFields(in);
//         m_center = in.point(10);
//         m_radius = in.real(40, 1.0);
//         return Acad::eOk;
//     }
//     Acad::ErrorStatus AcDbCircle::dxfOutFields(DxfOutFiler& out) const
//     {
//         AcDbCurve::dxfOutFields(out);
//         out.subclass("AcDbCircle");
//         out.point(10, m_center);
//         out.real(40, m_radius);
//         return Acad::eOk;
//     }
//
// Reading a tag takes it. What no class took stays with the object, and is written at the end of the subclass that it
// stood in. So take every tag that you write, and every tag that a change would make wrong. An object that was never
// opened for write is saved from its own tags, and dxfOutFields is not asked.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/ResBuf.h"
#include "platform/geometry/Point.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AcDbEntity;
class AcDbObject;
class AcDbSymbolTable;

// The number in $ACADVER.
enum class DxfVersion {
    R12 = 1009,
    R2000 = 1015,
    R2004 = 1018,
    R2007 = 1021,
    R2010 = 1024,
    R2013 = 1027,
    R2018 = 1032
};

// A group code and its value. Numbers were checked when the file was read: they are well formed and finite.
struct DxfTag {
    // Each of these takes the tag. Texts come with their \U+, \M+ and caret escapes resolved.
    double real();
    int integer();
    CString text();
    AcDbHandle handle();
    void take() { isTaken = true; }

    int code = 0;
    bool isTaken = false;
    double number = 0;
    // UTF-8, escapes and all.
    std::string_view raw;
};

// The tags of one record, without its handle, owner, reactors and XData.
class DxfInFiler {
public:
    // `tags` is a whole record, from its 0 tag on.
    DxfInFiler(std::span<DxfTag> tags, AcDbDatabase& database, DxfVersion version,
               std::span<DxfInFiler> followers = {});

    std::string_view type() const { return m_record.front().raw; }
    DxfVersion version() const { return m_version; }
    // Its tables are complete and every block is known by name, though perhaps still empty. Other objects may not be
    // there yet, but their ids can be kept.
    AcDbDatabase& database() const { return *m_database; }

    // Lookups cover the whole record, up to an embedded object. Where a code means two things, narrow them to what
    // follows a subclass marker (or "Embedded Object"), up to the next. When there is no such marker, as in R12, this
    // gives false and lookups cover the whole record again.
    bool subclass(std::string_view name);
    void wholeRecord();
    bool hasSubclass(std::string_view name) const;

    // The first tag of that code which is not taken yet; null when there is none.
    DxfTag* find(int code) const;
    bool has(int code) const { return find(code) != nullptr; }
    int peekInteger(int code, int fallback = 0) const;

    // Each takes the tag that find() gives.
    double real(int code, double fallback = 0);
    int integer(int code, int fallback = 0);
    CString text(int code, const CString& fallback = {});
    // From code, code + 10 and code + 20.
    AcGePoint3d point(int code, const AcGePoint3d& fallback = {});
    AcGeVector3d vector(int code, const AcGeVector3d& fallback = {});
    AcGeVector3d normal() { return vector(210, {0, 0, 1}); }
    AcDbObjectId id(int code);
    // The same, or where some writers put the name of a record in the place of its handle, that record.
    AcDbObjectId id(int code, const AcDbSymbolTable& namedIn);
    // The record that the tag names; null when the tag or the record is missing.
    AcDbObjectId symbol(int code, const AcDbSymbolTable& table);
    // Takes all tags of that code.
    void drop(int code);

    // For data whose order matters: the tags that lookups cover, taken ones too.
    std::span<DxfTag> tags() const { return m_scope; }
    AcDbObjectId idOf(DxfTag& tag) const;

    // The VERTEX or ATTRIB records after this one, without the SEQEND. Their owner keeps them by value; their handles
    // are looked after. Take a vertex's tags directly; an attribute is read whole with readInto.
    std::span<DxfInFiler> followers() const { return m_followers; }
    // Fields, XData and unknown tags. Gives whether dxfInFields succeeded.
    bool readInto(AcDbObject& object);

    // For the reader: the record from its 0 tag on, and its XData.
    std::span<DxfTag> record() const { return m_record; }
    std::span<DxfTag> xdata() const { return m_xdata; }

private:
    std::span<DxfTag> m_record;
    std::span<DxfTag> m_fields;
    std::span<DxfTag> m_scope;
    std::span<DxfTag> m_xdata;
    std::span<DxfInFiler> m_followers;
    AcDbDatabase* m_database;
    DxfVersion m_version;
};

// How the texts beyond ASCII of a file are written when other programs may read its bytes otherwise than we do.
class DxfTextForms {
public:
    // For a text as EncodeText writes it: what to write instead, UTF-8 without line breaks. The view lasts until the
    // next call.
    virtual std::string_view formOf(int code, std::string_view encoded) = 0;
    // Whether the lines are of the file itself, and so in its forms already.
    virtual bool holds(std::string_view lines) const = 0;

protected:
    ~DxfTextForms() = default;
};

// Writes tags as text. A number that is not finite throws Error.
class DxfOutFiler {
public:
    DxfOutFiler(const AcDbDatabase& database, DxfVersion version);
    virtual ~DxfOutFiler() = default;

    DxfVersion version() const { return m_version; }
    const AcDbDatabase& database() const { return *m_database; }

    // Writes nothing in R12. A drawing that holds what R12 cannot is saved as R2000, so only the classes that R12
    // knows ever see that version.
    virtual void subclass(std::string_view name) = 0;
    void real(int code, double value);
    void integer(int code, std::int64_t value);
    void text(int code, const CString& value);
    // UTF-8 without line breaks, written as it is.
    void raw(int code, std::string_view value);
    void point(int code, const AcGePoint3d& value);
    void point(int code, const AcGePoint2d& value);
    void vector(int code, const AcGeVector3d& value) { point(code, AcGePoint3d{value.x, value.y, value.z}); }
    // 210, unless it is +Z.
    void normal(const AcGeVector3d& value);
    // The handle; 0 for a null id or an object that is gone.
    void id(int code, AcDbObjectId value);
    void handle(int code, AcDbHandle value);
    // The name of a table record, or the fallback when there is none.
    void symbol(int code, AcDbObjectId record, const CString& fallback = {});
    void item(const ResBuf& value);

    // For dxfOutFollowers; the SEQEND is added for you. A vertex is begun with its handle and its owner's properties,
    // and the caller goes on from subclass("AcDbVertex"). An attribute is written whole.
    virtual void beginFollower(std::string_view type) = 0;
    virtual void follower(const AcDbEntity& entity) = 0;

    // Whether the entity being written lies in paper space.
    virtual bool isPaperSpace() const = 0;

    // Null for texts as they are.
    void setTextForms(DxfTextForms* forms) { m_forms = forms; }

protected:
    // What has been written so far.
    std::string_view written() const { return {m_buffer.data(), m_length}; }
    void append(std::string_view lines);
    void clear() { m_length = 0; }

private:
    char* reserve(std::size_t count);
    void appendInForms(std::string_view lines);
    char* beginTag(int code, std::size_t longestValue);
    void endTag(char* end);

    std::string m_buffer;
    std::size_t m_length = 0;
    DxfTextForms* m_forms = nullptr;
    std::string m_encoded;
    const AcDbDatabase* m_database;
    DxfVersion m_version;
};

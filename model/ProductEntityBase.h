// An entity that owns plain lines, circles, arcs, texts and polylines, and is drawn, moved and saved as one object. No
// command makes one, but drawings that hold them must open. Other programs see a reference to an anonymous block.
#pragma once

#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Text.h"

// Entities outside any drawing. A copy of the list has copies of them.
template <class T>
class Primitives : public std::vector<std::unique_ptr<T>> {
public:
    Primitives() = default;
    Primitives(Primitives&&) = default;
    Primitives(const Primitives& other) : std::vector<std::unique_ptr<T>>()
    {
        for (const auto& primitive : other)
            this->push_back(Clone(*primitive));
    }
    Primitives& operator=(Primitives other)
    {
        this->swap(other);
        return *this;
    }
};

class CProductEntityBase : public AcDbEntity {
    DECLARE_DB_CLASS(CProductEntityBase, AcDbEntity)

    static void rxInit(void (* /*onAppNameChange*/)() = nullptr) { RegisterClass(desc()); }

    virtual void addLine(const AcGePoint3d& start, const AcGePoint3d& end);
    virtual void addCircle(const AcGePoint3d& center, double radius);
    virtual void addArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    // These two take the object over. Null is ignored.
    virtual void addPLine(AcDbPolyline* polyline);
    virtual void addText(AcDbText* text);
    void FreeLines() { Lines.clear(); }
    void FreeCircles() { Circles.clear(); }
    void FreeArcs() { Arcs.clear(); }
    void FreePLines() { Polylines.clear(); }
    void FreeTexts() { Texts.clear(); }

    // Asks the host to edit this entity. Gives 1.
    virtual int dblClick() const;
    // Goes on drawing with the layer, colour, lineweight and linetype of the text.
    void SetPLineDrawAttrib(AcGiWorldDraw& draw, const AcDbPolyline* unused, const AcDbText* text) const;

    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler& filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler& filer) const override;
    // Only a subclass marker: the fields travel as XData.
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void prepareForSave() override;
    std::unique_ptr<AcDbEntity> dxfCarrier() const override;
    Acad::ErrorStatus readCarrier(const AcDbEntity& carrier) override;

    // Part of the interface, without effect: we write no proxy graphics.
    void saveAs(AcGiWorldDraw&, int /*saveType*/) const {}
    bool AcGiFiler(AcGiWorldDraw&, int /*saveType*/, const AcArray<void*>&) const { return true; }

    AcDbObjectId ObjectId1;
    short DataVersion = 0; // of what was last read
    AcDbObjectId ObjectId2;
    short Number1 = 0;
    CString Name; // saved empty when it has more than 30 characters
    short Number2 = 0;
    Primitives<AcDbLine> Lines;
    Primitives<AcDbCircle> Circles;
    Primitives<AcDbArc> Arcs;
    Primitives<AcDbText> Texts;
    Primitives<AcDbPolyline> Polylines;

protected:
    // All primitives move, or none.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    std::vector<AcDbEntity*> AllPrimitives() const;

    AcDbObjectId m_pictureBlock; // what other programs show
};

// The linetype of that name, erased or not, or else the continuous one. Gives 1; -1 when the drawing has neither, and 0
// when there is no drawing.
int FindLinetypeOrContinuous(const CString& name, AcDbObjectId& linetype);

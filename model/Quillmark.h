// The label of a product: a text that shows its code and carries its data. The labels are the drawing's product
// database. Members mean what they mean in CProductProperty, and commands set them directly on a label open for write.
#pragma once

#include "model/ProductDefine.h"
#include "platform/database/Text.h"

class CProductProperty;

// What selection filters call a label.
inline constexpr const wchar_t* kLabelDxfName = L"产品编号";

class Quillmark : public AcDbText {
    DECLARE_DB_CLASS(Quillmark, AcDbText)

    // No application is ever renamed here, so the function is not called.
    static void rxInit(void (* /*onAppNameChange*/)() = nullptr) { RegisterClass(desc()); }
    static std::wstring_view className() { return desc()->name(); }

    Quillmark() = default;
    explicit Quillmark(const CProductDefine& definition);

    // Sets what the label knows of its product, and the colour, angles and width factor of its text.
    void GetProductProperty(CProductProperty* record) const;
    // The label keeps its shape type.
    void SetProductDefine(const CProductDefine& definition);
    void SetBoxNoInfo(const CString& boxNumber, const CString& prefix, const CString& postfix, int index);
    void SetParentId(AcDbObjectId boundLabel) { ParentId = boundLabel; }
    // Asks the host to edit this label. Gives 0.
    virtual int dblClick() const;

    // The layout is in docs/drawing-format.md. Data of a later version is refused.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler& filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler& filer) const override;

    int DataVersion = 0; // of what was last read
    AcDbObjectId RegionId;
    CString PartNO;
    CString CodeAddPrefix;
    CString CodePrefix;
    int CodeIndex = 0;
    CString CodePostfix;
    CProductDefine ProductDefine;
    CString UsePosition;
    double SizeX = 0, SizeY = 0;
    double AddSizeX = 0, AddSizeY = 0;
    double Thickness = 0;
    double Qty = 0;
    double ValidArea = 0;
    short LabelCount = 0;
    short SplitFlag = 0;
    double Perimeter = 0;
    short RadiusSide = 0;
    double OuterRadius = 0, InnerRadius = 0, ArcLength = 0, ShapeParam4 = 0, ShapeParam5 = 0;
    double InnerArcLength = 0, ArcHeight = 0, ChordLength = 0, InnerChordLength = 0, ShapeParam10 = 0;
    double Rotation = 0; // of the outline, not of the text
    CString PackageNO;
    CString PickBoxNOPrefix;
    CString PickBoxNOPostfix;
    int PickBoxNumber = 0;
    short DisplayDirection = 0, DisplaySize = 0, DisplayBox = 0, DisplayMatAndCount = 0;
    AcDbObjectId ParentId; // the bound label that this one is a piece of
};

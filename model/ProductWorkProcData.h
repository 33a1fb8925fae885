// The processing of one product: procedures, measured lengths, pasted pieces and services. Sizes are millimetres.
#pragma once

#include "model/ProcedureRecords.h"

// How much of one work procedure a product carries, and on which sides of its box, seen in its own orientation.
class CWorkProcDrawDist {
public:
    void SetDist(double length) { m_Length = length; }

    int m_DrawIndex = -1; // into g_WorkProcDrawList
    double m_Length = 0;
    int m_Straight = 1;      // only whole, straight sides were counted
    int m_LengthDiffers = 0; // a line was drawn clearly shorter or longer than its side
    int m_Bottom = 0;
    int m_Top = 0;
    int m_Left = 0;
    int m_Right = 0;
};

// An extra piece of stone that is pasted along an edge: a flat board or an arc plate.
class CProductBlkPaste {
public:
    // The same piece, however many there are of it.
    bool operator==(const CProductBlkPaste& other) const;
    // Another piece, or another number of them: so this is not the negation of ==.
    bool operator!=(const CProductBlkPaste& other) const;

    int m_Index = -1;
    int m_ProcessFlag = 0; // 0 a plain board, 1 a worked piece
    double m_Length = 0;
    double m_ArcLength = 0;
    double m_OuterR = 0; // of an arc plate's radii, the one that is not given is -1
    double m_InnerR = 0;
    double m_Width = 0;
    double m_Height = 0;
    double m_Thickness = 0;
    CString m_LengthText;
    CString m_WidthText;
    CString m_ThicknessText;
    int m_Count = 1;
    CString m_KindNM;
    CString m_KindCD;
    CString m_MaterialNM;
    CString m_MaterialCD;
    CString m_KindUnit;
    int m_ShapeType = 0;
};

class CProductWorkProcData {
public:
    // The first length of that definition; null when there is none.
    CWorkProcDrawDist* FindDist(int drawIndex);
    // A piece that is there already only gets a higher count.
    void MergePaste(const CProductBlkPaste& piece);

    CArray<CWorkingProcedureRecord> m_Procedures;
    CArray<CWorkProcDrawDist> m_Dists;
    CArray<CProductBlkPaste> m_Pastes;
    CArray<CServiceProcessstateRecord> m_Services;
};

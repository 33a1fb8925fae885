// Fills a combo box with the names of a catalogue, and gives the index to choose: the last record with that name and
// that second key, whatever their case; else the catalogue's default; else -1.
#pragma once

#include "model/Catalogues.h"
#include "model/ProcedureRecords.h"
#include "platform/ui/Control.h"

// There is no default material.
int FillMatCategoryCombo(CComboBox combo, const CArray<CMatCategoryRecord>& materials, const CString& name,
                         const CString& secondKey);
int FillStateCombo(CComboBox combo, const CArray<CProcessStateRecord>& kinds, const CString& name, const CString& code);
// The default surface is the polished one.
int FillSurfaceCombo(CComboBox combo, const CArray<CSurfaceRecord>& surfaces, const CString& name, const CString& code);
// No service is chosen.
int FillServiceCombo(CComboBox combo, const CServiceProcessstateRecordList& services);

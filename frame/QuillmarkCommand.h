#pragma once

class CQuillmarkSet;

// The numbering commands.
class CQuillmarkCommand {
public:
    // The record stays the caller's, and must outlive the commands; they count its running number up.
    static void SetQuillmarkSet(CQuillmarkSet* settings) { m_LabelSet = settings; }
    static CQuillmarkSet* GetCQuillmarkSet() { return m_LabelSet; }

private:
    static CQuillmarkSet* m_LabelSet;
};

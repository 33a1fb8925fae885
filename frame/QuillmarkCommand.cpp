#include "frame/QuillmarkCommand.h"

CQuillmarkSet* CQuillmarkCommand::m_LabelSet = nullptr;

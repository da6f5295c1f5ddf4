// CCommonStaticMsg: a one-line message bar across the screen. The owner writes the message and hands
// it to the text object.
#pragma once

#include <string>

#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CRenderFont;
}

namespace tq {

class CCommonStaticMsg : public OrvEngine::CDialog {
public:
    CCommonStaticMsg();

    OrvEngine::CRenderFont* GetText() const { return m_text; }

    std::u16string m_message; // empty at first

private:
    OrvEngine::CRenderFont* m_text = nullptr; // owned through the object list
};

} // namespace tq

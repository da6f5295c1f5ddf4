// CButtonYesNo: the green Yes and red No buttons of the confirmation box.
#pragma once

#include "game/common/button_common.h"

namespace tq {

class CButtonYesNo : public CButtonCommon {
public:
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    // Kind 0 is Yes; every other kind gives the No button.
    explicit CButtonYesNo(int kind);

    int GetKind() const { return m_kind; }

protected:
    int m_kind;
};

} // namespace tq
